// The standard class's sections at their edges: skills, skill points, abilities and feats, the
// chart, the spell group, speed, monk and psionic sections, notes and the finishing steps.
#include "ClassApplySupport.h"

using namespace Qt::StringLiterals;

namespace {

// Puts the "StandardCharacterClass" line in front of the given lines, because every class file
// built here opens with it. Tests that need computed lines append them to this list or write the
// same first line themselves.
QStringList Standard(std::initializer_list<const char*> lines)
{
    QStringList out{u"StandardCharacterClass"_s};
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// Chart rows "attacks,n,n,n,n" for levels 1 to `rows`: every field of row n is n.
QStringList Chart(int rows, const char* opening = "AttackRolls/SaveChartStart", const char* closing = "AttackRolls/SaveChartEnd")
{
    QStringList out{QString::fromLatin1(opening)};
    // All five fields of a row are equal, so one expected string checks five controls and also
    // names the row taken: "20" at level 22 means row 20 was used, not row 22.
    for (int n = 1; n <= rows; ++n)
        out << u"%1,%1,%1,%1,%1"_s.arg(n);
    out << QString::fromLatin1(closing);
    return out;
}

// Spell chart rows for levels 1 to `rows`: per day all n, known all 100 + n.
QStringList SpellChartRows(int rows)
{
    QStringList out{u"SpellsChartStart"_s};
    // Each row has twenty fields, ten per day and then ten known. The offset of 100 keeps the
    // halves apart: row 5 reads 5 ten times and then 105 ten times, so a value from the wrong half
    // or the wrong row shows at once.
    for (int n = 1; n <= rows; ++n) {
        QStringList fields;
        for (int k = 0; k < 10; ++k)
            fields << QString::number(n);
        for (int k = 0; k < 10; ++k)
            fields << QString::number(100 + n);
        out << fields.join(u',');
    }
    out << u"SpellsChartEnd"_s;
    return out;
}

} // namespace

// Adds a neutral race and a one-call way to write a class file and apply it. "Plain" has a
// standard speed of 30 and neither notes nor a size section, so whatever else a test finds in
// those places comes from its class file.
class ClassSectionsTest : public ClassApplyTest {
protected:
    void SetUp() override
    {
        // The base set-up fills the temporary data folder, so it runs before the race file is
        // written into it.
        ClassApplyTest::SetUp();
        WriteRace(u"Plain"_s, {u"RaceFile"_s, u"Humanoid"_s, u"MovementListStart"_s, u"Standard;30"_s, u"MovementListEnd"_s});
    }
    // Writes the class file, then has Create build a new sheet and apply the class without random
    // draws; the outcome is left in `last`. Each call overwrites the same "Tested" file, so the
    // tests count on the file being read anew for each sheet. The sheets stay alive until
    // TearDown, so one test may call this many times.
    CharacterW* Apply(const QStringList& classFile, int level, std::array<int, 6> abilities = {10, 10, 10, 10, 10, 10},
                      const QString& race = u"Plain"_s)
    {
        WriteClass(u"Tested"_s, classFile);
        // The class name given here must match the file name above. The spell tests also rely on
        // it, both in the adjusted class lists and in the first row of the spell group.
        return Create({u"Tested"_s, race, level, abilities});
    }
};

TEST_F(ClassSectionsTest, SkillMarksFollowTheLaterSection)
{
    struct Case {
        const char* what;
        QStringList file;
        const char* climb;
        const char* hide;
    };
    // The section read last decides a skill's mark: Hide is C and then X in the first case, and
    // ends as C when the order is reversed. "No Such Skill" checks that an unknown name does not
    // keep the sections after it from being applied.
    const Case cases[] = {
        {"class then cross-class", Standard({"StartClassSkills", "Climb", "Hide", "No Such Skill", "EndClassSkills",
                                             "StartCrossClassSkills", "Hide", "EndCrossClassSkills"}), "C", "X"},
        {"cross-class then class", Standard({"StartCrossClassSkills", "Hide", "EndCrossClassSkills", "StartClassSkills",
                                             "Hide", "EndClassSkills"}), "", "C"},
        {"a class skill section without its closing line", Standard({"StartClassSkills", "Climb", "Hide"}), "C", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Apply(c.file, 1);
        EXPECT_TRUE(last.completed);
        EXPECT_EQ(Mark(sheet, u"Climb"_s), c.climb);
        EXPECT_EQ(Mark(sheet, u"Hide"_s), c.hide);
        // Jump is in no section. Mark gives "(no row)" for a missing skill, so the empty text
        // shows that the row exists and was left unmarked.
        EXPECT_EQ(Mark(sheet, u"Jump"_s), "");
    }
}

TEST_F(ClassSectionsTest, SkillPointsHaveTheirLeastValues)
{
    struct Case {
        const char* what;
        const char* num;
        int intelligence;
        int level;
        const char* points;
    };
    // The first level gives four times the value plus the Intelligence modifier, at least 4; each
    // later level gives the value plus the modifier, at least 1. With value 2, Intelligence 10 and
    // level 3 that is 8 + 2 + 2 = 12. Intelligence 1 has modifier -5, so the sums of -12, -3 and
    // -3 are raised to 4, 1 and 1, giving 6.
    const Case cases[] = {
        {"first level only", "2", 10, 1, "8"},
        {"two later levels", "2", 10, 3, "12"},
        {"a first level below 4 becomes 4, a later level below 1 becomes 1", "2", 1, 3, "6"},
        {"an empty value line counts as 0", "", 14, 2, "10"},
        {"a value line that is no number counts as 0", "x", 10, 1, "4"},
        {"level 0 gives the first level's points", "4", 10, 0, "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both value lines of the section get the same text, so these totals do not tell which
        // line serves the first level and which the later ones.
        CharacterW* sheet = Apply(Standard({"SkillPointsStart", c.num, c.num, "SkillPointsEnd"}), c.level,
                                  {10, 10, 10, c.intelligence, 10, 10});
        EXPECT_EQ(Text(sheet, "SkillPointsEdit"), c.points);
    }
}

TEST_F(ClassSectionsTest, ProficienciesAreAppendedOncePerSection)
{
    CharacterW* sheet = Apply(Standard({"WeaponPStart", "Simple", "WeaponPEnd", "HitDieStart", "6", "HitDieEnd",
                                        "WeaponPStart", "Martial", "", "Simple", "WeaponPEnd", "ArmorPStart", "ArmorPEnd"}), 1);
    // The second weapon section continues the text of the first, although a hit die section stands
    // between them. Its empty line and its repeated "Simple" are kept: nothing is merged or
    // dropped.
    EXPECT_EQ(Text(sheet, "WeaponProfEdit"), Lines({"Simple", "Martial", "", "Simple"}));
    EXPECT_EQ(Text(sheet, "ArmorProfEdit"), "");
    EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "6");
}

TEST_F(ClassSectionsTest, AbilitiesAndFeatsOfEveryLevelUpToTheCharacters)
{
    // At level 3 the "4," line is left out. A level that is empty or no number does not hold a
    // line back, so "Fast Movement" and "Endurance" are both taken.
    CharacterW* sheet = Apply(Standard({"SpecialAbilStart", "1,Rage", "3,Trap Sense", "4,Uncanny Dodge", ",Fast Movement",
                                        "1,Bonus Feat", "2,Bonus Feat", "3,Bonus Feat ", "2,Power Attack Feat",
                                        "1,Featherlight Step", "x,Endurance", "SpecialAbilEnd"}),
                              3);
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), Lines({"Rage", "Trap Sense", "Fast Movement", "Endurance"}));
    // A line with "Feat" anywhere in its text goes to the feats, which is why "Featherlight Step"
    // lands here. Lines that are exactly "Bonus Feat" are counted instead of listed; the one with
    // a trailing space is no exact match, so it is listed and not counted.
    EXPECT_EQ(Text(sheet, "FeatsEdit"), Lines({"Bonus Feat ", "Power Attack Feat", "Featherlight Step"}));
    // 2 "Bonus Feat" lines + Floor(3 / 3) + 1 for the level.
    EXPECT_EQ(Text(sheet, "NumberOfFeatsEdit"), "4");
}

