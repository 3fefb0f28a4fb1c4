// The creature class file's readers and writer on a memory record: every line group in its order,
// what each reader takes (and leaves) of a file, and the lines refused because they would not read
// back.
#include "rulesdata/CreatureClassFile.h"

#include "common/Golden.h"
#include "core/MemoryRecord.h"
#include "rulesdata/RecordSections.h"

#include <gtest/gtest.h>

namespace {

using namespace CreatureClassFile;
namespace N = CreatureClassFile::Names;

const QString kOgc =
    QStringLiteral("#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a");

// Builds a file's lines from literals, one list entry per line without line endings, which is the
// shape the readers take and the writer's Result() gives back.
QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// A memory record shaped as a new editor holds it: three skills, three damages a natural attack,
// the default choices.
MemoryRecord NewEditor()
{
    // Tests rely on these defaults as their baseline. An untouched field after a read shows up as
    // hit die index 2, skill point and starting feats index 0, and the counts set below, so
    // changing a value here changes what the expectations mean.
    MemoryRecord r;
    // Columns 0 and 1 are the tick columns for class and cross-class skills, and column 2 holds
    // the name. Tests address skills by row: Climb is 0, Hide 1, Spot 2.
    for (const char* skill : {"Climb", "Hide", "Spot"})
        r.AddRow(N::SkillList, {QString(), QString(), QString::fromLatin1(skill)});
    // In a natural attack row, column 0 is the tick, column 1 the size and column 2 the damage, so
    // each list starts with three unticked rows without a size.
    for (int i = 0; i < kNaturalAttacks; ++i)
        for (const char* damage : {"1d4", "1d6", "1d8"})
            r.AddRow(AttackList(i), {QString(), QString(), QString::fromLatin1(damage)});
    // Integer division gives level 1 a bonus of 0 and level 20 a bonus of 10, so the chart
    // includes the zero case that the writer treats specially.
    for (int level = 1; level <= 20; ++level)
        r.AddRow(N::BaseAttackList, {QString::number(level), QString::number(level / 2)});
    RecordSections::Choose(r, kHitDieGroup, 2);
    RecordSections::Choose(r, kInitialPointsGroup, 0);
    RecordSections::Choose(r, kExtraPointsGroup, 0);
    RecordSections::Choose(r, kStartingFeatsGroup, 0);
    // Only indexes 0 to 3 have a value field. Index 4 of the group is the None award, which has no
    // field of its own.
    for (int i = 0; i < 4; ++i)
        r.SetText(N::InitialPointsEdit, QStringLiteral("2"), i);
    r.SetText(N::ExtraPointsEdit, QStringLiteral("2"));
    // The starting feats group works the same way: choices 0 and 1 each have a count, while choice
    // 2 is None.
    r.SetText(N::StartingFeatsEdit, QStringLiteral("1"), 0);
    r.SetText(N::StartingFeatsEdit, QStringLiteral("1"), 1);
    r.SetText(N::Multiplier, QStringLiteral("0.5"));
    return r;
}

// Twenty level lines of a saving throw table: "high,low".
QStringList SaveTable()
{
    // Level 1 gives "2,0" and level 20 gives "12,6". The high value at level 1 matters, because
    // the reader recognises a High save by a 2 in the first chart row.
    QStringList table;
    for (int level = 1; level <= 20; ++level)
        table << QStringLiteral("%1,%2").arg(level / 2 + 2).arg(level / 3);
    return table;
}

TEST(CreatureClassFile, WritesEveryLineGroupInItsOrder)
{
    MemoryRecord r = NewEditor();
    r.SetFlag(N::OpenContent, true);
    RecordSections::Choose(r, kHitDieGroup, 4);
    r.SetCellCheck(N::SkillList, 0, 0, true);
    r.SetCellCheck(N::SkillList, 2, 0, true);
    r.SetCellCheck(N::SkillList, 1, 1, true);
    RecordSections::Choose(r, kInitialPointsGroup, 4);
    r.SetFlag(N::InitialPlusInt, true);
    RecordSections::Choose(r, kExtraPointsGroup, 1);
    r.SetFlag(N::FortitudeHigh, true);
    r.SetFlag(N::WillHigh, true);
    r.AddRow(N::SpecialAbilities, {"1", "Darkvision 60 ft."});
    r.AddRow(N::SpecialAbilities, {"3", "Bonus Feat"});
    // Row 2 gets both a tick and a size while row 1 gets a size alone, so the golden file shows
    // the two columns being written independently of each other.
    r.SetCellCheck(AttackList(0), 2, 0, true);
    r.SetCell(AttackList(0), 2, 1, QStringLiteral("Colossal"));
    r.SetCell(AttackList(0), 1, 1, QStringLiteral("Gargantuan"));
    r.AddRow(N::HDsizeList, {"Tiny", "1/2"});
    r.AddRow(N::AbilitySizeList, {"Tiny", "-2", "4", "0"});
    r.AddRow(N::HPsizeList, {"Tiny", "5"});
    RecordSections::Choose(r, kStartingFeatsGroup, 2);
    // A carriage return separates note lines inside the text field, so this is three lines with an
    // empty one in the middle.
    r.SetText(N::Notes, QStringLiteral("First\r\rThird"));

    // In the attack and save chart: "1" attacks for a bonus of exactly 0, else the bonus / 5 rounded
    // up; High saves take the table's first field.
    const Sections::Writer written = Write(r, SaveTable());
    // The golden file pins the exact bytes, so a change in section order, separators or line
    // endings fails here even if the readers would still accept the result.
    ExpectMatchesGolden(QStringLiteral("editors/creature-class-every-group"), written.Bytes());
    EXPECT_EQ(written.Unreadable(Markers()), QString());

    // Without the Open Gaming Content mark the file begins with its type line; an empty section is
    // its opening line right before its closing line; a value choice writes its value.
    MemoryRecord plain = NewEditor();
    RecordSections::Choose(plain, kInitialPointsGroup, 3);
    plain.SetText(N::InitialPointsEdit, QStringLiteral("15"), 3);
    // Sets the count belonging to choice 1, which is then selected below. The writer should pair
    // the index with that count and give "1;3", not take the count of choice 0, which is still 1.
    plain.SetText(N::StartingFeatsEdit, QStringLiteral("3"), 1);
    RecordSections::Choose(plain, kStartingFeatsGroup, 1);
    const QStringList lines = Write(plain, {}).Result();
    EXPECT_EQ(lines.mid(0, 7), Lines({"CreatureClass", "HitDieStart", "8", "HitDieEnd", "StartClassSkills",
                                      "EndClassSkills", "StartCrossClassSkills"}));
    // Each award is index;value;flag. The initial award is choice 3 with 15 points, the extra one
    // choice 0 with the default 2, and the closing 0 is an Intelligence flag left unticked.
    EXPECT_EQ(lines.mid(9, 2), Lines({"3;15;0", "0;2;0"}));
    EXPECT_TRUE(lines.contains(QStringLiteral("1;3")));
    // A missing saving throw table leaves the save fields empty.
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("AttackRolls/SaveChartStart")) + 1], QStringLiteral("1,0,,,"));
    // The notes are the last section, and empty notes write no blank line between their markers.
    EXPECT_EQ(lines.mid(lines.size() - 2), Lines({"NotesStart", "NotesEnd"}));
}

