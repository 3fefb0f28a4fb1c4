/*
 * Moves one character class between the lines of its text file and a ControlRecord of named flags,
 * texts and list rows. For a load, ResetForLoad clears what an earlier class could leave behind,
 * then ReadAll hands the same lines to a series of readers, and these pick out their own sections
 * by marker. Most readers are driven by tables of steps that pair an opening marker with the code
 * storing the lines found. Write goes the other way and leaves out the sections of features that
 * are switched off. Both directions share the markers, separators and caption tables, so a change
 * to one of these changes reading and writing together. The Default functions supply the starting
 * rows of the level lists.
 */
#include "rulesdata/ClassFile.h"

#include "core/TextUtil.h"
#include "rulesdata/RulesFile.h"

#include <algorithm>
#include <array>
#include <span>

namespace ClassFile {

using namespace RecordSections;
using Sections::Fields;
using Sections::Shape;
using Step = Sections::SectionStep<ControlRecord>;

namespace {

// Marker texts as they stand in the files. Readers and Write use the same constants, so a changed
// spelling still round-trips, but the section is no longer found in files written before.
constexpr QStringView kHitDieStart = u"HitDieStart", kHitDieEnd = u"HitDieEnd";
constexpr QStringView kClassSkillsStart = u"StartClassSkills", kClassSkillsEnd = u"EndClassSkills";
constexpr QStringView kCrossSkillsStart = u"StartCrossClassSkills", kCrossSkillsEnd = u"EndCrossClassSkills";
constexpr QStringView kPointsStart = u"SkillPointsStart", kPointsEnd = u"SkillPointsEnd";
constexpr QStringView kWeaponPStart = u"WeaponPStart", kWeaponPEnd = u"WeaponPEnd";
constexpr QStringView kArmorPStart = u"ArmorPStart", kArmorPEnd = u"ArmorPEnd";
constexpr QStringView kStartWeaponsStart = u"StartingWeaponsStart", kStartWeaponsEnd = u"StartingWeaponsEnd";
constexpr QStringView kStartArmorStart = u"StartingArmorStart", kStartArmorEnd = u"StartingArmorEnd";
constexpr QStringView kAbilityStart = u"AbilityForSpellsStart", kAbilityEnd = u"AbilityForSpellsEnd";
constexpr QStringView kSpellsStart = u"SpellsChartStart", kSpellsEnd = u"SpellsChartEnd";
constexpr QStringView kTypeStart = u"SpellTypeStart", kTypeEnd = u"SpellTypeEnd";
constexpr QStringView kSLAClassStart = u"SLAclassListStart", kSLAClassEnd = u"SLAclassListEnd";
constexpr QStringView kSLAStart = u"SpellLevelAdjustmentListStart", kSLAEnd = u"SpellLevelAdjustmentListEnd";
constexpr QStringView kSpeedStart = u"SpeedAdjustmentListStart", kSpeedEnd = u"SpeedAdjustmentListEnd";
constexpr QStringView kPsionStart = u"PsionSpecialStart", kPsionEnd = u"PsionSpecialEnd";
constexpr QStringView kAllowBonus = u"AllowBonusPsionicPoints", kNoBonus = u"DoNotAllowBonusPsionicPoints";
constexpr QStringView kMonkWisdom = u"MonkWISmodACcheck", kNoMonkWisdom = u"NoMonkWISmodACcheck";
constexpr QStringView kMonkStart = u"MonkSpecialStart", kMonkEnd = u"MonkSpecialEnd";
constexpr QStringView kGoldStart = u"StartingGoldStart", kGoldEnd = u"StartingGoldEnd";
constexpr QStringView kPrefWeaponsStart = u"PreferredWeaponsStart", kPrefWeaponsEnd = u"PreferredWeaponsEnd";
constexpr QStringView kPrefArmorStart = u"PreferredArmorStart", kPrefArmorEnd = u"PreferredArmorEnd";
constexpr QStringView kRandomShields = u"RandomShields";

// The array behind Markers(). It is kept by hand: a marker added above has to be added here too.
// It also holds the chart, special ability and notes markers, which are not defined in this block,
// and the lone markers that open no section.
constexpr QStringView kMarkers[] = {
    kHitDieStart, kHitDieEnd, kClassSkillsStart, kClassSkillsEnd, kCrossSkillsStart, kCrossSkillsEnd,
    kPointsStart, kPointsEnd, kWeaponPStart, kWeaponPEnd, kArmorPStart, kArmorPEnd,
    kStartWeaponsStart, kStartWeaponsEnd, kStartArmorStart, kStartArmorEnd, kSpecialAbilStart, kSpecialAbilEnd,
    kChartStart, kChartEnd, kAbilityStart, kAbilityEnd, kSpellsStart, kSpellsEnd,
    kTypeStart, kTypeEnd, kSLAClassStart, kSLAClassEnd, kSLAStart, kSLAEnd,
    kSpeedStart, kSpeedEnd, kPsionStart, kPsionEnd, kAllowBonus, kNoBonus,
    kMonkWisdom, kNoMonkWisdom, kMonkStart, kMonkEnd, kGoldStart, kGoldEnd,
    kPrefWeaponsStart, kPrefWeaponsEnd, kPrefArmorStart, kPrefArmorEnd, kRandomShields, kNotesStart,
    kNotesEnd,
};

// One row for each level, level 1 first, without the level number: DefaultMonkRows puts that in
// front. Level 3 thus becomes the list row 3, 1D4, 1D6, 0, 5, 10.
constexpr const char* kMonkTable[kLevels][kMonkColumns] = {
    {"1D4", "1D6", "0", "0", "0"},    {"1D4", "1D6", "0", "0", "0"},    {"1D4", "1D6", "0", "5", "10"},
    {"1D6", "1D8", "0", "0", "0"},    {"1D6", "1D8", "1", "0", "0"},    {"1D6", "1D8", "1", "10", "10"},
    {"1D6", "1D8", "1", "0", "0"},    {"1D8", "1D10", "1", "0", "0"},   {"1D8", "1D10", "1", "5", "10"},
    {"1D8", "1D10", "2", "0", "0"},   {"1D8", "1D10", "2", "0", "0"},   {"1D10", "1D12", "2", "5", "10"},
    {"1D10", "1D12", "2", "0", "0"},  {"1D10", "1D12", "2", "0", "0"},  {"1D10", "1D12", "3", "10", "10"},
    {"2D6", "1D20", "3", "0", "0"},   {"2D6", "1D20", "3", "0", "0"},   {"2D6", "1D20", "3", "5", "10"},
    {"2D6", "1D20", "3", "0", "0"},   {"2D6", "1D20", "4", "0", "0"},
};

template <std::size_t N>
void Read(ControlRecord& record, const QStringList& lines, const Step (&steps)[N])
{
    // A new cursor for each call: every reader begins at the top of the lines it was given,
    // wherever the reader before it stopped.
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, steps, record);
}

QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The member of a radio group whose caption is `caption`, turned on; false when none is.
template <std::size_t N>
bool ChooseCaption(ControlRecord& record, const RadioGroup& group, const char* const (&captions)[N],
                   const QString& caption)
{
    // The position of a caption is also the number of its radio in the group, so the caption array
    // must stay in the order of the radios. The first match wins.
    for (std::size_t i = 0; i < N; ++i)
        if (TextEquals(caption, QString::fromLatin1(captions[i])))
            return Choose(record, group, int(i));
    return false;
}

// The lines of a multi-line text as a section holds them.
QStringList TextLines(const QString& text)
{
    return Sections::TextToLines(text);
}

// ---- The remaining items ------------------------------------------------------------------------

void HitDie(ControlRecord& record, const QStringList& lines)
{
    // With no line after the marker the choice stays as it was.
    if (lines.isEmpty())
        return;
    const int die = IntVal(lines[0]);
    bool named = false;
    for (int d : kHitDice)
        named = named || d == die;
    // A size no radio stands for leaves the choice as it was.
    if (!named)
        return;
    // The radios are numbered by die size, not by position in kHitDice. The others are switched
    // off by hand, so exactly one size of kHitDice is on afterwards.
    record.SetFlag(Names::HitDie, true, die);
    for (int d : kHitDice)
        if (d != die)
            record.SetFlag(Names::HitDie, false, d);
}

// Takes the high or low choice of the three saves from the first chart line alone; its step asks
// for one line. The same chart is read again by BaseAttacks for the bonuses.
void Saves(ControlRecord& record, const QStringList& lines)
{
    // value(0) gives an empty string when there is no line, so no index can run past the end.
    const std::array<bool, 3> high = HighSaves(lines.value(0));
    // The rows must stay in the order of the array HighSaves returns: Fortitude, Reflex, Will.
    // Write fills its own array in this order too.
    const QString* pairs[3][2] = {{&Names::FortitudeHigh, &Names::FortitudeLow},
                                  {&Names::ReflexHigh, &Names::ReflexLow},
                                  {&Names::WillHigh, &Names::WillLow}};
    // The first name passed is the one switched on. For a high save that is column 0, the High
    // control, and column 1 is switched off; for a low save the two change places.
    for (int k = 0; k < 3; ++k)
        ChoosePair(record, *pairs[k][high[k] ? 0 : 1], *pairs[k][high[k] ? 1 : 0]);
}

// A proficiency box and the caption the file holds for it while it is ticked. One table for each
// section serves the reader (a line equal to a caption ticks its box), the writer (a ticked box is
// a line of its caption) and the writer's check (a line of the special text equal to a caption
// would open as the box, so it is named before the file is written).
struct ProficiencyBox {
    // The exact line that stands for the box in the file.
    QStringView caption;
    // Points at the control's name. The address is a constant expression while a QString object is
    // not, which lets the tables be constexpr.
    const QString* box;
};
// The table order is also the order in which Write lists ticked boxes; the reader accepts the
// captions in any order.
constexpr ProficiencyBox kWeaponBoxes[] = {{u"Simple", &Names::SimpleWP}, {u"Martial", &Names::MartialWP}};
constexpr ProficiencyBox kArmorBoxes[] = {
    {u"Light", &Names::LightAP}, {u"Medium", &Names::MediumAP}, {u"Heavy", &Names::HeavyAP},
    {u"Shields", &Names::ShieldsAP}};

// Copies the caption column out at compile time, since the writer's check takes plain captions.
// Being derived, it cannot drift from the box table.
template <std::size_t N>
constexpr std::array<QStringView, N> Captions(const ProficiencyBox (&boxes)[N])
{
    std::array<QStringView, N> captions{};
    for (std::size_t i = 0; i < N; ++i)
        captions[i] = boxes[i].caption;
    return captions;
}
constexpr std::array kWeaponCaptions = Captions(kWeaponBoxes);
constexpr std::array kArmorCaptions = Captions(kArmorBoxes);

// A proficiency section read into its boxes, every box first unticked: a caption line ticks its
// box, every other line is added to `special` (a line break before each once it holds any), and
// any such line ticks the special box and writes the text.
void ReadProficiencies(ControlRecord& record, std::span<const ProficiencyBox> boxes, const QString& specialBox,
                       const QString& specialText, QString special, const QStringList& lines)
{
    for (const ProficiencyBox& b : boxes)
        record.SetFlag(*b.box, false);
    // Stays false when all lines are captions. The special box and text are then left untouched,
    // so whoever calls must have cleared them beforehand.
    bool anySpecial = false;
    for (const QString& line : lines) {
        // An empty line matches no caption and so counts as special text. That is how a ticked
        // special box with no text comes back ticked, since Write stores it as one empty line.
        const auto box = std::find_if(boxes.begin(), boxes.end(),
                                      [&line](const ProficiencyBox& b) { return TextEquals(line, b.caption); });
        if (box != boxes.end()) {
            record.SetFlag(*box->box, true);
        } else {
            // For example, the weapon lines Simple, Net, Whip tick the Simple box and leave a
            // special text of two lines, Net and Whip.
            anySpecial = true;
            AppendLine(special, line);
        }
    }
    if (anySpecial) {
        record.SetFlag(specialBox, true);
        record.SetText(specialText, special);
    }
}

// Clears its own special box and text first and starts from an empty text, so it gives the same
// result on a record that was not reset.
void WeaponProficiencies(ControlRecord& record, const QStringList& lines)
{
    record.SetFlag(Names::SpecialWP, false);
    record.SetText(Names::SpecialWPEdit, QString());
    ReadProficiencies(record, kWeaponBoxes, Names::SpecialWP, Names::SpecialWPEdit, QString(), lines);
}

void ArmorProficiencies(ControlRecord& record, const QStringList& lines)
{
    // The special text is not emptied here: the whole-file load has emptied it.
    ReadProficiencies(record, kArmorBoxes, Names::SpecialAP, Names::SpecialAPEdit, record.Text(Names::SpecialAPEdit),
                      lines);
}

// Starts from an empty text, so the section replaces what the field held and is not added to it.
QString AppendedText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        AppendLine(text, line);
    return text;
}

