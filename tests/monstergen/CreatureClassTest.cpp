// The creature class applied to a new creature's sheet: the shipped creature classes at a few
// sizes and hit dice, and small class files for the rules of each section.
#include "monstergen/MonsterGenTestEnv.h"

#include "classapply/Application.h"
#include "classapply/CreatureClassApplier.h"
#include "classapply/ReadClassFile.h"
#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"

#include <QPointer>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One expected value of a control after a class is applied. An index of -1 is for a control that
// stands alone; the weapon controls are a numbered group whose checks here use rows 1 to 3.
struct Field {
    const char* control;
    QString text;
    int index = -1;
};

// HandOver makes a filled-in sheet, then Apply or LevelHitDie runs the class code on it, and Text
// and Mark read back what was written. Each sheet stays in the fixture until TearDown, so a test
// can hold several at once.
class CreatureClassTest : public MonsterGenTest {
protected:
    void TearDown() override
    {
        // Sheets go before the base class takes its environment down. A QPointer turns null when
        // its object is destroyed, so a sheet deleted earlier is not deleted twice.
        for (QPointer<CharacterW>& sheet : sheets)
            delete sheet.data();
        MonsterGenTest::TearDown();
    }

    // A new sheet as the monster generator hands it over before the class is applied.
    CharacterW* HandOver(const QString& className, const QString& size, const QString& level, int intelligence = 10,
                         int constitution = 10)
    {
        // Registered at once, so TearDown frees the sheet even if a later step fails the test.
        auto* sheet = new CharacterW();
        sheets.emplace_back(sheet);
        Set(sheet, "RaceTypeEdit", className);
        // Apply finds the class file through this control, so it must hold a name that
        // FindClassFile can look up.
        Set(sheet, "ClassEdit", className);
        Set(sheet, "LevelEdit", level);
        Control<ListBox>(sheet, u"ClassListBox"_s)->AddRow({className, level});
        Set(sheet, "NameEdit", u"Vorn"_s);
        Set(sheet, "SizeEdit", size);
        // The order must match `bases` below. Only Constitution and Intelligence vary; the other
        // scores stay at 10, which gives no modifier.
        const int scores[] = {10, 10, constitution, intelligence, 10, 10};
        const char* const bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit",
                                     "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
        for (int i = 0; i < 6; ++i)
            Set(sheet, bases[i], QString::number(scores[i]));
        return sheet;
    }

    // Applies the class file of `className` with the natural attacks `ticks` (claw, bite, slam, gore).
    ClassFileOutcome Apply(CharacterW* sheet, std::array<bool, 4> ticks)
    {
        // All four ticks replace the option defaults, so `{}` means no natural attack at all, not
        // the default claw and bite.
        GenerationOptions options;
        options.naturalAttacks = ticks;
        SheetRecompute recompute(*sheet);
        ClassApply::Application target(sheet->Record(), recompute, options);
        ClassApply::ReadCRclassFile(target, Orlek::FindClassFile(Text(sheet, "ClassEdit")));
        ClassFileOutcome outcome;
        // Only the extra hit points are carried over. `completed` and `kind` keep their defaults
        // here, so a test that checks them must go through App::ReadClassFile.
        outcome.extraHitPoints = target.extraHitPoints;
        return outcome;
    }

    // One more hit die of a creature class on the sheet.
    static void LevelHitDie(CharacterW* sheet, int classLevel, const QString& classFile)
    {
        // The class file is passed in rather than read from ClassEdit, and `classLevel` is the
        // level being gained. It is separate from the level on the sheet, which HandOver has
        // already set.
        SheetRecompute recompute(*sheet);
        ClassApply::Application target(sheet->Record(), recompute, GenerationOptions{});
        ClassApply::LevelCreatureHitDie(target, classLevel, classFile);
    }

    void WriteClass(const QString& name, const QStringList& lines)
    {
        // The CreatureClass line goes on top, so `lines` holds just the sections, each with its
        // Start and End line.
        WriteData(u"CreatureClassFiles/"_s + name, u"CreatureClass\n"_s + lines.join(u'\n') + u'\n');
    }

