// The race's sections before and after the class, at their edges.
#include "ClassApplySupport.h"

using namespace Qt::StringLiterals;

namespace {

// Puts the kind line and a type in front of the given lines, so a test lists nothing but the
// sections it is about. With no lines given, the result is a two-line file that opens no section.
QStringList RaceFile(std::initializer_list<const char*> lines)
{
    QStringList out{u"RaceFile"_s, u"Humanoid"_s};
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

} // namespace

// Each test writes its race file, has a character created from it, and compares the sheet's fields
// as text.
class RaceSectionsTest : public ClassApplyTest {
protected:
    // A class that gives nothing but a hit die, so the race's lines stand alone.
    void SetUp() override
    {
        ClassApplyTest::SetUp();
        // The 4 is also the hit point total that the garbled files at the end are checked against.
        WriteClass(u"Commoner"_s, {u"StandardCharacterClass"_s, u"HitDieStart"_s, u"4"_s, u"HitDieEnd"_s});
    }
    // Writes the race under one fixed name and creates a new character of it. A second call in the
    // same test replaces the race file, so the new sheet shows nothing of the earlier one. A class
    // other than the default must be written or available before the call.
    CharacterW* Apply(const QStringList& raceFile, int level = 1, const QString& className = u"Commoner"_s)
    {
        WriteRace(u"Tested"_s, raceFile);
        return Create({className, u"Tested"_s, level});
    }
};

TEST_F(RaceSectionsTest, TheRaceTypeLineAndTheLeadingComments)
{
    // These files are given whole, without RaceFile(), because the first lines are what is being
    // tested.
    struct Case {
        const char* what;
        QStringList file;
        const char* type;
        const char* abilities;
    };
    const QStringList body{u"SpecialAbilitiesStart"_s, u"Scent"_s, u"SpecialAbilitiesEnd"_s};
    // The type is the line after the kind line, once leading # lines are skipped. Without the kind
    // line, "Dragon" is not taken as a type, yet the section below it is still read.
    const Case cases[] = {
        {"the kind line, then the type", QStringList{u"RaceFile"_s, u"Humanoid"_s} + body, "Humanoid", "Scent [Race Ability]"},
        {"comment lines first", QStringList{u"#one"_s, u"#two"_s, u"RaceFile"_s, u"Fey"_s} + body, "Fey", "Scent [Race Ability]"},
        {"no kind line: no type, the sections still apply", QStringList{u"Dragon"_s} + body, "", "Scent [Race Ability]"},
        {"an empty file", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Apply(c.file);
        EXPECT_EQ(Text(sheet, "RaceTypeEdit"), c.type);
        EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), c.abilities);
        // None of these files has a movement section, and no default row may appear in its place.
        EXPECT_EQ(List(sheet, "MovementModeList")->ListCount(), 0);
    }
}

TEST_F(RaceSectionsTest, AbilitiesFeatsSavesAndConditionalSaves)
{
    // The input holds a blank line inside a list, a second feats section with nothing in it, two
    // saving throw sections, and conditional saves with one field too many and one too few.
    CharacterW* sheet = Apply(RaceFile({"SpecialAbilitiesStart", "Scent", "", "SpecialAbilitiesEnd", "FeatsStart", "Alertness",
                                        "FeatsEnd", "FeatsStart", "FeatsEnd", "SavingThrowBonusesStart", "0", "2", "-1",
                                        "SavingThrowBonusesEnd", "SavingThrowBonusesStart", "x", "1", "1", "SavingThrowBonusesEnd",
                                        "CondSaveBonusesListStart", "vs. fear;2;extra", "vs. poison", "CondSaveBonusesListEnd"}));
    // The blank line is not skipped: it becomes a line of its own that holds just the suffix.
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), Lines({"Scent [Race Ability]", " [Race Ability]"}));
    // The empty second section neither clears the first one's feat nor adds a bare suffix.
    EXPECT_EQ(Text(sheet, "FeatsEdit"), "Alertness [Race Feat]");
    // The three values of a section stand for Fortitude, Reflex and Will in that order, and
    // repeated sections add up. A value that is no number counts as 0, so Fortitude is 0 + 0,
    // Reflex 2 + 1 = 3 and Will -1 + 1 = 0.
    EXPECT_EQ(Text(sheet, "FortMiscModEdit"), "0");
    EXPECT_EQ(Text(sheet, "RefMiscModEdit"), "3");
    EXPECT_EQ(Text(sheet, "WillMiscModEdit"), "0");
    // The total has to follow the modifier, so this fails if the bonus is written without the save
    // being worked out again.
    EXPECT_EQ(Text(sheet, "REFtotalEdit"), "3");
    EXPECT_EQ(Column(sheet, "CondSaveList", 0), QStringList({"vs. fear", "vs. poison"}));
    // Fields are split at semicolons. A row without a second field still gets its row in the list,
    // with an empty bonus.
    EXPECT_EQ(Column(sheet, "CondSaveList", 1), QStringList({"2", ""}));
}

