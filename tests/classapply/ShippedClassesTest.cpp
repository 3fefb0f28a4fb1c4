// The shipped classes and races applied at a few levels, as the character generator hands a new
// sheet over: the values a player would check against the rules.
#include "ClassApplySupport.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// One text control of the sheet and the exact text it must hold once the class and race have been
// applied.
struct Field {
    const char* control;
    QString text;
    // Picks one control out of a numbered set, as WeaponNameEdit 1 and 2 for the first and second
    // weapon. The default of -1 goes to Text unchanged, for a control that stands alone.
    int index = -1;
};

// One character to make and what its sheet must then show. The rows of the table fill the members
// by position, so a member added or moved here means changing every row. Empty fields, marks or
// misc check nothing, but an empty spellColumn0 is itself an expectation.
struct ShippedCase {
    const char* what;
    Choice choice;
    std::vector<Field> fields;
    const char* speed;
    // Compared for every case, so an empty list demands that column 0 of the spell list is empty
    // too. It also decides whether perDay is looked at.
    QStringList spellColumn0;                        // empty: no spell group
    // The figures of the class table without bonus spells for a high ability: the level 5 cleric
    // with Wisdom 16 expects "5,3+1,2+1,1+1", where +1 is the domain spell. A dash stands for a
    // level the class can't cast yet.
    const char* perDay;                              // spells per day, levels 0 to 9
    std::vector<std::pair<QString, QString>> marks;  // skill, mark
    std::vector<std::pair<QString, QString>> misc;   // skill, miscellaneous modifier
};

// Joins columns 2 to 11 of one spell list row, ten cells for spell levels 0 to 9, so that a whole
// row compares as one string and a failure prints all of it.
QString Row(CharacterW* sheet, int row)
{
    QStringList cells;
    for (int column = 2; column < 12; ++column)
        cells << Control<ListBox>(sheet, u"SpellListBox"_s)->Cell(row, column);
    return cells.join(u',');
}

} // namespace

// Runs on the data the program ships instead of files a test writes, so a changed class or race
// file can fail these tests with no change in the code.
class ShippedClassesTest : public ClassApplyTest {
protected:
    void SetUp() override
    {
        // Names OakTest and not the direct base, so a SetUp in ClassApplyTest would not run here.
        OakTest::SetUp();
        UseShippedDataReadOnly();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no sheet is made
        // without the startup items.
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }
    static QString DataDirOf(const QString& folder)
    {
        return TestEnv::ShippedAppFolder() + u"/OakenmirrorData/"_s + folder;
    }
};

