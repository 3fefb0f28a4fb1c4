// Dice expressions (the dice window's field, custom dice buttons, damage rolls): any text rolls
// without failing, and the record is appended after what the caller's text held.
#include "FuzzSupport.h"

#include "core/AppCore.h"
#include "core/MacRoman.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString expression = MacRoman::Decode(reinterpret_cast<const char*>(data), qsizetype(size));
    Random::Seed(7);
    QString detail = QStringLiteral("\u2022");
    App::RollParcerMain(expression, detail);
    FUZZ_CHECK(detail.startsWith(QStringLiteral("\u2022")) && detail.size() > 1);
    return 0;
}
