/*
 * Moves a race between the text lines of its file and the named controls of a ControlRecord, in
 * both directions. Text passes through as it stands, apart from heights, which are stored as one
 * number of inches and shown as feet and inches. Each reader scans the complete list of lines for
 * its own opening markers, so the readers depend on the order of sections only where one stops
 * early. Write goes through the controls in a fixed order and leaves out rows that hold a default
 * value. The marker constants, the separator table and the field positions are shared by both
 * directions and have to change together.
 */
#include "rulesdata/RaceFile.h"

#include "core/TextUtil.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"

#include <array>
#include <vector>

namespace RaceFile {

using Sections::Fields;
using Sections::Shape;

namespace {

// Each pair frames one section, and the readers and Write use the same constants. The texts are
// part of the file format: once one is changed, files saved with the old text no longer have that
// section found.
constexpr QStringView kSpecialStart = u"SpecialAbilitiesStart", kSpecialEnd = u"SpecialAbilitiesEnd";
constexpr QStringView kFeatsStart = u"FeatsStart", kFeatsEnd = u"FeatsEnd";
constexpr QStringView kSkillsStart = u"SkillAdjustmentListStart", kSkillsEnd = u"SkillAdjustmentListEnd";
constexpr QStringView kPointsL1Start = u"BonusSkillPointsL1Start", kPointsL1End = u"BonusSkillPointsL1End";
constexpr QStringView kPointsL2Start = u"BonusSkillPointsL2Start", kPointsL2End = u"BonusSkillPointsL2End";
constexpr QStringView kBonusFeatsStart = u"BonusFeatsStart", kBonusFeatsEnd = u"BonusFeatsEnd";
constexpr QStringView kSavesStart = u"SavingThrowBonusesStart", kSavesEnd = u"SavingThrowBonusesEnd";
constexpr QStringView kCondStart = u"CondSaveBonusesListStart", kCondEnd = u"CondSaveBonusesListEnd";
constexpr QStringView kVisionStart = u"VisionStart", kVisionEnd = u"VisionEnd";
constexpr QStringView kLanguagesStart = u"LanguagesStart", kLanguagesEnd = u"LanguagesEnd";
constexpr QStringView kEnemiesStart = u"EnemiesStart", kEnemiesEnd = u"EnemiesEnd";
constexpr QStringView kWeaponStart = u"WeaponProfStart", kWeaponEnd = u"WeaponProfEnd";
constexpr QStringView kArmorStart = u"ArmorProfStart", kArmorEnd = u"ArmorProfEnd";
constexpr QStringView kSizeStart = u"RaceSizeStart", kSizeEnd = u"RaceSizeEnd";
constexpr QStringView kMovementStart = u"MovementListStart", kMovementEnd = u"MovementListEnd";
constexpr QStringView kArmorBonusStart = u"NaturalArmorStart", kArmorBonusEnd = u"NaturalArmorEnd";
constexpr QStringView kMiscACStart = u"MiscACadjustmentStart", kMiscACEnd = u"MiscACadjustmentEnd";
constexpr QStringView kHitPointsStart = u"HitPointAdjustmentStart", kHitPointsEnd = u"HitPointAdjustmentEnd";
constexpr QStringView kAbilitiesStart = u"AbilityAdjustmentListStart", kAbilitiesEnd = u"AbilityAdjustmentListEnd";
constexpr QStringView kAttacksStart = u"NaturalAttackListStart", kAttacksEnd = u"NaturalAttackListEnd";
constexpr QStringView kHeightStart = u"MinMaxHeightStart", kHeightEnd = u"MinMaxHeightEnd";
constexpr QStringView kWeightStart = u"MinMaxWeightStart", kWeightEnd = u"MinMaxWeightEnd";
constexpr QStringView kFavoredStart = u"FavoredClassStart", kFavoredEnd = u"FavoredClassEnd";
constexpr QStringView kSpellLevelsStart = u"SpellLevelAdjustmentStart", kSpellLevelsEnd = u"SpellLevelAdjustmentEnd";
constexpr QStringView kSpellsStart = u"SpellListStart", kSpellsEnd = u"SpellListEnd";
constexpr QStringView kPowersStart = u"RNDpowersListStart", kPowersEnd = u"RNDpowersListEnd";
constexpr QStringView kPerLevelStart = u"RNDpowersPerLevelListStart", kPerLevelEnd = u"RNDpowersPerLevelListEnd";
// The notes markers come from RecordSections, so their text is set there and not here.
constexpr QStringView kNotesStart = RecordSections::kNotesStart, kNotesEnd = RecordSections::kNotesEnd;

// Both lines of each pair above have to be listed here, because Markers() hands this table out as
// the lines that content may not equal. A section added without its markers here would let a text
// line that looks like one of them pass the check and cut the section short on the next load.
constexpr QStringView kMarkers[] = {
    kSpecialStart, kSpecialEnd, kFeatsStart, kFeatsEnd, kSkillsStart, kSkillsEnd,
    kPointsL1Start, kPointsL1End, kPointsL2Start, kPointsL2End, kBonusFeatsStart, kBonusFeatsEnd,
    kSavesStart, kSavesEnd, kCondStart, kCondEnd, kVisionStart, kVisionEnd,
    kLanguagesStart, kLanguagesEnd, kEnemiesStart, kEnemiesEnd, kWeaponStart, kWeaponEnd,
    kArmorStart, kArmorEnd, kSizeStart, kSizeEnd, kMovementStart, kMovementEnd,
    kArmorBonusStart, kArmorBonusEnd, kMiscACStart, kMiscACEnd, kHitPointsStart, kHitPointsEnd,
    kAbilitiesStart, kAbilitiesEnd, kAttacksStart, kAttacksEnd, kHeightStart, kHeightEnd,
    kWeightStart, kWeightEnd, kFavoredStart, kFavoredEnd, kSpellLevelsStart, kSpellLevelsEnd,
    kSpellsStart, kSpellsEnd, kPowersStart, kPowersEnd, kPerLevelStart, kPerLevelEnd,
    kNotesStart, kNotesEnd,
};

// The readers compare a mark only with "X", so any other text in that field counts as unmarked.
// kUnmarked and kZero hold the same text but serve different fields: the first is a mark, the
// second an adjustment or count.
const QString kMarked = QStringLiteral("X");
const QString kUnmarked = QStringLiteral("0");
const QString kZero = QStringLiteral("0");

QString Mark(bool marked)
{
    return marked ? kMarked : kUnmarked;
}

// A multi-line field from the lines of its section: joined by CR, the section's leading empty
// lines left out (a line break is added only after text).
void AppendJoined(QString& text, const QStringList& lines)
{
    // For the lines "", "a", "", "b" the result is "a", two CRs and "b": the empty line before "a"
    // vanishes, while the one after it is kept. Called again with the same text, it continues on a
    // new line, which is how repeated sections add up in ReadRemainingTab2Items.
    for (const QString& line : lines) {
        if (!text.isEmpty())
            text += kCR;
        text += line;
    }
}

// A text section read by itself: the field is emptied, then holds the first such section's lines.
void ReadText(ControlRecord& record, const QString& field, const QStringList& lines, QStringView opening,
              QStringView closing)
{
    QString text;
    if (const std::optional<QStringList> section = Sections::FindSection(lines, opening, closing))
        AppendJoined(text, *section);
    // Set outside the test, so a file without the section clears what the control held before.
    record.SetText(field, text);
}

// One row per line of the first such section, fields split at ";" into `columns` cells; the list
// is emptied first.
void ReadRows(ControlRecord& record, const QString& list, const QStringList& lines, QStringView opening,
              QStringView closing, int columns)
{
    // Emptied before the search, so a missing section leaves an empty list. A caller that wants to
    // keep its rows in that case has to look for the section first, as ReadMovementList does.
    record.DeleteAllRows(list);
    const std::optional<QStringList> section = Sections::FindSection(lines, opening, closing);
    if (!section)
        return;
    for (const QString& line : *section) {
        const Fields f(line, RecordSections::kRowSeparator);
        QStringList cells;
        // Fields counts from 1 while the record's columns count from 0, so field 1 of the line
        // lands in column 0.
        for (int c = 1; c <= columns; ++c)
            cells << f(c);
        record.AddRow(list, cells);
    }
}

// The value sections of a reader that reads several: each value line goes into its control as it
// stands; the reader stops once every opening line has been met.
struct ValueRun {
    ControlRecord& record;
    unsigned met = 0;
    // The value `met` has once each step has run: one bit per step, set by ReadValues from the
    // size of the step table.
    unsigned all = 0;
};

// Bit is a mask, not an index: the steps of one table use 1, 2, 4 and so on. A section that occurs
// twice before the run ends sets the same bit again, and its later value replaces the earlier one.
template <unsigned Bit>
void Meet(ValueRun& run)
{
    run.met |= Bit;
}

// An exact comparison, so the masks in a step table have to cover the low bits without gaps or
// extras. With a bit missing, the two would not become equal and the reader would go on to the end
// of the lines.
bool AllMet(const ValueRun& run)
{
    return run.met == run.all;
}

template <std::size_t N>
void ReadValues(ControlRecord& record, const QStringList& lines, const Sections::SectionStep<ValueRun> (&steps)[N])
{
    // Three steps give (1 << 3) - 1 = 7, which is 1 | 2 | 4, the masks the two tables in this
    // namespace use.
    ValueRun run{record, 0, (1u << N) - 1};
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, steps, run, &AllMet);
}

// The size menu is touched only for a text found in kSizes; any other text, an empty one included,
// leaves the current selection as it is.
void SetIfSize(ControlRecord& record, const QString& size)
{
    for (const char* s : kSizes)
        if (TextEquals(size, QString::fromLatin1(s))) {
            // Sets the text from the file, not the spelling in the table.
            record.SetText(Names::Size, size);
            return;
        }
}

// The texts of `control` as lines, for a text section.
QStringList TextLines(const ControlRecord& record, const QString& control)
{
    return Sections::TextToLines(record.Text(control));
}

// A proficiency section: the captions of the ticked boxes, then the text's lines; a text line that
// is a caption would open as its box, and the writer notes it.
template <std::size_t N>
void ProficiencySection(Sections::Writer& w, QStringView opening, const ControlRecord& record, const QString& boxes,
                        const char* const (&captions)[N], const QString& text, QStringView closing)
{
    QStringList ticked;
    QStringList names;
    // The box index is the caption's index in the array, so reordering the captions would tie them
    // to other boxes. All captions go into `names`, ticked or not, since a text line equal to the
    // caption of an unticked box would also tick that box on reading.
    for (std::size_t i = 0; i < N; ++i) {
        names << QString::fromLatin1(captions[i]);
        if (record.Flag(boxes, int(i)))
            ticked << names.back();
    }
    // The views point into the strings of `names`, which therefore has to stay alive and unchanged
    // until the section is written.
    const std::vector<QStringView> views(names.begin(), names.end());
    w.TickedSection(opening, ticked, TextLines(record, text), views, closing);
}

// The proficiency section read into its boxes and its text: a caption line ticks its box, any
// other line joins the text. A line break goes before every line once the text holds any.
template <std::size_t N>
void ReadProficiencies(QString& text, std::array<bool, N>& ticked, const char* const (&captions)[N],
                       const QStringList& lines)
{
    // From the lines "Simple" and "longsword", ticked[0] becomes true and the text becomes
    // "longsword". The caption adds nothing to the text, so no line break precedes "longsword".
    for (const QString& line : lines) {
        if (!text.isEmpty())
            text += kCR;
        bool caption = false;
        // Ends at the first caption that matches, so one line ticks at most one box. Boxes are
        // only ever ticked here; the caller starts them all as false.
        for (std::size_t i = 0; i < N && !caption; ++i)
            if (TextEquals(line, QString::fromLatin1(captions[i]))) {
                ticked[i] = true;
                caption = true;
            }
        if (!caption)
            text += line;
    }
}

} // namespace