TEST_F(ClassSectionsTest, TheChartRowOfTheLevelNeverPastTwenty)
{
    struct Case {
        const char* what;
        QStringList chart;
        int level;
        const char* expected; // every field of the row written; "0": the new sheet's values stay
    };
    // Up to level 20 the chart must have a row for that very level: three rows at level 5 change
    // nothing. Above level 20 the last row within the first twenty is taken: row 20 of a chart of
    // 25, but row 3 of a chart of three.
    const Case cases[] = {
        {"row 5 at level 5", Chart(20), 5, "5"},
        {"row 20 above level 20", Chart(20), 25, "20"},
        {"a longer chart still gives row 20 above level 20", Chart(25), 22, "20"},
        {"row 20 at level 20 of a longer chart", Chart(25), 20, "20"},
        {"level 0 takes no row", Chart(20), 0, "0"},
        {"a chart shorter than the level takes no row", Chart(3), 5, "0"},
        {"a short chart above level 20 takes its last row", Chart(3), 21, "3"},
        {"a chart without its closing line", QStringList{u"AttackRolls/SaveChartStart"_s, u"1,1,1,1,1"_s, u"2,2,2,2,2"_s}, 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList file{u"StandardCharacterClass"_s};
        file << c.chart;
        CharacterW* sheet = Apply(file, c.level);
        for (const char* control : {"NumberAttacksEdit", "BaseAttackBonusEdit", "FortBaseSaveEdit", "RefBaseSaveEdit",
                                    "WillBaseSaveEdit"})
            EXPECT_EQ(Text(sheet, control), c.expected) << control;
    }
    // A row with too few fields is still applied. The field missing for the Reflex save empties
    // the control, where a row that is not taken would have left the new sheet's "0".
    CharacterW* sheet = Apply(Standard({"AttackRolls/SaveChartStart", "1,+1,+2", "AttackRolls/SaveChartEnd"}), 1);
    EXPECT_EQ(Text(sheet, "BaseAttackBonusEdit"), "+1");
    EXPECT_EQ(Text(sheet, "FortBaseSaveEdit"), "+2");
    EXPECT_EQ(Text(sheet, "RefBaseSaveEdit"), "");
}

TEST_F(ClassSectionsTest, TheSpellGroupTakesTheChartRowOfTheCasterLevel)
{
    // The order key ability, chart, spell type matters to the cases below, which put adjustment
    // sections before or after this block or leave a part out.
    const QStringList spellStart = Standard({"AbilityForSpellsStart", "WIS", "AbilityForSpellsEnd"}) + SpellChartRows(20)
        + QStringList{u"SpellTypeStart"_s, u"Divine"_s, u"SpellTypeEnd"_s};
    struct Case {
        const char* what;
        QStringList file;
        int level;
        QStringList column0; // column 0 of the group; empty: the group is gone
        QString perDay;      // column 2 of row 0
        QString known;       // column 2 of row 2
    };
    // Adjustments count when their level is not above the character's, once for each time the
    // class is named in the list. At level 5, "1;-1" and "2;-1" apply and "6;-1" does not, so the
    // caster level is 3 and row 3 gives 3 and 103. When the adjustments come before the key
    // ability, only the level shown changes: level 4 with +2 shows 6 but keeps the values of row
    // 4. A caster level of 23 is shown as such, with the values of row 20.
    const Case cases[] = {
        {"the character level's row", spellStart, 5, {"Tested", "Type:Divine", "Spell Level:5", "WIS"}, "5", "105"},
        {"adjustments of the levels up to the character's, for the class itself",
         spellStart + QStringList{u"SLAclassListStart"_s, u"Tested"_s, u"Other"_s, u"SLAclassListEnd"_s,
                                  u"SpellLevelAdjustmentListStart"_s, u"1;-1"_s, u"2;-1"_s, u"6;-1"_s, u"SpellLevelAdjustmentListEnd"_s},
         5, {"Tested", "Type:Divine", "Spell Level:3", "WIS"}, "3", "103"},
        {"a class named twice in the adjusted list counts twice",
         spellStart + QStringList{u"SLAclassListStart"_s, u"Tested"_s, u"Tested"_s, u"SLAclassListEnd"_s,
                                  u"SpellLevelAdjustmentListStart"_s, u"1;1"_s, u"SpellLevelAdjustmentListEnd"_s},
         5, {"Tested", "Type:Divine", "Spell Level:7", "WIS"}, "7", "107"},
        {"an adjusted list naming only other classes",
         spellStart + QStringList{u"SLAclassListStart"_s, u"Other"_s, u"SLAclassListEnd"_s,
                                  u"SpellLevelAdjustmentListStart"_s, u"1;1"_s, u"SpellLevelAdjustmentListEnd"_s},
         5, {"Tested", "Type:Divine", "Spell Level:5", "WIS"}, "5", "105"},
        {"adjustments before the key ability still add the level",
         QStringList{u"StandardCharacterClass"_s, u"SLAclassListStart"_s, u"Tested"_s, u"SLAclassListEnd"_s,
                     u"SpellLevelAdjustmentListStart"_s, u"1;2"_s, u"SpellLevelAdjustmentListEnd"_s}
             + spellStart.mid(1),
         4, {"Tested", "Type:Divine", "Spell Level:6", "WIS"}, "4", "104"},
        {"a key ability section without its line", Standard({"AbilityForSpellsStart", "AbilityForSpellsEnd", "SpellTypeStart",
                                                              "Arcane", "SpellTypeEnd"}),
         2, {"Tested", "Type:Arcane", "Spell Level:2", ""}, "", ""},
        {"a longer chart above level 20 takes row 20",
         Standard({"AbilityForSpellsStart", "INT", "AbilityForSpellsEnd"}) + SpellChartRows(25)
             + QStringList{u"SpellTypeStart"_s, u"Arcane"_s, u"SpellTypeEnd"_s},
         23, {"Tested", "Type:Arcane", "Spell Level:23", "INT"}, "20", "120"},
        {"the adjusted caster level above 20 also takes row 20 of a longer chart",
         Standard({"AbilityForSpellsStart", "INT", "AbilityForSpellsEnd"}) + SpellChartRows(25)
             + QStringList{u"SpellTypeStart"_s, u"Arcane"_s, u"SpellTypeEnd"_s, u"SLAclassListStart"_s, u"Tested"_s,
                           u"SLAclassListEnd"_s, u"SpellLevelAdjustmentListStart"_s, u"1;3"_s, u"SpellLevelAdjustmentListEnd"_s},
         20, {"Tested", "Type:Arcane", "Spell Level:23", "INT"}, "20", "120"},
        {"an empty spell type section gives no type, not its closing line",
         Standard({"AbilityForSpellsStart", "INT", "AbilityForSpellsEnd"}) + SpellChartRows(20)
             + QStringList{u"SpellTypeStart"_s, u"SpellTypeEnd"_s},
         3, {"Tested", "Type:", "Spell Level:3", "INT"}, "3", "103"},
        {"no spell type: the class name never lands and the group is removed",
         Standard({"AbilityForSpellsStart", "INT", "AbilityForSpellsEnd"}) + SpellChartRows(20), 3, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Apply(c.file, c.level);
        EXPECT_EQ(Column(sheet, "SpellListBox", 0), c.column0);
        // A removed group has no rows, so there are no cells to compare.
        if (c.column0.isEmpty())
            continue;
        // Columns 2 to 11 hold the ten fields of each half, so checking both ends shows that the
        // whole row was placed without a shift. Row 0 has the spells per day and row 2 the spells
        // known.
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(0, 2), c.perDay);
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(0, 11), c.perDay);
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 2), c.known);
        EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 11), c.known);
    }
}

