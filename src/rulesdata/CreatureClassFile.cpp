/*
 * Turns a creature class file's lines into the controls of an editor record, and the record back
 * into lines. Reading is table driven: a reader passes one of the Step tables to Read, which walks
 * all the lines and hands each section's content to the handler named beside its opening line.
 * Write emits the sections in one fixed order with the same markers, row separators and radio
 * indexes the handlers expect, so a change to a line's form has to be made on both sides. All
 * state lives in the ControlRecord. List readers clear or refill their own controls, while the
 * handlers for single values leave a control alone when its line is absent or names no known
 * choice.
 */
#include "rulesdata/CreatureClassFile.h"

#include "core/TextUtil.h"
#include "rulesdata/RulesFile.h"

#include <array>

namespace CreatureClassFile {

using namespace RecordSections;
using Sections::Fields;
using Sections::Shape;
using Step = Sections::SectionStep<ControlRecord>;

namespace {

constexpr int kChartRows = 20;
constexpr int kFirstNoneIndex = 4; // "None" of the first hit die's points
constexpr int kFurtherNoneIndex = 1; // "None" of the further hit dice's points
// The starting feats radio that stands for no feats: Write puts "None" beside it and StartingFeats
// fills no edit for it.
constexpr int kNoFeatsIndex = 2;

constexpr QStringView kHitDieStart = u"HitDieStart", kHitDieEnd = u"HitDieEnd";
constexpr QStringView kClassSkillsStart = u"StartClassSkills", kClassSkillsEnd = u"EndClassSkills";
constexpr QStringView kCrossSkillsStart = u"StartCrossClassSkills", kCrossSkillsEnd = u"EndCrossClassSkills";
constexpr QStringView kPointsStart = u"CreatureSkillPointsStart", kPointsEnd = u"CreatureSkillPointsEnd";
constexpr QStringView kMultiplierStart = u"BaseAttackMultiplierStart", kMultiplierEnd = u"BaseAttackMultiplierEnd";
constexpr QStringView kClawStart = u"ClawAttackStart", kClawEnd = u"ClawAttackEnd";
constexpr QStringView kBiteStart = u"BiteAttackStart", kBiteEnd = u"BiteAttackEnd";
constexpr QStringView kSlamStart = u"SlamAttackStart", kSlamEnd = u"SlamAttackEnd";
constexpr QStringView kGoreStart = u"GoreAttackStart", kGoreEnd = u"GoreAttackEnd";
constexpr QStringView kHDsizeStart = u"HDsizeChartStart", kHDsizeEnd = u"HDsizeChartEnd";
constexpr QStringView kFeatsStart = u"StartingFeatsStart", kFeatsEnd = u"StartingFeatsEnd";
constexpr QStringView kAbilitySizeStart = u"SizeAbilityAdjustmentStart", kAbilitySizeEnd = u"SizeAbilityAdjustmentEnd";
constexpr QStringView kHPsizeStart = u"HitpointSizeAdjustmentStart", kHPsizeEnd = u"HitpointSizeAdjustmentEnd";

// These two arrays run in step, and their index is also the one AttackList takes: 0 claw, 1 bite,
// 2 slam, 3 gore. kAttackSteps ties the same numbers to the same markers, so reordering only one
// of the three would load attacks into another attack's list.
constexpr QStringView kAttackStarts[kNaturalAttacks] = {kClawStart, kBiteStart, kSlamStart, kGoreStart};
constexpr QStringView kAttackEnds[kNaturalAttacks] = {kClawEnd, kBiteEnd, kSlamEnd, kGoreEnd};

// Holds the opening and closing line of each section Write emits, and Markers() gives it to
// callers. A new section needs its pair added here as well.
constexpr QStringView kMarkers[] = {
    kHitDieStart, kHitDieEnd, kClassSkillsStart, kClassSkillsEnd, kCrossSkillsStart, kCrossSkillsEnd,
    kPointsStart, kPointsEnd, kMultiplierStart, kMultiplierEnd, kChartStart, kChartEnd,
    kSpecialAbilStart, kSpecialAbilEnd, kClawStart, kClawEnd, kBiteStart, kBiteEnd,
    kSlamStart, kSlamEnd, kGoreStart, kGoreEnd, kHDsizeStart, kHDsizeEnd,
    kFeatsStart, kFeatsEnd, kAbilitySizeStart, kAbilitySizeEnd, kHPsizeStart, kHPsizeEnd,
    kNotesStart, kNotesEnd,
};

// The lines of a table that do not begin with "#".
QStringList NonComments(const QStringList& lines)
{
    // Empty lines are kept, so an empty line in the size table still becomes a row in
    // StandardSizeRows.
    QStringList kept;
    for (const QString& line : lines)
        if (!TextBeginsWith(line, u"#"))
            kept << line;
    return kept;
}

// N is deduced from the table, so steps can be added without a count to maintain. Each call builds
// its own cursor over the full list of lines, which lets the public readers be used singly and in
// any order.
template <std::size_t N>
void Read(ControlRecord& record, const QStringList& lines, const Step (&steps)[N])
{
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, steps, record);
}

// ---- Natural attacks --------------------------------------------------------------------------

template <int Index>
void AttackRows(ControlRecord& record, const QStringList& rows)
{
    // The handler receives only the record and the rows, so the list it fills has to come from the
    // template argument. Rows are appended, which is why LoadNaturalAttacks empties the lists
    // first.
    const QString list = AttackList(Index);
    for (const QString& line : rows) {
        const Fields f(line, kRowSeparator);
        // Column 0 is a check box, so its text stays empty and the mark is set separately.
        // "X;Medium;1d6" gives a row with "Medium" and "1d6" in columns 1 and 2 and the box
        // ticked; a first field other than "X" leaves it unticked.
        const int row = record.AddRow(list, {QString(), f(2), f(3)});
        if (TextEquals(f(1), u"X"))
            record.SetCellCheck(list, row, 0, true);
    }
}

constexpr Step kAttackSteps[] = {
    {kClawStart, Shape::List, kClawEnd, 0, &AttackRows<0>},
    {kBiteStart, Shape::List, kBiteEnd, 0, &AttackRows<1>},
    {kSlamStart, Shape::List, kSlamEnd, 0, &AttackRows<2>},
    {kGoreStart, Shape::List, kGoreEnd, 0, &AttackRows<3>},
};

// ---- Skills -----------------------------------------------------------------------------------

// "index;value;flag" of one hit die's points: the radio of the index on, the value into the edit
// beside it (none beside "None"), the "+ INT MOD" box from the flag. An index the group lacks
// leaves the line unread.
void SkillPointLine(ControlRecord& record, const QString& line, const RadioGroup& group, int noneIndex,
                    const QString& edit, bool editIsArray, const QString& plusInt)
{
    const Fields f(line, kRowSeparator);
    const int index = IntVal(f(1));
    if (index < group.first || index > group.last)
        return;
    // The first hit die has one edit per radio, so the index picks the member; the further hit
    // dice share a single edit, addressed with -1. With the first group, "4;None;X" fills no edit,
    // chooses radio 4 and ticks the "+ INT MOD" box.
    if (!TextEquals(f(1), NumText(noneIndex)) && index != noneIndex)
        record.SetText(edit, f(2), editIsArray ? index : -1);
    Choose(record, group, index);
    record.SetFlag(plusInt, TextEquals(f(3), u"X"));
}

// The two lines after the opening line; the closing line is not looked for. A file that ends
// before a line leaves its controls as they were.
void SkillPoints(ControlRecord& record, const QStringList& lines)
{
    if (lines.size() > 0)
        SkillPointLine(record, lines[0], kInitialPointsGroup, kFirstNoneIndex, Names::InitialPointsEdit, true,
                       Names::InitialPlusInt);
    if (lines.size() > 1)
        SkillPointLine(record, lines[1], kExtraPointsGroup, kFurtherNoneIndex, Names::ExtraPointsEdit, false,
                       Names::ExtraPlusInt);
}

// The points section is read by position: two lines after its opening line, first hit die and then
// further hit dice. The two skill sections run to their closing lines and differ only in the
// column they mark. The lambdas must stay without captures to convert to the plain function
// pointers a constexpr table can hold.
constexpr Step kSkillSteps[] = {
    {kPointsStart, Shape::Leading, {}, 2, &SkillPoints},
    {kClassSkillsStart, Shape::List, kClassSkillsEnd, 0,
     [](ControlRecord& r, const QStringList& names) { MarkSkills(r, Names::SkillList, kClassColumn, names); }},
    {kCrossSkillsStart, Shape::List, kCrossSkillsEnd, 0,
     [](ControlRecord& r, const QStringList& names) { MarkSkills(r, Names::SkillList, kCrossClassColumn, names); }},
};

// ---- The remaining items ------------------------------------------------------------------------

// Value sections: the line after the opening line, whatever it holds; a file that ends at the
// opening line holds no value and changes nothing.
void Multiplier(ControlRecord& record, const QStringList& lines)
{
    if (!lines.isEmpty())
        record.SetText(Names::Multiplier, lines[0]);
}

void HitDie(ControlRecord& record, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // The radio index doubles as the index into kHitDice, so the group's range and that array must
    // stay aligned. A value equal to none of the entries, such as the empty line Write leaves when
    // no die is chosen, keeps the current choice.
    for (int i = kHitDieGroup.first; i <= kHitDieGroup.last; ++i) {
        if (TextEquals(lines[0], QString::fromLatin1(kHitDice[i]))) {
            Choose(record, kHitDieGroup, i);
            return;
        }
    }
}

// The first chart row tells High or Low of each save; the other rows are made again from the
// multiplier, which no radio stands for once a file has been read.
void Saves(ControlRecord& record, const QStringList& lines)
{
    if (!lines.isEmpty()) {
        // HighSaves answers in the order Fortitude, Reflex, Will, and the pairs below follow it.
        // For {true, false, true} the radios turned on are FortitudeHigh, ReflexLow and WillHigh,
        // each passed first with its opposite second.
        const std::array<bool, 3> high = HighSaves(lines[0]);
        const QString* pairs[3][2] = {{&Names::FortitudeHigh, &Names::FortitudeLow},
                                      {&Names::ReflexHigh, &Names::ReflexLow},
                                      {&Names::WillHigh, &Names::WillLow}};
        for (int k = 0; k < 3; ++k)
            ChoosePair(record, *pairs[k][high[k] ? 0 : 1], *pairs[k][high[k] ? 1 : 0]);
    }
    // Stands outside the test above, so the base attack radios are cleared even when the file ends
    // at the chart's opening line.
    ClearChoice(record, kBaseAttackGroup);
}

void StartingFeats(ControlRecord& record, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    const Fields f(lines[0], kRowSeparator);
    const int index = IntVal(f(1));
    if (index < kStartingFeatsGroup.first || index > kStartingFeatsGroup.last)
        return;
    // "2;None" only chooses radio 2 and leaves the edits as they are. For another index in the
    // group the second field goes into the edit of that same index.
    if (index != kNoFeatsIndex)
        record.SetText(Names::StartingFeatsEdit, f(2), index);
    Choose(record, kStartingFeatsGroup, index);
}

void Notes(ControlRecord& record, const QStringList& lines)
{
    record.SetText(Names::Notes, JoinNotes(lines));
}

// The first four steps take just the one line after the opening line and never check for the
// closing one. Write therefore has to put exactly one value line, even an empty one, into the hit
// die and multiplier sections; otherwise the closing marker would be read as the value. Notes can
// span many lines and so run to their closing line.
constexpr Step kRemainingSteps[] = {
    {kHitDieStart, Shape::Leading, {}, 1, &HitDie},
    {kChartStart, Shape::Leading, {}, 1, &Saves},
    {kMultiplierStart, Shape::Leading, {}, 1, &Multiplier},
    {kFeatsStart, Shape::Leading, {}, 1, &StartingFeats},
    {kNotesStart, Shape::List, kNotesEnd, 0, &Notes},
};

constexpr Step kMultiplierSteps[] = {
    {kMultiplierStart, Shape::Leading, {}, 1, &Multiplier},
};

// The inverse of AttackRows: the text of column 0 is replaced by the state of its check box, "X"
// when ticked and the letter "O" when not. Only "X" has a meaning on reading.
QList<QStringList> AttackRowsOf(const ControlRecord& record, int index)
{
    const QString list = AttackList(index);
    QList<QStringList> rows = Rows(record, list, kAttackColumns);
    for (int r = 0; r < rows.size(); ++r)
        rows[r][0] = record.CellCheck(list, r, 0) ? QStringLiteral("X") : QStringLiteral("O");
    return rows;
}

} // namespace

