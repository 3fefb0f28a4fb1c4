// Magic weapons, armour and shields, and intelligent items, with scripted dice over small lists:
// specific items, enhancement bonuses with special abilities under the +10 cap, their prices, and
// the block of an intelligent item.
#include "TreasureTestEnv.h"

#include "generators/treasure/TreasureMaker.h"

namespace {

class MagicArmsTest : public TreasureTest {
protected:
    // A melee and a ranged weapon type; bonus rows 1 to 5 drawn with one weight each: roll again,
    // +2, +4, +5 and a specific weapon; price rows for every effective bonus drawn by no tier.
    void WeaponLists() const
    {
        WriteList("Weapon Type", {"1;Common Melee Weapons", "1;Common ranged weapons"});
        WriteList("Common Melee Weapons", {"1;Longsword;315"});
        WriteList("Common ranged weapons", {"1;Longbow;375"});
        WriteList("Weapon Bonus Base Price",
                  {"1;1;1;Special ability and roll again;0", "1;1;1;2;8000", "1;1;1;4;32000", "1;1;1;5;50000",
                   "1;1;1;Specific weapon;0", "0;0;0;1;2000", "0;0;0;3;18000", "0;0;0;6;72000", "0;0;0;7;98000",
                   "0;0;0;8;128000", "0;0;0;9;162000", "0;0;0;10;200000"});
        WriteList("Specific Weapons", {"1;1;1;Flame tongue;20,715"});
        // 1 Flaming +1, 2 Holy +2, 3 Wounding +4, 4 Vorpal +5, 5 Heavy +6, 6 roll again twice
        WriteList("Melee Weapon Special Abil", {"1;1;1;Flaming;1", "1;1;1;Holy;2", "1;1;1;Wounding;4", "1;1;1;Vorpal;5",
                                                "1;1;1;Heavy;6", "1;1;1;Roll again twice;"});
        WriteList("Ranged Weapons Special Abil", {"1;1;1;Seeking;1"});
    }

    // Bonus rows 1 to 6: roll again, a +1 shield, +5 armour, specific armour, a specific shield, and
    // a +2 of a kind that is not exactly "shield" (armour); price rows on the armour scale.
    void ArmorLists() const
    {
        WriteList("Armor Bonus Base Price",
                  {"1;1;1;0;Special ability and roll again;0", "1;1;1;1;shield;1000", "1;1;1;5;armor;25000",
                   "1;1;1;0;Specific Armor;0", "1;1;1;0;Specific Shields;0", "1;1;1;2;shield of faith;4000",
                   "0;0;0;1;armor;1000", "0;0;0;2;armor;4000", "0;0;0;2;shield;9999", "0;0;0;6;armor/shield;36000",
                   "0;0;0;10;armor/shield;100000"});
        WriteList("Armor Type", {"1;Full plate;1650"});
        WriteList("Shield Type", {"1;Shield, heavy, steel;170"});
        // 1 Glamered 2700 gp, 2 Fortification +1, 3 Heavy fortification +6, 4 roll twice again,
        // 5 a value of exactly 10
        WriteList("Armor Special Abilities", {"1;1;1;Glamered;2700", "1;1;1;Fortification, light;1",
                                              "1;1;1;Heavy fortification;6", "1;1;1;Roll twice again;0", "1;1;1;Odd;10"});
        WriteList("Shield Special Abilities", {"1;1;1;Bashing;1", "1;1;1;Acid resistance;18000"});
        WriteList("Specific Armor", {"1;1;1;Mithral shirt;1,100"});
        WriteList("Specific Shields", {"1;1;1;Darkwood buckler;205"});
    }

    // One capabilities row (two scores of 12 and one of 10, one lesser power), no special purpose.
    void SimpleMindLists() const
    {
        WriteList("Intelligent Item Capabilities", {"1;12;10;Empathy;1;0;30 ft. vision and hearing;1000"});
        WriteList("Intelligent Item Lesser Abil", {"1;Item can use detect magic at will;3600"});
        WriteList("Intelligent SpPur Chance", {"1;No special purpose"});
        WriteList("Item Alignment", {"1;Lawful good"});
    }

