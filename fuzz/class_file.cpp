// Class files read into the class editor's controls (a memory record shaped as a new editor holds
// them) and written back: no input may hang or crash a reader or write past a list or a radio
// group, and a file the writer may save reads back into what it was saved from (load, save, load
// again and save give the same lines).
#include "FuzzSupport.h"

#include "core/MemoryRecord.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"

namespace {

using namespace ClassFile;

void AddRows(MemoryRecord& r, const QString& list, const QList<QStringList>& rows)
{
    for (const QStringList& row : rows)
        r.AddRow(list, row);
}

MemoryRecord NewEditor()
{
    MemoryRecord r;
    for (const char* skill : {"Climb", "Hide", "Knowledge (arcana)", "Spot"})
        r.AddRow(Names::SkillList, {QString(), QString(), QString::fromLatin1(skill)});
    AddRows(r, Names::BaseAttackList, DefaultBaseAttackRows());
    AddRows(r, Names::SpellList, DefaultSpellRows());
    AddRows(r, Names::PsionicList, DefaultPsionicRows());
    AddRows(r, Names::MonkList, DefaultMonkRows());
    AddRows(r, Names::SLAList, DefaultAdjustmentRows());
    AddRows(r, Names::SpeedList, DefaultAdjustmentRows());
    r.SetFlag(Names::HitDie, true, 8);
    r.SetFlag(Names::StandardType, true);
    r.SetFlag(Names::FortitudeLow, true);
    r.SetFlag(Names::ReflexLow, true);
    r.SetFlag(Names::WillLow, true);
    r.SetText(Names::SkillPoints, QStringLiteral("4"));
    r.SetText(Names::StartingGold, QStringLiteral("0"));
    return r;
}

// A new editor as the whole-file load leaves it before its readers run, and the shipped saving
// throw table: made once, since copying a record costs far less than building it for every input.
const MemoryRecord& ReadyToLoad()
{
    static const MemoryRecord ready = [] {
        MemoryRecord r = NewEditor();
        ResetForLoad(r);
        return r;
    }();
    return ready;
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
    const QStringList& table = SavingThrowTable();
    MemoryRecord loaded = ReadyToLoad();
    ReadAll(loaded, lines);
    // The level tables keep their rows, and the chart's title rows stay titles.
    FUZZ_CHECK(loaded.RowCount(Names::SpellList) == kSpellRows);
    FUZZ_CHECK(loaded.RowCount(Names::MonkList) == kLevels);
    FUZZ_CHECK(loaded.RowCount(Names::PsionicList) == kLevels);
    FUZZ_CHECK(loaded.RowCount(Names::BaseAttackList) == kLevels);
    FUZZ_CHECK(loaded.Cell(Names::SpellList, kKnownTitleRow, 1).isEmpty());
    // No reader chose a radio outside its group.
    for (auto it = loaded.flags.cbegin(); it != loaded.flags.cend(); ++it) {
        for (const RecordSections::RadioGroup& g : {kBaseAttackGroup, kKeyAbilityGroup, kSpellTypeGroup}) {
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
    MemoryRecord reloaded = ReadyToLoad();
    ReadAll(reloaded, saved.Result());
    FUZZ_CHECK(Write(reloaded, table).Result() == saved.Result());
    return 0;
}