TEST_F(RaceSectionsTest, SizeMovementAndArmourClass)
{
    CharacterW* sheet = Apply(RaceFile({"RaceSizeStart", "Small", "RaceSizeEnd", "MovementListStart", "Standard;20", "Climb;20",
                                        "Fly;", "MovementListEnd", "NaturalArmorStart", "1", "NaturalArmorEnd",
                                        "MiscACadjustmentStart", "2", "MiscACadjustmentEnd"}));
    EXPECT_EQ(Text(sheet, "SizeEdit"), "Small");
    // The race file gives just the size name; the modifier is derived from it and shown with its
    // sign.
    EXPECT_EQ(Text(sheet, "ACsizeModEdit"), "+1");
    EXPECT_EQ(Column(sheet, "MovementModeList", 0), QStringList({"Standard", "Climb", "Fly"}));
    // "Fly;" has no speed, and the row is kept with an empty cell so both columns stay in step.
    EXPECT_EQ(Column(sheet, "MovementModeList", 1), QStringList({"20", "20", ""}));
    EXPECT_EQ(Text(sheet, "ACnaturalArEdit"), "1");
    EXPECT_EQ(Text(sheet, "ACmiscModEdit"), "2");
    // Base 10, size +1, natural 1, other 2.
    EXPECT_EQ(Text(sheet, "ACtotalEdit"), "14");
}

