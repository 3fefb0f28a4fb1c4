// Level+ and Multi Class on characters of the shipped classes and races: the level's hit points
// under each reroll rule, skill points, feats, ability points, chart rows, a second class with its
// spell group, proficiencies and notes, a caster's next level, a creature's next hit die, and the
// refusals with their messages.
#include "ClassApplySupport.h"

#include "classapply/Leveling.h"
#include "classapply/SharedSteps.h"
#include "common/HostileTargets.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/UnusableClassFiles.h"
#include "core/EasyPrefs.h"
#include "core/OutsideFiles.h"
#include "shell/lists/HFileListBoxCustom.h"
#include "shell/lists/ListBrowserWindow.h"
#include "sheet/files/SheetFiles.h"

#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class LevelingTest : public ClassApplyTest {
protected:
    void SetUp() override
    {
        // The shipped data folder as it is, not the small class files of the creation tests.
        OakTest::SetUp();
        CopyShippedData();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }

    // A human of the class and level, completed as the character generator completes it.
    CharacterW* Character(const char* className, int level, std::array<int, 6> abilities = {14, 10, 14, 10, 10, 10})
    {
        return Create({QString::fromLatin1(className), QStringLiteral("Human"), level, abilities});
    }

    static void PressLevelUp(CharacterW* sheet) { sheet->LevelUpButton->click(); }

    // Multi Class, choosing `className` in the class chooser.
    void PressMultiClass(CharacterW* sheet, const QString& className)
    {
        dialogs->AnswerModal([className](QWidget* w) {
            auto* lb = static_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(lb->SelectCategory(className));
            lb->Choose();
        });
        sheet->MultiClassButton->click();
    }

    static int Number(CharacterW* sheet, const char* control) { return IntVal(Text(sheet, control)); }

    // The sheet's values a level changes, for before/after comparisons.
    struct Counters {
        int hp, current, skillPoints, feats, abilityPoints;
    };
    static Counters Count(CharacterW* sheet)
    {
        return {Number(sheet, "HitPointsTotalEdit"), Number(sheet, "HitPointsCurrentEdit"),
                Number(sheet, "SkillPointsEdit"), Number(sheet, "NumberOfFeatsEdit"), Number(sheet, "BonusAbilityEdit")};
    }
    static QStringList Attacks(CharacterW* sheet)
    {
        return {Text(sheet, "BaseAttackBonusEdit"), Text(sheet, "FortBaseSaveEdit"), Text(sheet, "RefBaseSaveEdit"),
                Text(sheet, "WillBaseSaveEdit"), Text(sheet, "NumberAttacksEdit")};
    }
    static QStringList Row(CharacterW* sheet, const char* list, int row, int firstColumn, int columns)
    {
        QStringList cells;
        for (int c = firstColumn; c < firstColumn + columns; ++c)
            cells << List(sheet, list)->Cell(row, c);
        return cells;
    }
};

// --- A Fighter 3 gains a level -------------------------------------------------------------------

struct HitPointCase {
    const char* rule;
    std::deque<int> rolls; // the die results, in order; every one is used
    int hitPoints;         // the roll kept plus the Constitution modifier (+2)
};

class FighterLevelTest : public LevelingTest, public ::testing::WithParamInterface<HitPointCase> {};

TEST_P(FighterLevelTest, AFighter3BecomesAFighter4)
{
    const HitPointCase& c = GetParam();
    CharacterW* sheet = Character("Fighter", 3);
    ASSERT_TRUE(last.completed);
    EasyPrefs::SetPrefString(QStringLiteral("HProllAdjust"), QString::fromLatin1(c.rule));
    const Counters before = Count(sheet);

    Random::Script(c.rolls);
    PressLevelUp(sheet);
    EXPECT_EQ(Random::ScriptLeft(), 0) << "a roll was left unused";

    const Counters after = Count(sheet);
    EXPECT_EQ(after.hp - before.hp, c.hitPoints);
    EXPECT_EQ(after.current - before.current, c.hitPoints);
    // 2 of the class, 1 of the human race, Intelligence modifier 0.
    EXPECT_EQ(after.skillPoints - before.skillPoints, 3);
    // The fighter's bonus feat of level 4; level 4 is no multiple of 3.
    EXPECT_EQ(after.feats - before.feats, 1);
    EXPECT_EQ(after.abilityPoints - before.abilityPoints, 1);
    // Chart row 4.
    EXPECT_EQ(Attacks(sheet), (QStringList{"4", "4", "1", "1", "1"}));
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("4"));
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), QStringList{"4"});
    EXPECT_EQ(Text(sheet, "ClassEdit"), QStringLiteral("Fighter"));
    // Nothing the fighter already had is repeated.
    EXPECT_EQ(Text(sheet, "WeaponProfEdit"), Lines({"Simple", "Martial"}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryRerollRule, FighterLevelTest,
    ::testing::Values(HitPointCase{"Unadjusted Rolls", {1}, 3},
                      // A d10 rerolls below 2.5, 3.33 and 5.
                      HitPointCase{"25%  (1/4)", {1, 2, 7}, 9}, HitPointCase{"33%  (1/3)", {3, 4}, 6},
                      HitPointCase{"50%  (1/2)", {4, 1, 5}, 7},
                      // A value the preferences dialog never writes rolls once, as unadjusted.
                      HitPointCase{"75%  (3/4)", {1}, 3}, HitPointCase{"", {2}, 4}));

TEST_F(LevelingTest, ALevelAddsAtLeastOneHitPoint)
{
    CharacterW* sheet = Character("Fighter", 3, {14, 10, 3, 10, 10, 10}); // Constitution modifier -4
    const int before = Number(sheet, "HitPointsTotalEdit");
    Random::Script({2});
    PressLevelUp(sheet);
    EXPECT_EQ(Number(sheet, "HitPointsTotalEdit") - before, 1);
}

TEST_F(LevelingTest, TotalLevelsGiveFeatsEveryThirdAndAbilityPointsEveryFourth)
{
    struct Case {
        int fromLevel;
        int feats, abilityPoints;
    };
    // Wizards gain no bonus feat at levels 3, 4, 6, 7 and 12, so only the total level counts.
    for (const Case c : {Case{2, 1, 0}, Case{3, 0, 1}, Case{5, 1, 0}, Case{6, 0, 0}, Case{11, 1, 1}}) {
        CharacterW* sheet = Character("Wizard", c.fromLevel);
        const Counters before = Count(sheet);
        PressLevelUp(sheet);
        const Counters after = Count(sheet);
        EXPECT_EQ(after.feats - before.feats, c.feats) << "to level " << c.fromLevel + 1;
        EXPECT_EQ(after.abilityPoints - before.abilityPoints, c.abilityPoints) << "to level " << c.fromLevel + 1;
    }
}

// --- A Fighter 4 multiclasses into Wizard --------------------------------------------------------

TEST_F(LevelingTest, AFighter4TakesAFirstLevelOfWizard)
{
    CharacterW* sheet = Character("Fighter", 4, {14, 10, 14, 16, 10, 10}); // Intelligence modifier +3
    EXPECT_EQ(List(sheet, "SpellListBox")->ListCount(), 0);
    const QString notesBefore = Text(sheet, "RaceandClassNotesEdit");
    const Counters before = Count(sheet);

    PressMultiClass(sheet, QStringLiteral("Standard Classes/Wizard"));
    EXPECT_EQ(Column(sheet, "ClassListBox", 0), (QStringList{"Fighter", "Wizard"}));
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{"4", "0"}));
    EXPECT_EQ(List(sheet, "ClassListBox")->ListIndex(), 1);
    EXPECT_EQ(Text(sheet, "ClassEdit"), QStringLiteral("Fighter"));
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("4"));

    PressLevelUp(sheet);
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{"4", "1"}));
    EXPECT_EQ(List(sheet, "ClassListBox")->ListIndex(), 1);
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("5"));
    EXPECT_EQ(Text(sheet, "ClassEdit"), QStringLiteral("Fighter"));

    // The new spell group: rows 0 to 3, caster level 1, chart line 1, bonus spells and DCs filled.
    ListBox* spells = List(sheet, "SpellListBox");
    ASSERT_EQ(spells->ListCount(), 4);
    EXPECT_EQ(Column(sheet, "SpellListBox", 0), (QStringList{"Wizard", "Type:Arcane", "Spell Level:1", "INT"}));
    EXPECT_TRUE(spells->CellBold(0, 0));
    EXPECT_EQ(Row(sheet, "SpellListBox", 0, 2, 3), (QStringList{"3", "1", "-"}));
    EXPECT_EQ(Row(sheet, "SpellListBox", 3, 2, 2), (QStringList{"13", "14"}));
    EXPECT_FALSE(spells->Cell(1, 3).isEmpty());

    // Only the proficiencies the fighter lacked (by the text they already hold).
    EXPECT_EQ(Text(sheet, "WeaponProfEdit"),
              Lines({"Simple", "Martial", "Club", "Dagger", "Heavy crossbow", "Light crossbow", "Quarterstaff"}));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Spellcraft")), QStringLiteral("C"));
    // 2 of the class + 1 of the race, plus the Intelligence modifier.
    EXPECT_EQ(Count(sheet).skillPoints - before.skillPoints, 6);
    EXPECT_EQ(Text(sheet, "FeatsEdit").count(QStringLiteral("Scribe Scroll Feat")), 1);
    EXPECT_TRUE(TextContains(Text(sheet, "SpecialAbilEdit"), u"Summon familiar"));

    // The class notes come once, under their heading, below the notes before them.
    const QString notes = Text(sheet, "RaceandClassNotesEdit");
    const QString heading = (notesBefore.isEmpty() ? QString() : notesBefore + QString(2, QChar(13)))
        + QStringLiteral("Class Notes: Wizard") + QChar(13);
    EXPECT_TRUE(notes.startsWith(heading)) << notes.toStdString();
    EXPECT_TRUE(notes.endsWith(QStringLiteral("Armor causes arcane spell failure.")));

    // Fighter 4 (4, 4, 1, 1) and Wizard 1 (0, 0, 0, 2).
    EXPECT_EQ(Attacks(sheet), (QStringList{"4", "4", "1", "3", "1"}));

    // A second wizard level raises the group and brings the notes no second time.
    PressLevelUp(sheet);
    EXPECT_EQ(spells->ListCount(), 4);
    EXPECT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:2"));
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), notes);
    EXPECT_EQ(Attacks(sheet), (QStringList{"5", "4", "1", "4", "1"}));
}