// Readers, Write and the separator table all get the name of an attack list from here, so they
// address the same control. The index runs from 0 to kNaturalAttacks - 1.
QString AttackList(int index)
{
    return ControlRecord::ListMember(Names::NaturalAttackList, index);
}

const SeparatorTable& ListSeparatorTable()
{
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid. The separators must be the ones Write passes to RowSection for the
    // same lists. The attack lists are appended in a loop because their names are composed from an
    // index.
    static const SeparatorTable table = [] {
        SeparatorTable t{
            {Names::BaseAttackList, QString(kChartSeparator), QChar(), -1},
            {Names::SpecialAbilities, QString(kSpecialAbilSeparator), QChar(), 1},
            {Names::HDsizeList, QString(kRowSeparator), QChar(), 0},
            {Names::AbilitySizeList, QString(kRowSeparator), QChar(), 0},
            {Names::HPsizeList, QString(kRowSeparator), QChar(), 0},
        };
        for (int i = 0; i < kNaturalAttacks; ++i)
            t.append({AttackList(i), QString(kRowSeparator), QChar(), -1});
        return t;
    }();
    return table;
}

std::span<const QStringView> Markers()
{
    return kMarkers;
}

void LoadNaturalAttacks(ControlRecord& record, const QStringList& lines)
{
    // Emptying all four lists first keeps a second load from doubling the rows, and leaves a list
    // empty when the file has no section for it.
    for (int i = 0; i < kNaturalAttacks; ++i)
        record.DeleteAllRows(AttackList(i));
    Read(record, lines, kAttackSteps);
}