TEST_F(ClassSectionsTest, SpeedGainsOfTheLevelsUpToTheCharacters)
{
    struct Case {
        const char* what;
        QStringList file;
        int level;
        const char* race;
        QString speed; // row 0; "(none)" when the list has no row
    };
    // The race's speed of 30 is the base. At level 2 only "1;10" applies, giving 40; two sections
    // of "1;5" give 30 + 5 + 5 = 40, so a repeated section adds to the earlier one and does not
    // replace it.
    const Case cases[] = {
        {"gains of levels 1 and 3 at level 2", Standard({"SpeedAdjustmentListStart", "1;10", "3;10", "SpeedAdjustmentListEnd"}),
         2, "Plain", "40"},
        {"a section twice adds twice", Standard({"SpeedAdjustmentListStart", "1;5", "SpeedAdjustmentListEnd",
                                                 "SpeedAdjustmentListStart", "1;5", "SpeedAdjustmentListEnd"}),
         1, "Plain", "40"},
        {"without a race there is no speed to raise", Standard({"SpeedAdjustmentListStart", "1;10", "SpeedAdjustmentListEnd"}),
         1, "Gnome", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Apply(c.file, c.level, {10, 10, 10, 10, 10, 10}, QString::fromLatin1(c.race));
        EXPECT_TRUE(last.completed) << last.failure.toStdString();
        ListBox* moves = List(sheet, "MovementModeList");
        // The first cell is read only if the list has a row; the case without a speed expects an
        // empty list and still a completed run.
        EXPECT_EQ(moves->ListCount() ? moves->Cell(0, 1) : u"(none)"_s, c.speed);
    }
}

TEST_F(ClassSectionsTest, MonkRowsBySizeAndLevelNeverPastTwenty)
{
    QStringList monkRows{u"MonkSpecialStart"_s};
    // The fields are small damage, medium damage, armour class bonus, small speed gain and medium
    // speed gain. The letter in the damage and the different gains of 1 and 2 show which size's
    // columns were used.
    for (int n = 1; n <= 25; ++n)
        monkRows << u"s%1;m%1;%1;1;2"_s.arg(n);
    monkRows << u"MonkSpecialEnd"_s;
    WriteRace(u"Tiny Folk"_s, {u"RaceFile"_s, u"Fey"_s, u"RaceSizeStart"_s, u"Tiny"_s, u"RaceSizeEnd"_s, u"MovementListStart"_s,
                               u"Standard;30"_s, u"MovementListEnd"_s});
    struct Case {
        const char* what;
        const char* race;
        int level;
        const char* damage;
        const char* bonus;
        const char* speed;
    };
    // Damage and bonus come from the single row of the level, but speed gains add up over all rows
    // up to it: a medium character at level 3 has 30 + 3 * 2 = 36, a small one 30 + 3 * 1 = 33. At
    // level 25 twenty rows count, so the speed is 30 + 20 * 2 = 70. A Tiny race uses the small
    // columns.
    const Case cases[] = {
        {"a medium character at level 3", "Plain", 3, "m3", "3", "36"},
        {"a small character at level 3", "Tiny Folk", 3, "s3", "3", "33"},
        {"above level 20 the first 20 rows apply", "Plain", 25, "m20", "20", "70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Apply(QStringList{u"StandardCharacterClass"_s} + monkRows, c.level, {10, 10, 10, 10, 10, 10},
                                  QString::fromLatin1(c.race));
        EXPECT_EQ(Text(sheet, "SpecialAttackEdit"), "Unarmed Attack(s) / Flurry of Blows");
        EXPECT_EQ(Text(sheet, "SAdamageEdit"), c.damage);
        EXPECT_EQ(Text(sheet, "ACMonkLvLEdit"), c.bonus);
        EXPECT_EQ(Text(sheet, "SAtypeEdit"), "Monk");
        EXPECT_EQ(List(sheet, "MovementModeList")->Cell(0, 1), c.speed);
    }
}

TEST_F(ClassSectionsTest, TheUnarmedAttackLineFollowsTheBaseAttack)
{
    struct Case {
        const char* chartRow;
        int strength;
        const char* text;
    };
    // The second chart field plus the Strength modifier is the first bonus, and further attacks
    // follow in steps of 3 while the bonus stays above 0. Base 7 with Strength 14 gives 9, 6 and
    // 3, so three attacks, although the chart's own attack count is 2. One attack remains even at
    // -1, and a huge bonus stops at 20 attacks.
    const Case cases[] = {
        {"2,7,0,0,0", 14, "3 Unarmed Attacks +9/+6/+3"},
        {"1,0,0,0,0", 8, "1 Unarmed Attacks -1"},
        {"1,2,0,0,0", 10, "1 Unarmed Attacks +2"},
        {"1,999999999,0,0,0", 10, "20 Unarmed Attacks +999999999/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chartRow);
        // No monk row applies at level 0: the unarmed line is left as written.
        CharacterW* sheet = Apply(Standard({"AttackRolls/SaveChartStart", c.chartRow, "AttackRolls/SaveChartEnd",
                                            "MonkSpecialStart", "MonkSpecialEnd"}),
                                  1, {c.strength, 10, 10, 10, 10, 10});
        // Only the start of the line is compared, so the huge bonus needs no list of all twenty
        // values.
        EXPECT_TRUE(Text(sheet, "SAspecialpropEdit").startsWith(QString::fromLatin1(c.text)))
            << Text(sheet, "SAspecialpropEdit").toStdString();
        // The attack's name stays empty because the monk section has no rows, yet the section
        // alone is enough to set the type to "Monk".
        EXPECT_EQ(Text(sheet, "SpecialAttackEdit"), "");
        EXPECT_EQ(Text(sheet, "SAtypeEdit"), "Monk");
    }
}

TEST_F(ClassSectionsTest, TheWisdomLineGoesFirstAmongTheAbilities)
{
    CharacterW* sheet = Apply(Standard({"MonkWISmodACcheck"}), 1);
    // The line brings its own CR even when no ability follows it.
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), QString(u"WIS mod to AC"_s + QChar(13)));
    sheet = Apply(Standard({"NoMonkWISmodACcheck"}), 1);
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), "");
}