    static void Set(CharacterW* sheet, const char* control, const QString& text, int index = -1)
    {
        SetControlText(sheet, QString::fromLatin1(control), text, index);
    }
    static QString Text(CharacterW* sheet, const char* control, int index = -1)
    {
        return ControlText(sheet, QString::fromLatin1(control), index);
    }
    // Gives the mark in column 0 for the skill named in column 1. The fallback text keeps a skill
    // missing from the list apart from one that is listed without a mark.
    static QString Mark(CharacterW* sheet, const QString& skill)
    {
        ListBox* list = Control<ListBox>(sheet, u"SkillsListBox"_s);
        for (int row = 0; row < list->ListCount(); ++row)
            if (list->Cell(row, 1) == skill)
                return list->Cell(row, 0);
        return u"(no row)"_s;
    }

    std::vector<QPointer<CharacterW>> sheets;
};

TEST_F(CreatureClassTest, ShippedCreatureClassesGiveCreaturesOfTheRules)
{
    // One creature: what goes on the sheet, which attacks are ticked, and what must come out.
    // `extraHitPoints` is checked on the outcome, since those points are not added to
    // HitPointsTotalEdit.
    struct Case {
        const char* what;
        const char* className;
        const char* size;
        const char* level;
        int intelligence;
        std::array<bool, 4> ticks;
        int extraHitPoints;
        std::vector<Field> fields;
    };
    // A null QString equals an empty one, so this checks that no weapon was written to the row
    // after the last ticked attack.
    const QString none;
    // The expected numbers can be checked with integer division. Undead with 24 hit dice: base
    // attack 24 / 2 = 12, weak saves 24 / 3 = 8, good save 2 + 24 / 2 = 14, feats 1 + 24 / 3 = 9,
    // ability points 24 / 4 = 6. The construct with 5 has base attack 5 * 3 / 4 = 3, and skill
    // points 4 * 2 for the first die plus 4 further dice at 2, which makes 16. HitPointsTotalEdit
    // holds a single die, whatever the level.
    const Case cases[] = {
        {"large dragon of 12 hit dice, claw and bite",
         "Dragon", "Large", "12", 14, {true, true, false, false}, 0,
         {{"HitPointsTotalEdit", u"12"_s}, {"BaseAttackBonusEdit", u"12"_s}, {"NumberAttacksEdit", u"3"_s},
          {"FortBaseSaveEdit", u"8"_s}, {"RefBaseSaveEdit", u"8"_s}, {"WillBaseSaveEdit", u"8"_s},
          // first hit die 24 + 2, each of 11 further 6 + 2
          {"SkillPointsEdit", u"114"_s},
          {"WeaponNameEdit", u"Claw"_s, 1}, {"WeaponDamageEdit", u"1d8"_s, 1}, {"WeaponCriticalEdit", u"X2"_s, 1},
          {"WeaponTypeEdit", u"Slashing"_s, 1},
          {"WeaponNameEdit", u"Bite"_s, 2}, {"WeaponDamageEdit", u"2d6"_s, 2}, {"WeaponTypeEdit", u"Slashing/Piercing"_s, 2},
          {"WeaponNameEdit", none, 3},
          {"NumberOfFeatsEdit", u"5"_s}, {"BonusAbilityEdit", u"3"_s},
          {"SpecialAbilEdit", u"Darkvision 60 ft.\rLow-light vision\rImmunity to magic sleep and paralysis effects"_s}}},
        {"huge construct of 5 hit dice, slam only: its size's hit points stay out of the die; with an "
         "Intelligence score it has skill points and feats",
         "Construct", "Huge", "5", 10, {false, false, true, false}, 40,
         {{"HitPointsTotalEdit", u"10"_s}, {"BaseAttackBonusEdit", u"3"_s}, {"FortBaseSaveEdit", u"1"_s},
          {"SkillPointsEdit", u"16"_s}, {"NumberOfFeatsEdit", u"2"_s}, {"BonusAbilityEdit", u"1"_s},
          {"WeaponNameEdit", u"Slam"_s, 1}, {"WeaponDamageEdit", u"2d6"_s, 1}, {"WeaponTypeEdit", u"Crushing"_s, 1},
          {"WeaponNameEdit", none, 2}}},
        {"medium undead of 24 hit dice: base attack and saves past the chart",
         "Undead", "Medium", "24", 10, {false, false, false, false}, 0,
         {{"HitPointsTotalEdit", u"12"_s}, {"BaseAttackBonusEdit", u"12"_s}, {"NumberAttacksEdit", u"3"_s},
          {"FortBaseSaveEdit", u"8"_s}, {"RefBaseSaveEdit", u"8"_s}, {"WillBaseSaveEdit", u"14"_s},
          {"WeaponNameEdit", none, 1}, {"NumberOfFeatsEdit", u"9"_s}, {"BonusAbilityEdit", u"6"_s}}},
        {"colossal outsider of 21 hit dice, gore: full multiplier",
         "Outsider", "Colossal", "21", 10, {false, false, false, true}, 0,
         {{"HitPointsTotalEdit", u"8"_s}, {"BaseAttackBonusEdit", u"21"_s}, {"NumberAttacksEdit", u"5"_s},
          {"FortBaseSaveEdit", u"12"_s}, {"RefBaseSaveEdit", u"12"_s}, {"WillBaseSaveEdit", u"12"_s},
          {"WeaponNameEdit", u"Gore"_s, 1}, {"WeaponDamageEdit", u"4d6"_s, 1}, {"WeaponTypeEdit", u"Piercing"_s, 1}}},
        {"fine animal of 1 hit die: its claw and bite strike for 1",
         "Animal", "Fine", "1", 2, {true, true, false, false}, 0,
         {{"WeaponNameEdit", u"Claw"_s, 1}, {"WeaponDamageEdit", u"1"_s, 1},
          {"WeaponNameEdit", u"Bite"_s, 2}, {"WeaponDamageEdit", u"1"_s, 2}}},
        {"small animal of 1 hit die, low intelligence",
         "Animal", "Small", "1", 2, {true, true, false, false}, 0,
         {{"HitPointsTotalEdit", u"8"_s}, {"BaseAttackBonusEdit", u"0"_s}, {"FortBaseSaveEdit", u"2"_s},
          {"WillBaseSaveEdit", u"0"_s}, {"SkillPointsEdit", u"4"_s}, {"BonusAbilityEdit", u"0"_s},
          {"WeaponDamageEdit", u"1d3"_s, 1}, {"WeaponDamageEdit", u"1d4"_s, 2}}},
    };
    for (const Case& c : cases) {
        // Names the creature in a failure message, as all cases share the same checks.
        SCOPED_TRACE(c.what);
        CharacterW* sheet = HandOver(QString::fromLatin1(c.className), QString::fromLatin1(c.size),
                                     QString::fromLatin1(c.level), c.intelligence);
        const ClassFileOutcome outcome = Apply(sheet, c.ticks);
        EXPECT_EQ(outcome.extraHitPoints, c.extraHitPoints);
        // EXPECT rather than ASSERT, so one wrong field does not hide the others of the same
        // creature.
        for (const Field& f : c.fields)
            EXPECT_EQ(Text(sheet, f.control, f.index), f.text) << f.control << " " << f.index;
    }
}