// The expected values are worked out by the rules. The human monk 6 with Intelligence 10 has 4 + 1
// skill points a level, four times that at the first: 5 x 4 + 5 x 5 = 45. His feats are 1 + 6 / 3,
// one for being human and three monk bonus feats, 7 together. Hit points stay at one full hit die
// whatever the level: 4 for the level 5 wizard, 8 for the level 5 cleric.
TEST_F(ShippedClassesTest, ShippedClassesAndRacesGiveCharactersOfTheRules)
{
    const ShippedCase cases[] = {
        {"dwarf fighter 1",
         {"Fighter", "Dwarf", 1, {16, 12, 14, 10, 10, 8}},
         {
             {"HitPointsTotalEdit", "10"},
             {"RaceTypeEdit", "Humanoid"},
             {"SkillPointsEdit", "8"},
             {"NumberOfFeatsEdit", "2"},
             {"BonusAbilityEdit", "0"},
             {"NumberAttacksEdit", "1"},
             {"BaseAttackBonusEdit", "1"},
             {"FortBaseSaveEdit", "2"},
             {"RefBaseSaveEdit", "0"},
             {"WillBaseSaveEdit", "0"},
             {"FORTtotalEdit", "4"},
             {"WeaponProfEdit", Lines({"Simple", "Martial"})},
             {"ArmorProfEdit", Lines({"Light", "Medium", "Heavy", "Shields", "Tower shield"})},
             {"RaceInfoEdit", Lines({"Vision:", "Darkvision 60 ft.", "Languages:", "Automatic: Common and Dwarven.",
                                     "Bonus: Giant, Gnome, Goblin, Orc, Terran, Undercommon.", "Racial Enemies:",
                                     "Orcs and goblinoids: +1 racial bonus on attack rolls.",
                                     "Giants: +4 dodge bonus to Armor Class.", "Favored Class:", "Fighter"})},
             {"WeaponNameEdit", "Longsword", 1},
             {"WeaponNameEdit", "Shortbow", 2},
             {"ArmorNameEdit", "Chainmail", 1},
             {"ArmorNameEdit", "Heavy steel shield", 2},
             {"ACarmorBonusEdit", "5"},
             {"ACshieldBonusEdit", "2"},
             {"GoldEdit", "150"},
         },
         "20",
         {},
         "",
         {{"Climb", "C"}, {"Ride", "C"}, {"Appraise", "X"}, {"Spellcraft", "X"}},
         {}},
        {"elf wizard 5 with its spell group",
         {"Wizard", "Elf", 5, {8, 14, 12, 16, 12, 10}},
         {
             {"HitPointsTotalEdit", "4"},
             {"SkillPointsEdit", "40"},
             {"NumberOfFeatsEdit", "3"},
             {"FeatsEdit", "Scribe Scroll Feat"},
             {"NumberAttacksEdit", "1"},
             {"BaseAttackBonusEdit", "2"},
             {"FortBaseSaveEdit", "1"},
             {"RefBaseSaveEdit", "1"},
             {"WillBaseSaveEdit", "4"},
             {"WeaponProfEdit", Lines({"Club", "Dagger", "Heavy crossbow", "Light crossbow", "Quarterstaff", "Longsword",
                                       "Rapier", "Longbow", "Composite longbow", "Shortbow", "Composite shortbow"})},
             {"RaceInfoEdit", Lines({"Vision:", "Low-light vision", "Languages:", "Automatic: Common and Elven.",
                                     "Bonus: Draconic, Gnoll, Gnome, Goblin, Orc, Sylvan.", "Racial Enemies:",
                                     "Favored Class:", "Wizard"})},
             {"WeaponNameEdit", "Quarterstaff", 1},
             {"GoldEdit", "75"},
         },
         "30",
         {"Wizard", "Type:Arcane", "Spell Level:5", "INT"},
         "4,3,2,1,-,-,-,-,-,-",
         {{"Spellcraft", "C"}, {"Knowledge (arcana)", "C"}, {"Climb", "X"}},
         {{"Listen", "2"}, {"Search", "2"}, {"Spot", "2"}}},
        {"elf wizard 20",
         {"Wizard", "Elf", 20, {8, 14, 12, 18, 12, 10}},
         {
             {"SkillPointsEdit", "138"},
             {"NumberOfFeatsEdit", "11"},
             {"BonusAbilityEdit", "5"},
             {"NumberAttacksEdit", "2"},
             {"BaseAttackBonusEdit", "10"},
             {"FortBaseSaveEdit", "6"},
             {"WillBaseSaveEdit", "12"},
         },
         "30",
         {"Wizard", "Type:Arcane", "Spell Level:20", "INT"},
         "4,4,4,4,4,4,4,4,4,4",
         {},
         {}},
        {"human monk 6",
         {"Monk", "Human", 6, {12, 14, 12, 10, 14, 8}},
         {
             {"HitPointsTotalEdit", "8"},
             {"SkillPointsEdit", "45"},
             {"NumberOfFeatsEdit", "7"},
             {"FeatsEdit", "Improved Unarmed Strike Feat"},
             {"SpecialAbilEdit", Lines({"WIS mod to AC", "Flurry of blows", "Unarmed strike", "Evasion", "Still mind",
                                        "Ki strike (magic)", "Slow fall 20 ft.", "Purity of body", "Slow fall 30 ft."})},
             {"BaseAttackBonusEdit", "4"},
             {"FortBaseSaveEdit", "5"},
             {"SpecialAttackEdit", "Unarmed Attack(s) / Flurry of Blows"},
             {"SAdamageEdit", "1d8"},
             {"SAtypeEdit", "Monk"},
             {"ACMonkLvLEdit", "1"},
             {"ACMonkWisEdit", "2"},
             {"WeaponNameEdit", "Quarterstaff", 1},
             {"WeaponNameEdit", "Sling", 2},
         },
         "50",
         {},
         "",
         {{"Tumble", "C"}, {"Appraise", "X"}},
         {}},
        {"dwarf cleric 5",
         {"Cleric", "Dwarf", 5, {12, 10, 14, 10, 16, 12}},
         {
             {"HitPointsTotalEdit", "8"},
             {"SkillPointsEdit", "16"},
             {"NumberOfFeatsEdit", "2"},
             {"BaseAttackBonusEdit", "3"},
             {"FortBaseSaveEdit", "4"},
             {"RefBaseSaveEdit", "1"},
             {"WillBaseSaveEdit", "4"},
             {"WeaponProfEdit", "Simple"},
             {"ArmorProfEdit", Lines({"Light", "Medium", "Heavy", "Shields"})},
             {"GoldEdit", "125"},
         },
         "20",
         {"Cleric", "Type:Divine", "Spell Level:5", "WIS"},
         "5,3+1,2+1,1+1,-,-,-,-,-,-",
         {{"Heal", "C"}, {"Knowledge (nature)", "X"}},
         {}},
    };
    for (const ShippedCase& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = Create(c.choice);
        // Ends the whole test, not just this case: the values of an unfinished sheet would only
        // add misleading failures.
        ASSERT_TRUE(last.completed) << last.failure.toStdString();
        EXPECT_EQ(last.extraHitPoints, 0);
        for (const Field& f : c.fields)
            EXPECT_EQ(Text(sheet, f.control, f.index), f.text) << f.control << " " << f.index;
        EXPECT_EQ(List(sheet, "MovementModeList")->Cell(0, 1), c.speed);
        EXPECT_EQ(Column(sheet, "SpellListBox", 0), c.spellColumn0);
        // Without a spell group there are no rows for Row to read.
        if (!c.spellColumn0.isEmpty()) {
            EXPECT_EQ(Row(sheet, 0), c.perDay);
            // The row whose column 0 reads "Spell Level:5" or the like has dashes in all ten
            // columns, also for the level 20 wizard.
            EXPECT_EQ(Row(sheet, 2), u"-,-,-,-,-,-,-,-,-,-"_s);
        }
        for (const auto& [skill, mark] : c.marks)
            EXPECT_EQ(Mark(sheet, skill), mark) << skill.toStdString();
        ListBox* skills = List(sheet, "SkillsListBox");
        // Skills are found by the name in column 1, so the order of the list doesn't matter. The
        // modifier in column 6 is compared as text: "2", not "+2".
        for (const auto& [skill, misc] : c.misc)
            for (int row = 0; row < skills->ListCount(); ++row)
                if (skills->Cell(row, 1) == skill)
                    EXPECT_EQ(skills->Cell(row, 6), misc) << skill.toStdString();
    }
}