TEST_F(LevelingTest, ANewGroupFollowsTheTemplateGroupAndALevelZeroClassNeverLeads)
{
    CharacterW* sheet = Character("Fighter", 3);
    ListBox* spells = List(sheet, "SpellListBox");
    // A sheet that still holds the empty template group of a new sheet.
    for (const char* label : {"Spells per Day", "Bonus Spells", "Spells Known", "Spell Save DC"})
        spells->AddRow({QString(), QString::fromLatin1(label)});
    PressMultiClass(sheet, QStringLiteral("Standard Classes/Wizard"));
    // A class listed already adds no row and keeps the selection.
    List(sheet, "ClassListBox")->SetListIndex(0);
    PressMultiClass(sheet, QStringLiteral("Standard Classes/Wizard"));
    EXPECT_EQ(Column(sheet, "ClassListBox", 0), (QStringList{"Fighter", "Wizard"}));
    EXPECT_EQ(List(sheet, "ClassListBox")->ListIndex(), 0);

    List(sheet, "ClassListBox")->SetListIndex(1);
    PressLevelUp(sheet);
    ASSERT_EQ(spells->ListCount(), 8);
    EXPECT_TRUE(spells->Cell(0, 0).isEmpty());
    EXPECT_EQ(spells->Cell(4, 0), QStringLiteral("Wizard"));
    EXPECT_EQ(spells->Cell(6, 0), QStringLiteral("Spell Level:1"));
}

TEST_F(LevelingTest, AWizard4GainsACasterLevelAndItsChartLine)
{
    CharacterW* sheet = Character("Wizard", 4);
    ListBox* spells = List(sheet, "SpellListBox");
    ASSERT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:4"));
    const Counters before = Count(sheet);
    PressLevelUp(sheet);
    EXPECT_EQ(spells->ListCount(), 4);
    EXPECT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:5"));
    EXPECT_EQ(Row(sheet, "SpellListBox", 0, 2, 5), (QStringList{"4", "3", "2", "1", "-"}));
    EXPECT_EQ(spells->Cell(1, 0), QStringLiteral("Type:Arcane"));
    // The wizard's bonus feat of level 5.
    EXPECT_EQ(Count(sheet).feats - before.feats, 1);
    EXPECT_EQ(Attacks(sheet), (QStringList{"2", "1", "1", "4", "1"}));
}

// --- Past level 20 -------------------------------------------------------------------------------

// There is no last level: level 20 goes to 21, and level 21 keeps what row 20 of the charts gives.
TEST_F(LevelingTest, Level20GoesTo21AndKeepsTheLastRows)
{
    CharacterW* fighter = Character("Fighter", 20);
    const Counters before = Count(fighter);
    PressLevelUp(fighter);
    EXPECT_EQ(Text(fighter, "LevelEdit"), QStringLiteral("21"));
    EXPECT_EQ(Column(fighter, "ClassListBox", 1), QStringList{"21"});
    EXPECT_EQ(Attacks(fighter), (QStringList{"20", "12", "6", "6", "4"}));
    EXPECT_EQ(Count(fighter).feats - before.feats, 1); // total level 21 is a multiple of 3
    EXPECT_GT(Count(fighter).hp, before.hp);

    CharacterW* wizard = Character("Wizard", 20);
    PressLevelUp(wizard);
    EXPECT_EQ(List(wizard, "SpellListBox")->Cell(2, 0), QStringLiteral("Spell Level:21"));
    EXPECT_EQ(Row(wizard, "SpellListBox", 0, 2, 10), QStringLiteral("4,4,4,4,4,4,4,4,4,4").split(u','));

    // A monk past 20: the last row's damage and armour-class bonus, the speed as it was.
    CharacterW* monk = Character("Monk", 20);
    const QString speed = List(monk, "MovementModeList")->Cell(0, 1);
    PressLevelUp(monk);
    EXPECT_EQ(Text(monk, "SAdamageEdit"), QStringLiteral("2d10"));
    EXPECT_EQ(Text(monk, "ACMonkLvLEdit"), QStringLiteral("4"));
    EXPECT_EQ(List(monk, "MovementModeList")->Cell(0, 1), speed);
}