    struct Case {
        const char* what;
        std::deque<int> dice;
        const char* text;
    };
    template <std::size_t N>
    void Check(const Case (&cases)[N], QString (TreasureMaker::*make)(int), int tier = 1,
               TreasureOptions options = {}) const
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Dice(c.dice);
            TreasureMaker maker(options);
            EXPECT_EQ((maker.*make)(tier), QString::fromLatin1(c.text));
            EXPECT_EQ(DiceLeft(), 0);
            EXPECT_TRUE(maker.MissingLists().isEmpty()) << maker.MissingLists().join(", ").toStdString();
        }
    }
};

} // namespace

TEST_F(MagicArmsTest, MagicWeapons)
{
    WeaponLists();
    // the weapon type, the base weapon, the bonus rows, the abilities, the intelligence roll
    const Case cases[] = {
        {"a +2 longsword owing one ability, priced by its effective bonus of 3", {1, 1, 1, 2, 1, 50},
         "+2 Longsword[Flaming] (18315 gp)"},
        {"a bonus without abilities", {1, 1, 3, 50}, "+4 Longsword(32315 gp)"},
        {"a specific weapon after a roll again drops the rest", {1, 1, 1, 5}, "Flame tongue (20,715 gp)"},
        {"an ability up to the cap of +10 is taken", {1, 1, 1, 4, 4, 50}, "+5 Longsword[Vorpal] (200315 gp)"},
        {"an ability beyond the cap is dropped", {1, 1, 1, 4, 5, 50}, "+5 Longsword(50315 gp)"},
        {"a second ability beyond the cap is dropped", {1, 1, 1, 1, 3, 2, 4, 50}, "+4 Longsword[Holy] (72315 gp)"},
        {"a second ability up to the cap is taken", {1, 1, 1, 1, 3, 2, 3, 50},
         "+4 Longsword[Holy] [Wounding] (200315 gp)"},
        {"roll again twice owes two more", {1, 1, 1, 2, 6, 1, 2, 50}, "+2 Longsword[Flaming] [Holy] (50315 gp)"},
        {"the same ability twice", {1, 1, 1, 1, 2, 1, 1, 50}, "+2 Longsword[Flaming] [Flaming] (32315 gp)"},
        {"a ranged weapon draws the ranged abilities", {2, 1, 1, 2, 1, 50}, "+2 Longbow[Seeking] (18375 gp)"},
    };
    Check(cases, &TreasureMaker::GenerateMagicWeapon);
}

