// The race file's writer and section readers on a memory record shaped as a new race editor.
#include "RaceEditorTestEnv.h"

#include "common/Golden.h"
#include "common/TestEnv.h"
#include "rulesdata/RaceFile.h"
#include "rulesdata/RulesFile.h"

namespace {

using namespace RaceFile;
using namespace RaceFile::Names;

// Splits at each newline, so a text without one gives a single line, and a newline at the end
// would add an empty last line. The tests use it both for the files they read and for the section
// contents they expect.
QStringList Lines(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char('\n'));
}

// The expected file is a stored one compared as bytes, so line ends and section order count as
// well as the values. Any intended change of the format needs that stored file changed with it.
TEST(RaceFileWriter, NewRaceWritesEverySectionWithHeightsInTotalInchesAndNoRandomPowers)
{
    MemoryRecord r = NewRaceRecord({QStringLiteral("Climb"), QStringLiteral("Hide")});
    r.SetText(HeightFeet, QStringLiteral("5"), 0); // inches left empty: 60
    r.SetText(HeightFeet, QStringLiteral("5"), 1);
    r.SetText(HeightInches, QStringLiteral("12"), 1); // 72
    r.SetText(Weight, QStringLiteral("90"), 0);
    r.SetText(Weight, QStringLiteral("150"), 1);
    r.SetText(Powers, QStringLiteral("Not written while random powers are off"));
    ExpectMatchesGolden(QStringLiteral("raceeditor/new-race"), Write(r).Bytes());
    // An empty answer from Unreadable means that the writer found no line the readers would take
    // for something else.
    EXPECT_TRUE(Write(r).Unreadable(Markers()).isEmpty());
}