// Columns of a step: opening marker, shape, closing marker, number of lines, handler. In these
// tables a List step names its closing marker and has the count 0, a step that takes one line has
// the count 1 and no closing marker, and a Lone step has neither.
constexpr Step kRemainingSteps[] = {
    {kHitDieStart, Shape::Leading, {}, 1, &HitDie},
    {kChartStart, Shape::Values, {}, 1, &Saves},
    {kWeaponPStart, Shape::List, kWeaponPEnd, 0, &WeaponProficiencies},
    {kArmorPStart, Shape::List, kArmorPEnd, 0, &ArmorProficiencies},
    {kStartWeaponsStart, Shape::List, kStartWeaponsEnd, 0,
     [](ControlRecord& r, const QStringList& l) { r.SetText(Names::StartingWeapons, AppendedText(l)); }},
    {kStartArmorStart, Shape::List, kStartArmorEnd, 0,
     [](ControlRecord& r, const QStringList& l) { r.SetText(Names::StartingArmor, AppendedText(l)); }},
    {kNotesStart, Shape::List, kNotesEnd, 0,
     [](ControlRecord& r, const QStringList& l) { r.SetText(Names::Notes, JoinNotes(l)); }},
};

// ---- Skills, base attacks, monk table, psionic points --------------------------------------------

