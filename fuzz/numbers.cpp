// Numbers as text (Val, IntVal, NumText): every text reads as a number, and the text NumText
// writes for it reads back as the same number.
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
    (void)IntVal(text);
    if (std::isfinite(v)) {
        const QString written = NumText(v);
        FUZZ_CHECK(Val(written) == v || (v == 0 && Val(written) == 0));
    }
    return 0;
}