// Each list has its own rule for a row that carries nothing: a skill must be unmarked and at "0",
// a conditional save must lack its condition, a spell level must be "0". An empty number is not
// "0" and is written.
TEST(RaceFileWriter, RowsAreLeftOutOnlyWhereTheyCarryNothing)
{
    // Jump, row 2, is left untouched on purpose: it is the one skill that must be missing from the
    // written section.
    MemoryRecord r = NewRaceRecord({QStringLiteral("Climb"), QStringLiteral("Hide"), QStringLiteral("Jump"),
                                    QStringLiteral("Spot")});
    r.SetCellCheck(SkillList, 0, kSkillMark, true);        // marked at "0": written
    r.SetCell(SkillList, 1, kSkillAdjustment, QStringLiteral("4")); // unmarked, adjusted: written
    r.SetCell(SkillList, 3, kSkillAdjustment, QString());  // an empty adjustment is not "0"
    r.AddRow(CondSaves, {QString(), QStringLiteral("2")}); // no condition: left out
    r.AddRow(CondSaves, {QStringLiteral("Poison"), QStringLiteral("2")});
    r.AddRow(SpellLevels, {QStringLiteral("Wizard"), QStringLiteral("0")}); // "0": left out
    // The level is empty rather than "0", so the row is written as "Sorcerer;" with nothing after
    // the separator.
    r.AddRow(SpellLevels, {QStringLiteral("Sorcerer"), QString()});
    r.SetFlag(OpenContent, true);
    // Boxes are numbered from 0 in caption order. Index 1 is the second weapon box, written as
    // "Martial", and index 3 below is the armour box written as "Shields".
    r.SetFlag(WeaponCheck, true, 1);
    r.SetText(WeaponProf, QStringLiteral("Dwarven waraxe"));
    r.SetFlag(ArmorCheck, true, 3);
    r.SetText(HitPoints, QStringLiteral("1d8"));
    r.SetFlag(EnablePowers, true);
    // A carriage return parts the lines of a multi-line field, so this is two lines in the file.
    // The semicolon in the second is plain text here and does not make the writer refuse it.
    r.SetText(Powers, QStringLiteral("Darkvision\rSpell Resistance;Special"));
    const QStringList lines = Write(r).Result();
    EXPECT_EQ(lines.first(), RulesFile::OpenContentLine());
    // A section that is not there becomes "(missing)", so a failed check shows the difference
    // between an absent section and an empty one.
    const auto section = [&](QStringView start, QStringView end) {
        return Sections::FindSection(lines, start, end).value_or(QStringList{QStringLiteral("(missing)")});
    };
    // A row is mark, name and adjustment, with "X" for marked and "0" for unmarked. The first "0"
    // in "0;Hide;4" is therefore the mark, not a number.
    EXPECT_EQ(section(u"SkillAdjustmentListStart", u"SkillAdjustmentListEnd"),
              Lines("X;Climb;0\n0;Hide;4\n0;Spot;"));
    EXPECT_EQ(section(u"CondSaveBonusesListStart", u"CondSaveBonusesListEnd"), Lines("Poison;2"));
    EXPECT_EQ(section(u"SpellLevelAdjustmentStart", u"SpellLevelAdjustmentEnd"), Lines("Sorcerer;"));
    // The caption of a ticked box is written as a line of its own before the typed text, in the
    // same section. That is why typed text equal to a caption cannot be told from a tick.
    EXPECT_EQ(section(u"WeaponProfStart", u"WeaponProfEnd"), Lines("Martial\nDwarven waraxe"));
    EXPECT_EQ(section(u"ArmorProfStart", u"ArmorProfEnd"), Lines("Shields"));
    EXPECT_EQ(section(u"HitPointAdjustmentStart", u"HitPointAdjustmentEnd"), Lines("1d8"));
    EXPECT_EQ(section(u"RNDpowersListStart", u"RNDpowersListEnd"), Lines("Darkvision\nSpell Resistance;Special"));
    // All twenty levels are written although each stands at "0"; the rule that leaves out zero
    // rows does not hold for this list.
    EXPECT_EQ(section(u"RNDpowersPerLevelListStart", u"RNDpowersPerLevelListEnd").size(), 20);
    // The powers stand between the spells and the notes.
    EXPECT_EQ(lines.indexOf(QStringLiteral("SpellListEnd")) + 1, lines.indexOf(QStringLiteral("RNDpowersListStart")));
    // The second marker must be the very next line after the first. If it were missing, indexOf
    // would give -1, which the left side can never equal, as it is at least 0.
    EXPECT_EQ(lines.indexOf(QStringLiteral("RNDpowersPerLevelListEnd")) + 1, lines.indexOf(QStringLiteral("NotesStart")));
}

TEST(RaceFileWriter, AFieldHoldingItsSeparatorOrAMarkerLineIsRefused)
{
    MemoryRecord split = NewRaceRecord();
    // Written out, this row would be "Fear; charm;2", which splits into three fields instead of
    // two.
    split.AddRow(CondSaves, {QStringLiteral("Fear; charm"), QStringLiteral("2")});
    EXPECT_FALSE(Write(split).Unreadable(Markers()).isEmpty());
    MemoryRecord marker = NewRaceRecord();
    // The middle line equals the section's end marker, so a reader would stop there and lose
    // "last".
    marker.SetText(Notes, QStringLiteral("first\rNotesEnd\rlast"));
    EXPECT_FALSE(Write(marker).Unreadable(Markers()).isEmpty());
}