constexpr Step kSkillSteps[] = {
    {kPointsStart, Shape::Leading, {}, 1,
     [](ControlRecord& r, const QStringList& l) {
         // Write stores the number on two lines; just the first is taken back. An empty section
         // leaves the field alone.
         if (!l.isEmpty())
             r.SetText(Names::SkillPoints, l[0]);
     }},
    {kClassSkillsStart, Shape::List, kClassSkillsEnd, 0,
     [](ControlRecord& r, const QStringList& names) { MarkSkills(r, Names::SkillList, kClassColumn, names); }},
    {kCrossSkillsStart, Shape::List, kCrossSkillsEnd, 0,
     [](ControlRecord& r, const QStringList& names) { MarkSkills(r, Names::SkillList, kCrossClassColumn, names); }},
};

// Takes the second field of each chart line, the base attack bonus, and fills column 1 of the list
// from the top. Column 0 holds the level number and is not touched.
void BaseAttacks(ControlRecord& record, const QStringList& lines)
{
    QStringList bonuses;
    for (const QString& line : lines)
        bonuses << Sections::Field(line, kChartSeparator, 2);
    FillRows(record, Names::BaseAttackList, bonuses, QChar(), 1, 1);
}

constexpr Step kBaseAttackSteps[] = {
    {kChartStart, Shape::List, kChartEnd, 0, &BaseAttacks},
};

