// Creature class files applied to new creatures' sheets: the input is the class file, applied at
// creation to a Large creature of 7 and of 27 hit dice (the chart, and the formulas above it) with
// three natural attacks ticked, and as one more hit die on an existing sheet. Nothing a file holds
// may hang or crash (a natural attack past the sheet's three weapon slots takes none), and one
// more hit die never lowers the hit points.
#include "FuzzSupport.h"

#include "classapply/Application.h"
#include "classapply/CreatureClassApplier.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

#include <cstddef>
#include <cstdint>

namespace {

CharacterW* NewCreature(const QString& hitDice)
{
    auto* sheet = new CharacterW();
    SetControlText(sheet, QStringLiteral("ClassEdit"), QStringLiteral("Tested"));
    SetControlText(sheet, QStringLiteral("LevelEdit"), hitDice);
    SetControlText(sheet, QStringLiteral("SizeEdit"), QStringLiteral("Large"));
    SetControlText(sheet, QStringLiteral("INTbaseEdit"), QStringLiteral("7"));
    Control<ListBox>(sheet, QStringLiteral("ClassListBox"))->AddRow({QStringLiteral("Tested"), hitDice});
    return sheet;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = FuzzSupport::AsFile(data, size);
    for (const char* hitDice : {"7", "27"}) {
        CharacterW* sheet = NewCreature(QString::fromLatin1(hitDice));
        {
            GenerationOptions options;
            options.naturalAttacks = {true, false, true, true};
            ClassApply::SheetRecompute recompute(*sheet);
            ClassApply::Application target(sheet->Record(), recompute, options);
            ClassApply::ReadCRclassFile(target, file);
        }
        delete sheet;
    }

    CharacterW* sheet = NewCreature(QStringLiteral("4"));
    SetControlText(sheet, QStringLiteral("HitPointsTotalEdit"), QStringLiteral("20"));
    {
        ClassApply::SheetRecompute recompute(*sheet);
        ClassApply::Application target(sheet->Record(), recompute, GenerationOptions{});
        ClassApply::LevelCreatureHitDie(target, 1, file);
    }
    FUZZ_CHECK(Val(ControlText(sheet, QStringLiteral("HitPointsTotalEdit"))) >= 20);
    delete sheet;
    return 0;
}