// The reader takes a proficiency line that is a box's caption for the box: a text line that is one
// would open as the box ticked, so the writer names it; other text, and ticked boxes, read back.
TEST(RaceFileWriter, AProficiencyLineThatIsABoxCaptionIsNamedAndAnyOtherReadsBack)
{
    // The boxes and the field are pointers to the record's field names, so one loop can serve the
    // weapons, the armour and the notes.
    struct Case {
        const char* name;
        const QString* boxes;
        int ticked; // -1: none
        const QString* field;
        const char* text;
        const char* named; // "" when the file reads back
    };
    // Only a whole line equal to a caption of the same section is refused: "Light shields" passes
    // because it is more than a caption, and "Simple" passes in the notes because captions mean
    // nothing there.
    const Case cases[] = {
        {"Simple among the weapons", &WeaponCheck, -1, &WeaponProf, "Simple\rLongsword", "Simple"},
        {"Martial after the text", &WeaponCheck, 0, &WeaponProf, "Longsword\rMartial", "Martial"},
        {"Heavy among the armour", &ArmorCheck, -1, &ArmorProf, "Heavy", "Heavy"},
        {"a caption in more words", &ArmorCheck, -1, &ArmorProf, "Light shields", ""},
        {"ticked boxes and text", &WeaponCheck, 1, &WeaponProf, "Longsword", ""},
        {"a caption in the notes", &WeaponCheck, -1, &Notes, "Simple", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryRecord r = NewRaceRecord();
        if (c.ticked >= 0)
            r.SetFlag(*c.boxes, true, c.ticked);
        r.SetText(*c.field, QString::fromUtf8(c.text));
        const Sections::Writer written = Write(r);
        const QString problem = written.Unreadable(Markers());
        if (*c.named) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("The line \"%1\" cannot be saved").arg(QLatin1String(c.named))))
                << problem.toStdString();
            // A refused record has no file to read back, so the rest of the loop is for the
            // accepted cases.
            continue;
        }
        EXPECT_EQ(problem, QString());
        MemoryRecord back = NewRaceRecord();
        ReadRemainingTab2Items(back, written.Result());
        // Both weapon boxes and all four armour boxes are compared, not just the ticked one, so
        // text that wrongly ticks some other box is caught too.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(back.Flag(WeaponCheck, i), r.Flag(WeaponCheck, i)) << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(back.Flag(ArmorCheck, i), r.Flag(ArmorCheck, i)) << i;
        EXPECT_EQ(back.Text(*c.field), r.Text(*c.field));
    }
}

// ---- Readers ------------------------------------------------------------------------------------

TEST(RaceFileReaders, MultiLineSectionsDropLeadingEmptyLinesAndKeepInnerOnes)
{
    MemoryRecord r = NewRaceRecord();
    // Filled beforehand so that the empty text expected below can only come from the reader
    // clearing it.
    r.SetText(Feats, QStringLiteral("stale"));
    ReadSpecialAbilities(r, Lines("SpecialAbilitiesStart\n\nDarkvision\n\nStonecunning\nSpecialAbilitiesEnd"));
    EXPECT_EQ(r.Text(SpecialAbilities), QStringLiteral("Darkvision\r\rStonecunning"));
    ReadFeats(r, Lines("RaceFile\nHumanoid")); // no section: emptied
    EXPECT_EQ(r.Text(Feats), QString());
}