// Melee weapons are intelligent at 15 %, ranged weapons at 5 %, specific weapons never.
TEST_F(MagicArmsTest, WeaponsAreIntelligentByTheirChance)
{
    WeaponLists();
    SimpleMindLists();
    const char* const mind = "\r     {Intelligent Item:\r     Lesser Power(s): Item can use detect magic at will"
                             "\r     Alignment: Lawful good  \r     INT(10) WIS(12) CHA(12)\r     Communication: Empathy"
                             "\r     Senses: 30 ft. vision and hearing} ";
    // the intelligence roll, then the capabilities, the score of 10, the power, the purpose, the alignment
    const Case cases[] = {
        {"melee at 15", {1, 1, 2, 15, 1, 2, 1, 1, 1}, "+2 Longsword(12915 gp)"},
        {"melee at 16", {1, 1, 2, 16}, "+2 Longsword(8315 gp)"},
        {"ranged at 5", {2, 1, 2, 5, 1, 2, 1, 1, 1}, "+2 Longbow(12975 gp)"},
        {"ranged at 6", {2, 1, 2, 6}, "+2 Longbow(8375 gp)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dice(c.dice);
        TreasureMaker maker;
        QString expected = QString::fromLatin1(c.text);
        if (c.dice.size() > 4)
            expected.insert(expected.indexOf(u'('), QString::fromLatin1(mind));
        EXPECT_EQ(maker.GenerateMagicWeapon(1), expected);
        EXPECT_EQ(DiceLeft(), 0);
    }
}

TEST_F(MagicArmsTest, MagicArmorAndShields)
{
    ArmorLists();
    // the bonus rows, the base item, the abilities, the intelligence roll
    const Case cases[] = {
        {"a shield with an ability, priced on the armour scale", {1, 2, 1, 1, 50},
         "+1 Shield, heavy, steel[Bashing] (4170 gp)"},
        {"a shield ability priced in gold pieces", {1, 1, 2, 1, 2, 1, 50},
         "+1 Shield, heavy, steel[Acid resistance] [Bashing] (22170 gp)"},
        {"armour with an ability priced in gold pieces", {1, 3, 1, 1, 50}, "+5 Full plate[Glamered] (29350 gp)"},
        {"an ability beyond the cap is dropped", {1, 3, 1, 3, 50}, "+5 Full plate(26650 gp)"},
        {"a value of 10 counts as a bonus beyond the cap", {1, 3, 1, 5, 50}, "+5 Full plate(26650 gp)"},
        {"roll twice again owes two more", {1, 3, 1, 4, 1, 2, 50},
         "+5 Full plate[Glamered] [Fortification, light] (40350 gp)"},
        {"specific armour", {1, 4}, "Mithral shirt (1,100 gp)"},
        {"a specific shield", {5}, "Darkwood buckler (205 gp)"},
        {"a kind that only contains \"shield\" is armour", {6, 1, 50}, "+2 Full plate(5650 gp)"},
    };
    Check(cases, &TreasureMaker::GenerateMagicArmor);
}

TEST_F(MagicArmsTest, BonusPricesComeFromTheLastMatchingRow)
{
    WriteList("Weapon Bonus Base Price", {"1;1;1;3;18000", "0;0;0;3;18500", "1;1;1;Specific weapon;99"});
    WriteList("Armor Bonus Base Price", {"1;1;1;3;armor;9000", "0;0;0;3;armor/shield;9500", "0;0;0;3;shield;1"});
    TreasureMaker maker;
    EXPECT_EQ(maker.FindWeaponCost(3), 18500);
    EXPECT_EQ(maker.FindWeaponCost(4), 0);
    EXPECT_EQ(maker.FindArmorCost(3), 9500);
    EXPECT_EQ(maker.FindArmorCost(1), 0);
}

// Lists that owe special abilities without end still make an item: the bonus table and the
// abilities are each drawn a bounded number of times.
TEST_F(MagicArmsTest, RollAgainRowsCannotOweDrawsForEver)
{
    WeaponLists();
    ArmorLists();
    WriteList("Melee Weapon Special Abil", {"1;1;1;Roll again twice;0"});
    Random::Seed(3);
    Dice({1, 1, 1, 2}); // a +2 longsword owing one ability; the rest from the seeded dice
    TreasureMaker maker(TreasureOptions{.intelligent = false});
    EXPECT_EQ(maker.GenerateMagicWeapon(1), "+2 Longsword(8315 gp)");
    const qsizetype abilityDraws = maker.ListsRead().count(QStringLiteral("Melee Weapon Special Abil"));
    EXPECT_GT(abilityDraws, 2);
    EXPECT_LE(abilityDraws, 100);

    WriteList("Weapon Bonus Base Price", {"1;1;1;Special ability and roll again;0", "0;0;0;1;2000"});
    WriteList("Armor Bonus Base Price", {"1;1;1;0;Special ability and roll again;0"});
    WriteList("Armor Special Abilities", {"1;1;1;Roll twice again;0"});
    TreasureMaker endless(TreasureOptions{.intelligent = false});
    EXPECT_EQ(endless.GenerateMagicWeapon(1), "+0 Longsword(315 gp)");
    EXPECT_EQ(endless.GenerateMagicArmor(1), "+0 Full plate(1650 gp)");
    EXPECT_LE(endless.ListsRead().size(), 400);
}

TEST_F(MagicArmsTest, AnIntelligentRingCarriesItsBlock)
{
    WriteList("Rings", {"1;1;1;Protection +3;18000"});
    WriteList("Intelligent Item Capabilities", {"1;15;10;Speech;2;1;60 ft. darkvision and hearing;5000",
                                                "1;13;10;Empathy;0;0;60 ft. vision and hearing;2000"});
    WriteList("Intelligent Item Lesser Abil",
              {"1;Item can use detect magic at will;3600", "1;Item has 10 ranks in Spot;5000"});
    WriteList("Intelligent SpPur Chance", {"1;No special purpose", "1;Roll Special Purpose"});
    WriteList("Intelligent Item Greater Abil", {"1;Item can use haste on its owner 3/day;16000"});
    WriteList("Intelligent Item Purpose", {"1;Defeat/slay nonspellcasters"});
    WriteList("Special Purpose Powers", {"1;Item can use confusion;50000"});
    WriteList("Item Alignment", {"1;Neutral good*"});
    const char* const block = "\r     {Intelligent Item:";
    struct MindCase {
        const char* what;
        std::deque<int> dice; // the ring, the intelligence roll, the mind's draws, the curse roll
        QString text;
    };
    const MindCase cases[] = {
        {"a special purpose in place of the greater power",
         {1, 1, 1, 3, 1, 2, 2, 1, 1, 1, 50},
         QStringLiteral("Ring of Protection +3") + block +
             "\r     Lesser Power(s): Item can use detect magic at will + Item has 10 ranks in Spot"
             "\r     Purpose: Defeat/slay nonspellcasters / Item can use confusion"
             "\r     Alignment: Neutral good*  \r     INT(15) WIS(15) CHA(10)\r     Communication: Speech"
             "\r     Senses: 60 ft. darkvision and hearing}  (81600 gp)\r   \r"},
        {"a greater power",
         {1, 1, 1, 1, 2, 2, 1, 1, 1, 50},
         QStringLiteral("Ring of Protection +3") + block +
             "\r     Lesser Power(s): Item has 10 ranks in Spot + Item has 10 ranks in Spot"
             "\r     Greater Power(s): Item can use haste on its owner 3/day"
             "\r     Alignment: Neutral good*  \r     INT(15) WIS(10) CHA(15)\r     Communication: Speech"
             "\r     Senses: 60 ft. darkvision and hearing}  (49000 gp)\r   \r"},
        {"no powers: the lesser line stays; a purpose with no greater power to replace",
         {1, 1, 2, 2, 2, 1, 1, 1, 50},
         QStringLiteral("Ring of Protection +3") + block + "\r     Lesser Power(s): " +
             "\r     Purpose: Defeat/slay nonspellcasters / Item can use confusion"
             "\r     Alignment: Neutral good*  \r     INT(10) WIS(13) CHA(13)\r     Communication: Empathy"
             "\r     Senses: 60 ft. vision and hearing}  (70000 gp)\r   \r"},
        {"a roll above the chance", {1, 2, 50}, QStringLiteral("Ring of Protection +3 (18000 gp)\r   \r")},
    };
    for (const MindCase& c : cases) {
        SCOPED_TRACE(c.what);
        Dice(c.dice);
        TreasureMaker maker;
        maker.GenerateMenuMagicItems(1, 3, QStringLiteral("Rings"));
        EXPECT_EQ(maker.Text(), c.text);
        EXPECT_EQ(DiceLeft(), 0);
    }
    // With intelligent items not allowed, a roll of 1 makes nothing intelligent.
    Dice({1, 1, 50});
    TreasureMaker plain(TreasureOptions{.intelligent = false});
    plain.GenerateMenuMagicItems(1, 3, QStringLiteral("Rings"));
    EXPECT_EQ(plain.Text(), "Ring of Protection +3 (18000 gp)\r   \r");
    EXPECT_EQ(DiceLeft(), 0);
}

// Weapons and armour of the tier menus and of random types: each followed by its curse line.
TEST_F(MagicArmsTest, ArmsAmongMagicItems)
{
    WeaponLists();
    ArmorLists();
    Dice({1, 1, 3, 50, 50, 1, 3, 1, 3, 50, 50});
    TreasureMaker maker;
    maker.GenerateMenuMagicItems(1, 2, QStringLiteral("Weapons"));
    maker.GenerateMenuMagicItems(1, 2, QStringLiteral("Armor and shields"));
    EXPECT_EQ(maker.Text(), "+4 Longsword(32315 gp)\r   \r+5 Full plate(26650 gp)\r   \r");
    EXPECT_EQ(DiceLeft(), 0);
}