// Lists the controls that Write puts out through RowSection. A list newly written that way needs
// an entry here too, otherwise a cell containing the separator would not be caught and would split
// into extra fields on reading.
const SeparatorTable& ListSeparatorTable()
{
    const QString separator(RecordSections::kRowSeparator);
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const SeparatorTable table{
        {Names::SkillList, separator, QChar(), kSkillName},
        {Names::CondSaves, separator, QChar(), 0},
        {Names::Movement, separator, QChar(), 0},
        {Names::Abilities, separator, QChar(), 0},
        {Names::NaturalAttacks, separator, QChar(), -1},
        {Names::SpellLevels, separator, QChar(), 0},
        {Names::PowersPerLevel, separator, QChar(), 0},
    };
    return table;
}

std::span<const QStringView> Markers()
{
    // The span refers to a constant array with static storage, so callers may keep it.
    return kMarkers;
}

bool IsRaceFile(const QStringList& lines)
{
    return TextEquals(RulesFile::TypeLine(lines), kTypeLine);
}

QString TotalInches(const QString& feet, const QString& inches)
{
    // Feet 5 and inches 7 give 5 * 12 + 7 = 67. Inches of 12 or more are accepted: 4 and 14 give
    // 62, which ReadMinMaxHeightWeight turns into 5 and 2, so the fields can look different after
    // a save and load while the height is the same.
    return NumText(ToInt32(Val(feet) * 12 + Val(inches)));
}

