// The class file's readers and writer on a memory record: every line group in its order, what each
// reader takes (and leaves) of a file, and the bounds of the level tables.
#include "rulesdata/ClassFile.h"

#include "common/Golden.h"
#include "core/MemoryRecord.h"
#include "rulesdata/RecordSections.h"

#include <gtest/gtest.h>

namespace {

using namespace ClassFile;
namespace N = ClassFile::Names;

// Serves both for file contents fed to the readers and for lines expected from the writer, so a
// test can compare whole lists of lines at once.
QStringList Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// Cells go in as given, in column order. NewEditor calls this once for each table of a fresh
// record, so row 0 of a table is the first default row.
void AddRows(MemoryRecord& r, const QString& list, const QList<QStringList>& rows)
{
    for (const QStringList& row : rows)
        r.AddRow(list, row);
}

// A memory record shaped as a new editor holds it, with three skills.
MemoryRecord NewEditor()
{
    // The order of the skills matters: the tests address them by row, Climb 0, Hide 1 and Spot 2.
    // Columns 0 and 1 hold the class and cross-class marks, and the name stands in column 2.
    MemoryRecord r;
    for (const char* skill : {"Climb", "Hide", "Spot"})
        r.AddRow(N::SkillList, {QString(), QString(), QString::fromLatin1(skill)});
    AddRows(r, N::BaseAttackList, DefaultBaseAttackRows());
    AddRows(r, N::SpellList, DefaultSpellRows());
    AddRows(r, N::PsionicList, DefaultPsionicRows());
    AddRows(r, N::MonkList, DefaultMonkRows());
    AddRows(r, N::SLAList, DefaultAdjustmentRows());
    AddRows(r, N::SpeedList, DefaultAdjustmentRows());
    // The hit die is one flag name with an index for each choice, and the index is the die itself:
    // 8 here, 12 or 10 in the tests that change it.
    r.SetFlag(N::HitDie, true, 8);
    r.SetFlag(N::StandardType, true);
    for (const QString* low : {&N::FortitudeLow, &N::ReflexLow, &N::WillLow})
        r.SetFlag(*low, true);
    // This choice is on while the monk part is off, and alone it writes nothing: the psionic
    // points test expects StartingGoldStart right after PsionSpecialEnd.
    r.SetFlag(N::MonkWisdom, true);
    r.SetText(N::SkillPoints, QStringLiteral("4"));
    r.SetText(N::StartingGold, QStringLiteral("0"));
    return r;
}

// The level lines of the shipped saving throw table: High, Low.
QStringList SavingThrows()
{
    // Twenty pairs, one for each level from 1. A high save at level 1 takes the 2 of "2,0", a low
    // save the 0.
    return Lines({"2,0", "3,0", "3,1", "4,1", "4,1", "5,2", "5,2", "6,2", "6,3", "7,3",
                  "7,3", "8,4", "8,4", "9,4", "9,5", "10,5", "10,5", "11,6", "11,6", "12,6"});
}

// Compares the bytes of the whole file with a stored one, so a change in a default row, a marker
// or the order of the groups shows up here even where no other test looks for it.
TEST(ClassFileTest, ANewClassIsWrittenWithEveryGroupInItsOrder)
{
    const MemoryRecord r = NewEditor();
    const Sections::Writer written = Write(r, SavingThrows());
    ExpectMatchesGolden(QStringLiteral("classeditor/new-class"), written.Bytes());
    EXPECT_EQ(written.Unreadable(Markers()), QString()); // each line written is one line of the file
}

// Moves nearly every part away from its default, checks chosen line groups by hand, then reads the
// file into a second record and writes it again. The hand checks pin the format; the second
// writing alone would miss a mistake that reader and writer share.
TEST(ClassFileTest, SwitchedOnPartsAreWrittenAndReadBack)
{
    MemoryRecord r = NewEditor();
    r.SetFlag(N::OpenContent, true);
    r.SetFlag(N::StandardType, false);
    r.SetFlag(N::PrestigeType, true);
    // The default 8 is taken off by hand before 12 goes on, so that the record holds a single hit
    // die, as a set of radio buttons would. The class type and the Fortitude save are switched in
    // the same way.
    r.SetFlag(N::HitDie, false, 8);
    r.SetFlag(N::HitDie, true, 12);
    r.SetFlag(N::FortitudeLow, false);
    r.SetFlag(N::FortitudeHigh, true);
    // Hide becomes a class skill and Spot a cross-class skill; Climb stays unmarked and must
    // appear in neither list.
    r.SetCellCheck(N::SkillList, 1, 0, true);
    r.SetCellCheck(N::SkillList, 2, 1, true);
    r.SetFlag(N::SimpleWP, true);
    r.SetFlag(N::SpecialWP, true);
    r.SetFlag(N::ShieldsAP, true);
    r.SetFlag(N::SpecialAP, true);
    r.SetText(N::SpecialAPEdit, QStringLiteral("Tower shield"));
    // Text of several lines is held with a carriage return between them, and each piece becomes a
    // line of its own in the file.
    r.SetText(N::StartingWeapons, QStringLiteral("Club,1d6\rDagger,1d4"));
    r.AddRow(N::SpecialAbilities, {QStringLiteral("1"), QStringLiteral("Track")});
    r.SetFlag(N::EnableSpells, true);
    // Choice 5, counted from 0, is the one written as CHA below.
    RecordSections::Choose(r, kKeyAbilityGroup, 5);
    RecordSections::Choose(r, kSpellTypeGroup, kPsionicsType);
    // Row 0 of the spell table is the "Per Day" title, so row 1 is level 1. Rows 1 to 20 hold the
    // spells per day and rows 22 to 41 the spells known, which makes row 41, column 10 the very
    // last cell of the chart.
    r.SetCell(N::SpellList, 1, 1, QStringLiteral("3"));
    r.SetCell(N::SpellList, 41, 10, QStringLiteral("1+1"));
    // The psionic, adjustment and speed tables have no title row: row 0 is level 1. Row 4 of the
    // adjustments is therefore written as "5;1" and row 0 of the speeds as "1;10".
    r.SetCell(N::PsionicList, 0, 1, QStringLiteral("2"));
    r.SetFlag(N::AllowBonusPsi, true);
    r.SetFlag(N::EnableSLA, true);
    r.AddRow(N::SLAClassList, {QStringLiteral("Wizard")});
    r.SetCell(N::SLAList, 4, 1, QStringLiteral("1"));
    r.SetFlag(N::EnableSpeed, true);
    r.SetCell(N::SpeedList, 0, 1, QStringLiteral("10"));
    r.SetFlag(N::EnableMonk, true);
    r.SetText(N::StartingGold, QString());
    r.SetText(N::PreferredWeapons, QStringLiteral("Club,1d6"));
    r.SetFlag(N::RandomShields, true);
    r.SetText(N::Notes, QStringLiteral("First\r\rThird"));

    const QStringList lines = Write(r, SavingThrows()).Result();
    // Gives the n lines that follow a marker, or all the rest when n is -1. The marker must match
    // a whole line, so "StartClassSkills" does not find "StartCrossClassSkills". With an absent
    // marker indexOf gives -1 and the result begins at the top of the file.
    const auto after = [&lines](const char* marker, int n) {
        return lines.mid(lines.indexOf(QString::fromLatin1(marker)) + 1, n);
    };
    EXPECT_EQ(lines.mid(0, 4), Lines({"#The following is Open Gaming Content and is distributed under the Open Gaming "
                                      "License 1.0a",
                                      "PrestigeCharacterClass", "HitDieStart", "12"}));
    // The end marker directly after Hide proves that the unmarked Climb and the cross-class Spot
    // were left out.
    EXPECT_EQ(after("StartClassSkills", 2), Lines({"Hide", "EndClassSkills"}));
    // An empty special text is one empty line.
    EXPECT_EQ(after("WeaponPStart", 3), Lines({"Simple", "", "WeaponPEnd"}));
    EXPECT_EQ(after("ArmorPStart", 3), Lines({"Shields", "Tower shield", "ArmorPEnd"}));
    EXPECT_EQ(after("StartingWeaponsStart", 3), Lines({"Club,1d6", "Dagger,1d4", "StartingWeaponsEnd"}));
    // The last three fields are Fortitude, Reflex and Will. Fortitude was made high and takes 2
    // from the pair "2,0"; the two low saves take 0.
    EXPECT_EQ(after("AttackRolls/SaveChartStart", 1), Lines({"1,0,2,0,0"}));
    EXPECT_EQ(after("SpecialAbilEnd", 0), QStringList());
    EXPECT_EQ(after("AbilityForSpellsStart", 2), Lines({"CHA", "AbilityForSpellsEnd"}));
    // A chart line joins two rows of the table: ten fields of spells per day, then ten of spells
    // known for the same level. The 3 at level 1 comes first, and the "1+1" of row 41 ends the
    // last line.
    EXPECT_EQ(after("SpellsChartStart", 1), Lines({"3,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-"}));
    EXPECT_EQ(after("SpellsChartEnd", -1).first(), QStringLiteral("SpellTypeStart"));
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("SpellsChartEnd")) - 1],
              QStringLiteral("-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,1+1"));
    EXPECT_EQ(after("SpellTypeStart", 1), Lines({"Psionics"}));
    EXPECT_EQ(after("SLAclassListStart", 3), Lines({"Wizard", "SLAclassListEnd", "SpellLevelAdjustmentListStart"}));
    EXPECT_EQ(after("SpellLevelAdjustmentListStart", 5).last(), QStringLiteral("5;1"));
    EXPECT_EQ(after("SpeedAdjustmentListStart", 1), Lines({"1;10"}));
    // The bonus choice and the monk's wisdom choice are single lines after the psionic section,
    // not inside a section of their own.
    EXPECT_EQ(after("PsionSpecialEnd", 2), Lines({"AllowBonusPsionicPoints", "MonkWISmodACcheck"}));
    EXPECT_EQ(after("MonkSpecialStart", 3).last(), QStringLiteral("1D4;1D6;0;5;10"));
    // An emptied field still gets its line, which lets the reader tell an empty amount from a file
    // with no gold section, read as 0.
    EXPECT_EQ(after("StartingGoldStart", 2), Lines({"", "StartingGoldEnd"}));
    // The random shields box shares the section of the preferred armour, where it is a line beside
    // the armour text.
    EXPECT_EQ(after("PreferredArmorStart", 2), Lines({"RandomShields", "PreferredArmorEnd"}));
    EXPECT_EQ(after("NotesStart", 4), Lines({"First", "", "Third", "NotesEnd"}));

    // Read back into a new editor, the file is written again as it was.
    MemoryRecord back = NewEditor();
    // The reset has to come before the reading. A reader may leave what it finds when its section
    // is absent or its value unknown, so values from before the load could otherwise stay and be
    // saved with the new class.
    ResetForLoad(back);
    ReadAll(back, lines);
    EXPECT_EQ(Write(back, SavingThrows()).Result(), lines);
}

