// A PCGen race line made into a character sheet: the input's first race line is read and the
// import's sheet builder fills a new sheet's values from it in memory (a copy of a new sheet's
// record, so an input costs the building, not a window). The values the builder wrote into the
// fields the sheet reacts to (abilities, size, class and level, base attack, armour, saves,
// initiative, hit points, attack bonuses and ranged marks) then go into one real sheet kept for
// the whole run, every write running the sheet's own change handling as in the import. Whatever
// the line holds (huge numbers, odd hit dice, brackets, feats, control characters), nothing
// crashes or hangs, and the sheet carries the race's name, free of control characters, with the
// hit dice line first in its notes.
#include "FuzzSupport.h"
#include "NewSheetRecord.h"

#include "core/StartupItems.h"
#include "pcgenimport/PcgenText.h"
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceSheetBuilder.h"

#include <algorithm>

namespace {

class MemorySheet : public RaceSheet {
public:
    explicit MemorySheet(const MemoryRecord& start) : record(start) {}
    ControlRecord& Record() override { return record; }
    void UpdateSkillListbox() override {}

    MemoryRecord record;
};

// The fields of the sheet that react to a write, as the builder writes them (index -1: no array).
struct Field {
    const char* name;
    int index;
};
constexpr Field kReacting[] = {
    {"NameEdit", -1},          {"ClassEdit", -1},         {"LevelEdit", -1},           {"STRbaseEdit", -1},
    {"DEXbaseEdit", -1},       {"CONbaseEdit", -1},       {"INTbaseEdit", -1},         {"WISbaseEdit", -1},
    {"CHAbaseEdit", -1},       {"SizeEdit", -1},          {"BaseAttackBonusEdit", -1}, {"ACnaturalArEdit", -1},
    {"HitPointsCurrentEdit", -1}, {"RefBaseSaveEdit", -1}, {"FortBaseSaveEdit", -1},  {"WillBaseSaveEdit", -1},
    {"FortMiscModEdit", -1},   {"RefMiscModEdit", -1},    {"WillMiscModEdit", -1},     {"InitMiscModEdit", -1},
    {"WeaponFeatBonusEdit", 2}, {"WeaponFeatBonusEdit", 3}, {"SAfeatBonusEdit", -1},
};
constexpr Field kMarks[] = {
    {"WeaponRangedCheckBox", 1}, {"WeaponRangedCheckBox", 2}, {"WeaponRangedCheckBox", 3}, {"SArangedCheckBox", -1}};

CharacterW& Sheet()
{
    static CharacterW* sheet = new CharacterW();
    return *sheet;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    StartupItems::ReadStartupFile();
    FuzzSupport::NewSheetRecord();
    Sheet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024 * 1024)
        return 0;
    RaceFileReader::Read(FuzzSupport::Bytes(data, size), 1, [](const CharacterRec& rec) {
        MemorySheet built(FuzzSupport::NewSheetRecord());
        RaceSheetBuilder::Fill(rec, built);
        const ControlRecord& r = built.record;
        const QString name = r.Text(QStringLiteral("NameEdit"));
        FUZZ_CHECK(name == rec.MainName);
        FUZZ_CHECK(std::none_of(name.begin(), name.end(), PcgenText::IsControl));
        FUZZ_CHECK(r.Text(QStringLiteral("RaceandClassNotesEdit")).startsWith(QStringLiteral("Hit Dice:")));

        ControlRecord& sheet = Sheet().Record();
        for (const Field& f : kReacting)
            sheet.SetText(QLatin1String(f.name), r.Text(QLatin1String(f.name), f.index), f.index);
        for (const Field& f : kMarks)
            sheet.SetFlag(QLatin1String(f.name), r.Flag(QLatin1String(f.name), f.index), f.index);
        FUZZ_CHECK(Sheet().windowTitle() == QStringLiteral("Character Record:") + name);
    });
    return 0;
}