// ---- Readers ----------------------------------------------------------------------------------

void ReadRaceType(ControlRecord& record, const QStringList& lines)
{
    // The cursor carries the position from one call to the next: ReadTypeLine moves it past the
    // type line, so the following ReadLine yields the race type. With another type line the
    // control is left alone.
    Sections::LineCursor in(lines);
    if (!TextEquals(Sections::ReadTypeLine(in), kTypeLine))
        return;
    record.SetText(Names::RaceType, in.ReadLine());
}

void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines)
{
    ReadText(record, Names::SpecialAbilities, lines, kSpecialStart, kSpecialEnd);
}

void ReadFeats(ControlRecord& record, const QStringList& lines)
{
    ReadText(record, Names::Feats, lines, kFeatsStart, kFeatsEnd);
}

void ReadSpellList(ControlRecord& record, const QStringList& lines)
{
    ReadText(record, Names::Spells, lines, kSpellsStart, kSpellsEnd);
}

void ReadSkillAdjustments(ControlRecord& record, const QStringList& lines, const QStringList& skills)
{
    const QString& list = Names::SkillList;
    record.DeleteAllRows(list);
    // Every known skill gets a row before the file is looked at, because Write leaves out unmarked
    // skills with adjustment "0" and only this reset brings them back.
    for (const QString& skill : skills)
        record.AddRow(list, {QString(), skill, kZero});
    const std::optional<QStringList> section = Sections::FindSection(lines, kSkillsStart, kSkillsEnd);
    if (!section)
        return;
    for (const QString& line : *section) {
        const Fields f(line, RecordSections::kRowSeparator);
        // Rows are matched by name, so the order of skills in the file does not matter. For
        // "X;Climb;2" the row named Climb is marked and its adjustment becomes 2.
        const int row = record.FindRow(list, kSkillName, f(2));
        if (row < 0)
            continue;
        // The mark is only ever set, as the rebuilt rows start unmarked. If a skill occurs twice,
        // the last adjustment wins, but a mark from either line stays.
        if (TextEquals(f(1), kMarked))
            record.SetCellCheck(list, row, kSkillMark, true);
        record.SetCell(list, row, kSkillAdjustment, f(3));
    }
}

