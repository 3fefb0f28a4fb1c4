// Numbers as text (Val, IntVal, MacRomanVal, NumText, BeginsWithNumber, BeginsWithSign): every
// text reads as a number, as its plain form reads, and the text NumText writes for it reads back as
// the same number. The number grammar's fast paths hold against the reading through the plain form:
// a MacRoman text's bytes read as its decoded text, and a text read as it is reads as after a
// no-break space, a blank outside ASCII that sends any text through its plain form.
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
    const QString text = MacRoman::Decode(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = Val(text);
    FUZZ_CHECK(!std::isnan(v));
    FUZZ_CHECK(IntVal(text) == ToInt32(v));
    if (std::isfinite(v)) {
        const QString written = NumText(v);
        FUZZ_CHECK(Val(written) == v || (v == 0 && Val(written) == 0));
    }
    // A text that begins with no number reads 0.
    FUZZ_CHECK(BeginsWithNumber(text) || v == 0);
    FUZZ_CHECK(MacRomanVal(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))) == v);
    const QString afterNoBreakSpace = QChar(0x00A0) + text;
    FUZZ_CHECK(Val(afterNoBreakSpace) == v);
    FUZZ_CHECK(BeginsWithNumber(afterNoBreakSpace) == BeginsWithNumber(text));
    FUZZ_CHECK(BeginsWithSign(afterNoBreakSpace) == BeginsWithSign(text));
    // Text from elsewhere (UTF-16 as the input's pairs of bytes: fractions, full-width digits, any
    // minus sign) reads as its plain form does.
    const QString any(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    const double anyValue = Val(any);
    FUZZ_CHECK(!std::isnan(anyValue));
    FUZZ_CHECK(anyValue == Val(MacRoman::Plain(any)));
    FUZZ_CHECK(BeginsWithNumber(any) == BeginsWithNumber(MacRoman::Plain(any)));
    FUZZ_CHECK(BeginsWithNumber(any) || anyValue == 0);
    FUZZ_CHECK(Val(QChar(0x00A0) + any) == anyValue);
    FUZZ_CHECK(BeginsWithSign(any) == BeginsWithSign(MacRoman::Plain(any)));
    return 0;
}