// The wisdom choice is a lone marker outside the monk section, so it has steps of its own and does
// not switch the monk controls on.
constexpr Step kMonkSteps[] = {
    {kMonkStart, Shape::List, kMonkEnd, 0,
     [](ControlRecord& r, const QStringList& l) {
         // The presence of the section is what stores the switch: Write leaves it out when the
         // monk controls are off, and ResetForLoad has turned them off before.
         r.SetFlag(Names::EnableMonk, true);
         // Filling starts at column 1, as the file's rows carry no level number; the line's
         // position gives the level.
         FillRows(r, Names::MonkList, l, kRowSeparator, 1, kMonkColumns);
     }},
    {kMonkWisdom, Shape::Lone, {}, 0, [](ControlRecord& r, const QStringList&) { r.SetFlag(Names::MonkWisdom, true); }},
    {kNoMonkWisdom, Shape::Lone, {}, 0,
     [](ControlRecord& r, const QStringList&) { r.SetFlag(Names::MonkWisdom, false); }},
};

// The two bonus markers exclude each other, so reading one also switches the other choice off.
// With neither in the file both stay off, as ResetForLoad left them.
constexpr Step kPsionicSteps[] = {
    {kPsionStart, Shape::List, kPsionEnd, 0,
     [](ControlRecord& r, const QStringList& l) { FillRows(r, Names::PsionicList, l, QChar(), 1, 1); }},
    {kAllowBonus, Shape::Lone, {}, 0,
     [](ControlRecord& r, const QStringList&) { ChoosePair(r, Names::AllowBonusPsi, Names::NoBonusPsi); }},
    {kNoBonus, Shape::Lone, {}, 0,
     [](ControlRecord& r, const QStringList&) { ChoosePair(r, Names::NoBonusPsi, Names::AllowBonusPsi); }},
};

// ---- Spells ----------------------------------------------------------------------------------

// Chart line k fills per-day row k and known row 21 + k; the title rows and rows past level 20 are
// never written.
void SpellChart(ControlRecord& record, const QStringList& lines)
{
    // Both row numbers are checked against this count, so a list with fewer rows takes what fits
    // and the rest of the chart is dropped.
    const int rows = record.RowCount(Names::SpellList);
    for (qsizetype k = 1; k <= lines.size() && k <= kLevels; ++k) {
        const Fields f(lines[k - 1], kChartSeparator);
        QStringList perDay, known;
        for (int c = 1; c <= kSpellLevels; ++c) {
            // Fields count from 1: the first kSpellLevels belong to the per-day half, the next
            // kSpellLevels to the known half.
            perDay << f(c);
            known << f(kSpellLevels + c);
        }
        if (k < rows)
            record.SetCells(Names::SpellList, int(k), 1, perDay);
        if (kKnownTitleRow + k < rows)
            record.SetCells(Names::SpellList, int(kKnownTitleRow + k), 1, known);
    }
}

// The three spell sections stand in a file only while spells are switched on, so each of them
// switches spells on again: a class saved with a chart but no spell type (or no key ability) loads
// with its chart switched on, and saving it again keeps the chart.
constexpr Step kSpellSteps[] = {
    {kSpellsStart, Shape::List, kSpellsEnd, 0,
     [](ControlRecord& r, const QStringList& l) {
         SpellChart(r, l);
         r.SetFlag(Names::EnableSpells, true);
     }},
    {kAbilityStart, Shape::Leading, {}, 1,
     [](ControlRecord& r, const QStringList& l) {
         // A missing line or an unknown caption chooses nothing; the result is not looked at
         // because spells are switched on either way.
         ChooseCaption(r, kKeyAbilityGroup, kKeyAbilities, l.value(0));
         r.SetFlag(Names::EnableSpells, true);
     }},
    {kTypeStart, Shape::Leading, {}, 1,
     [](ControlRecord& r, const QStringList& l) {
         // When no caption matches, the type stays unchosen, and ReadAll may then still choose it
         // from the psionic section.
         ChooseCaption(r, kSpellTypeGroup, kSpellTypes, l.value(0));
         r.SetFlag(Names::EnableSpells, true);
     }},
};

// ---- Adjustments ---------------------------------------------------------------------------------

void AdjustmentRows(ControlRecord& record, const QString& list, const QStringList& lines)
{
    // These lists take their length from the file: old rows are dropped and one is added for each
    // line, level included. The chart lists, in contrast, keep their rows and have cells
    // overwritten.
    record.DeleteAllRows(list);
    for (const QString& line : lines) {
        const Fields f(line, kRowSeparator);
        record.AddRow(list, {f(1), f(2)});
    }
}