void ReadSkillPointsBFeat(ControlRecord& record, const QStringList& lines)
{
    // Each step takes one value line and names no closing marker. The handlers capture nothing,
    // which lets the table be constexpr, and reach the record through `run`.
    static constexpr Sections::SectionStep<ValueRun> kSteps[] = {
        {kPointsL1Start, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) { run.record.SetText(Names::SkillPointsL1, v[0]); Meet<1>(run); }},
        {kPointsL2Start, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) { run.record.SetText(Names::SkillPointsL2, v[0]); Meet<2>(run); }},
        {kBonusFeatsStart, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) { run.record.SetText(Names::BonusFeats, v[0]); Meet<4>(run); }},
    };
    ReadValues(record, lines, kSteps);
}

void ReadSavingThrowBonuses(ControlRecord& record, const QStringList& lines)
{
    if (const std::optional<QStringList> values = Sections::ValueLines(lines, kSavesStart, 3))
        for (int i = 0; i < 3; ++i)
            record.SetText(Names::SaveBonuses, (*values)[i], i);
}

void ReadConditionalSaveBonuses(ControlRecord& record, const QStringList& lines)
{
    ReadRows(record, Names::CondSaves, lines, kCondStart, kCondEnd, 2);
}

void ReadRemainingTab2Items(ControlRecord& record, const QStringList& lines)
{
    // Everything is collected here first and reaches the controls after the pass. Repeated
    // sections can thus add up, and each control is set once with its final value.
    struct Run {
        QString vision, languages, enemies, weapons, armor;
        std::array<bool, 2> weaponBoxes{};
        std::array<bool, 4> armorBoxes{};
        // Optional so that a file without notes can be told from one whose notes are empty: the
        // first leaves the control alone, the second clears it.
        std::optional<QString> notes;
    } run;
    static constexpr Sections::SectionStep<Run> kSteps[] = {
        {kVisionStart, Shape::List, kVisionEnd, 0, [](Run& r, const QStringList& l) { AppendJoined(r.vision, l); }},
        {kLanguagesStart, Shape::List, kLanguagesEnd, 0,
         [](Run& r, const QStringList& l) { AppendJoined(r.languages, l); }},
        {kEnemiesStart, Shape::List, kEnemiesEnd, 0, [](Run& r, const QStringList& l) { AppendJoined(r.enemies, l); }},
        {kWeaponStart, Shape::List, kWeaponEnd, 0,
         [](Run& r, const QStringList& l) { ReadProficiencies(r.weapons, r.weaponBoxes, kWeaponCaptions, l); }},
        {kArmorStart, Shape::List, kArmorEnd, 0,
         [](Run& r, const QStringList& l) { ReadProficiencies(r.armor, r.armorBoxes, kArmorCaptions, l); }},
        {kNotesStart, Shape::List, kNotesEnd, 0, [](Run& r, const QStringList& l) {
             // A second Notes section replaces the first.
             QString notes;
             // Joined into a fresh string, unlike the texts above, which AppendJoined extends.
             AppendJoined(notes, l);
             r.notes = notes;
         }},
    };
    Sections::LineCursor in(lines);
    // No stop condition is passed, because a section of any of these kinds may occur again further
    // down and still has to be added.
    Sections::ReadSections(in, kSteps, run);

    record.SetFlag(Names::OpenContent, RulesFile::IsOpenContent(lines));
    // These texts are set even if their section was not found, which empties the control.
    record.SetText(Names::Vision, run.vision);
    record.SetText(Names::Languages, run.languages);
    record.SetText(Names::Enemies, run.enemies);
    record.SetText(Names::WeaponProf, run.weapons);
    record.SetText(Names::ArmorProf, run.armor);
    // Each box is set either way, so ticks left from a race loaded earlier are cleared.
    for (std::size_t i = 0; i < run.weaponBoxes.size(); ++i)
        record.SetFlag(Names::WeaponCheck, run.weaponBoxes[i], int(i));
    for (std::size_t i = 0; i < run.armorBoxes.size(); ++i)
        record.SetFlag(Names::ArmorCheck, run.armorBoxes[i], int(i));
    if (run.notes)
        record.SetText(Names::Notes, *run.notes);
}