void ReadSkills(ControlRecord& record, const QStringList& lines)
{
    // MarkSkills only handles the names the file lists, so marks from an earlier load have to go
    // first. The skill point controls get no such reset and keep their values when the section is
    // absent.
    ClearSkillMarks(record, Names::SkillList);
    Read(record, lines, kSkillSteps);
}

void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines)
{
    ReadListSection(record, lines, kSpecialAbilStart, kSpecialAbilEnd, Names::SpecialAbilities, kSpecialAbilSeparator, 2);
}

void ReadHDsizeChart(ControlRecord& record, const QStringList& lines)
{
    ReadListSection(record, lines, kHDsizeStart, kHDsizeEnd, Names::HDsizeList, kRowSeparator, 2);
}

void ReadHPsizeAdj(ControlRecord& record, const QStringList& lines)
{
    ReadListSection(record, lines, kHPsizeStart, kHPsizeEnd, Names::HPsizeList, kRowSeparator, 2);
}

void ReadAbilitySizeAdj(ControlRecord& record, const QStringList& lines)
{
    // Four values a row, matching the four columns Write takes from this list; the other list
    // sections here use two on both sides.
    ReadListSection(record, lines, kAbilitySizeStart, kAbilitySizeEnd, Names::AbilitySizeList, kRowSeparator, 4);
}