TEST_F(RaceSectionsTest, HeightAndWeightAreDrawnBetweenTheBounds)
{
    // The rolls are taken in order, height first and then weight. Bounds and results are in inches
    // and pounds.
    struct Case {
        const char* what;
        const char* heights[2];
        const char* weights[2];
        std::deque<int> rolls;
        const char* height;
        const char* weight;
    };
    // A roll counts from 1 at the lower bound, both bounds included. From 48 to 60 there are 13
    // heights, so a roll of 6 gives 48 + 5 = 53 inches, or 4 ft. 5 in.; a weight roll of 4 from 80
    // gives 83. Reversed bounds give the same range: 13 is still 60 inches and 1 still 80 pounds.
    // Equal bounds use up a roll all the same.
    const Case cases[] = {
        {"the lowest draws", {"48", "60"}, {"80", "90"}, {1, 1}, "4 ft. 0 in.", "80 lbs."},
        {"the highest draws", {"48", "60"}, {"80", "90"}, {13, 11}, "5 ft. 0 in.", "90 lbs."},
        {"between", {"48", "60"}, {"80", "90"}, {6, 4}, "4 ft. 5 in.", "83 lbs."},
        {"equal bounds", {"50", "50"}, {"80", "80"}, {1, 1}, "4 ft. 2 in.", "80 lbs."},
        {"bounds the wrong way round", {"60", "48"}, {"90", "80"}, {13, 1}, "5 ft. 0 in.", "80 lbs."},
        {"a die out of range stays inside the bounds", {"48", "60"}, {"80", "90"}, {99, -5}, "5 ft. 0 in.", "80 lbs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The script has to be in place before Apply(), since the draws are made while the
        // character is created.
        Random::Script(c.rolls);
        CharacterW* sheet = Apply(RaceFile({"MinMaxHeightStart", c.heights[0], c.heights[1], "MinMaxHeightEnd",
                                            "MinMaxWeightStart", c.weights[0], c.weights[1], "MinMaxWeightEnd"}));
        // Two rolls were scripted, so a draw that is skipped, even for equal bounds, shows up
        // here.
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
        EXPECT_EQ(Text(sheet, "HeightEdit"), c.height);
        EXPECT_EQ(Text(sheet, "WeightEdit"), c.weight);
    }
}

TEST_F(RaceSectionsTest, RandomPowersOfEveryLevelUpToTheCharacters)
{
    struct Case {
        const char* what;
        QStringList file;
        int level;
        std::deque<int> rolls;
        QString abilities;
    };
    // A roll picks a power by its place in this list, counted from 1: 2 is Glow and 3 is Float.
    const QStringList powers{u"RNDpowersListStart"_s, u"Blink"_s, u"Glow"_s, u"Float"_s, u"RNDpowersListEnd"_s};
    // Each row is a level and the number of powers gained at it. A character draws for the rows up
    // to its own level, so level 3 draws 1 + 0 + 2 = 3 times. The row for level 4 lies above every
    // level tried here.
    const QStringList perLevel{u"RNDpowersPerLevelListStart"_s, u"1;1"_s, u"2;0"_s, u"3;2"_s, u"4;0.5"_s, u"RNDpowersPerLevelListEnd"_s};
    // The order of the two sections matters: the per-level rows draw from the powers read so far,
    // so a list that follows them comes too late. The empty scripts in those cases go with no
    // draws at all.
    const Case cases[] = {
        {"level 1: one power", RaceFile({}) + powers + perLevel, 1, {2}, "Glow [Race Ability]"},
        {"level 2: still one", RaceFile({}) + powers + perLevel, 2, {3}, "Float [Race Ability]"},
        {"level 3: three, the same one possible twice", RaceFile({}) + powers + perLevel, 3, {1, 1, 3},
         Lines({"Blink [Race Ability]", "Blink [Race Ability]", "Float [Race Ability]"})},
        {"per-level rows before the powers draw from nothing", RaceFile({}) + perLevel + powers, 3, {}, ""},
        {"an empty powers list draws nothing", RaceFile({"RNDpowersListStart", "RNDpowersListEnd"}) + perLevel, 3, {}, ""},
        {"a huge count is held to a bounded number of draws",
         RaceFile({"RNDpowersListStart", "Glow", "RNDpowersListEnd", "RNDpowersPerLevelListStart", "1;1e9",
                   "1;999999999", "RNDpowersPerLevelListEnd"}),
         1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Random::Script(c.rolls);
        CharacterW* sheet = Apply(c.file, c.level);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        Random::ClearScript();
        // The case is recognised by the start of its label, so rewording the label would send it
        // to the exact comparison below. Its draws are not scripted, and its expected text is not
        // used.
        if (QString::fromLatin1(c.what).startsWith(u"a huge"_s)) {
            // "1e9" reads as 1; the second row's draws are held to a bounded count.
            const qsizetype lines = Text(sheet, "SpecialAbilEdit").count(QChar(13)) + 1;
            // The count is separators plus one, so an empty field would also give 1; more than 1
            // shows that the second row did draw.
            EXPECT_GT(lines, 1);
            // One power comes from the first row, and at most 100 from the second.
            EXPECT_LE(lines, 1 + 100);
            continue;
        }
        EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), c.abilities);
    }
}

TEST_F(RaceSectionsTest, SpellsAndNotes)
{
    CharacterW* sheet = Apply(RaceFile({"SpellListStart", "Dancing lights 1/day", "Ghost sound 1/day", "SpellListEnd",
                                        "NotesStart", "Keen eyes.", "NotesEnd"}));
    // Unlike abilities and feats, spells are taken over without a race suffix.
    EXPECT_EQ(Text(sheet, "SpellListEdit"), Lines({"Dancing lights 1/day", "Ghost sound 1/day"}));
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), Lines({"Race Notes: Tested", "Keen eyes."}));
    sheet = Apply(RaceFile({"NotesStart", "NotesEnd"}));
    // The heading is left out as well when the section has no lines, so no lone "Race Notes" line
    // remains.
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), "");
}