void ReadRaceSize(ControlRecord& record, const QStringList& lines)
{
    if (const std::optional<QStringList> value = Sections::ValueLines(lines, kSizeStart, 1))
        SetIfSize(record, value->first());
}

// Only a missing section keeps the rows. A section that is present but has no lines still empties
// the list, since ReadRows deletes the rows first.
void ReadMovementList(ControlRecord& record, const QStringList& lines)
{
    // The default rows stay when the file has no movement section.
    if (Sections::FindSection(lines, kMovementStart, kMovementEnd))
        ReadRows(record, Names::Movement, lines, kMovementStart, kMovementEnd, 2);
}

void ReadNaturalArmorHPAdj(ControlRecord& record, const QStringList& lines)
{
    static constexpr Sections::SectionStep<ValueRun> kSteps[] = {
        {kArmorBonusStart, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) { run.record.SetText(Names::NaturalArmor, v[0]); Meet<1>(run); }},
        {kMiscACStart, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) { run.record.SetText(Names::MiscAC, v[0]); Meet<2>(run); }},
        {kHitPointsStart, Shape::Values, {}, 1,
         [](ValueRun& run, const QStringList& v) {
             // An empty section (its closing line right after the opening one) holds no value.
             if (!TextEquals(v[0], kHitPointsEnd))
                 run.record.SetText(Names::HitPoints, v[0]);
             // Counted as met even when the section held no value, otherwise an empty section
             // would keep the run from reaching its end.
             Meet<4>(run);
         }},
    };
    ReadValues(record, lines, kSteps);
}