// --- Monk, psionic, speed and prestige levels ----------------------------------------------------

// A monk level takes its row of the monk table: the damage of its size, the armour-class bonus,
// and the row's speed gain; the unarmed attacks follow the new base attack.
TEST_F(LevelingTest, AMonkLevelTakesItsRowOfTheMonkTable)
{
    struct Case {
        const char* race;
        int from;
        const char* damage;
        const char* acBonus;
        int speedGain;
    };
    // Rows 3 ("1d4;1d6;0;10;10") and 5 ("1d6;1d8;1;0;0").
    for (const Case& c : {Case{"Human", 2, "1d6", "0", 10}, Case{"Halfling", 2, "1d4", "0", 10},
                          Case{"Human", 4, "1d8", "1", 0}}) {
        SCOPED_TRACE(std::string(c.race) + " monk " + std::to_string(c.from));
        CharacterW* sheet = Create({QStringLiteral("Monk"), QString::fromLatin1(c.race), c.from, {12, 14, 12, 10, 14, 8}});
        ASSERT_TRUE(last.completed);
        const int speed = IntVal(List(sheet, "MovementModeList")->Cell(0, 1));
        PressLevelUp(sheet);
        EXPECT_EQ(Text(sheet, "SpecialAttackEdit"), QStringLiteral("Unarmed Attack(s) / Flurry of Blows"));
        EXPECT_EQ(Text(sheet, "SAdamageEdit"), QString::fromLatin1(c.damage));
        EXPECT_EQ(Text(sheet, "ACMonkLvLEdit"), QString::fromLatin1(c.acBonus));
        EXPECT_EQ(IntVal(List(sheet, "MovementModeList")->Cell(0, 1)) - speed, c.speedGain);
        EXPECT_EQ(Text(sheet, "SAtypeEdit"), QStringLiteral("Monk"));
        EXPECT_EQ(Text(sheet, "SpecialAbilEdit").count(QStringLiteral("WIS mod to AC")), 1);
    }
}

// A psion's level adds the power points of its row and the bonus points of its key ability; the
// psionic skills are on the sheet and marked, so no message comes.
TEST_F(LevelingTest, APsionLevelAddsItsPowerPointsAndTheBonusPoints)
{
    CharacterW* sheet = Character("Clairsentience (Seer Psion)", 1, {10, 10, 12, 16, 10, 10}); // INT +3
    ASSERT_TRUE(last.completed);
    const int total = Number(sheet, "PsionicPointsTotalEdit");
    const int remaining = Number(sheet, "PsionicPointsRemainEdit");
    PressLevelUp(sheet);
    // Row 2 of the class gives 4; the bonus of modifier +3 at class level 2 gives 1 more.
    EXPECT_EQ(Number(sheet, "PsionicPointsTotalEdit") - total, 5);
    EXPECT_EQ(Number(sheet, "PsionicPointsRemainEdit") - remaining, 5);
    EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 0), QStringLiteral("Spell Level:2"));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Knowledge (psionics)")), QStringLiteral("C"));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Psicraft")), QStringLiteral("C"));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Autohypnosis")), QStringLiteral("X"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// A class whose speed list gains at the class level raises the standard speed: a fighter's first
// barbarian level runs 10 feet faster.
TEST_F(LevelingTest, AClassWithASpeedGainRaisesTheSpeed)
{
    CharacterW* sheet = Character("Fighter", 2);
    const int speed = IntVal(List(sheet, "MovementModeList")->Cell(0, 1));
    List(sheet, "ClassListBox")->AddRow({QStringLiteral("Barbarian"), QStringLiteral("0")});
    List(sheet, "ClassListBox")->SetListIndex(1);
    PressLevelUp(sheet);
    EXPECT_EQ(IntVal(List(sheet, "MovementModeList")->Cell(0, 1)) - speed, 10);
    PressLevelUp(sheet); // barbarian level 2 gains nothing
    EXPECT_EQ(IntVal(List(sheet, "MovementModeList")->Cell(0, 1)) - speed, 10);
}

// A prestige class that raises the caster level of another class: its level moves the wizard's
// spell group one caster level on, to the wizard chart's next line.
TEST_F(LevelingTest, APrestigeLevelRaisesAnotherClasssCasterLevel)
{
    WriteClass(QStringLiteral("Loremaster"),
               {"#The following is Open Gaming Content", "PrestigeCharacterClass", "HitDieStart", "4", "HitDieEnd",
                "SkillPointsStart", "4", "4", "SkillPointsEnd", "SLAclassListStart", "Wizard", "SLAclassListEnd",
                "SpellLevelAdjustmentListStart", "1;1", "2;1", "3;0", "SpellLevelAdjustmentListEnd"});
    CharacterW* sheet = Character("Wizard", 5);
    ListBox* spells = List(sheet, "SpellListBox");
    ASSERT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:5"));
    List(sheet, "ClassListBox")->AddRow({QStringLiteral("Loremaster"), QStringLiteral("0")});
    List(sheet, "ClassListBox")->SetListIndex(1);
    PressLevelUp(sheet);
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{"5", "1"}));
    EXPECT_EQ(spells->ListCount(), 4) << "the prestige class has no spell group of its own";
    EXPECT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:6"));
    EXPECT_EQ(Row(sheet, "SpellListBox", 0, 2, 4), QStringLiteral("4,3,3,2").split(u','));
    PressLevelUp(sheet);
    PressLevelUp(sheet); // its third level moves nothing
    EXPECT_EQ(spells->Cell(2, 0), QStringLiteral("Spell Level:7"));
    EXPECT_EQ(Text(sheet, "ClassEdit"), QStringLiteral("Wizard"));
}

// --- The round trip a user makes -----------------------------------------------------------------