TEST(CreatureClassFile, WhatIsWrittenReadsBackIntoANewEditor)
{
    // Most values here differ from NewEditor's defaults, so a reader that does nothing cannot pass
    // by leaving the fresh editor as it was.
    MemoryRecord before = NewEditor();
    before.SetFlag(N::OpenContent, true);
    RecordSections::Choose(before, kHitDieGroup, 0);
    before.SetCellCheck(N::SkillList, 1, 0, true);
    before.SetCellCheck(N::SkillList, 2, 1, true);
    RecordSections::Choose(before, kInitialPointsGroup, 2);
    before.SetText(N::InitialPointsEdit, QStringLiteral("6"), 2);
    before.SetFlag(N::ExtraPlusInt, true);
    before.SetText(N::ExtraPointsEdit, QStringLiteral("3"));
    before.SetFlag(N::ReflexHigh, true);
    before.SetText(N::Multiplier, QStringLiteral("1"));
    before.AddRow(N::SpecialAbilities, {"2", "Power Attack Feat"});
    // The ticked row moves with the list number, as row 0, 1, 2, then 0 again, so mixing up two
    // neighbouring attack sections would show.
    for (int i = 0; i < kNaturalAttacks; ++i)
        before.SetCellCheck(AttackList(i), i % 3, 0, true);
    before.AddRow(N::HDsizeList, {"Small", "1"});
    before.AddRow(N::HDsizeList, {"Large", "4"});
    before.AddRow(N::AbilitySizeList, {"Large", "8", "-2", "4"});
    before.AddRow(N::HPsizeList, {"Large", "10"});
    RecordSections::Choose(before, kStartingFeatsGroup, 1);
    before.SetText(N::StartingFeatsEdit, QStringLiteral("2"), 1);
    before.SetText(N::Notes, QStringLiteral("One\r\rTwo"));
    const QStringList file = Write(before, SaveTable()).Result();

    // The target already holds its own attack rows and default choices, so the comparisons also
    // prove that reading replaces rows instead of adding to them.
    MemoryRecord after = NewEditor();
    ReadAll(after, file);
    EXPECT_TRUE(after.Flag(N::OpenContent));
    EXPECT_EQ(RecordSections::Chosen(after, kHitDieGroup), 0);
    EXPECT_EQ(RecordSections::MarkedSkills(after, N::SkillList, 0), QStringList{"Hide"});
    EXPECT_EQ(RecordSections::MarkedSkills(after, N::SkillList, 1), QStringList{"Spot"});
    EXPECT_EQ(RecordSections::Chosen(after, kInitialPointsGroup), 2);
    EXPECT_EQ(after.Text(N::InitialPointsEdit, 2), QStringLiteral("6"));
    EXPECT_EQ(RecordSections::Chosen(after, kExtraPointsGroup), 0);
    EXPECT_EQ(after.Text(N::ExtraPointsEdit), QStringLiteral("3"));
    EXPECT_TRUE(after.Flag(N::ExtraPlusInt));
    EXPECT_FALSE(after.Flag(N::InitialPlusInt));
    // Only ReflexHigh was set before writing. Reading settles each save on one side of its pair,
    // so the two saves that had neither flag come back as Low.
    EXPECT_TRUE(after.Flag(N::ReflexHigh) && after.Flag(N::FortitudeLow) && after.Flag(N::WillLow));
    EXPECT_FALSE(after.Flag(N::ReflexLow) || after.Flag(N::FortitudeHigh));
    EXPECT_EQ(after.Text(N::Multiplier), QStringLiteral("1"));
    // The file carries the chart and the multiplier but not which base attack radio was on, so
    // none is chosen after reading; Chosen reports that as -1.
    EXPECT_EQ(RecordSections::Chosen(after, kBaseAttackGroup), -1);
    for (const QString& list : {N::SpecialAbilities, N::HDsizeList, N::AbilitySizeList, N::HPsizeList})
        EXPECT_EQ(after.lists.value(list), before.lists.value(list)) << list.toStdString();
    for (int i = 0; i < kNaturalAttacks; ++i) {
        // Compares the rows first, then the ticks one by one, where exactly row i % 3 must be on.
        EXPECT_EQ(after.lists.value(AttackList(i)), before.lists.value(AttackList(i)));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(after.CellCheck(AttackList(i), row, 0), row == i % 3);
    }
    EXPECT_EQ(RecordSections::Chosen(after, kStartingFeatsGroup), 1);
    EXPECT_EQ(after.Text(N::StartingFeatsEdit, 1), QStringLiteral("2"));
    EXPECT_EQ(after.Text(N::Notes), QStringLiteral("One\r\rTwo"));
    // Writing again must give the same lines even though the records are not identical: a save
    // with neither flag set and one marked Low produce the same file.
    EXPECT_EQ(Write(after, SaveTable()).Result(), file);
}