void ReadAbilityAdjustments(ControlRecord& record, const QStringList& lines)
{
    const std::optional<QStringList> section = Sections::FindSection(lines, kAbilitiesStart, kAbilitiesEnd);
    if (!section)
        return;
    // By position: the names in the file are not compared, and the list keeps its six rows.
    const int rows = record.RowCount(Names::Abilities);
    // The second field of line k goes to column 1 of row k, so "DEX;2" as the second line sets row
    // 1 to 2. Surplus lines are ignored, and rows beyond the last line keep their value, as
    // nothing is reset beforehand.
    for (int k = 0; k < section->size() && k < rows; ++k)
        record.SetCell(Names::Abilities, k, 1, Sections::Field((*section)[k], RecordSections::kRowSeparator, 2));
}

void ReadNaturalAttackList(ControlRecord& record, const QStringList& lines)
{
    const QString& list = Names::NaturalAttacks;
    record.DeleteAllRows(list);
    const std::optional<QStringList> section = Sections::FindSection(lines, kAttacksStart, kAttacksEnd);
    if (!section)
        return;
    for (const QString& line : *section) {
        const Fields f(line, RecordSections::kRowSeparator);
        // Fields 2 to 7 fill columns 1 to 6, the order in which Write puts them out. Column 0
        // holds no text: its mark is a check state, set below on the row index AddRow returns.
        const int row = record.AddRow(list, {QString(), f(2), f(3), f(4), f(5), f(6), f(7)});
        if (TextEquals(f(1), kMarked))
            record.SetCellCheck(list, row, 0, true);
    }
}

void ReadMinMaxHeightWeight(ControlRecord& record, const QStringList& lines)
{
    struct Run {
        ControlRecord& record;
        // Ends the run after the weights. This relies on the heights standing before them, as
        // Write places them; a height section further down would not be reached.
        bool weightRead = false;
    } run{record};
    static constexpr Sections::SectionStep<Run> kSteps[] = {
        {kHeightStart, Shape::Values, {}, 2, [](Run& r, const QStringList& v) {
             for (int i = 0; i < 2; ++i) {
                 const std::int32_t total = IntVal(v[i]);
                 // 67 gives 5 feet and 67 - 60 = 7 inches. For -14 the division gives -1 and the
                 // inches are -14 + 12 = -2, so TotalInches arrives at -14 again.
                 const std::int32_t feet = total / 12; // cut towards zero; the inches keep the sign
                 r.record.SetText(Names::HeightFeet, NumText(feet), i);
                 r.record.SetText(Names::HeightInches, NumText(total - 12 * feet), i);
             }
         }},
        {kWeightStart, Shape::Values, {}, 2, [](Run& r, const QStringList& v) {
             r.record.SetText(Names::Weight, v[0], 0);
             r.record.SetText(Names::Weight, v[1], 1);
             r.weightRead = true;
         }},
    };
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, kSteps, run, [](const Run& r) { return r.weightRead; });
}

void ReadFavoredClass(ControlRecord& record, const QStringList& lines)
{
    // A missing section leaves the list empty. Lines are taken whole, without splitting, so a
    // class name may contain the row separator.
    record.DeleteAllRows(Names::FavoredClasses);
    if (const std::optional<QStringList> section = Sections::FindSection(lines, kFavoredStart, kFavoredEnd))
        for (const QString& line : *section)
            record.AddRow(Names::FavoredClasses, {line});
}

void ReadSpellLevelAdjustment(ControlRecord& record, const QStringList& lines)
{
    ReadRows(record, Names::SpellLevels, lines, kSpellLevelsStart, kSpellLevelsEnd, 2);
}