// Either of the two sections switches the controls on, so a file holding just one of them still
// loads with them enabled.
constexpr Step kSLASteps[] = {
    {kSLAStart, Shape::List, kSLAEnd, 0,
     [](ControlRecord& r, const QStringList& l) {
         r.SetFlag(Names::EnableSLA, true);
         AdjustmentRows(r, Names::SLAList, l);
     }},
    {kSLAClassStart, Shape::List, kSLAClassEnd, 0,
     [](ControlRecord& r, const QStringList& l) {
         r.SetFlag(Names::EnableSLA, true);
         r.DeleteAllRows(Names::SLAClassList);
         for (const QString& name : l)
             r.AddRow(Names::SLAClassList, {name});
     }},
};

// ---- Writer helpers --------------------------------------------------------------------------------

// The lines of a special proficiency text: an empty text is one empty line.
QStringList SpecialLines(const QString& text)
{
    // The single empty line keeps the ticked box: ReadProficiencies ticks it for any line that is
    // no caption, while a section without such a line would load with the box off.
    const QStringList lines = TextLines(text);
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

// Two-column rows, level and a fixed second cell, shared by the psionic and the adjustment
// defaults.
QList<QStringList> DefaultLevelRows(const QString& second)
{
    QList<QStringList> rows;
    for (int level = 1; level <= kLevels; ++level)
        rows << QStringList{NumText(level), second};
    return rows;
}

} // namespace

QList<QStringList> DefaultBaseAttackRows()
{
    QList<QStringList> rows;
    // The multiplication comes before the integer division, which rounds down: level 3 gives 9 / 4
    // = 2, level 5 gives 15 / 4 = 3, level 20 gives 15. Dividing first would give 0 for level 3.
    for (int level = 1; level <= kLevels; ++level)
        rows << QStringList{NumText(level), NumText(3 * level / 4)};
    return rows;
}

// Builds 42 rows: the title Per Day in row 0, levels 1 to 20 in rows 1 to 20, the title Known in
// row 21, and the levels again in rows 22 to 41. SpellChart, ResetForLoad and Write count on this
// layout through kKnownTitleRow.
QList<QStringList> DefaultSpellRows()
{
    QList<QStringList> rows;
    for (const char* title : {"Per Day", "Known"}) {
        // A title row has a single cell, so code that walks the spell columns has to step over it.
        rows << QStringList{Latin(title)};
        for (int level = 1; level <= kLevels; ++level) {
            QStringList row{NumText(level)};
            for (int c = 0; c < kSpellLevels; ++c)
                row << Latin(kNoSpells);
            rows << row;
        }
    }
    return rows;
}

// The points start empty, the same state ResetForLoad gives the column.
QList<QStringList> DefaultPsionicRows()
{
    return DefaultLevelRows(QString());
}

QList<QStringList> DefaultMonkRows()
{
    QList<QStringList> rows;
    for (int level = 1; level <= kLevels; ++level) {
        // The level goes in front, which shifts the table's cells to columns 1 and up; Write and
        // the monk step both allow for that.
        QStringList row{NumText(level)};
        for (const char* cell : kMonkTable[level - 1])
            row << Latin(cell);
        rows << row;
    }
    return rows;
}

QList<QStringList> DefaultAdjustmentRows()
{
    return DefaultLevelRows(QStringLiteral("0"));
}

const SeparatorTable& ListSeparatorTable()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The separator given for a list must be the one Write uses for that list's section.
    static const SeparatorTable table{
        {Names::SpecialAbilities, QString(kSpecialAbilSeparator), QChar(), 1},
        {Names::BaseAttackList, QString(kChartSeparator), QChar(), -1},
        {Names::SpellList, QString(kChartSeparator), QChar(), -1},
        {Names::SLAList, QString(kRowSeparator), QChar(), 0},
        {Names::SpeedList, QString(kRowSeparator), QChar(), 0},
        {Names::MonkList, QString(kRowSeparator), QChar(), -1},
    };
    return table;
}

// The span points into a constant array and may be kept by the caller.
std::span<const QStringView> Markers()
{
    return kMarkers;
}

void ReadRemainingItems(ControlRecord& record, const QStringList& lines)
{
    // The first line is the open content line or the line in hand; the line in hand names the
    // type (anything but the prestige type is a standard class), and the scan begins after it.
    const bool openContent = RulesFile::IsOpenContent(lines);
    // Set in both directions, so a file without the open content line clears the flag.
    record.SetFlag(Names::OpenContent, openContent);
    const qsizetype typeIndex = openContent ? 1 : 0;
    // value() gives an empty string past the end, so an empty file counts as a standard class.
    const bool prestige = TextEquals(lines.value(typeIndex), QString::fromLatin1(RulesFile::kPrestigeClassType));
    ChoosePair(record, prestige ? Names::PrestigeType : Names::StandardType,
               prestige ? Names::StandardType : Names::PrestigeType);
    // Skips the heading: with an open content line the scan begins at the third line, without one
    // at the second.
    Read(record, lines.mid(typeIndex + 1), kRemainingSteps);
}

