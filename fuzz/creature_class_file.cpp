// Creature class files read into the creature class editor's controls (a memory record shaped as a
// new editor holds them) and written back: no input may hang or crash a reader, and a file the
// writer may save reads back into what it was saved from (load, save, load again and save give the
// same lines). The tables shown beside the file are read from the same input.
#include "FuzzSupport.h"

#include "core/MemoryRecord.h"
#include "rulesdata/CreatureClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"

namespace {

using namespace CreatureClassFile;

MemoryRecord NewEditor()
{
    MemoryRecord r;
    for (const char* skill : {"Climb", "Hide", "Knowledge (arcana)", "Spot"})
        r.AddRow(Names::SkillList, {QString(), QString(), QString::fromLatin1(skill)});
    for (int i = 0; i < kNaturalAttacks; ++i)
        for (const char* damage : {"1d4", "1d6", "1d8"})
            r.AddRow(AttackList(i), {QString(), QString(), QString::fromLatin1(damage)});
    for (int level = 1; level <= 20; ++level)
        r.AddRow(Names::BaseAttackList, {QString::number(level), QString::number(level * 3 / 4)});
    RecordSections::Choose(r, kHitDieGroup, 2);
    RecordSections::Choose(r, kBaseAttackGroup, 1);
    RecordSections::Choose(r, kInitialPointsGroup, 0);
    RecordSections::Choose(r, kExtraPointsGroup, 0);
    RecordSections::Choose(r, kStartingFeatsGroup, 0);
    r.SetText(Names::Multiplier, QStringLiteral("0.75"));
    return r;
}

// A new editor and the shipped saving throw table, made once: copying a record costs far less than
// building it for every input.
const MemoryRecord& NewEditorOnce()
{
    static const MemoryRecord editor = NewEditor();
    return editor;
}

const QStringList& SavingThrowTable()
{
    static const QStringList table = RecordSections::ReadSavingThrowTable();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = RulesFile::ReadLines(FuzzSupport::AsFile(data, size));
    (void)DamageTexts(lines);
    for (const QStringList& row : StandardSizeRows(lines))
        FUZZ_CHECK(row.size() == 4);

    const QStringList& table = SavingThrowTable();
    MemoryRecord loaded = NewEditorOnce();
    ReadAll(loaded, lines);
    ReadBaseAttacks(loaded, lines);
    // No reader wrote past its groups.
    for (auto it = loaded.flags.cbegin(); it != loaded.flags.cend(); ++it) {
        for (const RecordSections::RadioGroup& g : {kHitDieGroup, kBaseAttackGroup, kStartingFeatsGroup,
                                                    kInitialPointsGroup, kExtraPointsGroup}) {
            const QString prefix = QString::fromLatin1(g.name) + QLatin1Char('#');
            if (it.key().startsWith(prefix)) {
                const int index = it.key().mid(prefix.size()).toInt();
                FUZZ_CHECK(index >= g.first && index <= g.last);
            }
        }
    }
    const Sections::Writer saved = Write(loaded, table);
    if (!saved.Unreadable(Markers()).isEmpty())
        return 0; // the editor refuses to save it
    MemoryRecord reloaded = NewEditorOnce();
    ReadAll(reloaded, saved.Result());
    FUZZ_CHECK(Write(reloaded, table).Result() == saved.Result());
    return 0;
}
