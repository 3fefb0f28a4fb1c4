// The treasure steps with scripted dice over small lists: coins and goods of a level, the Generate
// driver's second rolls, items and the mundane chain, magic items of each type with their curse
// lines, scrolls and curses.
#include "TreasureTestEnv.h"

#include "generators/treasure/TreasureMaker.h"

namespace {

class TreasureMakerTest : public TreasureTest {
protected:
    static TreasureOptions Only(bool coins, bool goods, bool mundane, bool magic)
    {
        TreasureOptions o;
        o.coins = coins;
        o.goods = goods;
        o.mundane = mundane;
        o.magic = magic;
        return o;
    }
    static TreasureOptions NoCurses()
    {
        TreasureOptions o;
        o.cursed = false;
        return o;
    }
};

} // namespace

TEST_F(TreasureMakerTest, CoinsComeFromTheRowOfTheLevel)
{
    WriteList("Coins", {"#Notice", "1;Level", "14;0;0;", "15;1d6;1000;cp", "71;2d4;0.5;gp", "2;Level", "100;1;1;sp"});
    struct Case {
        int roll;
        int level;
        std::deque<int> dice;
        const char* text;
    };
    const Case cases[] = {
        {20, 1, {4}, "4000 cp\r\r"},
        {50, 1, {3, 4}, "3 gp\r\r"}, // 7 x 0.5, fraction dropped
        {14, 1, {}, "No Coins\r\r"},
        {1, 2, {}, "1 sp\r\r"},
        {50, 3, {}, ""}, // no section for the level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Dice(c.dice);
        TreasureMaker maker;
        maker.GenerateCoins(c.roll, c.level);
        EXPECT_EQ(maker.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
    }
}

TEST_F(TreasureMakerTest, EncounterLevelsStayWithinTheTable)
{
    const std::pair<double, int> cases[] = {{25, 20}, {20, 20}, {19.9, 19}, {5, 5}, {1, 1}, {0, 1}, {-3, 1}};
    for (const auto& [field, level] : cases)
        EXPECT_EQ(TreasureMaker::EncounterLevel(field), level) << field;
}

TEST_F(TreasureMakerTest, AHighRollAddsASecondResultAtTheNextLevel)
{
    WriteList("Coins", {"19;Level", "100;1;1;cp of 19", "20;Level", "100;1;1;cp of 20"});
    struct Case {
        int level;
        std::deque<int> dice;
        const char* text;
    };
    const Case cases[] = {
        {19, {95}, "1 cp of 19\r\r"},
        {19, {96, 100}, "1 cp of 19\r\r1 cp of 20\r\r"}, // the second roll adds no third
        {20, {99, 5}, "1 cp of 20\r\r1 cp of 20\r\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Dice(c.dice);
        TreasureMaker maker(Only(true, false, false, false));
        maker.Generate(c.level);
        EXPECT_EQ(maker.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
    }
}

TEST_F(TreasureMakerTest, GenerateWritesCoinsGoodsAndItemsInThatOrder)
{
    WriteList("Coins", {"3;Level", "100;1;1;gp"});
    WriteList("Gems and Art", {"3;Level", "100;0;Gems"});
    WriteList("Items", {"3;Level", "100;0;Minor"});
    Dice({10, 20, 30});
    TreasureMaker maker;
    maker.Generate(3);
    EXPECT_EQ(maker.Text(), "1 gp\r\rNo Goods\rNo Items\r");
    EXPECT_EQ(DiceLeft(), 0);
    EXPECT_TRUE(maker.MissingLists().isEmpty());

    // With only magic items wanted, coins and goods are not rolled.
    Dice({10});
    TreasureMaker magicOnly(Only(false, false, false, true));
    magicOnly.Generate(3);
    EXPECT_EQ(magicOnly.Text(), "No Items\r");
    EXPECT_EQ(DiceLeft(), 0);
}

TEST_F(TreasureMakerTest, GoodsAreGemsOrArtObjectsWithTheirValues)
{
    WriteList("Gems and Art", {"1;Level", "10;0;", "20;3;Art", "20;2;Gems", "50;1;Jewels"});
    WriteList("Art Table", {"1;1d6;100;Silver ewer*Gold cup*Jade idol"});
    WriteList("Gems Table", {"1;4;1;Azurite"});
    struct Case {
        int roll;
        std::deque<int> dice;
        const char* text;
    };
    const Case cases[] = {
        // each object: the draw, its value's dice, the name among three
        {25, {1, 2, 1, 1, 6, 3, 1, 1, 2}, "Silver ewer (200 gp)\rJade idol (600 gp)\rGold cup (100 gp)\r\r"},
        {50, {1, 1}, "Azurite (4 gp)\rAzurite (4 gp)\r\r"}, // one name: no roll for it
        {5, {}, "No Goods\r"},
        {60, {}, ""}, // neither gems nor art
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        Dice(c.dice);
        TreasureMaker maker;
        maker.GenerateGoods(c.roll, 1);
        EXPECT_EQ(maker.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
    }
}

TEST_F(TreasureMakerTest, ItemsGoToTheKindsTheOptionsAllow)
{
    WriteList("Items", {"1;Level", "10;0;Minor", "20;3;Mundane", "20;2;Minor", "50;1;Trinkets"});
    WriteList("Mundane Main Table", {"1;Tools and gear"});
    WriteList("Mundane Tools and gear", {"1;Crowbar (2 gp)"});
    struct Case {
        const char* what;
        int roll;
        TreasureOptions options;
        std::deque<int> dice;
        const char* text;
    };
    const Case cases[] = {
        {"no items whatever the options", 5, Only(false, false, false, false), {}, "No Items\r"},
        {"three mundane items", 20, Only(false, false, true, false), {1, 1, 1, 1, 1, 1},
         "Crowbar (2 gp)\rCrowbar (2 gp)\rCrowbar (2 gp)\r"},
        {"mundane items not wanted", 20, Only(true, true, false, true), {}, ""},
        {"magic items not wanted", 40, Only(true, true, true, false), {}, ""},
        {"a kind of no known name", 90, TreasureOptions(), {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dice(c.dice);
        TreasureMaker maker(c.options);
        maker.GenerateItems(c.roll, 1);
        EXPECT_EQ(maker.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
    }
}

TEST_F(TreasureMakerTest, MundaneItemsFollowTheChainOfLists)
{
    WriteList("Mundane Main Table",
              {"1;Alchemical item", "1;Armor", "1;Weapons", "1;Tools and gear", "1;Odd kind"});
    WriteList("Mundane Alchemical item", {"1;1d4;flasks of acid (10 gp each)", "1;0;dud"});
    WriteList("Mundane Armor", {"1;Chain shirt (100 gp)", "1;Masterwork shield"});
    WriteList("Mundane Masterwork shield", {"1;Masterwork buckler (165 gp)"});
    WriteList("Mundane Weapons", {"1;Masterwork common melee weapon", "1;Masterwork uncommon weapon",
                                  "1;Masterwork common ranged weapon", "1;Rusty weapon"});
    WriteList("Common ranged weapons", {"1;Longbow;375"});
    WriteList("Mundane Tools and gear", {"1;Crowbar (2 gp)"});
    Dice({1, 1, 3,  // alchemical: 3 flasks
          2, 2, 1,  // armour: the masterwork shield row sends the draw on
          3, 3, 1,  // a masterwork common ranged weapon
          3, 4,     // a weapon kind of no list: the main line
          4, 1,     // tools and gear
          5,        // a kind of no list: the main line
          1, 2});   // alchemical: a quantity of 0
    TreasureMaker maker;
    maker.GenerateMundane(7);
    EXPECT_EQ(maker.Text(), "3 flasks of acid (10 gp each)\rMasterwork buckler (165 gp)\r1 Masterwork Longbow (375 gp)\r"
                            "1;Weapons\rCrowbar (2 gp)\r1;Odd kind\r0 dud\r");
    EXPECT_EQ(DiceLeft(), 0);
}

// Each type of magic item reads its own list, with the tier's weights where the list has three,
// and is followed by its curse line.
TEST_F(TreasureMakerTest, MagicItemsOfAChosenType)
{
    WriteList("Potions", {"1;0;0;Jump;50", "0;1;1;Fly;1,500"});
    WriteList("Wands", {"0;0;1;Fireball;11,250"});
    WriteList("Rings", {"1;1;1;Protection +1;1,500"});
    WriteList("Rods", {"0;1;1;Cancellation;11000"});
    WriteList("Staves", {"0;1;1;Fire;17750.9"});
    WriteList("Minor Wonderous Items", {"1;Bag of holding;2500"});
    WriteList("Medium Wonderous Items", {"1;Cape of the mountebank;10080"});
    WriteList("Major Wonderous Items", {"1;Robe of stars;58000"});
    WriteList("Scroll Type", {"1;Arcane"});
    WriteList("Scroll Spell Level", {"1;1;1;1;1"});
    WriteList("Arcane Spells Level 1", {"1;Sleep;25"});
    struct Case {
        const char* type;
        int tier;
        std::deque<int> dice; // the draws (and the intelligence roll of a ring, rod, staff or wondrous
                              // item), then the curse roll
        const char* text;
    };
    const Case cases[] = {
        {"Potions", 1, {1, 50}, "Potion/Oil: Jump (50 gp)\r   \r"},
        {"Potions", 2, {1, 50}, "Potion/Oil: Fly (1,500 gp)\r   \r"}, // a price copied as text
        {"Wands", 3, {1, 50}, "Wand: Fireball (11,250 gp)\r   \r"},
        {"Rings", 2, {1, 50, 50}, "Ring of Protection +1 (1 gp)\r   \r"}, // a price read as a number
        {"Rods", 3, {1, 50, 50}, "Rod: Cancellation (11000 gp)\r   \r"},
        {"Staffs", 2, {1, 50, 50}, "Staff: Fire (17750 gp)\r   \r"},
        {"Wondrous items", 1, {1, 50, 50}, "Wondrous Item: Bag of holding (2500 gp)\r   \r"},
        {"Wondrous items", 2, {1, 50, 50}, "Wondrous Item: Cape of the mountebank (10080 gp)\r   \r"},
        {"Wondrous items", 3, {1, 50, 50}, "Wondrous Item: Robe of stars (58000 gp)\r   \r"},
        // a scroll ends with its spell indent, which the curse line continues
        {"Scrolls", 1, {1, 1, 1, 1, 50}, "Arcane Scroll (25 gp)\r  Sleep (SL 1 CL 1)\r     \r"},
        {"Trinkets", 1, {50}, "   \r"},
        {"Random item type", 1, {50}, "   \r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.tier));
        Dice(c.dice);
        TreasureMaker maker(NoCurses());
        maker.GenerateMenuMagicItems(1, c.tier, QString::fromLatin1(c.type));
        EXPECT_EQ(maker.Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
        EXPECT_TRUE(maker.MissingLists().isEmpty()) << maker.MissingLists().join(", ").toStdString();
    }
}

TEST_F(TreasureMakerTest, RandomMagicItemsDrawTheirTypesWithTheTiersWeights)
{
    WriteList("Random Magic Item Type", {"1;0;0;Potions", "0;1;0;Wands"});
    WriteList("Potions", {"1;1;1;Jump;50"});
    WriteList("Wands", {"1;1;1;Light;375"});
    Dice({1, 1, 50, 1, 1, 50, 1, 1, 50});
    TreasureMaker maker(NoCurses());
    maker.GenerateMagicItems(3, 2);
    EXPECT_EQ(maker.Text(), "Wand: Light (375 gp)\r   \rWand: Light (375 gp)\r   \rWand: Light (375 gp)\r   \r");
    EXPECT_EQ(DiceLeft(), 0);

    TreasureMaker none;
    none.GenerateMagicItems(0, 2);
    none.GenerateMenuMagicItems(-1, 2, QStringLiteral("Potions"));
    EXPECT_EQ(none.Text(), QString());
}

TEST_F(TreasureMakerTest, ACursedItemIsFollowedByItsCurse)
{
    WriteList("Potions", {"1;1;1;Jump;50"});
    WriteList("Cursed Items Main Table", {"1;Delusion"});
    Dice({1, 5, 1});
    TreasureMaker maker;
    maker.GenerateMenuMagicItems(1, 1, QStringLiteral("Potions"));
    EXPECT_EQ(maker.Text(), "Potion/Oil: Jump (50 gp)\r   {Cursed item: Delusion: Bearer thinks item does what it is "
                            "supposed to, but it doesn't.}\r\r");
    EXPECT_EQ(DiceLeft(), 0);
}

TEST_F(TreasureMakerTest, CursesOfEveryKind)
{
    WriteList("Cursed Items Main Table",
              {"1;Delusion", "1;Opposite effect or target", "1;Intermittent functioning", "1;Requirement", "1;Drawback",
               "1;Completely different effect", "1;Substitute specific cursed item", "1;Hexed"});
    WriteList("Cursed Intermittent Dependent", {"1;Underwater"});
    WriteList("Cursed Drawback", {"1;Character's hair color changes."});
    WriteList("Cursed Items(Specific)", {"1;Ring of clumsiness;500", "1;Bag of devouring;"});
    struct Case {
        std::deque<int> dice; // the chance roll, the kind, a second draw
        const char* curse;
    };
    const Case cases[] = {
        {{5, 1}, "Delusion: Bearer thinks item does what it is supposed to, but it doesn't."},
        {{1, 2}, "Opposite effect or target"},
        {{3, 3, 1},
         "Unreliable - doesn't work 100% of the time, Dependent (Underwater), or Uncontrolled - random activation."},
        {{2, 4}, "Requirement: Bearer must meed certain requirements to use item. (DM's choice)"},
        {{4, 5, 1}, "Drawback: Character's hair color changes."},
        {{5, 6}, "Completely different effect"},
        {{5, 7, 1}, "Substitute specific cursed item: Ring of clumsiness (500 gp)"},
        {{5, 7, 2}, "Substitute specific cursed item: Bag of devouring ( gp)"},
        {{5, 8}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curse);
        Dice(c.dice);
        TreasureMaker maker;
        EXPECT_EQ(maker.GenerateCursedItem(5), QStringLiteral("{Cursed item: ") + QString::fromLatin1(c.curse) +
                                                   QStringLiteral("}\r"));
        EXPECT_EQ(DiceLeft(), 0);
    }
    // Above the chance, or with cursed items not allowed, no curse is drawn.
    Dice({6});
    EXPECT_EQ(TreasureMaker().GenerateCursedItem(5), QString());
    Dice({1});
    EXPECT_EQ(TreasureMaker(NoCurses()).GenerateCursedItem(5), QString());
    EXPECT_EQ(DiceLeft(), 0);
}

TEST_F(TreasureMakerTest, AScrollAddsUpThePricesOfItsSpells)
{
    WriteList("Scroll Type", {"1;Divine"});
    WriteList("Scroll Spell Level", {"1;1;1;2;3", "1;1;1;5;9"});
    WriteList("Divine Spells Level 2", {"1;Aid;150", "1;Bless;25"});
    WriteList("Divine Spells Level 5", {"1;Raise dead;375"});
    // three spells (1d4 for a medium scroll), the type, then the level and the spell of each
    Dice({3, 1, 1, 2, 1, 1, 2, 1});
    TreasureMaker maker;
    EXPECT_EQ(maker.GenerateScroll(2), "Divine Scroll (550 gp)\r  Bless (SL 2 CL 3)\r  Aid (SL 2 CL 3)\r"
                                       "  Raise dead (SL 5 CL 9)\r  ");
    EXPECT_EQ(DiceLeft(), 0);

    // A tier of no scroll size writes its heading alone.
    Dice({1});
    EXPECT_EQ(maker.GenerateScroll(4), "Divine Scroll (0 gp)\r  ");
    EXPECT_EQ(DiceLeft(), 0);
}

TEST_F(TreasureMakerTest, AScrollPriceDropsFractionsAsItGrows)
{
    WriteList("Scroll Type", {"1;Arcane"});
    WriteList("Scroll Spell Level", {"1;1;1;0;1"});
    WriteList("Arcane Spells Level 0", {"1;Light;12.5"});
    Dice({3, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(TreasureMaker().GenerateScroll(1), "Arcane Scroll (36 gp)\r  Light (SL 0 CL 1)\r  Light (SL 0 CL 1)\r"
                                                 "  Light (SL 0 CL 1)\r  ");
}

// A spell list's name comes from the rows of two lists; a name that is not a bare list name reads no
// file, not even one that exists where the name points.
TEST_F(TreasureMakerTest, ASpellListNameFromTheRowsMustBeABareName)
{
    WriteList("Scroll Type", {"1;Sub:Arcane"});
    WriteList("Scroll Spell Level", {"1;1;1;2;3"});
    TestEnv::WriteFile(ListsDir() + QStringLiteral("/Sub/Arcane Spells Level 2"), "1;Leaked;999\r");
    Dice({1, 1, 1});
    TreasureMaker maker;
    EXPECT_EQ(maker.GenerateScroll(1), "Sub:Arcane Scroll (0 gp)\r   (SL 2 CL 3)\r  ");
    EXPECT_EQ(maker.MissingLists(), QStringList{"Sub:Arcane Spells Level 2"});
}

TEST_F(TreasureMakerTest, MissingListsWriteWhatTheirEmptyRowsGive)
{
    Dice({50, 50, 50, 50});
    TreasureMaker maker;
    maker.Generate(1);
    maker.GenerateMenuMagicItems(1, 1, QStringLiteral("Potions"));
    EXPECT_EQ(maker.Text(), "Potion/Oil:  ( gp)\r   \r");
    EXPECT_EQ(DiceLeft(), 0);
    EXPECT_EQ(maker.MissingLists(), (QStringList{"Coins", "Gems and Art", "Items", "Potions"}));
}