TEST(CreatureClassFile, ReadersTakeWhatTheFileHoldsAndLeaveTheRest)
{
    // One row per reader behaviour. The reader takes the abstract ControlRecord, while the check
    // gets the MemoryRecord so that it can look into the stored texts and lists. The lambdas must
    // stay without captures, since they convert to plain function pointers.
    struct Case {
        const char* what;
        QStringList file;
        void (*read)(ControlRecord&, const QStringList&);
        void (*check)(const MemoryRecord&);
    };
    const Case cases[] = {
        {"a natural attack section without its end runs to the end of the file; a section the file lacks "
         "leaves its list empty",
         Lines({"ClawAttackStart", "X;Colossal;2d8", "O;-;4d6", "HitDieStart"}), &LoadNaturalAttacks,
         [](const MemoryRecord& r) {
             // The unclosed section takes the three lines after its start, so even "HitDieStart"
             // becomes a row. List 3 had three rows from NewEditor and must be emptied although
             // the file never mentions it.
             EXPECT_EQ(r.RowCount(AttackList(0)), 3);
             EXPECT_TRUE(r.CellCheck(AttackList(0), 0, 0));
             EXPECT_FALSE(r.CellCheck(AttackList(0), 1, 0));
             EXPECT_EQ(r.Cell(AttackList(0), 0, 1), QStringLiteral("Colossal"));
             EXPECT_EQ(r.RowCount(AttackList(3)), 0);
         }},
        {"the None award's value goes nowhere; a flag other than X reads unticked",
         Lines({"CreatureSkillPointsStart", "4;None;0", "1;None;0", "CreatureSkillPointsEnd"}), &ReadSkills,
         [](const MemoryRecord& r) {
             EXPECT_EQ(RecordSections::Chosen(r, kInitialPointsGroup), 4);
             EXPECT_EQ(RecordSections::Chosen(r, kExtraPointsGroup), 1);
             // The word None must not land in any of the four value fields, which all keep their
             // default of 2.
             for (int i = 0; i < 4; ++i)
                 EXPECT_EQ(r.Text(N::InitialPointsEdit, i), QStringLiteral("2"));
             EXPECT_EQ(r.Text(N::ExtraPointsEdit), QStringLiteral("2"));
             EXPECT_FALSE(r.Flag(N::InitialPlusInt));
         }},
        {"a skill point index no radio has is passed over, and so is a line the file does not hold",
         Lines({"CreatureSkillPointsStart", "7;9;X"}), &ReadSkills,
         [](const MemoryRecord& r) {
             // An unknown index discards the whole line: neither the 9 nor the X is taken. The
             // second award line is absent, so the extra points keep their defaults too.
             EXPECT_EQ(RecordSections::Chosen(r, kInitialPointsGroup), 0);
             // Looks for the key itself, because a value stored under index 7 would belong to no
             // field and otherwise go unnoticed.
             EXPECT_FALSE(r.texts.contains(MemoryRecord::Key(N::InitialPointsEdit, 7)));
             EXPECT_FALSE(r.Flag(N::InitialPlusInt));
             EXPECT_EQ(RecordSections::Chosen(r, kExtraPointsGroup), 0);
             EXPECT_EQ(r.Text(N::ExtraPointsEdit), QStringLiteral("2"));
         }},
        {"skills: names the list lacks are passed over, a name in both sections is marked twice",
         Lines({"StartClassSkills", "Hide", "Swim", "EndClassSkills", "StartCrossClassSkills", "Hide",
                "EndCrossClassSkills"}),
         &ReadSkills,
         [](const MemoryRecord& r) {
             // Three rows means Swim was not added to the list. Hide is ticked in both columns,
             // and Climb, which the loop below ticks beforehand, must lose its tick because
             // neither section names it.
             EXPECT_EQ(r.RowCount(N::SkillList), 3);
             EXPECT_TRUE(r.CellCheck(N::SkillList, 1, 0) && r.CellCheck(N::SkillList, 1, 1));
             EXPECT_FALSE(r.CellCheck(N::SkillList, 0, 0));
         }},
        {"special abilities: text after a second comma is dropped",
         Lines({"SpecialAbilStart", "1,Damage reduction 5,magic", "SpecialAbilEnd"}), &ReadSpecialAbilities,
         [](const MemoryRecord& r) {
             // A count of 1 also shows that the old row added before the read is gone. ASSERT
             // stops the check here, so the cell is not read from a missing row.
             ASSERT_EQ(r.RowCount(N::SpecialAbilities), 1);
             EXPECT_EQ(r.Cell(N::SpecialAbilities, 0, 1), QStringLiteral("Damage reduction 5"));
         }},
        {"an empty size section leaves its list without rows",
         Lines({"HDsizeChartStart", "HDsizeChartEnd"}), &ReadHDsizeChart,
         [](const MemoryRecord& r) { EXPECT_EQ(r.RowCount(N::HDsizeList), 0); }},
        {"ability rows take four fields, missing ones empty",
         Lines({"SizeAbilityAdjustmentStart", "Huge;16;-4", "SizeAbilityAdjustmentEnd"}), &ReadAbilitySizeAdj,
         [](const MemoryRecord& r) {
             ASSERT_EQ(r.RowCount(N::AbilitySizeList), 1);
             EXPECT_EQ(r.lists.value(N::AbilitySizeList)[0], (QStringList{"Huge", "16", "-4", ""}));
         }},
        {"a hit die no radio shows changes none; the starting feats None choice changes no count",
         Lines({"HitDieStart", "7", "HitDieEnd", "StartingFeatsStart", "2;None", "StartingFeatsEnd"}),
         &ReadRemainingItems,
         [](const MemoryRecord& r) {
             // Index 2 is the default from NewEditor, so the unknown die 7 left the choice alone,
             // while the starting feats did move from 0 to 2.
             EXPECT_EQ(RecordSections::Chosen(r, kHitDieGroup), 2);
             EXPECT_EQ(RecordSections::Chosen(r, kStartingFeatsGroup), 2);
             EXPECT_EQ(r.Text(N::StartingFeatsEdit, 0), QStringLiteral("1"));
             EXPECT_FALSE(r.Flag(N::OpenContent));
         }},
        {"a starting feats index no radio has is passed over",
         Lines({"StartingFeatsStart", "5;4", "StartingFeatsEnd"}), &ReadRemainingItems,
         [](const MemoryRecord& r) {
             EXPECT_EQ(RecordSections::Chosen(r, kStartingFeatsGroup), 0);
             EXPECT_FALSE(r.texts.contains(MemoryRecord::Key(N::StartingFeatsEdit, 5)));
         }},
        {"saves come from the first chart row alone, and the chart turns every base attack radio off",
         Lines({"AttackRolls/SaveChartStart", "9,9,2,0,x", "1,1,0,2,2", "AttackRolls/SaveChartEnd"}),
         &ReadRemainingItems,
         [](const MemoryRecord& r) {
             // The last three fields of a chart row are Fortitude, Reflex and Will, where 2 means
             // High and anything else, even "x", means Low. The second row, 0,2,2, would give the
             // opposite of each, so reading it by mistake would fail.
             EXPECT_TRUE(r.Flag(N::FortitudeHigh) && r.Flag(N::ReflexLow) && r.Flag(N::WillLow));
             EXPECT_EQ(RecordSections::Chosen(r, kBaseAttackGroup), -1);
         }},
        {"notes: leading empty lines are lost, later ones kept; a missing end takes the rest of the file",
         Lines({"#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a",
                "NotesStart", "", "a", "", "b", "HitDieStart", "4"}),
         &ReadRemainingItems,
         [](const MemoryRecord& r) {
             // Without NotesEnd, "HitDieStart" and "4" become note text, and the hit die keeps its
             // default index.
             EXPECT_EQ(r.Text(N::Notes), QStringLiteral("a\r\rb\rHitDieStart\r4"));
             EXPECT_TRUE(r.Flag(N::OpenContent));
             EXPECT_EQ(RecordSections::Chosen(r, kHitDieGroup), 2);
         }},
        {"the multiplier alone: the value line whatever it holds, nothing when the file ends first",
         Lines({"BaseAttackMultiplierStart", "abc", "BaseAttackMultiplierStart"}), &ReadBaseAttacks,
         [](const MemoryRecord& r) { EXPECT_EQ(r.Text(N::Multiplier), QStringLiteral("abc")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r = NewEditor();
        // Leaves old content in the record before reading, so a reader that fails to clear what it
        // is about to fill gets caught by the checks.
        r.SetCellCheck(N::SkillList, 0, 0, true);
        r.AddRow(N::SpecialAbilities, {"9", "Old"});
        r.AddRow(N::HDsizeList, {"Old", "1"});
        r.AddRow(N::AbilitySizeList, {"Old", "0", "0", "0"});
        r.SetText(N::Notes, QStringLiteral("Old notes"));
        c.read(r, c.file);
        c.check(r);
    }
}

TEST(CreatureClassFile, LinesThatWouldNotReadBackAreRefused)
{
    // Each edit spoils one field of an otherwise valid class, so a refusal can be traced to that
    // field alone.
    struct Case {
        const char* what;
        void (*edit)(MemoryRecord&);
        const char* refused; // the text the message names; null: nothing refused
    };
    // A separator inside a value shifts the fields on reading. The points "2;X" would write
    // "0;2;X;0" and come back as 2 with the flag ticked; the level "1,2" would write "1,2,Scent"
    // and come back as level 1 with ability "2". Special abilities are split at commas, so a ';'
    // there does no harm.
    const Case cases[] = {
        {"a clean class", [](MemoryRecord&) {}, nullptr},
        {"a note line that ends the notes", [](MemoryRecord& r) { r.SetText(N::Notes, QStringLiteral("a\rNotesEnd")); },
         "NotesEnd"},
        {"a note line that would open a natural attack section",
         [](MemoryRecord& r) { r.SetText(N::Notes, QStringLiteral("ClawAttackStart")); }, "ClawAttackStart"},
        {"a multiplier that is a marker", [](MemoryRecord& r) { r.SetText(N::Multiplier, QStringLiteral("HitDieEnd")); },
         "HitDieEnd"},
        {"a ';' in a size cell", [](MemoryRecord& r) { r.AddRow(N::HDsizeList, {"Tiny", "1;2"}); }, "1;2"},
        {"a ';' in a skill point value",
         [](MemoryRecord& r) { r.SetText(N::InitialPointsEdit, QStringLiteral("2;X"), 0); }, "2;X"},
        {"a ',' in a special ability level", [](MemoryRecord& r) { r.AddRow(N::SpecialAbilities, {"1,2", "Scent"}); },
         "1,2"},
        {"a line break in a natural attack damage",
         [](MemoryRecord& r) { r.SetCell(AttackList(1), 0, 2, QStringLiteral("1d4\n1d6")); }, "1d4 1d6"},
        {"a ';' in a special ability is its own business", [](MemoryRecord& r) { r.AddRow(N::SpecialAbilities, {"1", "A;B"}); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r = NewEditor();
        c.edit(r);
        // Write still produces its output for a bad record; the refusal is a message asked for
        // afterwards, and an empty one means that the file would read back. The message quotes the
        // offending text with a line break shown as a space, hence "1d4 1d6".
        const QString message = Write(r, SaveTable()).Unreadable(Markers());
        if (!c.refused)
            EXPECT_EQ(message, QString());
        else
            EXPECT_TRUE(message.contains(QLatin1Char('"') + QString::fromUtf8(c.refused) + QLatin1Char('"')))
                << message.toStdString();
    }
}

TEST(CreatureClassFile, TheTablesBesideTheFileSkipTheirComments)
{
    // Comment lines are skipped wherever they stand, not just at the top, but an empty line is
    // kept as an empty entry.
    EXPECT_EQ(DamageTexts(Lines({"#head", "1d4", "", "#mid", "2d6"})), Lines({"1d4", "", "2d6"}));
    EXPECT_EQ(DamageTexts(Lines({"#only comments"})), QStringList());
    // Each row is brought to exactly four fields: the fifth field of Fine is cut off, and Tiny,
    // which has two, is filled up with empty ones.
    const QList<QStringList> rows = StandardSizeRows(Lines({"#size;STR;DEX;CON", "Fine;-10;8;-2;extra", "Tiny;-8"}));
    // The rows are indexed next, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], Lines({"Fine", "-10", "8", "-2"}));
    EXPECT_EQ(rows[1], Lines({"Tiny", "-8", "", ""}));
}

} // namespace
