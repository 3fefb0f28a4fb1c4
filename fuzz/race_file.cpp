// Race files read into the race editor's controls (a memory record shaped as a new editor holds
// them) and written back: no input may hang or crash a reader, and a file the writer may save reads
// back into what it was saved from (load, save, load again and save give the same lines).
#include "FuzzSupport.h"

#include "core/MemoryRecord.h"
#include "rulesdata/RaceFile.h"
#include "rulesdata/RulesFile.h"

namespace {

using namespace RaceFile;
using namespace RaceFile::Names;

const QStringList kSkills{QStringLiteral("Climb"), QStringLiteral("Hide"), QStringLiteral("Listen")};

MemoryRecord NewEditor()
{
    MemoryRecord r;
    r.SetText(RaceType, QStringLiteral("Humanoid"));
    for (const QString& skill : kSkills)
        r.AddRow(SkillList, {QString(), skill, QStringLiteral("0")});
    for (const QString& field : {SkillPointsL1, SkillPointsL2, BonusFeats, NaturalArmor, MiscAC})
        r.SetText(field, QStringLiteral("0"));
    for (int i = 0; i < 3; ++i)
        r.SetText(SaveBonuses, QStringLiteral("0"), i);
    r.SetText(Size, QStringLiteral("Medium"));
    r.AddRow(Movement, {QStringLiteral("Standard"), QStringLiteral("30")});
    for (const char* ability : kAbilities)
        r.AddRow(Abilities, {QString::fromLatin1(ability), QStringLiteral("0")});
    for (int level = 1; level <= 20; ++level)
        r.AddRow(PowersPerLevel, {QString::number(level), QStringLiteral("0")});
    return r;
}

// Made once: copying a record costs far less than building it for every input.
const MemoryRecord& NewEditorOnce()
{
    static const MemoryRecord editor = NewEditor();
    return editor;
}

void Load(MemoryRecord& r, const QStringList& lines)
{
    ReadRaceType(r, lines);
    ReadSections(r, lines, kSkills);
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
    (void)IsRaceFile(lines);
    MemoryRecord loaded = NewEditorOnce();
    Load(loaded, lines);
    // The fixed lists keep their rows: the abilities are never added to, the skills come from the
    // skill list.
    FUZZ_CHECK(loaded.RowCount(Abilities) == 6);
    FUZZ_CHECK(loaded.RowCount(SkillList) == kSkills.size());
    const Sections::Writer saved = Write(loaded);
    if (!saved.Unreadable(Markers()).isEmpty())
        return 0; // the editor refuses to save it
    MemoryRecord reloaded = NewEditorOnce();
    Load(reloaded, saved.Result());
    FUZZ_CHECK(Write(reloaded).Result() == saved.Result());
    return 0;
}