void ReadBaseAttacks(ControlRecord& record, const QStringList& lines)
{
    const int rows = record.RowCount(Names::BaseAttackList);
    // Emptied first, so that a chart with fewer lines than the list has rows does not leave old
    // bonuses at the end.
    for (int r = 0; r < rows; ++r)
        record.SetCell(Names::BaseAttackList, r, 1, QString());
    Read(record, lines, kBaseAttackSteps);
}

// Can switch the monk controls on but not off; a file without the section relies on ResetForLoad
// having switched them off.
void ReadMonkSpecial(ControlRecord& record, const QStringList& lines)
{
    Read(record, lines, kMonkSteps);
}

// Like the monk reader it clears nothing itself: old points and bonus choices have to be removed
// by ResetForLoad.
void ReadPsionicPoints(ControlRecord& record, const QStringList& lines)
{
    Read(record, lines, kPsionicSteps);
}

void ReadSkills(ControlRecord& record, const QStringList& lines)
{
    // The two skill sections just add marks, so the marks of both columns are removed before
    // either is read.
    ClearSkillMarks(record, Names::SkillList);
    Read(record, lines, kSkillSteps);
}

void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines)
{
    ReadListSection(record, lines, kSpecialAbilStart, kSpecialAbilEnd, Names::SpecialAbilities, kSpecialAbilSeparator,
                    2);
}

// Switches spells on when a spell section is found and never off, so it needs ResetForLoad before
// it.
void ReadSpellList(ControlRecord& record, const QStringList& lines)
{
    Read(record, lines, kSpellSteps);
}

void ReadSpellLevelAdjustment(ControlRecord& record, const QStringList& lines)
{
    // Off unless one of the sections is found. Without them the rows of both lists stay as they
    // were.
    record.SetFlag(Names::EnableSLA, false);
    Read(record, lines, kSLASteps);
}

void ReadSpeedAdjustment(ControlRecord& record, const QStringList& lines)
{
    record.SetFlag(Names::EnableSpeed, false);
    // The section's presence is the switch. When it is missing, the speed rows are kept and just
    // the flag goes off.
    if (const std::optional<QStringList> rows = Sections::FindSection(lines, kSpeedStart, kSpeedEnd)) {
        record.SetFlag(Names::EnableSpeed, true);
        AdjustmentRows(record, Names::SpeedList, *rows);
    }
}

void ReadPrefWeapons(ControlRecord& record, const QStringList& lines)
{
    // Emptied before the search, so a file without the section does not keep the previous class's
    // weapons.
    record.SetText(Names::PreferredWeapons, QString());
    if (const std::optional<QStringList> weapons = Sections::FindSection(lines, kPrefWeaponsStart, kPrefWeaponsEnd))
        record.SetText(Names::PreferredWeapons, weapons->join(kCR));
}

void ReadPrefArmor(ControlRecord& record, const QStringList& lines)
{
    // Both values are cleared before the early return below, which makes a missing section mean no
    // armor and no random shields.
    record.SetText(Names::PreferredArmor, QString());
    record.SetFlag(Names::RandomShields, false);
    const std::optional<QStringList> section = Sections::FindSection(lines, kPrefArmorStart, kPrefArmorEnd);
    if (!section)
        return;
    QStringList armor;
    // The shield marker stands inside this section. It is accepted at any place in it, sets the
    // flag and is kept out of the armor text.
    for (const QString& line : *section) {
        if (TextEquals(line, kRandomShields))
            record.SetFlag(Names::RandomShields, true);
        else
            armor << line;
    }
    record.SetText(Names::PreferredArmor, armor.join(kCR));
}

void ReadStartingGold(ControlRecord& record, const QStringList& lines)
{
    // A file without the section means 0 gold. If the marker is found but no value follows, the
    // text becomes empty instead.
    record.SetText(Names::StartingGold, QStringLiteral("0"));
    if (const std::optional<QStringList> value = Sections::ValueLines(lines, kGoldStart, 1))
        record.SetText(Names::StartingGold, value->value(0));
}