void ReadRNDpowers(ControlRecord& record, const QStringList& lines)
{
    const QString& list = Names::PowersPerLevel;
    // Only the counts go back to "0"; the level rows remain, so a file without random powers still
    // leaves a usable list. The rows are replaced only when the section by level is found.
    for (int r = 0; r < record.RowCount(list); ++r)
        record.SetCell(list, r, 1, kZero);
    record.SetText(Names::Powers, QString());
    record.SetFlag(Names::EnablePowers, false);

    struct Run {
        ControlRecord& record;
        QString powers;
        // Kept apart from the text because a section with no lines also means that random powers
        // are enabled, and the empty text alone could not show that.
        bool powersFound = false;
        // Stops the pass after the rows by level, so the powers section has to come before them,
        // the order Write uses.
        bool levelsRead = false;
    } run{record};
    static constexpr Sections::SectionStep<Run> kSteps[] = {
        {kPowersStart, Shape::List, kPowersEnd, 0, [](Run& r, const QStringList& l) {
             r.powersFound = true;
             AppendJoined(r.powers, l);
         }},
        {kPerLevelStart, Shape::List, kPerLevelEnd, 0, [](Run& r, const QStringList& l) {
             r.record.DeleteAllRows(Names::PowersPerLevel);
             for (const QString& line : l) {
                 const Fields f(line, RecordSections::kRowSeparator);
                 r.record.AddRow(Names::PowersPerLevel, {f(1), f(2)});
             }
             r.levelsRead = true;
         }},
    };
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, kSteps, run, [](const Run& r) { return r.levelsRead; });
    // The switch goes on only here, after the pass, and depends on the powers section alone: rows
    // by level without it are read but leave the switch off.
    if (run.powersFound) {
        record.SetFlag(Names::EnablePowers, true);
        record.SetText(Names::Powers, run.powers);
    }
}

// The race type is not read here; a caller loading a complete file has to call ReadRaceType as
// well. Readers that change nothing when their section is missing, such as those for movement and
// ability adjustments, leave in place what the size reader's change may have put there.
void ReadSections(ControlRecord& record, const QStringList& lines, const QStringList& skills)
{
    ReadSpecialAbilities(record, lines);
    ReadFeats(record, lines);
    ReadSkillAdjustments(record, lines, skills);
    ReadSkillPointsBFeat(record, lines);
    ReadSavingThrowBonuses(record, lines);
    ReadConditionalSaveBonuses(record, lines);
    ReadRemainingTab2Items(record, lines);
    ReadRaceSize(record, lines);
    ReadMovementList(record, lines);
    ReadNaturalArmorHPAdj(record, lines);
    ReadAbilityAdjustments(record, lines);
    ReadNaturalAttackList(record, lines);
    ReadMinMaxHeightWeight(record, lines);
    ReadFavoredClass(record, lines);
    ReadSpellLevelAdjustment(record, lines);
    ReadSpellList(record, lines);
    ReadRNDpowers(record, lines);
}

// ---- Writer -----------------------------------------------------------------------------------