TEST_F(ClassSectionsTest, PowerPointsOfTheLevelsAndBonusPointsOfTheKeyAbility)
{
    // The shipped psion's cumulative points: lines 1 to L add up to these.
    const int points[] = {2, 6, 11, 17, 25, 35, 46, 58, 72, 88};
    // Bonus points by key ability modifier (rows 1 to 5) and level (1, 3, 5, 7, 9).
    const int bonus[5][5] = {{1, 1, 1, 1, 1}, {1, 4, 4, 4, 4}, {1, 4, 9, 9, 9}, {1, 4, 9, 16, 16}, {3, 6, 11, 18, 27}};
    const int levels[] = {1, 3, 5, 7, 9};
    for (int m = 1; m <= 5; ++m) {
        for (int l = 0; l < 5; ++l) {
            SCOPED_TRACE(QStringLiteral("modifier %1, level %2").arg(m).arg(levels[l]).toStdString());
            // The class comes from the fixtures, so Create is called directly and no class file is
            // written. An Intelligence of 10 + 2 * m has modifier m: for m = 4 at level 7 the
            // total is 46 + 16 = 62.
            CharacterW* sheet = Create({u"Psion"_s, u"Plain"_s, levels[l], {10, 10, 10, 10 + 2 * m, 10, 10}});
            const QString expected = QString::number(points[levels[l] - 1] + bonus[m - 1][l]);
            EXPECT_EQ(Text(sheet, "PsionicPointsTotalEdit"), expected);
            EXPECT_EQ(Text(sheet, "PsionicPointsRemainEdit"), expected);
        }
    }
    // Three levels add up 2 + 1 + 1 = 4, and the fourth line is beyond the character. Intelligence
    // 18 has 4 bonus points at level 3 in the table above, so a total of 8 would mean that the
    // last line of the file was ignored.
    CharacterW* sheet = Apply(Standard({"PsionSpecialStart", "2", "1", "1", "2", "PsionSpecialEnd",
                                        "DoNotAllowBonusPsionicPoints"}), 3, {10, 10, 10, 18, 10, 10});
    EXPECT_EQ(Text(sheet, "PsionicPointsTotalEdit"), "4");
    EXPECT_EQ(Text(sheet, "PsionicPointsRemainEdit"), "4");
}