// Has to run before ReadAll, which does not call it. Several readers act just on sections they
// find, so anything not cleared here would carry over from the class loaded before.
void ResetForLoad(ControlRecord& record)
{
    // Write stores the bonuses but not this choice, and no reader sets it, so after a load none is
    // chosen.
    ClearChoice(record, kBaseAttackGroup);
    ClearSkillMarks(record, Names::SkillList);
    const int spellRows = record.RowCount(Names::SpellList);
    for (int r = 0; r < spellRows; ++r) {
        // Rows 0 and 21 hold the titles and must not be overwritten with cells.
        if (r == 0 || r == kKnownTitleRow)
            continue;
        QStringList cells;
        for (int c = 0; c < kSpellLevels; ++c)
            cells << Latin(kNoSpells);
        record.SetCells(Names::SpellList, r, 1, cells);
    }
    // Just column 1 is emptied; column 0 keeps the level numbers, which the file does not bring
    // back for these lists.
    for (const QString* list : {&Names::BaseAttackList, &Names::PsionicList}) {
        const int rows = record.RowCount(*list);
        for (int r = 0; r < rows; ++r)
            record.SetCell(*list, r, 1, QString());
    }
    record.SetFlag(Names::EnableMonk, false);
    record.SetFlag(Names::MonkWisdom, false);
    record.SetFlag(Names::EnableSpells, false);
    // Both are cleared because a file may hold neither bonus marker, and then neither choice is to
    // be on.
    record.SetFlag(Names::AllowBonusPsi, false);
    record.SetFlag(Names::NoBonusPsi, false);
    ClearChoice(record, kSpellTypeGroup);
    ClearChoice(record, kKeyAbilityGroup);
    // The special armor text matters most here: ArmorProficiencies adds to what the record holds,
    // so leftover text would be joined to the new lines.
    for (const QString* text : {&Names::StartingWeapons, &Names::StartingArmor, &Names::SpecialWPEdit,
                                &Names::SpecialAPEdit})
        record.SetText(*text, QString());
    // The weapon reader unticks its special box itself; the armor reader does not, so it is done
    // here.
    record.SetFlag(Names::SpecialAP, false);
    record.SetFlag(Names::OpenContent, false);
}

// Every reader scans the lines on its own. One order matters: the check for psionic points asks
// whether a spell type is chosen, so it must come after ReadSpellList.
void ReadAll(ControlRecord& record, const QStringList& lines)
{
    ReadRemainingItems(record, lines);
    ReadBaseAttacks(record, lines);
    ReadMonkSpecial(record, lines);
    ReadPsionicPoints(record, lines);
    ReadSkills(record, lines);
    ReadSpecialAbilities(record, lines);
    ReadSpellList(record, lines);
    // The psionic points are written while "Psionics" is the spell type, also with spells switched
    // off, when no spell type line is written: a file with the points and no spell type was saved
    // with "Psionics" chosen, and loads so, which switches the psionic controls on and keeps the
    // points in the next save.
    if (Chosen(record, kSpellTypeGroup) < 0 && Sections::FindSection(lines, kPsionStart, kPsionEnd))
        Choose(record, kSpellTypeGroup, kPsionicsType);
    ReadSpellLevelAdjustment(record, lines);
    ReadSpeedAdjustment(record, lines);
    ReadPrefWeapons(record, lines);
    ReadPrefArmor(record, lines);
    ReadStartingGold(record, lines);
}