TEST_F(CreatureClassTest, SkillsAreMarkedAndTheNotesHeaded)
{
    CharacterW* sheet = HandOver(u"Dragon"_s, u"Large"_s, u"12"_s);
    // Notes already on the sheet must survive: the class notes are appended after a blank line,
    // with \r as the line break.
    Set(sheet, "RaceandClassNotesEdit", u"Lair in the hills."_s);
    Apply(sheet, {});
    EXPECT_EQ(Mark(sheet, u"Diplomacy"_s), "C");
    EXPECT_EQ(Mark(sheet, u"Appraise"_s), "X");
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"),
              u"Lair in the hills.\r\rCreature Class Notes: Dragon\rNatural attacks: bite and claws from the true "
              u"dragon table; the slam stands for the wings.\rProficient with its natural weapons only unless "
              u"humanoid in form."_s);
}

TEST_F(CreatureClassTest, SectionRules)
{
    // Each section carries a row that must be passed over or treated apart: a bonus feat of level
    // 3 on a level 2 creature, two claw rows for Large, a bite that is not ticked, a gore row for
    // another size, and a hit point row for Medium.
    WriteClass(u"Beast"_s,
               {u"HitDieStart"_s, u"10"_s, u"HitDieEnd"_s,
                u"CreatureSkillPointsStart"_s, u"0;2;X"_s, u"0;3;X"_s, u"CreatureSkillPointsEnd"_s,
                u"SpecialAbilStart"_s, u"1,Scent"_s, u"2,Bonus Feat"_s, u"3,Bonus Feat"_s, u"1,Alertness Feat,old"_s,
                u"SpecialAbilEnd"_s,
                u"ClawAttackStart"_s, u"O;Large;1d6"_s, u"X;Large;1d8"_s, u"ClawAttackEnd"_s,
                u"BiteAttackStart"_s, u"O;Large;2d6"_s, u"BiteAttackEnd"_s,
                u"GoreAttackStart"_s, u"O;Huge;2d8"_s, u"GoreAttackEnd"_s,
                u"StartingFeatsStart"_s, u"1;1"_s, u"StartingFeatsEnd"_s,
                u"HitpointSizeAdjustmentStart"_s, u"Medium;5"_s, u"Large;15"_s, u"HitpointSizeAdjustmentEnd"_s,
                u"NotesStart"_s, u"NotesEnd"_s});
    // Intelligence 6: modifier -2. Claw and gore ticked, bite not.
    CharacterW* sheet = HandOver(u"Beast"_s, u"Large"_s, u"2"_s, 6);
    const ClassFileOutcome outcome = Apply(sheet, {true, false, false, true});
    EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "10");
    // Taken from the Large row, and reported beside the hit die of 10 instead of being added to
    // it.
    EXPECT_EQ(outcome.extraHitPoints, 15);
    // 2 x 6 base intelligence = 12, minus 2 = 10; the further hit die 3 - 2 = 1.
    EXPECT_EQ(Text(sheet, "SkillPointsEdit"), "11");
    // The level 1 and 2 rows part ways here: "Scent" is listed as an ability, "Bonus Feat" only
    // raises the number of feats, and "Alertness Feat" goes to FeatsEdit without its third part,
    // "old".
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), "Scent");
    EXPECT_EQ(Text(sheet, "FeatsEdit"), "Alertness Feat");
    // One "Bonus Feat" of level 2, plus form 1: 1 - 2, at least 1.
    EXPECT_EQ(Text(sheet, "NumberOfFeatsEdit"), "2");
    // The last row of the size wins; a gore without a row of the size has damage "0".
    EXPECT_EQ(Text(sheet, "WeaponDamageEdit", 1), "1d8");
    // Ticked attacks fill the weapon rows without gaps, so gore takes row 2 although bite comes
    // before it in the tick order.
    EXPECT_EQ(Text(sheet, "WeaponNameEdit", 2), "Gore");
    EXPECT_EQ(Text(sheet, "WeaponDamageEdit", 2), "0");
    EXPECT_EQ(Text(sheet, "WeaponCriticalEdit", 2), "X2");
    EXPECT_EQ(Text(sheet, "WeaponTypeEdit", 2), "Piercing");
    // The file has a Large bite row, but without its tick the bite is not written.
    EXPECT_EQ(Text(sheet, "WeaponNameEdit", 3), "");
    // An empty notes section adds nothing.
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), "");
}

