// The generator's rules without a window: rolling one score, the counts of each method, totals,
// and the readers of class files and race files.
#include "common/TestEnv.h"

#include "core/InputOutput_Module.h"
#include "core/Random.h"
#include "generators/character/AbilityRolls.h"
#include "generators/character/CharGenFiles.h"

#include <deque>

namespace {

using AbilityRolls::RollAttribute;

// Makes a script of one repeated face, for the cases that roll the most dice allowed. The count
// must not be negative, since the cast would turn it into a huge size.
std::deque<int> Repeat(int value, int times)
{
    return std::deque<int>(size_t(times), value);
}

// Each case scripts the dice, rolls once, then checks both the sum and how many dice were taken
// from the script. The second check catches a roll that gives the right sum but draws too few or
// too many dice.
TEST(AbilityRollsTest, RollAttributeSumsTheHighestDiceKept)
{
    struct Case {
        const char* what;
        int dice, keep;
        std::deque<int> script;
        int expected;
        int rolled; // dice drawn
    };
    // The expected sums leave out the lowest dice: 3, 6, 1, 5 keeping three drops the 1 and gives
    // 14, and 1, 6, 3, 3, 2 keeping four also gives 14. When either count is zero or negative the
    // result is 0 and no die is drawn.
    const Case cases[] = {
        {"3d6 keeps all three", 3, 3, {2, 5, 6}, 13, 3},
        {"4d6 keep 3 drops the lowest", 4, 3, {3, 6, 1, 5}, 14, 4},
        {"4d6 keep 3, three sixes", 4, 3, {6, 6, 6, 1}, 18, 4},
        {"4d6 keep 3, all ones", 4, 3, {1, 1, 1, 1}, 3, 4},
        {"equal dice", 4, 3, {2, 2, 4, 1}, 8, 4},
        {"5d6 keep 4", 5, 4, {1, 6, 3, 3, 2}, 14, 5},
        {"keep as many as rolled", 5, 5, {1, 6, 3, 3, 2}, 15, 5},
        {"keep more than rolled keeps all", 5, 6, {1, 6, 3, 3, 2}, 15, 5},
        {"keep far more than rolled", 2, 1000, {4, 5}, 9, 2},
        {"keep 0 rolls nothing", 5, 0, {}, 0, 0},
        {"keep -1 rolls nothing", 5, -1, {}, 0, 0},
        {"no dice", 0, 3, {}, 0, 0},
        {"negative dice", -2, 3, {}, 0, 0},
        {"a huge count rolls the most dice", 999999999, 4, Repeat(6, AbilityRolls::kMostDice), 24,
         AbilityRolls::kMostDice},
        {"a huge keep keeps what was rolled", 999999999, 999999999, Repeat(6, AbilityRolls::kMostDice),
         6 * AbilityRolls::kMostDice, AbilityRolls::kMostDice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::deque<int> script = c.script;
        script.push_back(99); // one more than the roll may take
        Random::Script(script);
        EXPECT_EQ(RollAttribute(c.dice, c.keep), c.expected);
        // The script's size includes the extra 99, so four dice rolled from a script of five must
        // leave one.
        EXPECT_EQ(Random::ScriptLeft(), int(script.size()) - c.rolled);
        // Drops the unused 99 so that no later roll can draw it.
        Random::ClearScript();
    }
}

// The first table covers the methods with set counts, the second the counts read from the two
// custom fields.
TEST(AbilityRollsTest, EveryMethodGivesItsCounts)
{
    struct Case {
        int method;
        int dice, keep; // -1: no fixed counts
    };
    // Methods 3 to 6 roll as many dice as their number and keep three. Method 7 takes its counts
    // from the custom fields, so it has no fixed ones, and neither do the numbers outside that
    // range.
    const Case cases[] = {{2, -1, -1}, {3, 3, 3}, {4, 4, 3}, {5, 5, 3}, {6, 6, 3}, {7, -1, -1}, {0, -1, -1}};
    for (const Case& c : cases) {
        const auto counts = AbilityRolls::FixedCounts(c.method);
        EXPECT_EQ(counts.has_value(), c.dice >= 0) << c.method;
        // A failed expectation does not end the test, so the optional must be checked before it is
        // read.
        if (counts) {
            EXPECT_EQ(counts->dice, c.dice) << c.method;
            EXPECT_EQ(counts->keep, c.keep) << c.method;
        }
    }
    struct Custom {
        const char* dice;
        const char* keep;
        int diceCount, keepCount;
    };
    // A count is the number its text begins with, cut to a whole number: "4.9" gives 4, " 6 dice"
    // gives 6 and "abc" gives 0. Negative and huge counts come through unchanged, because
    // RollAttribute is the one that limits them.
    const Custom customs[] = {
        {"5", "4", 5, 4}, {"4.9", "3.2", 4, 3}, {"", "", 0, 0}, {"abc", "x2", 0, 0},
        {"-2", "3", -2, 3}, {" 6 dice", "+2", 6, 2}, {"999999999", "999999999", 999999999, 999999999},
    };
    for (const Custom& c : customs) {
        const AbilityRolls::Counts counts = AbilityRolls::CustomCounts(QString::fromLatin1(c.dice), QString::fromLatin1(c.keep));
        EXPECT_EQ(counts.dice, c.diceCount) << c.dice;
        EXPECT_EQ(counts.keep, c.keepCount) << c.keep;
    }
}

TEST(AbilityRollsTest, TotalAddsTheNumbersTheTextsBeginWith)
{
    struct Case {
        int ability;
        const char* score;
        const char* adjustment;
        const char* total;
    };
    // Abilities are numbered in the order STR, DEX, CON, INT, WIS, CHA, the same order as the rows
    // of a race file.
    constexpr int kStr = 0, kCon = 2, kInt = AbilityRolls::kIntelligence, kCha = 5;
    // Unlike the custom dice counts, totals keep fractions: 12.5 and 1 give 13.5. Strength may
    // even fall below zero, as 3 and -4 give -1. A penalty does not lower an Intelligence that is
    // already under 3, so 2 with -2 stays 2.
    const Case cases[] = {
        {kStr, "14", "2", "16"}, {kStr, "8", "-2", "6"}, {kStr, "3", "-4", "-1"}, {kStr, "1a", "", "1"},
        {kStr, "a1", "3", "3"},  {kStr, "", "", "0"},    {kStr, "12.5", "1", "13.5"}, {kStr, "18", "+2", "20"},
        {kStr, "10", "0", "10"},
        // A race's penalty leaves Intelligence at 3 at least (a half-orc rolled 3 or 4), and only
        // Intelligence: other abilities, bonuses and scores already below 3 are plain sums.
        {kInt, "3", "-2", "3"},  {kInt, "4", "-2", "3"},  {kInt, "5", "-2", "3"},  {kInt, "6", "-2", "4"},
        {kInt, "4", "-4", "3"},  {kInt, "2", "-2", "2"},  {kInt, "1", "-1", "1"},  {kInt, "2", "0", "2"},
        {kInt, "2", "3", "5"},   {kCon, "3", "-2", "1"},  {kCha, "4", "-2", "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbilityRolls::TotalText(c.ability, QString::fromLatin1(c.score), QString::fromLatin1(c.adjustment)),
                  QString::fromLatin1(c.total))
            << c.ability << ": " << c.score << " + " << c.adjustment;
}

TEST(CharGenFilesTest, HitDieIsTheLineAfterItsMarker)
{
    struct Case {
        const char* what;
        const char* bytes;
        const char* die;
    };
    // Lines end with a carriage return alone. The marker must match exactly, including case and
    // trailing spaces, and the line after it is returned untrimmed. An empty result stands for
    // both a missing marker and a marker with nothing after it.
    const Case cases[] = {
        {"a class file", "#OGL\rStandardCharacterClass\rHitDieStart\r8\rHitDieEnd\r", "8"},
        {"the first marker counts", "HitDieStart\r12\rHitDieEnd\rHitDieStart\r4\r", "12"},
        {"no marker", "StandardCharacterClass\rStartClassSkills\r", ""},
        {"marker on the last line", "StandardCharacterClass\rHitDieStart", ""},
        {"a marker must be the whole line", "HitDieStart \r8\r", ""},
        {"letter case counts", "hitdiestart\r8\r", ""},
        {"the line as written", "HitDieStart\r d10 \r", " d10 "},
        {"no file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextInputStream_QZ in{QByteArray(c.bytes)};
        EXPECT_EQ(CharGenFiles::ReadHitDie(in), QString::fromLatin1(c.die));
    }
}

TEST(CharGenFilesTest, AbilityAdjustmentsAreTheSixLinesAfterTheirMarker)
{
    using Six = std::array<QString, 6>;
    // The optional keeps two results apart: no value means the marker was not found, while six
    // empty texts mean it was found but no rows followed. The window relies on this to decide
    // whether to keep the adjustments it already shows.
    struct Case {
        const char* what;
        const char* bytes;
        std::optional<Six> adjustments;
    };
    // The value is the second field of a row, split at the semicolon. The names in the first field
    // are not checked, so a file listing CHA first puts that value in the STR place. Rows lost at
    // the end of the file become empty texts.
    const Case cases[] = {
        {"a race file",
         "RaceFile\rHumanoid\rAbilityAdjustmentListStart\rSTR;0\rDEX;2\rCON;-2\rINT;0\rWIS;0\rCHA;0\rAbilityAdjustmentListEnd\r",
         Six{"0", "2", "-2", "0", "0", "0"}},
        {"rows are taken by position, not by name",
         "AbilityAdjustmentListStart\rCHA;1\rWIS;2\rINT;3\rCON;4\rDEX;5\rSTR;6\r", Six{"1", "2", "3", "4", "5", "6"}},
        {"a row without a second field is empty",
         "AbilityAdjustmentListStart\rSTR\rDEX;1\rCON;1\rINT;1\rWIS;1\rCHA;1\r", Six{"", "1", "1", "1", "1", "1"}},
        {"a section cut short", "AbilityAdjustmentListStart\rSTR;2\rDEX;-2", Six{"2", "-2", "", "", "", ""}},
        {"the marker on the last line", "RaceFile\rAbilityAdjustmentListStart", Six{"", "", "", "", "", ""}},
        {"the first section only",
         "AbilityAdjustmentListStart\r1;1\r2;2\r3;3\r4;4\r5;5\r6;6\rAbilityAdjustmentListStart\r9;9\r",
         Six{"1", "2", "3", "4", "5", "6"}},
        {"no section", "RaceFile\rHumanoid\rSpecialAbilitiesStart\rSpecialAbilitiesEnd\r", std::nullopt},
        {"letter case counts", "abilityadjustmentliststart\rSTR;2\r", std::nullopt},
        {"no file", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextInputStream_QZ in{QByteArray(c.bytes)};
        EXPECT_EQ(CharGenFiles::ReadAbilityAdjustments(in), c.adjustments);
    }
}

} // namespace