TEST_F(RaceSectionsTest, SkillAdjustmentsAfterTheClassMarks)
{
    // Both skills start out marked by the class, so the test can tell a mark the race changes from
    // one it leaves alone.
    WriteClass(u"Climber"_s, {u"StandardCharacterClass"_s, u"StartCrossClassSkills"_s, u"Climb"_s, u"Jump"_s,
                              u"EndCrossClassSkills"_s});
    // A row is a mark, a skill and an amount. X changes the skill's class mark, 0 leaves it, and
    // amounts for the same skill add up. A skill the sheet does not list is passed over without
    // stopping the rows after it.
    CharacterW* sheet = Apply(RaceFile({"SkillAdjustmentListStart", "X;Climb;2", "0;Jump;4", "0;Jump;-1", "X;No Such Skill;3",
                                        "0;Hide;0", "SkillAdjustmentListEnd"}),
                              1, u"Climber"_s);
    ListBox* skills = List(sheet, "SkillsListBox");
    // Finds a row by the skill's name in column 1, so the checks do not depend on the list's
    // order; -1 means the skill is not listed.
    const auto row = [skills](const char* name) {
        for (int r = 0; r < skills->ListCount(); ++r)
            if (skills->Cell(r, 1) == QLatin1String(name))
                return r;
        return -1;
    };
    // The class listed Climb as cross-class, and the race's X turns that into C. This holds only
    // if the race's rows are applied after the class has set its marks.
    EXPECT_EQ(skills->Cell(row("Climb"), 0), "C");
    EXPECT_EQ(skills->Cell(row("Climb"), 6), "2");
    EXPECT_EQ(skills->Cell(row("Climb"), 3), "2");
    EXPECT_EQ(skills->Cell(row("Jump"), 0), "X");
    // The two Jump rows give 4 - 1 = 3, and column 3 follows the adjustment in column 6.
    EXPECT_EQ(skills->Cell(row("Jump"), 6), "3");
    EXPECT_EQ(skills->Cell(row("Jump"), 3), "3");
    EXPECT_EQ(skills->Cell(row("Hide"), 6), "0");
}

TEST_F(RaceSectionsTest, ProficienciesTheClassDidNotGive)
{
    // "Martial weapons" is longer than the race's "Martial" on purpose, to try a match that is not
    // a whole line.
    WriteClass(u"Soldier"_s, {u"StandardCharacterClass"_s, u"WeaponPStart"_s, u"Simple"_s, u"Martial weapons"_s, u"WeaponPEnd"_s});
    CharacterW* sheet = Apply(RaceFile({"WeaponProfStart", "Simple", "Martial", "Longbow", "Longbow", "", "WeaponProfEnd",
                                        "ArmorProfStart", "Light", "ArmorProfEnd"}),
                              1, u"Soldier"_s);
    // "Martial" adds nothing because the class's "Martial weapons" already contains it. Longbow is
    // added once although it stands twice, and the blank line adds no line.
    EXPECT_EQ(Text(sheet, "WeaponProfEdit"), Lines({"Simple", "Martial weapons", "Longbow"}));
    EXPECT_EQ(Text(sheet, "ArmorProfEdit"), "Light");
}

TEST_F(RaceSectionsTest, NaturalAttacksGoToSlotsThreeTwoOne)
{
    // This class fills all three slots, while the next one fills just the first, so rows meet both
    // occupied and empty slots.
    WriteClass(u"Swordsman"_s, {u"StandardCharacterClass"_s, u"StartingWeaponsStart"_s, u"Axe,1d8,x3,-,6 lb.,Slashing"_s,
                                u"Dagger,1d4,19-20/x2,10 ft.,1 lb.,Piercing"_s, u"Longsword,1d8,19-20/x2,-,4 lb.,Slashing"_s,
                                u"StartingWeaponsEnd"_s});
    WriteClass(u"Archer"_s, {u"StandardCharacterClass"_s, u"StartingWeaponsStart"_s, u"Bow,1d8,x3,100 ft.,3 lb.,Piercing"_s,
                             u"StartingWeaponsEnd"_s});
    struct Case {
        const char* what;
        const char* className;
        QStringList rows;
        QStringList names;
    };
    // The first row belongs to slot 3, the second to slot 2 and the third to slot 1. A row that is
    // dropped still uses up its slot: in the second case Bite finds the Longsword in slot 3 and is
    // lost, and Claw goes on to slot 2, where its X replaces the Dagger. In the first case Gore
    // loses to the Bow in slot 1.
    const Case cases[] = {
        {"rows marked 0 fill empty slots only", "Archer", {"0;Bite;1d6;x2;-;Piercing;", "0;Claw;1d4;x2;-;Slashing;",
                                                          "0;Gore;1d8;x2;-;Piercing;"},
         {"Bow", "Claw", "Bite"}},
        {"a row marked X replaces the class's weapon; an occupied slot drops its row", "Swordsman",
         {"0;Bite;1d6;x2;-;Piercing;", "X;Claw;1d4;x2;-;Slashing;poison"}, {"Axe", "Claw", "Longsword"}},
        {"a fourth row is never written", "Archer",
         {"X;Bite;1d6;x2;-;P;", "X;Claw;1d4;x2;-;S;", "X;Gore;1d8;x2;-;P;", "X;Tail;1d4;x2;-;B;"},
         {"Gore", "Claw", "Bite"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList file = RaceFile({"NaturalAttackListStart"});
        // A notes section follows the attacks, to show that reading goes on properly after the
        // list, including after a fourth row.
        file << c.rows << u"NaturalAttackListEnd"_s << u"NotesStart"_s << u"After"_s << u"NotesEnd"_s;
        CharacterW* sheet = Apply(file, 1, QString::fromLatin1(c.className));
        QStringList names;
        for (int slot = 1; slot <= 3; ++slot)
            names << Text(sheet, "WeaponNameEdit", slot);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), Lines({"Race Notes: Tested", "After"}));
    }
    // One row with every field filled: mark, name, damage, critical, range, type and special
    // properties. Being the first row, it lands in slot 3.
    CharacterW* sheet = Apply(RaceFile({"NaturalAttackListStart", "X;Claw;1d4;19-20/x2;5 ft.;Slashing;Poison (DC 12)",
                                        "NaturalAttackListEnd"}),
                              1, u"Archer"_s);
    EXPECT_EQ(Text(sheet, "WeaponNameEdit", 3), "Claw");
    EXPECT_EQ(Text(sheet, "WeaponDamageEdit", 3), "1d4");
    EXPECT_EQ(Text(sheet, "WeaponCriticalEdit", 3), "19-20/x2");
    EXPECT_EQ(Text(sheet, "WeaponRangeEdit", 3), "5 ft.");
    EXPECT_EQ(Text(sheet, "WeaponTypeEdit", 3), "Slashing");
    EXPECT_EQ(Text(sheet, "WeaponSpecialPropertiesEdit", 3), "Poison (DC 12)");
}