TEST_F(CreatureClassTest, TheGeneratorsBoxesBecomeTheNaturalAttacksOfTheClassApplication)
{
    // The options' defaults are the generator's starting boxes: claw and bite.
    CharacterW* alone = HandOver(u"Dragon"_s, u"Huge"_s, u"3"_s);
    EXPECT_TRUE(App::ReadClassFile(alone, GenerationOptions{}).completed);
    EXPECT_EQ(Text(alone, "WeaponNameEdit", 1), "Claw");
    EXPECT_EQ(Text(alone, "WeaponNameEdit", 2), "Bite");
    EXPECT_EQ(Text(alone, "WeaponNameEdit", 3), "");

    MonsterGenWindow* w = Open();
    // The window is used right below, so the test must stop here if there is none.
    ASSERT_TRUE(w);
    // The box indexes follow the tick order: 0 is claw, 2 is slam. Bite keeps its starting tick,
    // so bite and slam are expected.
    Check(w, "NAcheck", 0)->setChecked(false);
    Check(w, "NAcheck", 2)->setChecked(true);
    CharacterW* sheet = HandOver(u"Dragon"_s, u"Huge"_s, u"3"_s);
    const ClassFileOutcome outcome = App::ReadClassFile(sheet, w->ClassApplicationOptions());
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.kind, "CreatureClass");
    // With claw unticked, bite moves up from row 2 to row 1.
    EXPECT_EQ(Text(sheet, "WeaponNameEdit", 1), "Bite");
    EXPECT_EQ(Text(sheet, "WeaponDamageEdit", 1), "2d8");
    EXPECT_EQ(Text(sheet, "WeaponNameEdit", 2), "Slam");
    EXPECT_EQ(Text(sheet, "WeaponDamageEdit", 2), "1d8");
}

