// Creature class files applied to new creatures' records: the input is the class file, applied at
// creation to a Large creature of 7 and of 27 hit dice (the chart, and the formulas above it) with
// three natural attacks ticked, and as one more hit die on an existing character. Nothing a file
// holds may hang or crash (a natural attack past the sheet's three weapon slots takes none), a
// multiplier the generator accepts gives a finite base attack, and one more hit die never lowers
// the hit points.
#include "FuzzSupport.h"
#include "NewSheetRecord.h"

#include "classapply/Application.h"
#include "classapply/CreatureClassApplier.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"

#include <cstddef>
#include <cstdint>

namespace {

// A new creature's record of `hitDice` hit dice, as the monster generator hands it over.
MemoryRecord NewCreature(const QString& hitDice)
{
    MemoryRecord record = FuzzSupport::NewSheetRecord();
    record.SetText(QStringLiteral("ClassEdit"), QStringLiteral("Tested"));
    record.SetText(QStringLiteral("LevelEdit"), hitDice);
    record.SetText(QStringLiteral("SizeEdit"), QStringLiteral("Large"));
    record.SetText(QStringLiteral("INTbaseEdit"), QStringLiteral("7"));
    record.AddRow(QStringLiteral("ClassListBox"), {QStringLiteral("Tested"), hitDice});
    return record;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    FuzzSupport::NewSheetRecord();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = FuzzSupport::AsFile(data, size);
    CharacterRecompute nothing;
    // A multiplier the generator would refuse is still applied here (read as 0): the appliers
    // must stand any file.
    const bool validMultiplier = ClassApply::ValidBaseAttackMultiplier(file);
    for (const char* hitDice : {"7", "27"}) {
        MemoryRecord record = NewCreature(QString::fromLatin1(hitDice));
        GenerationOptions options;
        options.naturalAttacks = {true, false, true, true};
        ClassApply::Application target(record, nothing, options);
        ClassApply::ReadCRclassFile(target, file);
        // Above 20 hit dice the base attack follows from the multiplier: a finite number.
        if (validMultiplier) {
            const QString baseAttack = record.Text(QStringLiteral("BaseAttackBonusEdit"));
            FUZZ_CHECK(!baseAttack.contains(QStringLiteral("inf")) && !baseAttack.contains(QStringLiteral("nan")));
        }
    }
    MemoryRecord record = NewCreature(QStringLiteral("4"));
    record.SetText(QStringLiteral("HitPointsTotalEdit"), QStringLiteral("20"));
    {
        ClassApply::Application target(record, nothing, GenerationOptions{});
        ClassApply::LevelCreatureHitDie(target, 1, file);
    }
    FUZZ_CHECK(Val(record.Text(QStringLiteral("HitPointsTotalEdit"))) >= 20);
    return 0;
}