TEST_F(RaceSectionsTest, TheRacesCasterLevelAdjustmentRereadsTheChart)
{
    struct Case {
        const char* what;
        QStringList rows;
        const char* level;
        const char* perDay; // column 3 (1st level spells) of the group's first row
    };
    // The rows name a class and an amount, and amounts for the same class add up: 3 + 1 + 2 = 6.
    // Levels 4 and 6 both show 3 spells, so the second case is told from the first by its level
    // alone.
    const Case cases[] = {
        {"one level up reads the next chart row", {"Wizard;1"}, "Spell Level:4", "3"},
        {"two rows add up", {"Wizard;1", "Wizard;2"}, "Spell Level:6", "3"},
        {"a class without a group changes nothing", {"Cleric;5"}, "Spell Level:3", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList file = RaceFile({"SpellLevelAdjustmentStart"});
        file << c.rows << u"SpellLevelAdjustmentEnd"_s;
        CharacterW* sheet = Apply(file, 3, u"Wizard"_s);
        // Row 2 of the group's first column shows the caster level, which must change together
        // with the spells read from the chart.
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 0), c.level);
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(0, 3), c.perDay);
    }
}

TEST_F(RaceSectionsTest, AGarbledRaceFileEndsAndAppliesWhatItCan)
{
    // The files break off inside a section, give too few values or fields, open one section inside
    // another, or hold closing lines that nothing opened. Each must still come to an end.
    const QStringList files[] = {
        RaceFile({"SpecialAbilitiesStart", "Scent"}),
        RaceFile({"MovementListStart", "Standard;30", "SkillAdjustmentListStart"}),
        RaceFile({"SavingThrowBonusesStart", "1"}),
        RaceFile({"MinMaxHeightStart", "48"}),
        RaceFile({"RNDpowersListStart", "Glow", "RNDpowersPerLevelListStart", "1;1"}),
        RaceFile({"NaturalAttackListStart", "X;Bite;1d6"}),
        RaceFile({"SpellLevelAdjustmentStart", "Commoner;1"}),
        RaceFile({"HitPointAdjustmentStart"}),
        RaceFile({"NotesEnd", "VisionEnd", "\x01\x02", ";;;", "FeatsStart"}),
    };
    for (const QStringList& file : files) {
        SCOPED_TRACE(file.join(u'|').toStdString());
        Apply(file, 3);
        EXPECT_TRUE(last.completed);
        // The class's hit points must arrive whatever the race file holds. Apply()'s result is not
        // kept, so the sheet just made is taken from the end of the list.
        EXPECT_EQ(Text(sheets.back(), "HitPointsTotalEdit"), "4");
    }
}