using ShippedClassesCorpus = ShippedClassesTest;

// Looks for classes that fail to apply at either end of the level range, with loose lower bounds
// in place of exact figures. Classes are paired with races in turn, not each with every race.
TEST_F(ShippedClassesCorpus, EveryShippedClassAndRaceCompletesASheetAtLevels1And20)
{
    const QStringList classes = QDir(DataDirOf(u"ClassFiles"_s)).entryList(QDir::Files);
    const QStringList races = QDir(DataDirOf(u"RaceFiles"_s)).entryList(QDir::Files);
    // An empty or wrong folder would otherwise let the loop pass without checking a class.
    ASSERT_GE(classes.size(), 11);
    // Also keeps the race index below from dividing by zero.
    ASSERT_GE(races.size(), 7);
    for (const QString& className : classes) {
        for (int level : {1, 20}) {
            SCOPED_TRACE((className + u' ' + QString::number(level)).toStdString());
            // The remainder keeps the index inside the list while the race changes as sheets
            // grows: with 7 races, a size of 6 takes the last and 7 the first again.
            CharacterW* sheet = Create({className, races[int(sheets.size() % size_t(races.size()))], level},
                                       GenerationOptions{});
            EXPECT_TRUE(last.completed) << last.failure.toStdString();
            EXPECT_EQ(last.kind, "StandardCharacterClass");
            // 4 is a full d4, the smallest hit die among the classes.
            EXPECT_GE(IntVal(Text(sheet, "HitPointsTotalEdit")), 4);
            EXPECT_GE(IntVal(Text(sheet, "SkillPointsEdit")), 4);
            EXPECT_GT(List(sheet, "MovementModeList")->ListCount(), 0);
            EXPECT_NE(Text(sheet, "RaceTypeEdit"), "");
            // Frees each window before the next is made, so that they don't pile up over two
            // sheets for every class.
            delete sheet;
        }
    }
}