TEST_F(CreatureClassTest, OneMoreHitDieOfACreatureClass)
{
    // Makes a roll under half the die count as a miss that is rolled again, which the scripted
    // rolls below depend on.
    EasyPrefs::SetPrefString(u"HProllAdjust"_s, u"50%  (1/2)"_s);
    CharacterW* sheet = HandOver(u"Dragon"_s, u"Large"_s, u"9"_s, 10, 4);
    // Starting values other than zero show that the new die is added to what is there: 50 and 40
    // both rise by 4, and skill points go from 3 to 9.
    Set(sheet, "HitPointsTotalEdit", u"50"_s);
    Set(sheet, "HitPointsCurrentEdit", u"40"_s);
    Set(sheet, "SkillPointsEdit", u"3"_s);
    Set(sheet, "RaceandClassNotesEdit", u"Old notes"_s);
    // A roll below 12 / 2 is rolled again; 7 - 3 for Constitution 4.
    Random::Script({2, 5, 7});
    LevelHitDie(sheet, 9, Orlek::FindClassFile(u"Dragon"_s));
    // All three scripted rolls must be used up: 2 and 5 are under 6 and rejected, 7 is kept.
    EXPECT_EQ(Random::ScriptLeft(), 0);
    EXPECT_EQ(Text(sheet, "HitPointsTotalEdit"), "54");
    EXPECT_EQ(Text(sheet, "HitPointsCurrentEdit"), "44");
    EXPECT_EQ(Text(sheet, "SkillPointsEdit"), "9");
    // Total level 9: a feat (every third hit die), no ability point (every fourth); no abilities of
    // class level 9; notes only at 1.
    EXPECT_EQ(Text(sheet, "NumberOfFeatsEdit"), "1");
    EXPECT_EQ(Text(sheet, "BonusAbilityEdit"), "");
    EXPECT_EQ(Text(sheet, "SpecialAbilEdit"), "");
    EXPECT_EQ(Text(sheet, "RaceandClassNotesEdit"), "Old notes");
    // Class skills are marked when a hit die is added too, not only when the whole class is
    // applied.
    EXPECT_EQ(Mark(sheet, u"Spot"_s), "C");

    // A poor roll never takes hit points away.
    CharacterW* weak = HandOver(u"Animal"_s, u"Small"_s, u"1"_s, 10, 1);
    // The setting from above would reject a 1 on this die of 8, and the script holds no second
    // roll.
    EasyPrefs::SetPrefString(u"HProllAdjust"_s, u"Unadjusted Rolls"_s);
    Random::Script({1});
    LevelHitDie(weak, 1, Orlek::FindClassFile(u"Animal"_s));
    // Constitution 1 has a modifier of -5, so the die would come to 1 - 5 = -4, yet the total ends
    // at 1.
    EXPECT_EQ(Text(weak, "HitPointsTotalEdit"), "1");
    // Class level 1 brings the abilities of that level and the notes, unlike level 9 above.
    EXPECT_EQ(Text(weak, "SpecialAbilEdit"), "Low-light vision");
    EXPECT_TRUE(Text(weak, "RaceandClassNotesEdit").startsWith(u"Creature Class Notes: Animal"_s));
}

} // namespace