// Builds the lines of the whole file without changing the record. The saving throw table is passed
// in because the chart stores the throws worked out, while the record holds just a high or low
// choice for each.
Sections::Writer Write(const ControlRecord& record, const QStringList& savingThrowTable)
{
    Sections::Writer w;
    if (record.Flag(Names::OpenContent))
        w.Line(RulesFile::OpenContentLine());
    // A record not flagged as standard is written as a prestige class.
    w.Line(Latin(record.Flag(Names::StandardType) ? RulesFile::kStandardClassType : RulesFile::kPrestigeClassType));

    // Stays empty when no die is chosen, and the section then holds one empty line.
    QString die;
    for (int d : kHitDice) {
        if (record.Flag(Names::HitDie, d)) {
            die = NumText(d);
            break;
        }
    }
    w.Section(kHitDieStart, {die}, kHitDieEnd);
    w.Section(kClassSkillsStart, MarkedSkills(record, Names::SkillList, kClassColumn), kClassSkillsEnd);
    w.Section(kCrossSkillsStart, MarkedSkills(record, Names::SkillList, kCrossClassColumn), kCrossSkillsEnd);
    // Written on two lines, of which ReadSkills uses the first.
    const QString points = record.Text(Names::SkillPoints);
    w.Section(kPointsStart, {points, points}, kPointsEnd);

    // The boxes are lines of their captions; the special text follows them.
    const auto proficiencies = [&](QStringView opening, std::span<const ProficiencyBox> boxes,
                                   std::span<const QStringView> captions, const QString& special,
                                   const QString& specialText, QStringView closing) {
        QStringList ticked;
        for (const ProficiencyBox& b : boxes)
            if (record.Flag(*b.box))
                ticked << b.caption.toString();
        // The special text is written only while its box is ticked; text left under an unticked
        // box does not reach the file.
        const QStringList text = record.Flag(special) ? SpecialLines(record.Text(specialText)) : QStringList();
        w.TickedSection(opening, ticked, text, captions, closing);
    };
    proficiencies(kWeaponPStart, kWeaponBoxes, kWeaponCaptions, Names::SpecialWP, Names::SpecialWPEdit, kWeaponPEnd);
    proficiencies(kArmorPStart, kArmorBoxes, kArmorCaptions, Names::SpecialAP, Names::SpecialAPEdit, kArmorPEnd);

    for (const auto& [text, start, end] : {std::tuple{&Names::StartingWeapons, kStartWeaponsStart, kStartWeaponsEnd},
                                           std::tuple{&Names::StartingArmor, kStartArmorStart, kStartArmorEnd}}) {
        // An empty text leaves the whole section out, markers included. The preferred weapons and
        // armor further down are written even when empty.
        const QStringList lines = TextLines(record.Text(*text));
        if (!lines.isEmpty())
            w.Section(start, lines, end);
    }

    w.RowSection(kSpecialAbilStart, Rows(record, Names::SpecialAbilities, 2), kSpecialAbilSeparator, kSpecialAbilEnd);

    QStringList baseAttacks;
    for (const QStringList& row : Rows(record, Names::BaseAttackList, 2))
        baseAttacks << row[1];
    // Fortitude, Reflex, Will: the same order in which Saves takes them back.
    const std::array<bool, 3> high = {record.Flag(Names::FortitudeHigh), record.Flag(Names::ReflexHigh),
                                      record.Flag(Names::WillHigh)};
    w.RowSection(kChartStart, ChartRows(baseAttacks, high, savingThrowTable), kChartSeparator, kChartEnd);

    if (record.Flag(Names::EnableSpells)) {
        // Chosen gives a negative number when no radio is on, so it is checked before it is used
        // as an index; the section is then written without a line.
        const int key = Chosen(record, kKeyAbilityGroup);
        w.Section(kAbilityStart, key >= 0 ? QStringList{Latin(kKeyAbilities[key])} : QStringList(), kAbilityEnd);
        QList<QStringList> chart;
        const int rows = record.RowCount(Names::SpellList);
        // The reverse of SpellChart: level 3 joins the cells of rows 3 and 24 into one line. A row
        // the list does not have gives empty fields, so all 20 lines have 2 * kSpellLevels fields
        // and the known half stays in place.
        for (int level = 1; level <= kLevels; ++level) {
            QStringList fields;
            for (int row : {level, kKnownTitleRow + level})
                for (int c = 1; c <= kSpellLevels; ++c)
                    fields << (row < rows ? record.Cell(Names::SpellList, row, c) : QString());
            chart << fields;
        }
        w.RowSection(kSpellsStart, chart, kChartSeparator, kSpellsEnd);
        const int type = Chosen(record, kSpellTypeGroup);
        w.Section(kTypeStart, type >= 0 ? QStringList{Latin(kSpellTypes[type])} : QStringList(), kTypeEnd);
    }

    // Both sections are written together, even when one list has no rows.
    if (record.Flag(Names::EnableSLA)) {
        QStringList classes;
        for (const QStringList& row : Rows(record, Names::SLAClassList, 1))
            classes << row[0];
        w.Section(kSLAClassStart, classes, kSLAClassEnd);
        w.RowSection(kSLAStart, Rows(record, Names::SLAList, 2), kRowSeparator, kSLAEnd);
    }
    if (record.Flag(Names::EnableSpeed))
        w.RowSection(kSpeedStart, Rows(record, Names::SpeedList, 2), kRowSeparator, kSpeedEnd);

    // Depends on the chosen spell type alone and not on EnableSpells, so the points survive a save
    // with spells switched off.
    if (record.Flag(QString::fromLatin1(kSpellTypeGroup.name), kPsionicsType)) {
        QStringList points;
        for (const QStringList& row : Rows(record, Names::PsionicList, 2))
            points << row[1];
        w.Section(kPsionStart, points, kPsionEnd);
        // With neither choice on, no marker is written, and a load leaves both off.
        if (record.Flag(Names::AllowBonusPsi))
            w.Marker(kAllowBonus);
        else if (record.Flag(Names::NoBonusPsi))
            w.Marker(kNoBonus);
    }

    if (record.Flag(Names::EnableMonk)) {
        // One of the two wisdom markers goes with every monk section, so a load restores the
        // choice either way.
        w.Marker(record.Flag(Names::MonkWisdom) ? kMonkWisdom : kNoMonkWisdom);
        QList<QStringList> monk;
        // Asks for one cell more than the table has columns, then drops the level in front, as the
        // reader fills from column 1.
        for (const QStringList& row : Rows(record, Names::MonkList, kMonkColumns + 1))
            monk << row.mid(1);
        w.RowSection(kMonkStart, monk, kRowSeparator, kMonkEnd);
    }

    w.Section(kGoldStart, {record.Text(Names::StartingGold)}, kGoldEnd);
    w.Section(kPrefWeaponsStart, TextLines(record.Text(Names::PreferredWeapons)), kPrefWeaponsEnd);
    // Put together by hand because the shield marker belongs between the section's own markers,
    // ahead of the armor lines.
    w.Marker(kPrefArmorStart);
    if (record.Flag(Names::RandomShields))
        w.Marker(kRandomShields);
    w.Lines(TextLines(record.Text(Names::PreferredArmor)));
    w.Marker(kPrefArmorEnd);
    w.Marker(kNotesStart);
    // Notes go in as one text and come back through JoinNotes, not through the line helpers used
    // for the other fields.
    w.Text(record.Text(Names::Notes));
    w.Marker(kNotesEnd);
    return w;
}

} // namespace ClassFile