TEST(RaceFileReaders, HeightsComeBackAsFeetAndInchesFromTotalInches)
{
    struct Case {
        const char* total;
        const char* feet;
        const char* inches;
    };
    // Feet are the total divided by 12 and inches the remainder: 70 gives 5 and 10. Text that is
    // no number counts as 0. The division rounds toward zero, so -5 gives 0 feet and -5 inches.
    const Case cases[] = {{"70", "5", "10"}, {"72", "6", "0"}, {"58", "4", "10"}, {"0", "0", "0"},
                          {"", "0", "0"},    {"tall", "0", "0"}, {"-5", "0", "-5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        MemoryRecord r = NewRaceRecord();
        ReadMinMaxHeightWeight(r, {QStringLiteral("MinMaxHeightStart"), QString::fromLatin1(c.total),
                                   QStringLiteral("60"), QStringLiteral("MinMaxHeightEnd")});
        EXPECT_EQ(r.Text(HeightFeet, 0), QString::fromLatin1(c.feet));
        EXPECT_EQ(r.Text(HeightInches, 0), QString::fromLatin1(c.inches));
        EXPECT_EQ(r.Text(HeightFeet, 1), QStringLiteral("5"));
    }
    // The reader stops after the weights: a height section after them is not read.
    MemoryRecord r = NewRaceRecord();
    ReadMinMaxHeightWeight(r, Lines("MinMaxWeightStart\n90\n150\nMinMaxWeightEnd\nMinMaxHeightStart\n60\n70"));
    EXPECT_EQ(r.Text(Weight, 1), QStringLiteral("150"));
    // A new record has no height, so empty means untouched; had the section been read, 60 would
    // have given "5".
    EXPECT_EQ(r.Text(HeightFeet, 0), QString());
}

TEST(RaceFileReaders, ValueSectionsTakeTheLinesAfterTheirStartWhateverTheyHold)
{
    MemoryRecord r = NewRaceRecord();
    r.SetText(HitPoints, QStringLiteral("1d4"));
    // The section holds two values where three are expected. The reader counts lines from the
    // start marker, so the third value becomes the end marker's own text.
    ReadSavingThrowBonuses(r, Lines("SavingThrowBonusesStart\n1\n2\nSavingThrowBonusesEnd"));
    EXPECT_EQ(r.Text(SaveBonuses, 2), QStringLiteral("SavingThrowBonusesEnd"));
    ReadNaturalArmorHPAdj(r, Lines("NaturalArmorStart\n3\nNaturalArmorEnd\nHitPointAdjustmentStart\n"
                                   "HitPointAdjustmentEnd"));
    EXPECT_EQ(r.Text(NaturalArmor), QStringLiteral("3"));
    EXPECT_EQ(r.Text(MiscAC), QStringLiteral("0")); // its section is missing
    EXPECT_EQ(r.Text(HitPoints), QStringLiteral("1d4")); // an empty section holds no value
    ReadSkillPointsBFeat(r, Lines("BonusFeatsStart\n1\nBonusFeatsEnd"));
    EXPECT_EQ(r.Text(BonusFeats), QStringLiteral("1"));
    EXPECT_EQ(r.Text(SkillPointsL1), QStringLiteral("0"));
}

TEST(RaceFileReaders, ListsTakeTheirRowsAndAbilitiesGoByPosition)
{
    MemoryRecord r = NewRaceRecord({QStringLiteral("Climb"), QStringLiteral("Listen")});
    // The file has the skills in another order than the list. Rows are matched by name, so Climb
    // stays at row 0 and takes the file's second line.
    ReadSkillAdjustments(r, Lines("SkillAdjustmentListStart\n0;Listen;2\nX;Climb;1\nX;Tumble;4\n"
                                  "SkillAdjustmentListEnd"),
                         {QStringLiteral("Climb"), QStringLiteral("Listen")});
    EXPECT_TRUE(r.CellCheck(SkillList, 0, kSkillMark));
    EXPECT_EQ(r.Cell(SkillList, 0, kSkillAdjustment), QStringLiteral("1"));
    EXPECT_FALSE(r.CellCheck(SkillList, 1, kSkillMark));
    EXPECT_EQ(r.Cell(SkillList, 1, kSkillAdjustment), QStringLiteral("2"));
    EXPECT_EQ(r.RowCount(SkillList), 2); // the skill the list lacks is dropped

    // The second line, "CHA;-2", lands on row 1, while the row named CHA, row 5, keeps its "0".
    // The names in the file are not copied into the list.
    ReadAbilityAdjustments(r, Lines("AbilityAdjustmentListStart\nSTR;2\nCHA;-2\nX;1\nAbilityAdjustmentListEnd"));
    EXPECT_EQ(r.Cell(Abilities, 1, 1), QStringLiteral("-2")); // by position, not by name
    EXPECT_EQ(r.Cell(Abilities, 5, 1), QStringLiteral("0"));
    EXPECT_EQ(r.Cell(Abilities, 5, 0), QStringLiteral("CHA"));

    ReadMovementList(r, Lines("RaceFile"));
    EXPECT_EQ(r.RowCount(Movement), 5); // no section: the rows stay
    // A section that is present replaces the whole list: the five rows of a new race become the
    // single one in the file.
    ReadMovementList(r, Lines("MovementListStart\nStandard;20\nMovementListEnd"));
    EXPECT_EQ(r.RowCount(Movement), 1);

    // Only "X" ticks the mark, so the letter O in the second row leaves it clear. Rows with too
    // few fields, such as "0;Gore", still count as rows.
    ReadNaturalAttackList(r, Lines("NaturalAttackListStart\nX;Claw;1d4;X2;-;Slashing;\nO;Bite;1d6\n0;Gore\n"
                                   "0;Slam;1d4;X2;-;Crushing;Trip\nNaturalAttackListEnd"));
    ASSERT_EQ(r.RowCount(NaturalAttacks), 4); // a file may hold more than three
    EXPECT_TRUE(r.CellCheck(NaturalAttacks, 0, 0));
    EXPECT_FALSE(r.CellCheck(NaturalAttacks, 1, 0));
    EXPECT_EQ(r.Cell(NaturalAttacks, 3, 6), QStringLiteral("Trip"));
}

TEST(RaceFileReaders, ProficiencyCaptionsTickTheirBoxesAndNotesComeFromTheLastSection)
{
    MemoryRecord r = NewRaceRecord();
    r.SetText(Notes, QStringLiteral("kept"));
    r.SetFlag(OpenContent, true);
    ReadRemainingTab2Items(r, Lines("#another comment\nRaceFile\nHumanoid\nVisionStart\nLow-light\nVisionEnd\n"
                                    "WeaponProfStart\nSimple\nLongsword\nWeaponProfEnd\n"
                                    "ArmorProfStart\nHeavy\nArmorProfEnd\nVisionStart\nDarkvision\nVisionEnd"));
    EXPECT_FALSE(r.Flag(OpenContent));
    // Repeated Vision sections are joined in file order, unlike the notes below, where the last
    // section replaces the earlier one.
    EXPECT_EQ(r.Text(Vision), QStringLiteral("Low-light\rDarkvision"));
    EXPECT_TRUE(r.Flag(WeaponCheck, 0));
    EXPECT_FALSE(r.Flag(WeaponCheck, 1));
    EXPECT_EQ(r.Text(WeaponProf), QStringLiteral("Longsword"));
    EXPECT_TRUE(r.Flag(ArmorCheck, 2));
    EXPECT_EQ(r.Text(ArmorProf), QString());
    EXPECT_EQ(r.Text(Notes), QStringLiteral("kept")); // no Notes section
    // The last Notes section has no end marker and still gives its text. This second read into the
    // same record also shows that a missing Vision or weapon section clears its fields, while
    // missing notes are kept.
    ReadRemainingTab2Items(r, {RulesFile::OpenContentLine(), QStringLiteral("NotesStart"), QStringLiteral("a"),
                               QStringLiteral("NotesEnd"), QStringLiteral("NotesStart"), QStringLiteral("b")});
    EXPECT_TRUE(r.Flag(OpenContent));
    EXPECT_EQ(r.Text(Notes), QStringLiteral("b"));
    EXPECT_EQ(r.Text(Vision), QString());
    EXPECT_FALSE(r.Flag(WeaponCheck, 0));
}

TEST(RaceFileReaders, RandomPowersSwitchOnOnlyWithTheirListSection)
{
    MemoryRecord r = NewRaceRecord();
    r.SetFlag(EnablePowers, true);
    r.SetText(Powers, QStringLiteral("old"));
    // Row 4 is level 5, as the rows start at level 1. The value must go back to "0" when the file
    // has no powers.
    r.SetCell(PowersPerLevel, 4, 1, QStringLiteral("2"));
    ReadRNDpowers(r, Lines("RaceFile\nHumanoid"));
    EXPECT_FALSE(r.Flag(EnablePowers));
    EXPECT_EQ(r.Text(Powers), QString());
    EXPECT_EQ(r.Cell(PowersPerLevel, 4, 1), QStringLiteral("0"));
    EXPECT_EQ(r.RowCount(PowersPerLevel), 20);

    ReadRNDpowers(r, Lines("RNDpowersListStart\nDarkvision\nFly;Spell\nRNDpowersListEnd\n"
                           "RNDpowersPerLevelListStart\n1;1\n5;2\n10;1\nRNDpowersPerLevelListEnd"));
    EXPECT_TRUE(r.Flag(EnablePowers));
    EXPECT_EQ(r.Text(Powers), QStringLiteral("Darkvision\rFly;Spell"));
    // The file's rows replace the twenty levels, so afterwards a row's number no longer gives its
    // level: row 1 is now level 5.
    ASSERT_EQ(r.RowCount(PowersPerLevel), 3);
    EXPECT_EQ(r.Cell(PowersPerLevel, 1, 0), QStringLiteral("5"));
    EXPECT_EQ(r.Cell(PowersPerLevel, 1, 1), QStringLiteral("2"));
}

TEST(RaceFileReaders, SizeOutsideTheMenuChangesNothing)
{
    MemoryRecord r = NewRaceRecord();
    // Size is a menu choice, so a name the menu lacks leaves the earlier choice standing instead
    // of emptying it.
    ReadRaceSize(r, Lines("RaceSizeStart\nEnormous\nRaceSizeEnd"));
    EXPECT_EQ(r.Text(Size), QStringLiteral("Medium"));
    ReadRaceSize(r, Lines("RaceSizeStart\nLarge\nRaceSizeEnd"));
    EXPECT_EQ(r.Text(Size), QStringLiteral("Large"));
}

TEST(RaceFileReaders, WhatTheWriterWritesReadsBackIntoTheSameFile)
{
    const QStringList skills{QStringLiteral("Climb"), QStringLiteral("Hide")};
    MemoryRecord r = NewRaceRecord(skills);
    r.SetText(SpecialAbilities, QStringLiteral("Darkvision\r\rStonecunning"));
    r.SetCellCheck(SkillList, 1, kSkillMark, true);
    r.SetCell(SkillList, 1, kSkillAdjustment, QStringLiteral("4"));
    r.AddRow(CondSaves, {QStringLiteral("Poison"), QStringLiteral("2")});
    r.SetFlag(ArmorCheck, true, 0);
    r.SetText(ArmorProf, QStringLiteral("Spiked shield"));
    r.SetText(Size, QStringLiteral("Small"));
    r.AddRow(NaturalAttacks, {QString(), QStringLiteral("Bite"), QStringLiteral("1d4"), QStringLiteral("X2"),
                              QStringLiteral("-"), QStringLiteral("Piercing"), QString()});
    r.SetCellCheck(NaturalAttacks, 0, 0, true);
    r.SetText(HeightFeet, QStringLiteral("3"), 0);
    r.SetText(HeightInches, QStringLiteral("2"), 0);
    r.SetText(HeightFeet, QStringLiteral("3"), 1);
    r.SetText(HeightInches, QStringLiteral("8"), 1);
    r.AddRow(FavoredClasses, {QStringLiteral("Rogue")});
    r.SetFlag(EnablePowers, true);
    r.SetText(Powers, QStringLiteral("Darkvision"));
    r.SetText(Notes, QStringLiteral("Small folk"));
    const QStringList written = Write(r).Result();

    // The new record needs the same skills, because the reader drops any skill its list lacks.
    MemoryRecord back = NewRaceRecord(skills);
    ReadRaceType(back, written);
    ReadSections(back, written, skills);
    // Comparing the written lines covers every section at once, but it cannot see differences in
    // the record that give the same line.
    EXPECT_EQ(Write(back).Result(), written);
    // The height is one number in the file, 3 * 12 + 8 = 44. A record holding 0 feet and 44 inches
    // would write the same line, so the inches are checked on their own.
    EXPECT_EQ(back.Text(HeightInches, 1), QStringLiteral("8"));
}

TEST(RaceFileReaders, TheTypeLineFollowsTheCommentLines)
{
    // Lines starting with "#" are skipped, and the first line after them must be the type. A later
    // "RaceFile" does not count, and an empty file has no type line at all.
    EXPECT_TRUE(IsRaceFile(Lines("#one\n#two\nRaceFile\nHumanoid")));
    EXPECT_FALSE(IsRaceFile(Lines("CreatureClass\nRaceFile")));
    EXPECT_FALSE(IsRaceFile({}));
}

} // namespace