TEST_F(LevelingTest, ALeveledCharacterIsSavedAndReopenedWhole)
{
    CharacterW* fighter = Character("Fighter", 3);
    const QString file = DataDir() + QStringLiteral("/../Ander");
    ASSERT_TRUE(App::SaveTaggedCharacterFile(fighter, file));
    CharacterW* reopened = App::OpenCharacterFile(file);
    ASSERT_NE(reopened, nullptr);
    sheets.emplace_back(reopened);

    PressLevelUp(reopened);
    PressMultiClass(reopened, QStringLiteral("Standard Classes/Wizard"));
    PressLevelUp(reopened);
    ASSERT_TRUE(App::SaveTaggedCharacterFile(reopened, file));
    CharacterW* again = App::OpenCharacterFile(file);
    ASSERT_NE(again, nullptr);
    sheets.emplace_back(again);

    EXPECT_EQ(Column(again, "ClassListBox", 0), (QStringList{"Fighter", "Wizard"}));
    EXPECT_EQ(Column(again, "ClassListBox", 1), (QStringList{"4", "1"}));
    EXPECT_EQ(Text(again, "LevelEdit"), QStringLiteral("5"));
    EXPECT_EQ(Text(again, "ClassEdit"), QStringLiteral("Fighter"));
    EXPECT_EQ(Column(again, "SpellListBox", 0), (QStringList{"Wizard", "Type:Arcane", "Spell Level:1", "INT"}));
    EXPECT_EQ(Attacks(again), Attacks(reopened));
    EXPECT_EQ(Text(again, "HitPointsTotalEdit"), Text(reopened, "HitPointsTotalEdit"));
    // With no row selected after opening, Level+ raises the main class.
    PressLevelUp(again);
    EXPECT_EQ(Column(again, "ClassListBox", 1), (QStringList{"5", "1"}));
}

// --- A creature gains a hit die ----------------------------------------------------------------

TEST_F(LevelingTest, AHumanoidGainsAHitDie)
{
    CharacterW* sheet = HandOver({QStringLiteral("Humanoid"), QStringLiteral("Human"), 3, {10, 10, 14, 8, 10, 10}});
    // Without the creature class applied, the hand-over row stands for the creature's 3 hit dice.
    const Counters before = Count(sheet);
    EasyPrefs::SetPrefString(QStringLiteral("HProllAdjust"), QStringLiteral("50%  (1/2)"));
    Random::Script({3, 6}); // a d8 rolls again below 4
    PressLevelUp(sheet);
    EXPECT_EQ(Random::ScriptLeft(), 0);

    const Counters after = Count(sheet);
    EXPECT_EQ(after.hp - before.hp, 8);
    // "0;2;X" with Intelligence modifier -1, plus the human's 1 per level.
    EXPECT_EQ(after.skillPoints - before.skillPoints, 2);
    // A feat every third hit die, an ability point every fourth.
    EXPECT_EQ(after.feats - before.feats, 0);
    EXPECT_EQ(after.abilityPoints - before.abilityPoints, 1);
    // Hit die 4 of the chart; the notes come with the first hit die only.
    EXPECT_EQ(Attacks(sheet), (QStringList{"3", "1", "4", "1", "1"}));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Move Silently")), QStringLiteral("C"));
    EXPECT_FALSE(TextContains(Text(sheet, "RaceandClassNotesEdit"), u"Creature Class Notes"));

    // Hit die 5: no feat and no ability point at a total level of 5; hit die 6: a feat.
    PressLevelUp(sheet);
    EXPECT_EQ(Count(sheet).feats, after.feats);
    EXPECT_EQ(Count(sheet).abilityPoints, after.abilityPoints);
    EXPECT_EQ(Attacks(sheet), (QStringList{"3", "1", "4", "1", "1"}));
    PressLevelUp(sheet);
    EXPECT_EQ(Count(sheet).feats, after.feats + 1);
    EXPECT_EQ(Count(sheet).abilityPoints, after.abilityPoints);
}

TEST_F(LevelingTest, ACreaturesFirstHitDieBringsItsNotes)
{
    WriteData(QStringLiteral("CreatureClassFiles/Ooze Kin"),
              {"CreatureClass", "HitDieStart", "10", "HitDieEnd", "SpecialAbilStart", "1,Blindsight", "1,Bonus Feat",
               "1,Power Attack Feat", "2,Acid", "SpecialAbilEnd", "NotesStart", "Mindless.", "NotesEnd"});
    CharacterW* sheet = HandOver({QStringLiteral("Fighter"), QStringLiteral("Human"), 2});
    SetText(sheet, "RaceandClassNotesEdit", QStringLiteral("Race line"));
    dialogs->AnswerModal([](QWidget* w) {
        auto* lb = static_cast<ListBrowserWindow*>(w);
        ASSERT_TRUE(lb->SelectCategory(QStringLiteral("Ooze Kin")));
        lb->Choose();
    });
    sheet->MultiClassButton->click();
    const Counters before = Count(sheet);
    PressLevelUp(sheet);
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{"2", "1"}));
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), Lines({"Race line", "", "Creature Class Notes: Ooze Kin", "Mindless."}));
    EXPECT_TRUE(Text(sheet, "SpecialAbilEdit").endsWith(QStringLiteral("Blindsight")));
    EXPECT_FALSE(TextContains(Text(sheet, "SpecialAbilEdit"), u"Acid"));
    EXPECT_TRUE(Text(sheet, "FeatsEdit").endsWith(QStringLiteral("Power Attack Feat")));
    EXPECT_EQ(Count(sheet).feats - before.feats, 1);
    // No skill point section: no skill points, not even the race's.
    EXPECT_EQ(Count(sheet).skillPoints, before.skillPoints);
}

// --- Base attack and saves over every class ------------------------------------------------------

TEST_F(LevelingTest, BaseAttackAndSavesAreSummedOverTheClassesAndGrowPastTwentyHitDice)
{
    WriteData(QStringLiteral("CreatureClassFiles/Wyrm"),
              {"CreatureClass", "BaseAttackMultiplierStart", "0.75", "BaseAttackMultiplierEnd",
               "AttackRolls/SaveChartStart", "1,0,2,2,0", "1,1,3,3,0", "AttackRolls/SaveChartEnd"});
    WriteData(QStringLiteral("CreatureClassFiles/Blob"),
              {"CreatureClass", "AttackRolls/SaveChartStart", "1,0,2,2,0", "AttackRolls/SaveChartEnd"});
    struct Case {
        std::vector<std::pair<const char*, const char*>> rows;
        QStringList attacks; // base attack, Fortitude, Reflex, Will, attacks
    };
    const Case cases[] = {
        {{}, {"0", "0", "0", "0", "1"}},
        {{{"Fighter", "2"}, {"Wizard", "1"}}, {"2", "3", "0", "2", "1"}},
        {{{"Wizard", "1"}, {"Fighter", "2"}}, {"2", "3", "0", "2", "1"}},
        // A class added by Multi Class counts for nothing.
        {{{"Fighter", "6"}, {"Wizard", "0"}}, {"6", "5", "2", "2", "2"}},
        // Past level 20 a standard class keeps its last row.
        {{{"Fighter", "25"}}, {"20", "12", "6", "6", "4"}},
        // Past 20 hit dice a creature with a multiplier grows by its formulas.
        {{{"Wyrm", "25"}}, {"18", "14", "14", "8", "4"}},
        {{{"Wyrm", "20"}}, {"0", "0", "0", "0", "1"}}, // its chart has no row 20
        {{{"Blob", "25"}, {"Fighter", "21"}}, {"20", "12", "6", "6", "4"}},
    };
    for (const Case& c : cases) {
        CharacterW* sheet = HandOver({QStringLiteral("Fighter"), QStringLiteral("Human"), 1});
        List(sheet, "ClassListBox")->DeleteAllRows();
        for (const auto& [name, level] : c.rows)
            List(sheet, "ClassListBox")->AddRow({QString::fromLatin1(name), QString::fromLatin1(level)});
        ClassApply::LevelBaseAttacksAndSaves(sheet->Record());
        EXPECT_EQ(Attacks(sheet), c.attacks) << (c.rows.empty() ? "no class" : c.rows[0].first);
    }
}

