// The monster generator's rules without a window: rolls, the hit dice keys, the draws and the
// hit points, each over a table of cases with a scripted die.
#include "generators/monster/MonsterRules.h"

#include "core/Random.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

using namespace MonsterRules;

// Scripts the die for one case and checks afterwards that every scripted roll was used.
class ScriptedDie {
public:
    // The script is state of Random shared by the whole program, so it lasts as long as this
    // object. The destructor clears it at the end of each loop pass, even when an expectation
    // failed, and the next case starts with its own rolls.
    explicit ScriptedDie(const std::deque<int>& rolls) { Random::Script(rolls); }
    ~ScriptedDie() { Random::ClearScript(); }
    // A count above 0 after the call means the rule rolled fewer times than the case says, even if
    // its result happened to be right.
    int Left() const { return Random::ScriptLeft(); }
};

std::string Show(const std::optional<QString>& text)
{
    return text ? text->toStdString() : std::string("(unchanged)");
}

// The highest dice are kept wherever they fall in the order of rolling: 6, 1, 6, 2, 6, 3 keeping 3
// gives 18. A keep of 0 or less gives 0, and a keep above the number of dice adds them all.
TEST(MonsterRulesTest, RollAttributeKeepsTheHighestDice)
{
    struct Case {
        const char* what;
        int dice, keep;
        std::deque<int> rolls;
        int score;
    };
    const Case cases[] = {
        {"3D6 adds all three", 3, 3, {2, 5, 6}, 13},
        {"4D6 keep 3 drops the lowest", 4, 3, {1, 4, 4, 6}, 14},
        {"6D6 keep 3", 6, 3, {6, 1, 6, 2, 6, 3}, 18},
        {"custom 5 keep 4", 5, 4, {1, 1, 1, 1, 1}, 4},
        {"keep 0 rolls the dice and adds nothing", 3, 0, {6, 6, 6}, 0},
        {"negative keep", 2, -4, {6, 6}, 0},
        {"keep above the dice adds every die", 2, 5, {3, 4}, 7},
        {"no dice", 0, 3, {}, 0},
        {"negative dice roll nothing", -7, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDie die(c.rolls);
        EXPECT_EQ(RollAttribute(c.dice, c.keep), c.score);
        // The dice are rolled even when none is kept: keep 0 scores 0 but must still use up its
        // three sixes.
        EXPECT_EQ(die.Left(), 0);
    }
}

TEST(MonsterRulesTest, RollAttributeHoldsATypedDiceCountToItsBound)
{
    Random::Seed(7);
    // A restored "1000000000" rolls at most kMostDice dice: 100 dice keeping all of them.
    const int score = RollAttribute(1'000'000'000, 1'000'000'000);
    // Each die adds 1 to 6, so 100 dice give 100 to 600, whatever the seed. Without the bound on
    // the count the sum could not stay below 600.
    EXPECT_GE(score, kMostDice);
    EXPECT_LE(score, 6 * kMostDice);
}

// Indexes 3, 4 and 6 have fixed methods and ignore both texts, so "9" and "9" still give 3 and 3.
// Index 7 reads the leading whole number of each text: "7.9" gives 7, "3x" gives 3, and text
// without a number gives 0. A negative count passes through here, and RollAttribute is what turns
// it into no roll.
TEST(MonsterRulesTest, MethodOfTheRollRadios)
{
    struct Case {
        int index;
        const char* dice;
        const char* keep;
        int expectDice, expectKeep;
    };
    const Case cases[] = {
        {3, "9", "9", 3, 3}, {4, "", "", 4, 3}, {6, "", "", 6, 3}, {7, "5", "4", 5, 4},
        {7, "7.9", "3x", 7, 3}, {7, "", "abc", 0, 0}, {7, "-2", "1", -2, 1},
    };
    for (const Case& c : cases) {
        const RollMethod m = MethodOf(c.index, QString::fromLatin1(c.dice), QString::fromLatin1(c.keep));
        EXPECT_EQ(m.dice, c.expectDice) << c.index << " " << c.dice;
        EXPECT_EQ(m.keep, c.expectKeep) << c.index << " " << c.keep;
    }
}

// A key without text must pass, and so must the two editing keys. The text is judged as a whole:
// "12" is dropped although both of its characters are digits.
TEST(MonsterRulesTest, HitDiceFieldTakesDigitsSlashBackspaceAndTabOnly)
{
    struct Case {
        const char* key;
        bool dropped;
    };
    const Case cases[] = {
        {"0", false}, {"9", false},  {"/", false},  {"\b", false}, {"\t", false}, {"", false},
        {"a", true},  {".", true},   {"-", true},   {" ", true},   {"\r", true},  {"\x7f", true},
        {"\x1b", true}, {"12", true},
    };
    // A failure prints the character's code, because a backspace or an escape would not be
    // readable in the message.
    for (const Case& c : cases)
        EXPECT_EQ(DropsHitDiceKey(QString::fromLatin1(c.key)), c.dropped) << int(c.key[0]);
}

// A range row takes one roll, added to the low end less 1: row 8 (22-25) with a 4 gives 25. Row 13
// first rolls d100 to choose the range, then rolls within it: 49 chooses 4-6 and a 3 makes that 6.
// The cases sit on both sides of the limits where the range changes.
TEST(MonsterRulesTest, HitDiceDrawnByRangeRow)
{
    struct Case {
        const char* what;
        int row;
        std::deque<int> rolls;
        int hitDice;
    };
    const Case cases[] = {
        {"1-3 low", 1, {1}, 1},         {"1-3 high", 1, {3}, 3},        {"19-21", 7, {3}, 21},
        {"22-25", 8, {1}, 22},          {"22-25 high", 8, {4}, 25},     {"26-30", 9, {5}, 30},
        {"41-50 low", 12, {1}, 41},     {"41-50 high", 12, {10}, 50},
        {"Any 25 is 1-3", 13, {25, 2}, 2},   {"Any 26 is 4-6", 13, {26, 1}, 4},
        {"Any 49", 13, {49, 3}, 6},          {"Any 50 is 7-9", 13, {50, 1}, 7},
        {"Any 89", 13, {89, 3}, 12},         {"Any 90 is 13-15", 13, {90, 1}, 13},
        {"Any 93", 13, {93, 3}, 15},         {"Any 94 is 16-18", 13, {94, 1}, 16},
        {"Any 97", 13, {97, 3}, 18},         {"Any 98 is 19-21", 13, {98, 1}, 19},
        {"Any 100", 13, {100, 3}, 21},       {"a row out of range counts as Any", 0, {1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDie die(c.rolls);
        EXPECT_EQ(DrawHitDice(c.row), c.hitDice);
        EXPECT_EQ(die.Left(), 0);
    }
}

// The divisor is the number after the first slash, and whatever is missing, zero or negative there
// becomes 1, so that a caller can divide by it. In "//8" nothing stands between the two slashes,
// hence 1 and not 8.
TEST(MonsterRulesTest, FractionDivisorIsNeverBelowOne)
{
    struct Case {
        const char* text;
        int divisor;
    };
    const Case cases[] = {
        {"3", 1}, {"1/4", 4}, {"3/4", 4}, {"1/16", 16}, {"1/0", 1}, {"1/", 1}, {"1/-2", 1}, {"//8", 1}, {"", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FractionDivisor(QString::fromLatin1(c.text)), c.divisor) << c.text;
}

// A fraction counts as level 1, an empty text stays empty, and numbers above 1000 come back as
// 1000. The last case is too large for a 32-bit int and must still end at the bound.
TEST(MonsterRulesTest, SheetLevelOfTheHitDice)
{
    struct Case {
        const char* text;
        const char* level;
    };
    const Case cases[] = {
        {"12", "12"}, {"1/2", "1"}, {"3/4", "1"}, {"0", "0"}, {"", ""}, {"1000", "1000"}, {"1001", "1000"},
        {"99999999999", "1000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetLevelText(QString::fromLatin1(c.text)).toStdString(), c.level) << c.text;
}

// The d100 values stand in pairs around each change of row: gender changes between 80 and 81, age
// after 5, 75, 90 and 95.
TEST(MonsterRulesTest, DetailDrawsOverTheirBounds)
{
    struct Band {
        int d100;
        int gender;
        int age;
    };
    const Band bands[] = {
        {1, 1, 1}, {5, 1, 1}, {6, 1, 2}, {75, 1, 2}, {76, 1, 3}, {80, 1, 3}, {81, 2, 3},
        {90, 2, 3}, {91, 2, 4}, {95, 2, 4}, {96, 2, 5}, {100, 2, 5},
    };
    for (const Band& b : bands) {
        EXPECT_EQ(GenderRow(b.d100), b.gender) << b.d100;
        EXPECT_EQ(AgeRow(b.d100), b.age) << b.d100;
    }
    struct Count {
        int row;
        int roll;
        int count;
    };
    // Row 0 takes the roll itself as the count, up to 9. Rows 1 to 3 split the same span into
    // threes: row 3 with a roll of 3 gives 6 + 3 = 9.
    const Count counts[] = {{0, 1, 1}, {0, 9, 9}, {1, 3, 3}, {2, 1, 4}, {2, 3, 6}, {3, 1, 7}, {3, 3, 9}};
    for (const Count& c : counts) {
        ScriptedDie die({c.roll});
        EXPECT_EQ(DrawSpecialAbilityCount(c.row), c.count) << c.row << " " << c.roll;
    }
}

// Fractions are cut off, not rounded, so "2.5" gives 2 and "0.5" gives 0. Negative numbers and
// text without a number give 0, and 100 is the most.
TEST(MonsterRulesTest, ASpecialAbilityCountFromTypedTextIsHeldToItsBound)
{
    struct Case {
        const char* text;
        int abilities;
    };
    const Case cases[] = {
        {"3", 3},     {"2.5", 2}, {"1.5", 1},     {"0.5", 0},     {"0", 0},
        {"-3", 0},    {"", 0},    {"abc", 0},     {"100", 100},   {"101", 100},
        {"999999999999", 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpecialAbilitiesFor(QString::fromLatin1(c.text)), c.abilities) << c.text;
}

// The bonus is the text between the first plus and the next one or the end, not a parsed number.
// That is why "A +2 B +3" gives "2 B " with its blank.
TEST(MonsterRulesTest, NaturalArmorBonusOfAMenuRow)
{
    struct Case {
        const char* row;
        const char* bonus;
    };
    const Case cases[] = {
        {"Thick Skin or Fur +1", "1"}, {"Metal / Iron +22", "22"}, {"Natural Armor", ""}, {"A +2 B +3", "2 B "},
        {"+", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NaturalArmorBonus(QString::fromLatin1(c.row)).toStdString(), c.bonus) << c.row;
}

// Hit point rolls below the die divided by this number are rolled again: a d8 with divisor 2
// rerolls 1 to 3. An index of -1 gets the same divisor as rule 0.
TEST(MonsterRulesTest, RerollDivisorOfEachHitPointRule)
{
    EXPECT_EQ(RerollDivisor(0), 12);
    EXPECT_EQ(RerollDivisor(1), 4);
    EXPECT_EQ(RerollDivisor(2), 3);
    EXPECT_EQ(RerollDivisor(3), 2);
    EXPECT_EQ(RerollDivisor(-1), 12);
}

TEST(MonsterRulesTest, HitPoints)
{
    struct Case {
        const char* what;
        // In order: the die, the typed hit dice, their count, the CON modifier, the reroll divisor
        // and the size adjustment. The text matters only for its fraction, as in "1/4".
        HitPointRoll roll;
        // Only the further hit dice and their rerolls are listed, since the first hit die counts
        // its full value without a roll.
        std::deque<int> rolls;
        int hitPoints;
    };
    // In the 50% case the first die gives 8 + 1 = 9; then 1 and 3 are below 8 / 2 and rolled
    // again, 4 gives 5 and 8 gives 9. With divisor 12 a d12 has nothing below 1 to reroll, but a
    // d24 rerolls a 1. A die below 1 counts as 1 before CON, so -4 with CON 2 gives 3 a hit die.
    // The size adjustment comes last, and the total never falls below 1 a hit die.
    const Case cases[] = {
        {"first hit die counts the die", {8, "1", 1, 1, 12, 0}, {}, 9},
        {"50%: rolls below 4 are rolled again", {8, "3", 3, 1, 2, 0}, {1, 3, 4, 8}, 9 + 5 + 9},
        {"1/4 with CON -1", {8, "1/4", 1, -1, 12, 0}, {}, 1},
        {"1/16 with CON -3 is at least 1", {6, "1/16", 1, -3, 12, 0}, {}, 1},
        {"1/2 of d10", {10, "1/2", 1, 0, 12, 0}, {}, 5},
        {"level 0 counts the first hit die", {8, "0", 0, 2, 12, 0}, {}, 10},
        {"a further hit die adds at least 1", {4, "2", 2, -3, 12, 0}, {1}, 1 + 1},
        {"unadjusted d12 never rerolls", {12, "2", 2, 0, 12, 0}, {1}, 13},
        {"unadjusted d24 rerolls a 1", {24, "2", 2, 0, 12, 0}, {1, 2}, 26},
        {"a divisor of 0 counts as 1", {8, "1/0", 1, 0, 12, 0}, {}, 8},
        {"a text ending in / counts as 1", {8, "1/", 1, 0, 12, 0}, {}, 8},
        {"size adjustment added once", {10, "3", 3, 0, 12, 20}, {5, 6}, 10 + 5 + 6 + 20},
        {"a die of 0 rolls nothing", {0, "3", 3, 0, 12, 0}, {}, 1 + 1 + 1},
        {"a negative die rolls nothing", {-4, "2", 2, 2, 2, 0}, {}, 3 + 3},
        {"a negative adjustment leaves at least 1", {4, "1", 1, 0, 12, -30}, {}, 1},
        {"... at least 1 a hit die", {4, "3", 3, 0, 12, -30}, {2, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDie die(c.rolls);
        EXPECT_EQ(RollHitPoints(c.roll), c.hitPoints);
        EXPECT_EQ(die.Left(), 0);
    }
}

TEST(MonsterRulesTest, HitPointsCountAtMostTheBoundOfHitDice)
{
    Random::Seed(3);
    HitPointRoll roll{1, "2000000000", 2'000'000'000, 0, 12, 0};
    // A d1 adds 1 a hit die: the count is the bound, not the typed number.
    EXPECT_EQ(RollHitPoints(roll), kMostHitDice);
}

} // namespace