Sections::Writer Write(const ControlRecord& r)
{
    using namespace Names;
    Sections::Writer w;
    // Has to come before the type line, because the mark is read back from the first line of the
    // file.
    if (r.Flag(OpenContent))
        w.Line(RulesFile::OpenContentLine());
    w.Marker(kTypeLine);
    w.Line(r.Text(RaceType));

    w.Section(kSpecialStart, TextLines(r, SpecialAbilities), kSpecialEnd);
    w.Section(kFeatsStart, TextLines(r, Feats), kFeatsEnd);

    QList<QStringList> skills;
    for (int row = 0; row < r.RowCount(SkillList); ++row) {
        const bool marked = r.CellCheck(SkillList, row, kSkillMark);
        const QString adjustment = r.Cell(SkillList, row, kSkillAdjustment);
        // An unmarked skill with "0" is what ReadSkillAdjustments starts from, so it can be left
        // out without loss. A marked one is kept even at "0", as "X;Climb;0", and so is an
        // unmarked one whose adjustment is an empty text.
        if (marked || !TextEquals(adjustment, kZero))
            skills << QStringList{Mark(marked), r.Cell(SkillList, row, kSkillName), adjustment};
    }
    w.RowSection(kSkillsStart, skills, RecordSections::kRowSeparator, kSkillsEnd);

    w.Section(kPointsL1Start, {r.Text(SkillPointsL1)}, kPointsL1End);
    w.Section(kPointsL2Start, {r.Text(SkillPointsL2)}, kPointsL2End);
    w.Section(kBonusFeatsStart, {r.Text(BonusFeats)}, kBonusFeatsEnd);
    w.Section(kSavesStart, {r.Text(SaveBonuses, 0), r.Text(SaveBonuses, 1), r.Text(SaveBonuses, 2)}, kSavesEnd);

    QList<QStringList> conditions;
    // A row without a condition is dropped together with its bonus, so it does not return on the
    // next load.
    for (const QStringList& row : RecordSections::Rows(r, CondSaves, 2))
        if (!row[0].isEmpty())
            conditions << row;
    w.RowSection(kCondStart, conditions, RecordSections::kRowSeparator, kCondEnd);

    w.Section(kVisionStart, TextLines(r, Vision), kVisionEnd);
    w.Section(kLanguagesStart, TextLines(r, Languages), kLanguagesEnd);
    w.Section(kEnemiesStart, TextLines(r, Enemies), kEnemiesEnd);
    ProficiencySection(w, kWeaponStart, r, WeaponCheck, kWeaponCaptions, WeaponProf, kWeaponEnd);
    ProficiencySection(w, kArmorStart, r, ArmorCheck, kArmorCaptions, ArmorProf, kArmorEnd);

    w.Section(kSizeStart, {r.Text(Size)}, kSizeEnd);
    w.RowSection(kMovementStart, RecordSections::Rows(r, Movement, 2), RecordSections::kRowSeparator, kMovementEnd);
    w.Section(kArmorBonusStart, {r.Text(NaturalArmor)}, kArmorBonusEnd);
    w.Section(kMiscACStart, {r.Text(MiscAC)}, kMiscACEnd);
    const QString hitPoints = r.Text(HitPoints);
    // An empty field gives a section without lines rather than one with an empty line.
    // ReadNaturalArmorHPAdj recognises this by meeting the closing marker where the value would
    // stand, and leaves the control unchanged.
    w.Section(kHitPointsStart, hitPoints.isEmpty() ? QStringList() : QStringList{hitPoints}, kHitPointsEnd);
    w.RowSection(kAbilitiesStart, RecordSections::Rows(r, Abilities, 2), RecordSections::kRowSeparator, kAbilitiesEnd);

    QList<QStringList> attacks;
    for (int row = 0; row < r.RowCount(NaturalAttacks); ++row) {
        QStringList fields{Mark(r.CellCheck(NaturalAttacks, row, 0))};
        // Starts at 1 because column 0 was already written as "X" or "0" from its check state. The
        // seven fields have to keep the order ReadNaturalAttackList expects.
        for (int c = 1; c < kAttackColumns; ++c)
            fields << r.Cell(NaturalAttacks, row, c);
        attacks << fields;
    }
    w.RowSection(kAttacksStart, attacks, RecordSections::kRowSeparator, kAttacksEnd);

    // Minimum first, then maximum: the reader uses the line's position as the control index. The
    // weights below follow the same rule.
    w.Section(kHeightStart,
              {TotalInches(r.Text(HeightFeet, 0), r.Text(HeightInches, 0)),
               TotalInches(r.Text(HeightFeet, 1), r.Text(HeightInches, 1))},
              kHeightEnd);
    w.Section(kWeightStart, {r.Text(Weight, 0), r.Text(Weight, 1)}, kWeightEnd);

    QStringList favored;
    for (const QStringList& row : RecordSections::Rows(r, FavoredClasses, 1))
        favored << row[0];
    w.Section(kFavoredStart, favored, kFavoredEnd);

    QList<QStringList> spellLevels;
    // Rows with adjustment "0" are left out. As the reader rebuilds this list from the file alone,
    // those classes are absent after a load, unlike the skills, which are filled in from a list.
    for (const QStringList& row : RecordSections::Rows(r, SpellLevels, 2))
        if (!TextEquals(row[1], kZero))
            spellLevels << row;
    w.RowSection(kSpellLevelsStart, spellLevels, RecordSections::kRowSeparator, kSpellLevelsEnd);
    w.Section(kSpellsStart, TextLines(r, Spells), kSpellsEnd);

    // The presence of the powers section is what stores the switch, so both sections are left out
    // while it is off. Powers text and counts still in the controls at that point are not saved.
    if (r.Flag(EnablePowers)) {
        w.Section(kPowersStart, TextLines(r, Powers), kPowersEnd);
        w.RowSection(kPerLevelStart, RecordSections::Rows(r, PowersPerLevel, 2), RecordSections::kRowSeparator,
                     kPerLevelEnd);
    }
    // Written for empty notes too, so that loading the file clears notes left from another race
    // instead of keeping them.
    w.Section(kNotesStart, TextLines(r, Notes), kNotesEnd);
    return w;
}

} // namespace RaceFile