// --- The race's items of a level -----------------------------------------------------------------

TEST_F(LevelingTest, TheRacesPowersAndCasterLevelComeWithTheirLevels)
{
    WriteRace(QStringLiteral("Spellkin"),
              {"RaceFile", "Humanoid", "SpellLevelAdjustmentStart", "Wizard;1", "SpellLevelAdjustmentEnd",
               "RNDpowersListStart", "Glow", "Chill", "Hum", "RNDpowersListEnd", "RNDpowersPerLevelListStart", "5;2",
               "6;1.5", "RNDpowersPerLevelListEnd"});
    CharacterW* sheet = Create({QStringLiteral("Fighter"), QStringLiteral("Spellkin"), 4});
    ASSERT_TRUE(Text(sheet, "SpecialAbilEdit").isEmpty());
    PressMultiClass(sheet, QStringLiteral("Standard Classes/Wizard"));
    Random::Script({1, 2, 3}); // the wizard's hit die, then two powers of three
    PressLevelUp(sheet);       // total level 5, wizard 1
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), Lines({"Summon familiar", "Chill [Race Ability]", "Hum [Race Ability]"}));
    // The wizard's group starts at 1 and the race adds 1: chart line 2.
    EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 0), QStringLiteral("Spell Level:2"));
    EXPECT_EQ(Row(sheet, "SpellListBox", 0, 2, 2), (QStringList{"4", "2"}));

    Random::Script({1, 1});
    PressLevelUp(sheet); // total level 6, wizard 2: one power, no second adjustment
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"),
              Lines({"Summon familiar", "Chill [Race Ability]", "Hum [Race Ability]", "Glow [Race Ability]"}));
    EXPECT_EQ(List(sheet, "SpellListBox")->Cell(2, 0), QStringLiteral("Spell Level:3"));
}

// --- Refusals and messages -----------------------------------------------------------------------

TEST_F(LevelingTest, AMissingClassFileRefusesTheLevelAndItalicisesItsRow)
{
    CharacterW* sheet = Character("Fighter", 3);
    List(sheet, "ClassListBox")->AddRow({QStringLiteral("Wizard2"), QStringLiteral("1")});
    const Counters before = Count(sheet);
    dialogs->AnswerMessage(QStringLiteral("One or more Class files are missing. Please make sure your Class files are "
                                          "named correctly and in the correct folder. (Missing Classes have been "
                                          "changed to italics in the list)"));
    PressLevelUp(sheet);
    EXPECT_TRUE(List(sheet, "ClassListBox")->CellItalic(1, 0));
    EXPECT_FALSE(List(sheet, "ClassListBox")->CellItalic(0, 0));
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("3"));
    EXPECT_EQ(Count(sheet).hp, before.hp);

    // Once the file is there, the mark goes and the level is applied.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Wizard2"),
                       TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Wizard")));
    EXPECT_TRUE(ClassApply::OKtoLevel(sheet->Record()));
    EXPECT_FALSE(List(sheet, "ClassListBox")->CellItalic(1, 0));
}