void ReadBaseAttacks(ControlRecord& record, const QStringList& lines)
{
    // Restores the multiplier alone. The rows of the base attack list are not filled from the
    // chart here.
    Read(record, lines, kMultiplierSteps);
}

void ReadRemainingItems(ControlRecord& record, const QStringList& lines)
{
    // Set from the test's result either way, so loading a file without the open content line
    // unticks the box.
    record.SetFlag(Names::OpenContent, RulesFile::IsOpenContent(lines));
    Read(record, lines, kRemainingSteps);
}

// ReadBaseAttacks is not called because ReadRemainingItems has the multiplier step in its own
// table. No general reset comes first: a hit die, multiplier, feats or notes section missing from
// the file leaves the earlier value in the record.
void ReadAll(ControlRecord& record, const QStringList& lines)
{
    LoadNaturalAttacks(record, lines);
    ReadSkills(record, lines);
    ReadSpecialAbilities(record, lines);
    ReadHDsizeChart(record, lines);
    ReadHPsizeAdj(record, lines);
    ReadAbilitySizeAdj(record, lines);
    ReadRemainingItems(record, lines);
}

QString DamageListPath()
{
    return QStringLiteral(":OakenmirrorData:UserData:Tables:DamageList");
}

QStringList DamageTexts(const QStringList& lines)
{
    return NonComments(lines);
}

QString StandardSizeTablePath()
{
    return QStringLiteral(":OakenmirrorData:Tables:StandardSize-AbilityBonuses");
}

// Works on lines the caller has already read. Each line that is not a comment gives one row of
// exactly four cells, and fields after the fourth are dropped.
QList<QStringList> StandardSizeRows(const QStringList& lines)
{
    QList<QStringList> rows;
    for (const QString& line : NonComments(lines)) {
        const Fields f(line, kRowSeparator);
        rows << QStringList{f(1), f(2), f(3), f(4)};
    }
    return rows;
}