TEST_F(ClassSectionsTest, ClassNotesFollowTheRaceNotes)
{
    WriteRace(u"Noted"_s, {u"RaceFile"_s, u"Humanoid"_s, u"NotesStart"_s, u"Race line"_s, u"NotesEnd"_s});
    struct Case {
        const char* what;
        const char* race;
        QStringList notes;
        QString expected;
    };
    // The class heading is written only when the class has notes, and the empty line before it
    // only when race notes are already there.
    const Case cases[] = {
        {"empty class notes keep the race notes", "Noted", {}, Lines({"Race Notes: Noted", "Race line"})},
        {"two lines after the race notes", "Noted", {"One", "Two"},
         Lines({"Race Notes: Noted", "Race line", "", "Class Notes: Tested", "One", "Two"})},
        {"no race notes", "Plain", {"One"}, Lines({"Class Notes: Tested", "One"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList file{u"StandardCharacterClass"_s, u"NotesStart"_s};
        file << c.notes << u"NotesEnd"_s;
        CharacterW* sheet = Apply(file, 1, {10, 10, 10, 10, 10, 10}, QString::fromLatin1(c.race));
        EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), c.expected);
    }
}

TEST_F(ClassSectionsTest, FeatsAndAbilityPointsOfTheLevel)
{
    struct Case {
        int level;
        const char* feats;
        const char* abilityPoints;
    };
    // Feats are level / 3 rounded down plus 1, and ability points are level / 4 rounded down:
    // level 20 gives 6 + 1 = 7 and 5. The class file has no "Bonus Feat" lines that would raise
    // the first number.
    const Case cases[] = {{0, "1", "0"}, {1, "1", "0"}, {3, "2", "0"}, {4, "2", "1"}, {6, "3", "1"}, {20, "7", "5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CharacterW* sheet = Apply(Standard({"HitDieStart", "8", "HitDieEnd"}), c.level);
        EXPECT_EQ(Text(sheet, "NumberOfFeatsEdit"), c.feats);
        EXPECT_EQ(Text(sheet, "BonusAbilityEdit"), c.abilityPoints);
    }
}

TEST_F(ClassSectionsTest, RandomEquipmentDrawsItemsOnlyNeverCommentsOrTheHeader)
{
    struct Case {
        const char* what;
        const char* count;
        std::deque<int> rolls;
        QString expected;
    };
    // The list's items are "Backpack (empty)", "Bedroll" and "Flint and steel", among comment lines
    // and a header block.
    const QChar cr(13);
    // A roll is the item's place counted from 1 among the items alone: 1, 3, 2, 3 give the
    // backpack, the flint, the bedroll and the flint again. Items may repeat, and if comment or
    // header lines were counted the same rolls would give other texts.
    const Case cases[] = {
        {"each draw is one item followed by a CR", "4", {1, 3, 2, 3},
         u"Backpack (empty)"_s + cr + u"Flint and steel"_s + cr + u"Bedroll"_s + cr + u"Flint and steel"_s + cr},
        {"a count of 0 draws nothing", "0", {}, ""},
        {"a negative count draws nothing", "-3", {}, ""},
        {"a count that is no number draws nothing", "many", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GenerationOptions options = NoDraws();
        options.randomEquipment = true;
        options.equipmentCount = QString::fromLatin1(c.count);
        Random::Script(c.rolls);
        CharacterW* sheet = HandOver({u"Fighter"_s, u"Plain"_s, 1});
        // The class is applied directly here and not through Create, so `last` is not updated and
        // says nothing about these sheets.
        App::ReadClassFile(sheet, options);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(Text(sheet, "EquipmentEdit"), c.expected);
        // Clearing the script keeps one case's rolls from reaching the next, and lets the later
        // part of the test draw real random numbers.
        Random::ClearScript();
    }
    // A list of comments and a header only has nothing to draw.
    WriteData(u"Equipment/Equipment.txt"_s, {u"#Gear"_s, u"<ListHeader>"_s, u"NumColumns:1"_s, u"</ListHeader>"_s, u"#none yet"_s});
    {
        GenerationOptions options = NoDraws();
        options.randomEquipment = true;
        CharacterW* sheet = HandOver({u"Fighter"_s, u"Plain"_s, 1});
        App::ReadClassFile(sheet, options);
        EXPECT_EQ(Text(sheet, "EquipmentEdit"), "");
    }
    // A missing list must behave like one without items: the equipment text stays empty.
    QFile::remove(DataDir() + u"/Equipment/Equipment.txt"_s);
    {
        GenerationOptions options = NoDraws();
        options.randomEquipment = true;
        CharacterW* sheet = HandOver({u"Fighter"_s, u"Plain"_s, 1});
        App::ReadClassFile(sheet, options);
        EXPECT_EQ(Text(sheet, "EquipmentEdit"), "");
    }
    WriteData(u"Equipment/Equipment.txt"_s, {u"Backpack (empty)"_s, u"Bedroll"_s, u"Flint and steel"_s});
    // Eight draws from the real kind of list: eight lines, whatever the die gives.
    GenerationOptions options = NoDraws();
    // The count is not set, so the default of the options applies, which this part expects to be
    // eight.
    options.randomEquipment = true;
    CharacterW* sheet = HandOver({u"Fighter"_s, u"Plain"_s, 1});
    App::ReadClassFile(sheet, options);
    const QStringList lines = Text(sheet, "EquipmentEdit").split(QChar(13));
    // Eight items that each end in a CR split into nine parts, the last one empty. A wrong size
    // stops the test here, before the loop indexes the parts.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.last(), "");
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(QStringList({"Backpack (empty)", "Bedroll", "Flint and steel"}).contains(lines[i])) << lines[i].toStdString();
}

TEST_F(ClassSectionsTest, AGarbledClassFileEndsAndAppliesWhatItCan)
{
    // Sections cut off by the end of the file, markers out of place, stray and binary lines.
    const QStringList files[] = {
        Standard({"HitDieStart"}),
        Standard({"StartClassSkills", "Climb", "NotesStart", "one"}),
        Standard({"SpellsChartStart", "1,2,3"}),
        Standard({"MonkSpecialStart", "1d6;1d8;1;2;3"}),
        Standard({"NotesStart", "only line"}),
        Standard({"StartingWeaponsStart", "Dagger,1d4"}),
        Standard({"PreferredArmorStart", "RandomShields"}),
        Standard({"SpellLevelAdjustmentListStart", "1;5"}),
        Standard({"NotesEnd", "HitDieEnd", "\x01\x02\xff", "AttackRolls/SaveChartEnd", "SkillPointsStart"}),
    };
    for (const QStringList& file : files) {
        SCOPED_TRACE(file.join(u'|').toStdString());
        // The sheet itself is not examined: the test asks only that reading ends at the end of the
        // file, even inside an open section, and that the run is reported as completed.
        Apply(file, 3);
        EXPECT_TRUE(last.completed);
    }
}