// A class file too large to read counts as missing: Level+ tells once, why and what it did, and
// marks its row as it marks a missing class; Multi Class does not add a class it could never level.
TEST_F(LevelingTest, AClassFileTooLargeToReadCountsAsMissingAndIsToldOnce)
{
    const QString huge = DataDir() + QStringLiteral("/UserData/ClassFiles/Huge");
    TestEnv::WriteFile(huge, TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Wizard")));
    ASSERT_TRUE(QFile::resize(huge, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    const QString refusal = OutsideFiles::TooLargeMessage(huge, OutsideFiles::Kind::RulesData);
    dialogs->SetMessagesAllowed(true);

    CharacterW* sheet = Character("Fighter", 3);
    List(sheet, "ClassListBox")->AddRow({QStringLiteral("Huge"), QStringLiteral("1")});
    List(sheet, "ClassListBox")->SetListIndex(1);
    const Counters before = Count(sheet);
    PressLevelUp(sheet);
    EXPECT_EQ(dialogs->messages, QStringList{refusal + QLatin1Char(' ') + ClassApply::kMissingClassesMessage});
    EXPECT_TRUE(List(sheet, "ClassListBox")->CellItalic(1, 0));
    EXPECT_FALSE(List(sheet, "ClassListBox")->CellItalic(0, 0));
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("3"));
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(Count(sheet).hp, before.hp);

    dialogs->messages.clear();
    CharacterW* other = Character("Fighter", 3);
    PressMultiClass(other, QStringLiteral("Huge"));
    EXPECT_EQ(dialogs->messages, QStringList{refusal});
    EXPECT_EQ(Column(other, "ClassListBox", 0), QStringList{QStringLiteral("Fighter")});
}

// Multi Class offers only the class files whose names a character file keeps: a name with a letter
// MacRoman lacks (one an earlier build saved) would be saved as "?" and a ";" would split the class
// list's cell, so the class could never be leveled again; both are left out, in the user folders and
// in a sub-folder opened by a key. A "," and MacRoman accents are kept, so those are offered; one
// chosen by the keys is added and levels.
TEST_F(LevelingTest, MultiClassOffersOnlyClassFilesTheCharacterFileKeeps)
{
    const QByteArray fighter = TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Fighter"));
    const QByteArray giant = TestEnv::ReadFile(DataDir() + QStringLiteral("/CreatureClassFiles/Giant"));
    struct Case {
        QString path; // under the data folder
        bool offered;
    };
    const Case cases[] = {
        {QString::fromUtf8("UserData/ClassFiles/Воин"), false},
        {QStringLiteral("UserData/ClassFiles/War;lord"), false},
        {QString::fromUtf8("UserData/ClassFiles/Old/Strażnik"), false},
        {QString::fromUtf8("UserData/CreatureClassFiles/Дракон"), false},
        {QStringLiteral("UserData/ClassFiles/Giant, Hill"), true},
        {QString::fromUtf8("UserData/ClassFiles/Old/Élève"), true},
        {QString::fromUtf8("UserData/CreatureClassFiles/Géant"), true},
    };
    for (const Case& c : cases)
        TestEnv::WriteFile(DataDir() + u'/' + c.path, c.path.contains(u"Creature") ? giant : fighter);

    CharacterW* sheet = Character("Fighter", 3);
    ASSERT_TRUE(ListKeys::Activate(sheet));
    dialogs->AnswerModal([&cases](QWidget* w) {
        auto* chooser = static_cast<ListBrowserWindow*>(w);
        chooser->show();
        HFileListBoxCustom* tree = chooser->CategoryListB;
        const QList<QTreeWidgetItem*> old =
            tree->findItems(QStringLiteral("Old"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(old.size(), 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(old[0]).center());
        QTest::keyClick(tree, Qt::Key_Right);
        ASSERT_TRUE(old[0]->isExpanded());
        for (const Case& c : cases) {
            const QString name = c.path.section(u'/', -1);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).size(), c.offered ? 1 : 0);
        }
        // The one class left in the opened folder is the row below it: Down, and Return chooses it.
        QTest::keyClick(tree, Qt::Key_Down);
        ASSERT_EQ(tree->Cell(tree->ListIndex(), 0), QString::fromUtf8("Élève"));
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_FALSE(chooser->isVisible());
    });
    QTest::mouseClick(sheet->MultiClassButton, Qt::LeftButton);
    EXPECT_EQ(Column(sheet, "ClassListBox", 0), (QStringList{QStringLiteral("Fighter"), QString::fromUtf8("Élève")}));
    QTest::mouseClick(sheet->LevelUpButton, Qt::LeftButton);
    EXPECT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
}

// A class whose file went bad while the class chooser was open (gone, put back as a named pipe or a
// folder, made unreadable, emptied, its kind line naming no kind of class) is not added by Multi
// Class: the user is told why, once, and the class list stays as it was; such a class could never
// be leveled. The control, the same class file in another form, is added at level 0.
TEST_F(LevelingTest, MultiClassRefusesAClassWhoseFileWentBadWhileTheChooserWasOpen)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QString brawler = DataDir() + QStringLiteral("/UserData/ClassFiles/Brawler");
    const QByteArray fighter = TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Fighter"));
    ASSERT_TRUE(fighter.contains("\rStandardCharacterClass\r"));
    struct Case {
        std::string what;
        std::function<void()> spoil;
        QString told; // "" for the control: the class is added
    };
    std::vector<Case> cases = {
        {"gone", [&] { ASSERT_TRUE(QFile::remove(brawler)); },
         QStringLiteral("The file \"Brawler\" was not read: there is no such file.")},
        // The class files are looked up among regular files: a pipe or a folder is no class file.
        {"a named pipe",
         [&] {
             ASSERT_TRUE(QFile::remove(brawler));
             ASSERT_TRUE(HostileTargets::Make(HostileTargets::Kind::Pipe, brawler, DataDir() + QStringLiteral("/../aside")));
         },
         QStringLiteral("The file \"Brawler\" was not read: it is not a regular file.")},
        {"a folder",
         [&] {
             ASSERT_TRUE(QFile::remove(brawler));
             ASSERT_TRUE(HostileTargets::Make(HostileTargets::Kind::Folder, brawler, DataDir() + QStringLiteral("/../aside")));
         },
         QStringLiteral("The file \"Brawler\" was not read: it is not a regular file.")},
        {"unreadable",
         [&] {
             ASSERT_TRUE(QFile::setPermissions(brawler, QFileDevice::WriteOwner));
             ASSERT_FALSE(QFile(brawler).open(QIODevice::ReadOnly)) << "the file must be unreadable to the test";
         },
         QStringLiteral("The file \"Brawler\" was not read: it could not be opened.")},
        {"emptied", [&] { ASSERT_TRUE(QFile::resize(brawler, 0)); },
         QStringLiteral("The class file \"Brawler\" cannot be used: it is empty.")},
    };
    for (const UnusableClassFiles::Content& c : UnusableClassFiles::Rows(fighter, QStringLiteral("Brawler")))
        cases.push_back({c.what, [&brawler, bytes = c.bytes] { TestEnv::WriteFile(brawler, bytes); }, c.told});
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        for (const bool byKeys : {false, true}) {
            SCOPED_TRACE(c.what + (byKeys ? ", chosen with Return" : ", chosen with a click on Choose"));
            QDir(brawler).removeRecursively();
            QFile::remove(brawler);
            TestEnv::WriteFile(brawler, fighter);
            CharacterW* sheet = Character("Fighter", 3);
            sheet->show();
            dialogs->messages.clear();
            dialogs->AnswerModal([&c, byKeys](QWidget* w) {
                auto* chooser = static_cast<ListBrowserWindow*>(w);
                chooser->show();
                const QList<QTreeWidgetItem*> rows = chooser->CategoryListB->findItems(
                    QStringLiteral("Brawler"), Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_EQ(rows.size(), 1);
                QTest::mouseClick(chooser->CategoryListB->viewport(), Qt::LeftButton, {},
                                  chooser->CategoryListB->visualItemRect(rows[0]).center());
                ASSERT_TRUE(chooser->SubmitSelection->isEnabled());
                c.spoil();
                if (byKeys)
                    QTest::keyClick(chooser->CategoryListB, Qt::Key_Return);
                else
                    QTest::mouseClick(chooser->SubmitSelection, Qt::LeftButton);
                EXPECT_FALSE(chooser->isVisible()) << "Choose left the chooser open";
                if (chooser->isVisible())
                    QTest::mouseClick(chooser->CancelButton, Qt::LeftButton);
            });
            QTest::mouseClick(sheet->MultiClassButton, Qt::LeftButton);
            const bool added = c.told.isEmpty();
            EXPECT_EQ(dialogs->messages, added ? QStringList() : QStringList{c.told});
            EXPECT_EQ(Column(sheet, "ClassListBox", 0),
                      added ? QStringList({QStringLiteral("Fighter"), QStringLiteral("Brawler")})
                            : QStringList{QStringLiteral("Fighter")});
            EXPECT_EQ(Column(sheet, "ClassListBox", 1),
                      added ? QStringList({QStringLiteral("3"), QStringLiteral("0")}) : QStringList{QStringLiteral("3")});
            EXPECT_EQ(Text(sheet, "ClassEdit"), QStringLiteral("Fighter"));
            EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("3"));
        }
    }
}

