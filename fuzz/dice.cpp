// Dice expressions (the dice window's field, custom dice buttons, damage rolls): any text rolls
// without failing, and the record is appended after what the caller's text held. Text from
// elsewhere (UTF-16 as the input's pairs of bytes: full-width digits, letters and signs, any blank
// or minus sign) rolls as its plain form does: the same dice, the same total.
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

    const QString any = QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)).left(200);
    Random::Seed(7);
    QString record;
    const std::int32_t total = App::RollParcerMain(any, record);
    const double next = Random::Uniform();
    Random::Seed(7);
    record.clear();
    FUZZ_CHECK(App::RollParcerMain(MacRoman::Plain(any), record) == total);
    FUZZ_CHECK(Random::Uniform() == next); // as many dice rolled
    return 0;
}