// The reader takes a proficiency line that is a box's caption for the box: a special text line
// that is one would open as the box ticked, so the writer names it; any other text, and the
// captions of ticked boxes, open as they were saved.
TEST(ClassFileTest, ASpecialProficiencyLineThatIsABoxCaptionIsNamedAndAnyOtherReadsBack)
{
    struct Case {
        const char* name;
        const QString* box;     // ticked, or none
        const QString* special; // the special box, ticked with `text` in its field
        const QString* field;
        const char* text;
        const char* named; // the line the writer names; "" when the file reads back
    };
    // The first four cases must be named by the writer, the last four must read back. Together
    // they draw the limits of a clash: the whole line equals a caption, in the same letter case,
    // and the caption belongs to the same section. "Light" is a caption only among the armour, so
    // it is plain text among the weapons.
    const Case cases[] = {
        {"Simple among the weapons", nullptr, &N::SpecialWP, &N::SpecialWPEdit, "Longsword\rSimple", "Simple"},
        {"Martial alone", nullptr, &N::SpecialWP, &N::SpecialWPEdit, "Martial", "Martial"},
        {"Shields among the armour", nullptr, &N::SpecialAP, &N::SpecialAPEdit, "Tower\rShields", "Shields"},
        {"Medium with its box ticked too", &N::MediumAP, &N::SpecialAP, &N::SpecialAPEdit, "Medium", "Medium"},
        {"a line holding a caption in more words", nullptr, &N::SpecialWP, &N::SpecialWPEdit, "Simple weapons", ""},
        {"a caption in other letter case", nullptr, &N::SpecialAP, &N::SpecialAPEdit, "light", ""},
        {"ticked boxes beside special text", &N::SimpleWP, &N::SpecialWP, &N::SpecialWPEdit, "Longsword", ""},
        {"an armour caption among the weapons", &N::LightAP, &N::SpecialWP, &N::SpecialWPEdit, "Light", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryRecord r = NewEditor();
        if (c.box)
            r.SetFlag(*c.box, true);
        r.SetFlag(*c.special, true);
        r.SetText(*c.field, QString::fromUtf8(c.text));
        const Sections::Writer written = Write(r, SavingThrows());
        // The writer still produces its lines when one of them clashes; the clash is reported only
        // by this call, so a caller has to ask before it stores the file.
        const QString problem = written.Unreadable(Markers());
        if (*c.named) {
            // Only the start of the message is compared, enough to show which line was named: for
            // "Longsword\rSimple" it must be Simple, not the first line.
            EXPECT_TRUE(problem.startsWith(QStringLiteral("The line \"%1\" cannot be saved").arg(QLatin1String(c.named))))
                << problem.toStdString();
            continue;
        }
        EXPECT_EQ(problem, QString());
        MemoryRecord back = NewEditor();
        ResetForLoad(back);
        ReadAll(back, written.Result());
        // All eight boxes are compared, not only those of the case, so a text line wrongly taken
        // for a box shows up even in the other section.
        for (const QString* flag : {&N::SimpleWP, &N::MartialWP, &N::SpecialWP, &N::LightAP, &N::MediumAP,
                                    &N::HeavyAP, &N::ShieldsAP, &N::SpecialAP})
            EXPECT_EQ(back.Flag(*flag), r.Flag(*flag)) << flag->toStdString();
        EXPECT_EQ(back.Text(*c.field), r.Text(*c.field));
    }
}

// The psionic section depends on the chosen spell type alone, while the spell chart and the type's
// own section need spells switched on. A file can thus hold psionic points without naming the
// type.
TEST(ClassFileTest, PsionicPointsAreWrittenWithTheirTypeEvenWithSpellsOff)
{
    MemoryRecord r = NewEditor();
    RecordSections::Choose(r, kSpellTypeGroup, kPsionicsType);
    const QStringList lines = Write(r, SavingThrows()).Result();
    EXPECT_FALSE(lines.contains(QStringLiteral("SpellsChartStart")));
    EXPECT_FALSE(lines.contains(QStringLiteral("SpellTypeStart")));
    EXPECT_TRUE(lines.contains(QStringLiteral("PsionSpecialStart")));
    // No bonus choice: no bonus line.
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("PsionSpecialEnd")) + 1], QStringLiteral("StartingGoldStart"));
}