// Level+ on a character whose second class's file names no kind of class (or is emptied, or may not
// be read): one message says why and what that means for the level, the class's row turns italic,
// and nothing is raised, whichever row is selected (every class's chart counts in the character's
// base attack and saves). The control, the same class file in another form, is leveled.
TEST_F(LevelingTest, LevelPlusRefusesAClassFileThatCannotBeUsed)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const QString brawler = DataDir() + QStringLiteral("/UserData/ClassFiles/Brawler");
    const QByteArray fighter = TestEnv::ReadFile(DataDir() + QStringLiteral("/ClassFiles/Fighter"));
    struct Case {
        std::string what;
        QByteArray bytes; // null: unreadable
        QString told;     // "" for the control: the level is applied
    };
    std::vector<Case> cases = {
        {"emptied", QByteArray(""), QStringLiteral("The class file \"Brawler\" cannot be used: it is empty. ") +
                                        ClassApply::kInvalidClassFileMessage},
        {"unreadable", QByteArray(),
         QStringLiteral("The file \"Brawler\" was not read: it could not be opened. ") + ClassApply::kMissingClassesMessage},
    };
    for (const UnusableClassFiles::Content& c : UnusableClassFiles::Rows(fighter, QStringLiteral("Brawler")))
        cases.push_back(
            {c.what, c.bytes, c.told.isEmpty() ? QString() : c.told + u' ' + ClassApply::kInvalidClassFileMessage});
    dialogs->SetMessagesAllowed(true);
    for (const Case& c : cases) {
        for (const int selected : {0, 1}) {
            SCOPED_TRACE(c.what + (selected ? ", the class selected" : ", the other class selected"));
            QFile::remove(brawler);
            TestEnv::WriteFile(brawler, fighter);
            CharacterW* sheet = Character("Fighter", 3);
            sheet->show();
            List(sheet, "ClassListBox")->AddRow({QStringLiteral("Brawler"), QStringLiteral("1")});
            SetText(sheet, "LevelEdit", QStringLiteral("4"));
            if (c.bytes.isNull())
                ASSERT_TRUE(QFile::setPermissions(brawler, QFileDevice::WriteOwner));
            else
                TestEnv::WriteFile(brawler, c.bytes);
            ListBox* classes = List(sheet, "ClassListBox");
            QTest::mouseClick(classes->viewport(), Qt::LeftButton, {},
                              classes->visualItemRect(classes->topLevelItem(selected)).center());
            ASSERT_EQ(classes->ListIndex(), selected);
            const Counters before = Count(sheet);
            dialogs->messages.clear();
            Random::Script({5});
            QTest::mouseClick(sheet->LevelUpButton, Qt::LeftButton);
            Random::ClearScript();
            const bool leveled = c.told.isEmpty();
            EXPECT_EQ(dialogs->messages, leveled ? QStringList() : QStringList{c.told});
            EXPECT_EQ(classes->CellItalic(1, 0), !leveled);
            EXPECT_FALSE(classes->CellItalic(0, 0));
            EXPECT_EQ(Text(sheet, "LevelEdit"), leveled ? QStringLiteral("5") : QStringLiteral("4"));
            EXPECT_EQ(Column(sheet, "ClassListBox", 1),
                      leveled ? (selected ? QStringList({QStringLiteral("3"), QStringLiteral("2")})
                                          : QStringList({QStringLiteral("4"), QStringLiteral("1")}))
                              : QStringList({QStringLiteral("3"), QStringLiteral("1")}));
            EXPECT_EQ(Count(sheet).hp > before.hp, leveled);
        }
    }
}

// A race file that grew too large since the character was made gives the level nothing, as a
// missing one does, and Level+ says why once; a race file that is simply gone says nothing.
TEST_F(LevelingTest, ARaceFileTooLargeToReadGivesTheLevelNothingAndIsToldOnce)
{
    const QString grown = DataDir() + QStringLiteral("/UserData/RaceFiles/Stout");
    const QString gone = DataDir() + QStringLiteral("/UserData/RaceFiles/Gone");
    for (const QString& file : {grown, gone})
        TestEnv::WriteFile(file, TestEnv::ReadFile(DataDir() + QStringLiteral("/RaceFiles/Dwarf")));
    CharacterW* grownSheet = Create({QStringLiteral("Fighter"), QStringLiteral("Stout"), 3, {14, 10, 14, 10, 10, 10}});
    CharacterW* goneSheet = Create({QStringLiteral("Fighter"), QStringLiteral("Gone"), 3, {14, 10, 14, 10, 10, 10}});
    ASSERT_TRUE(QFile::resize(grown, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    ASSERT_TRUE(QFile::remove(gone));
    dialogs->SetMessagesAllowed(true);

    struct Case {
        CharacterW* sheet;
        QStringList told;
    };
    for (const Case& c : {Case{grownSheet, {OutsideFiles::TooLargeMessage(grown, OutsideFiles::Kind::RulesData)}},
                          Case{goneSheet, {}}}) {
        SCOPED_TRACE(Text(c.sheet, "RaceEdit").toStdString());
        dialogs->messages.clear();
        const Counters before = Count(c.sheet);
        Random::Script({5});
        PressLevelUp(c.sheet);
        EXPECT_EQ(dialogs->messages, c.told);
        EXPECT_EQ(Text(c.sheet, "LevelEdit"), QStringLiteral("4"));
        // The die of the level, 5, and the Constitution modifier, +2.
        EXPECT_EQ(Count(c.sheet).hp - before.hp, 7);
        EXPECT_EQ(Random::ScriptLeft(), 0);
    }
}

// A skill the sheet lost comes back before the level marks its class skills, so no message comes.
TEST_F(LevelingTest, LevelPlusAddsTheSkillsTheSheetLacksBeforeTheLevel)
{
    CharacterW* sheet = Character("Wizard", 1);
    ListBox* skills = List(sheet, "SkillsListBox");
    const int rows = skills->ListCount();
    for (int row = rows - 1; row >= 0; --row)
        if (skills->Cell(row, 1) == QStringLiteral("Spellcraft"))
            skills->RemoveRow(row);
    ASSERT_EQ(skills->ListCount(), rows - 1);
    PressLevelUp(sheet);
    EXPECT_EQ(skills->ListCount(), rows);
    EXPECT_EQ(Mark(sheet, QStringLiteral("Spellcraft")), QStringLiteral("C"));
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("2"));
}

TEST_F(LevelingTest, LevelPlusRefusesWhatItCannotLevelWithAMessage)
{
    WriteClass(QStringLiteral("Oddity"), {"#comment", "RaceFile", "HitDieStart", "8", "HitDieEnd"});
    struct Case {
        const char* name;
        std::function<void(CharacterW*)> prepare;
        QString message;
    };
    const Case cases[] = {
        {"no row holds the main class",
         [](CharacterW* s) { SetText(s, "ClassEdit", QStringLiteral("Bard")); },
         QStringLiteral("Please select the class to level in the class list: no row of the list holds the class "
                        "\"Bard\".")},
        {"a class file of another kind",
         [](CharacterW* s) {
             List(s, "ClassListBox")->AddRow({QStringLiteral("Oddity"), QStringLiteral("1")});
             List(s, "ClassListBox")->SetListIndex(1);
         },
         QStringLiteral("The class file \"Oddity\" cannot be used: line 2, its first line that is not a comment, reads "
                        "\"RaceFile\"; that line must name the kind of class, \"StandardCharacterClass\", "
                        "\"PrestigeCharacterClass\" or \"CreatureClass\", and nothing else. The class file you wish "
                        "to level is invalid!!! The class will not be leveled.")},
        {"a creature class whose base attack multiplier is no number from 0 to 10",
         [](CharacterW* s) {
             List(s, "ClassListBox")->AddRow({QStringLiteral("Titan Kin"), QStringLiteral("1")});
             List(s, "ClassListBox")->SetListIndex(1);
         },
         QStringLiteral("The class file you wish to level is invalid!!! The class will not be leveled.")},
    };
    WriteData(QStringLiteral("CreatureClassFiles/Titan Kin"),
              {"CreatureClass", "HitDieStart", "12", "HitDieEnd", "BaseAttackMultiplierStart", "11"});
    for (const Case& c : cases) {
        CharacterW* sheet = Character("Fighter", 3);
        c.prepare(sheet);
        const QStringList levels = Column(sheet, "ClassListBox", 1);
        const Counters before = Count(sheet);
        dialogs->AnswerMessage(c.message);
        PressLevelUp(sheet);
        EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("3")) << c.name;
        EXPECT_EQ(Column(sheet, "ClassListBox", 1), levels) << c.name;
        EXPECT_EQ(Count(sheet).hp, before.hp) << c.name;
    }
}

