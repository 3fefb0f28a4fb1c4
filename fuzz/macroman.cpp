// MacRoman, the encoding of every file: each byte decodes to one character, and encoding the
// characters gives the bytes back.
#include "FuzzSupport.h"

#include "core/MacRoman.h"
#include "core/TextUtil.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QString text = MacRoman::Decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(MacRoman::Encode(text) == bytes);
    FUZZ_CHECK(MacRoman::Holds(text));
    // Text from elsewhere (UTF-16 as the input's pairs of bytes): what is written reads back as Fit
    // says, which MacRoman holds and leaves as it is.
    const QString any(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const QString fitted = MacRoman::Fit(any);
    FUZZ_CHECK(MacRoman::Decode(MacRoman::Encode(any)) == fitted);
    FUZZ_CHECK(MacRoman::Holds(fitted));
    FUZZ_CHECK(MacRoman::Fit(fitted) == fitted);
    // The plain form is the file's, and a text reads as the same number before and after it is
    // written.
    FUZZ_CHECK(MacRoman::Fit(MacRoman::Plain(any)) == fitted);
    FUZZ_CHECK(MacRoman::Plain(MacRoman::Plain(any)) == MacRoman::Plain(any));
    const double before = Val(any);
    const double after = Val(fitted);
    FUZZ_CHECK(before == after || (std::isnan(before) && std::isnan(after)));
    FUZZ_CHECK(BeginsWithNumber(any) == BeginsWithNumber(fitted));
    // No plain form holds a separator of the files or a line end: each is in the written text as
    // often as in the text (the full-width comma and semicolon are no plain forms of theirs).
    for (const QChar separator : {QChar(u';'), QChar(u','), QChar(0x222B), QChar(u'\n')})
        FUZZ_CHECK(fitted.count(separator) == any.count(separator));
    // Text MacRoman holds is exactly text that is written and read back unchanged.
    FUZZ_CHECK(MacRoman::Holds(any) == (fitted == any));
    // Only text MacRoman does not hold has characters to name, each once.
    MacRoman::Unheld unheld;
    unheld.Add(any);
    if (MacRoman::Holds(any))
        FUZZ_CHECK(unheld.IsEmpty());
    QSet<QString> named;
    for (const MacRoman::UnheldCharacter& u : unheld.Characters()) {
        FUZZ_CHECK(!named.contains(u.character));
        named.insert(u.character);
        FUZZ_CHECK(fitted.contains(QLatin1Char('?')));
    }
    return 0;
}