// Calls two readers directly on sections that are too long, then runs ReadAll on small files, each
// showing one rule about what is taken, ignored or left as it was.
TEST(ClassFileTest, ReadersKeepToTheirListsAndTheirSections)
{
    MemoryRecord r = NewEditor();
    // A chart of more than 20 lines and a monk table of more: nothing past level 20, never the
    // "Known" title row.
    QStringList chart{QStringLiteral("SpellsChartStart")};
    // Five lines more than there are levels. Each has eleven fields: ten nines for the spells per
    // day and an 8 that lands in the first column of the spells known.
    for (int i = 0; i < 25; ++i)
        chart << QStringLiteral("9,9,9,9,9,9,9,9,9,9,8");
    chart << QStringLiteral("SpellsChartEnd") << QStringLiteral("MonkSpecialStart");
    for (int i = 0; i < 25; ++i)
        chart << QStringLiteral("2d6;2d8");
    chart << QStringLiteral("MonkSpecialEnd") << QStringLiteral("SpellTypeStart") << QStringLiteral("Mystic");
    ReadSpellList(r, chart);
    ReadMonkSpecial(r, chart);
    // The count must not change: lines past level 20 are dropped, not appended, and do not run on
    // from the per-day rows into the title row below them.
    EXPECT_EQ(r.RowCount(N::SpellList), kSpellRows);
    EXPECT_EQ(r.Cell(N::SpellList, kKnownTitleRow, 0), QStringLiteral("Known"));
    EXPECT_EQ(r.Cell(N::SpellList, kKnownTitleRow, 1), QString());
    EXPECT_EQ(r.Cell(N::SpellList, 20, 1), QStringLiteral("9"));
    // Ten fields fill the per-day row; the known row's cells become empty.
    EXPECT_EQ(r.Cell(N::SpellList, 41, 1), QStringLiteral("8"));
    EXPECT_EQ(r.Cell(N::SpellList, 22, 2), QString());
    EXPECT_EQ(r.RowCount(N::MonkList), kLevels);
    // Row 19 is level 20. The line "2d6;2d8" fills columns 1 and 2, and the columns it has no
    // field for are emptied instead of keeping their defaults.
    EXPECT_EQ(r.Cell(N::MonkList, 19, 2), QStringLiteral("2d8"));
    EXPECT_EQ(r.Cell(N::MonkList, 19, 3), QString());
    EXPECT_TRUE(r.Flag(N::EnableMonk));
    // A type no radio stands for chooses none; the chart still switches spells on.
    EXPECT_EQ(RecordSections::Chosen(r, kSpellTypeGroup), -1);
    EXPECT_TRUE(r.Flag(N::EnableSpells));

    struct Case {
        const char* what;
        QStringList file;
        std::function<void(MemoryRecord&)> check;
    };
    // Many of these files leave out the end marker, and the section then runs to the end of the
    // file. Some, such as the gold, armour and speed cases, have their section on the first line
    // and it is read all the same; the notes are not.
    const Case cases[] = {
        {"a hit die no radio stands for keeps the choice", Lines({"StandardCharacterClass", "HitDieStart", "7"}),
         [](MemoryRecord& m) { EXPECT_TRUE(m.Flag(N::HitDie, 8)); }},
        // The first line is the class type whatever it says: a section there is not read.
        {"a section on the first line", Lines({"NotesStart", "a", "NotesEnd"}),
         [](MemoryRecord& m) { EXPECT_EQ(m.Text(N::Notes), QString()); }},
        {"a comment before the type: open content off, a standard class",
         Lines({"#Other comment", "PrestigeCharacterClass", "HitDieStart", "10"}),
         [](MemoryRecord& m) {
             EXPECT_FALSE(m.Flag(N::OpenContent));
             EXPECT_TRUE(m.Flag(N::StandardType));
             // Choosing 10 must also take the default 8 off, or the record would hold two hit
             // dice.
             EXPECT_TRUE(m.Flag(N::HitDie, 10));
             EXPECT_FALSE(m.Flag(N::HitDie, 8));
         }},
        {"the first chart row decides the saves", Lines({"StandardCharacterClass", "AttackRolls/SaveChartStart", "1,0,2,0,2"}),
         [](MemoryRecord& m) {
             // Fields three to five of "1,0,2,0,2" are the saves: 2 means high, 0 means low.
             EXPECT_TRUE(m.Flag(N::FortitudeHigh) && m.Flag(N::ReflexLow) && m.Flag(N::WillHigh));
         }},
        {"a weapon proficiency block of one empty line", Lines({"StandardCharacterClass", "WeaponPStart", "", "WeaponPEnd"}),
         [](MemoryRecord& m) {
             // The counterpart of the writer's empty line for a ticked special box without text:
             // the box must come back ticked although there is nothing to show in its field.
             EXPECT_TRUE(m.Flag(N::SpecialWP));
             EXPECT_EQ(m.Text(N::SpecialWPEdit), QString());
         }},
        {"leading empty note lines are lost, later ones kept", Lines({"StandardCharacterClass", "NotesStart", "", "a", "", "b", "NotesEnd"}),
         [](MemoryRecord& m) { EXPECT_EQ(m.Text(N::Notes), QStringLiteral("a\r\rb")); }},
        {"random shields between armour lines", Lines({"PreferredArmorStart", "A", "RandomShields", "B"}),
         [](MemoryRecord& m) {
             EXPECT_TRUE(m.Flag(N::RandomShields));
             EXPECT_EQ(m.Text(N::PreferredArmor), QStringLiteral("A\rB"));
         }},
        {"no starting gold section is 0", Lines({"Nothing"}),
         [](MemoryRecord& m) { EXPECT_EQ(m.Text(N::StartingGold), QStringLiteral("0")); }},
        {"an empty starting gold line stays empty", Lines({"StartingGoldStart", "", "StartingGoldEnd"}),
         [](MemoryRecord& m) { EXPECT_EQ(m.Text(N::StartingGold), QString()); }},
        {"no adjustment sections: off, rows kept", Lines({"Nothing"}),
         [](MemoryRecord& m) {
             EXPECT_FALSE(m.Flag(N::EnableSLA) || m.Flag(N::EnableSpeed));
             EXPECT_EQ(m.RowCount(N::SLAList), kLevels);
         }},
        {"a speed section of three lines", Lines({"SpeedAdjustmentListStart", "1;5", "2", "3;x;y"}),
         [](MemoryRecord& m) {
             // Unlike the spell and monk tables, this one takes its row count from the file: three
             // lines leave three rows. A line without a second field gives an empty cell, and a
             // third field is ignored.
             EXPECT_TRUE(m.Flag(N::EnableSpeed));
             EXPECT_EQ(m.RowCount(N::SpeedList), 3);
             EXPECT_EQ(m.Cell(N::SpeedList, 1, 1), QString());
             EXPECT_EQ(m.Cell(N::SpeedList, 2, 1), QStringLiteral("x"));
         }},
        {"bonus psionic lines wherever they stand", Lines({"DoNotAllowBonusPsionicPoints", "PsionSpecialStart", "7"}),
         [](MemoryRecord& m) {
             // The bonus line stands before the psionic section here and is still found, and it is
             // not counted as a level: the 7 goes to level 1.
             EXPECT_TRUE(m.Flag(N::NoBonusPsi));
             EXPECT_EQ(m.Cell(N::PsionicList, 0, 1), QStringLiteral("7"));
             EXPECT_EQ(m.Cell(N::PsionicList, 1, 1), QString());
         }},
        {"a special ability whose text holds a comma", Lines({"SpecialAbilStart", "3,Evasion, improved", "4"}),
         [](MemoryRecord& m) {
             // The line is split at its commas and the text cell takes only the second piece, so
             // "3,Evasion, improved" gives "Evasion". A line with no comma still makes a row.
             EXPECT_EQ(m.Cell(N::SpecialAbilities, 0, 1), QStringLiteral("Evasion"));
             EXPECT_EQ(m.Cell(N::SpecialAbilities, 1, 0), QStringLiteral("4"));
         }},
        {"skill marks: every row named, in both columns",
         Lines({"StartClassSkills", "Hide", "Swim", "EndClassSkills", "StartCrossClassSkills", "Hide", "EndCrossClassSkills",
                "SkillPointsStart", "6", "2"}),
         [](MemoryRecord& m) {
             // Hide is named in both lists and gets both marks: the reader follows the file and
             // does not let one mark take the other off. Of the two skill point lines the first
             // counts.
             EXPECT_TRUE(m.CellCheck(N::SkillList, 1, 0) && m.CellCheck(N::SkillList, 1, 1));
             EXPECT_EQ(m.Text(N::SkillPoints), QStringLiteral("6"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No reset here, on purpose of the cases that check what stays: the hit die 8 survives a
        // file that says 7 only because the new editor had set it.
        MemoryRecord m = NewEditor();
        ReadAll(m, c.file);
        c.check(m);
    }
}

// The reset clears values but keeps the frame of the tables, since the chart readers fill existing
// rows and add neither levels nor titles.
TEST(ClassFileTest, TheResetLeavesTheLevelColumnsAndTitles)
{
    MemoryRecord r = NewEditor();
    r.SetCell(N::SpellList, 3, 4, QStringLiteral("2"));
    r.SetFlag(N::EnableSpells, true);
    ResetForLoad(r);
    // A spell cell goes back to "-", which is also what the writer puts out for an unused cell,
    // while the cells beside a title stay empty.
    EXPECT_EQ(r.Cell(N::SpellList, 3, 4), QStringLiteral("-"));
    EXPECT_EQ(r.Cell(N::SpellList, 0, 0), QStringLiteral("Per Day"));
    EXPECT_EQ(r.Cell(N::SpellList, 0, 1), QString());
    EXPECT_EQ(r.Cell(N::BaseAttackList, 19, 0), QStringLiteral("20"));
    EXPECT_EQ(r.Cell(N::BaseAttackList, 19, 1), QString());
    EXPECT_FALSE(r.Flag(N::EnableSpells));
    // A file without spell sections leaves them off: a save then has none.
    ReadAll(r, Lines({"StandardCharacterClass"}));
    EXPECT_FALSE(Write(r, SavingThrows()).Result().contains(QStringLiteral("SpellsChartStart")));
}

} // namespace