TEST_F(LevelingTest, AClassSkillTheListLacksIsToldOnceAndTheOthersAreMarked)
{
    WriteClass(QStringLiteral("Weaver"), {"StandardCharacterClass", "StartClassSkills", "Basket Weaving", "Appraise",
                                          "Basket Weaving", "Bluff", "EndClassSkills"});
    CharacterW* sheet = Character("Fighter", 3);
    List(sheet, "ClassListBox")->AddRow({QStringLiteral("Weaver"), QStringLiteral("0")});
    List(sheet, "ClassListBox")->SetListIndex(1);
    dialogs->AnswerMessage(ClassApply::MissingSkillMessage(QStringLiteral("Basket Weaving")));
    PressLevelUp(sheet);
    EXPECT_EQ(ClassApply::MissingSkillMessage(QStringLiteral("Basket Weaving")),
              QStringLiteral("Basket Weaving was not found in the skill list. Make sure this skill is added to the main "
                             "skill list before creating a character or the skill may not be available."));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Appraise")), QStringLiteral("C"));
    EXPECT_EQ(Mark(sheet, QStringLiteral("Bluff")), QStringLiteral("C"));
}

TEST_F(LevelingTest, AFormulaThatCannotBeEvaluatedIsToldAndKeepsWhatWasWritten)
{
    CharacterW* sheet = Character("Fighter", 3);
    StartupItems::SkillPts2ndFormula = QStringLiteral("Num+*");
    const Counters before = Count(sheet);
    dialogs->SetMessagesAllowed(true);
    Random::Script({5});
    PressLevelUp(sheet);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.back().startsWith(QStringLiteral("The new level of Fighter could not be completed")));
    // The hit die stands before the skill points in the file: its hit points stay.
    EXPECT_EQ(Count(sheet).hp - before.hp, 7);
    EXPECT_EQ(Text(sheet, "LevelEdit"), QStringLiteral("4"));
}

// Ranks typed into a cross-class skill count twice; once a level of another class makes it a class
// skill they count once, in the skill points used as soon as the click on Level+ is over, with
// nothing else touched on the way (the sheet, its file and its page show the same field).
TEST_F(LevelingTest, ASkillMadeAClassSkillByLevelPlusCountsOnceInThePointsUsed)
{
    constexpr int kMark = 0, kTotal = 3, kAbilityMod = 4, kRanks = 5;
    CharacterW* sheet = Character("Fighter", 1);
    ASSERT_TRUE(last.completed);
    ListBox* skills = sheet->SkillsListBox;
    int concentration = -1;
    for (int row = 0; row < skills->ListCount(); ++row)
        if (skills->Cell(row, 1) == QStringLiteral("Concentration"))
            concentration = row;
    ASSERT_GE(concentration, 0);
    ASSERT_EQ(skills->Cell(concentration, kMark), QStringLiteral("X"));
    const int usedBefore = Number(sheet, "SkillPointsUsedEdit");

    // 2 ranks typed into the cell: 4 points, cross-class.
    ASSERT_TRUE(ListTicks::ShowForHand(skills));
    ASSERT_TRUE(ListKeys::Activate(sheet));
    ASSERT_TRUE(ListKeys::TabTo(skills));
    ASSERT_TRUE(ListKeys::ToCell(skills, concentration, kRanks));
    ListKeys::Key(Qt::Key_F2);
    ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QStringLiteral("2"));
    ListKeys::Key(Qt::Key_Return);
    ASSERT_EQ(skills->Cell(concentration, kRanks), QStringLiteral("2"));
    ASSERT_EQ(Number(sheet, "SkillPointsUsedEdit"), usedBefore + 4);

    // Multi Class into Wizard through the chooser, the wizard's row clicked, Level+.
    dialogs->AnswerModal([](QWidget* w) {
        auto* chooser = static_cast<ListBrowserWindow*>(w);
        chooser->show();
        HFileListBoxCustom* tree = chooser->CategoryListB;
        const QList<QTreeWidgetItem*> wizard =
            tree->findItems(QStringLiteral("Wizard"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(wizard.size(), 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(wizard[0]).center());
        QTest::keyClick(tree, Qt::Key_Return);
        EXPECT_FALSE(chooser->isVisible());
    });
    QTest::mouseClick(sheet->MultiClassButton, Qt::LeftButton);
    ListBox* classes = sheet->ClassListBox;
    ASSERT_EQ(Column(sheet, "ClassListBox", 0), (QStringList{QStringLiteral("Fighter"), QStringLiteral("Wizard")}));
    ASSERT_TRUE(ListTicks::ShowForHand(classes));
    const QRect wizardRow = classes->visualRect(classes->model()->index(1, 0));
    QTest::mouseClick(classes->viewport(), Qt::LeftButton, {}, wizardRow.center());
    ASSERT_EQ(classes->ListIndex(), 1);
    Random::Script({3});
    QTest::mouseClick(sheet->LevelUpButton, Qt::LeftButton);
    ASSERT_EQ(Column(sheet, "ClassListBox", 1), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));

    EXPECT_EQ(skills->Cell(concentration, kMark), QStringLiteral("C"));
    EXPECT_EQ(Number(sheet, "SkillPointsUsedEdit"), usedBefore + 2);
    EXPECT_EQ(Val(skills->Cell(concentration, kTotal)), Val(skills->Cell(concentration, kAbilityMod)) + 2);
}

TEST(BonusPowerPoints, TheLadderOfTheKeyAbility)
{
    struct Case {
        int m;
        std::vector<int> byStep; // steps 1, 2, ...
    };
    for (const Case& c : {Case{1, {1, 0}}, Case{3, {1, 3, 5, 0}}, Case{5, {3, 3, 5, 7, 9, 0}}, Case{0, {0}}}) {
        for (size_t i = 0; i < c.byStep.size(); ++i)
            EXPECT_EQ(ClassApply::BonusPowerPointsAtStep(c.m, std::int64_t(i) + 1), c.byStep[i])
                << "m " << c.m << " step " << i + 1;
    }
}

} // namespace
