// MacRoman, the encoding of every file: each byte decodes to one character, and encoding the
// characters gives the bytes back.
#include "FuzzSupport.h"

#include "core/MacRoman.h"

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
    // Text from elsewhere (UTF-16 as the input's pairs of bytes) always encodes to one byte a character.
    const QString any(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    FUZZ_CHECK(MacRoman::Encode(any).size() <= any.size());
    // Text MacRoman holds is exactly text that is written and read back unchanged.
    FUZZ_CHECK(MacRoman::Holds(any) == (MacRoman::Decode(MacRoman::Encode(any)) == any));
    return 0;
}