Sections::Writer Write(const ControlRecord& record, const QStringList& savingThrowTable)
{
    Sections::Writer w;
    if (record.Flag(Names::OpenContent))
        w.Line(RulesFile::OpenContentLine());
    w.Line(QString::fromLatin1(RulesFile::kCreatureClassType));

    const int die = Chosen(record, kHitDieGroup);
    w.Section(kHitDieStart, {die >= 0 ? QString::fromLatin1(kHitDice[die]) : QString()}, kHitDieEnd);
    w.Section(kClassSkillsStart, MarkedSkills(record, Names::SkillList, kClassColumn), kClassSkillsEnd);
    w.Section(kCrossSkillsStart, MarkedSkills(record, Names::SkillList, kCrossClassColumn), kCrossSkillsEnd);

    // The off mark is the digit "0" here but the letter "O" in the attack rows; the readers
    // compare with "X" alone, so both count as off.
    const auto flag = [&record](const QString& box) { return record.Flag(box) ? QStringLiteral("X") : QStringLiteral("0"); };
    // No choice at all (only a record can hold that) is written as the "None" choice.
    int first = Chosen(record, kInitialPointsGroup);
    if (first < 0)
        first = kFirstNoneIndex;
    // The word "None" replaces whatever text the edits may still hold. SkillPointLine skips the
    // value at this index, so "None" never lands in an edit.
    const QString firstValue = first == kFirstNoneIndex ? QStringLiteral("None") : record.Text(Names::InitialPointsEdit, first);
    // Only radio 0 of this group is looked at. When it is off, whether radio 1 is on or nothing is
    // chosen, the line becomes "1;None;" and the flag.
    const bool further = record.Flag(QString::fromLatin1(kExtraPointsGroup.name), 0);
    w.Marker(kPointsStart);
    w.Row({NumText(first), firstValue, flag(Names::InitialPlusInt)}, kRowSeparator);
    w.Row({further ? QStringLiteral("0") : QStringLiteral("1"),
           further ? record.Text(Names::ExtraPointsEdit) : QStringLiteral("None"), flag(Names::ExtraPlusInt)},
          kRowSeparator);
    w.Marker(kPointsEnd);

    w.Section(kMultiplierStart, {record.Text(Names::Multiplier)}, kMultiplierEnd);

    // Takes the base attack values as they stand in column 1 of the list. Loading does not read
    // them back, so the multiplier written above is what carries them over.
    QStringList baseAttacks;
    for (const QStringList& row : Rows(record, Names::BaseAttackList, 2))
        baseAttacks << row[1];
    // Must keep the order Fortitude, Reflex, Will that Saves relies on when loading. A save with
    // neither radio on counts as Low.
    const std::array<bool, 3> high = {record.Flag(Names::FortitudeHigh), record.Flag(Names::ReflexHigh),
                                      record.Flag(Names::WillHigh)};
    w.RowSection(kChartStart, ChartRows(baseAttacks, high, savingThrowTable), kChartSeparator, kChartEnd);

    w.RowSection(kSpecialAbilStart, Rows(record, Names::SpecialAbilities, 2), kSpecialAbilSeparator, kSpecialAbilEnd);
    for (int i = 0; i < kNaturalAttacks; ++i)
        w.RowSection(kAttackStarts[i], AttackRowsOf(record, i), kRowSeparator, kAttackEnds[i]);

    w.RowSection(kHDsizeStart, Rows(record, Names::HDsizeList, 2), kRowSeparator, kHDsizeEnd);
    // No choice is written as the "None" radio, as with the skill points, so the line carries an
    // index that StartingFeats can use.
    int feats = Chosen(record, kStartingFeatsGroup);
    if (feats < 0)
        feats = kNoFeatsIndex;
    w.Marker(kFeatsStart);
    if (feats == kNoFeatsIndex)
        w.Row({NumText(feats), QStringLiteral("None")}, kRowSeparator);
    else
        w.Row({NumText(feats), record.Text(Names::StartingFeatsEdit, feats)}, kRowSeparator);
    w.Marker(kFeatsEnd);
    w.RowSection(kAbilitySizeStart, Rows(record, Names::AbilitySizeList, 4), kRowSeparator, kAbilitySizeEnd);
    w.RowSection(kHPsizeStart, Rows(record, Names::HPsizeList, 2), kRowSeparator, kHPsizeEnd);

    w.Marker(kNotesStart);
    w.Text(record.Text(Names::Notes));
    w.Marker(kNotesEnd);
    return w;
}

} // namespace CreatureClassFile
