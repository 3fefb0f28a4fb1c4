// What the arrows write into their fields: one Step over the rules the windows share, each over a
// table of cases (the level and group counts, the equipment lines, the counts and bonuses that stop
// above 0, speeds, free numbers, the monster hit dice), and what a field holds: a whole-number
// field steps from its whole number, a decimal field keeps its fraction.
#include "core/Steps.h"

#include "generators/monster/MonsterRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Show(const std::optional<QString>& text)
{
    return text ? text->toStdString() : "(unchanged)";
}

std::string Stepped(const char* text, const StepRule& rule, bool up)
{
    return Show(Step(QString::fromLatin1(text), rule, up));
}

TEST(Steps, CountsOfAtLeastOneAndCountsWhoseDownArrowStopsAboveOne)
{
    struct Case {
        const char* text;
        bool up;
        const char* atLeastOne; // the character level and the number to generate
        const char* aboveOne;   // the random equipment lines; null: unchanged
    };
    const Case cases[] = {
        {"1", false, "1", nullptr},  {"5", false, "4", "4"},     {"20", true, "21", "21"},
        {"", true, "1", "1"},        {"abc", true, "1", "1"},   {"", false, "1", nullptr},
        {"abc", false, "1", nullptr}, {"0", true, "1", "1"},    {"0", false, "1", nullptr},
        {"-3", true, "-2", "-2"},    {"-1", true, "0", "0"},    {"-3", false, "1", nullptr},
        {"8", true, "9", "9"},       {"2", false, "1", "1"},    {"2.5", true, "3", "3"},
        {"1.5", false, "1", nullptr}, {"99999", true, "100000", "100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.up ? " up" : " down"));
        EXPECT_EQ(Stepped(c.text, Steps::kAtLeastOne, c.up), c.atLeastOne);
        EXPECT_EQ(Stepped(c.text, Steps::kDownWhileAboveOne, c.up), c.aboveOne ? c.aboveOne : "(unchanged)");
    }
}

TEST(Steps, CountsAndBonusesWhoseDownArrowStopsAboveZeroAndSpeeds)
{
    struct Case {
        const char* text;
        const char* up;
        const char* down; // nullptr: unchanged
    };
    const Case cases[] = {
        {"1", "2", "0"}, {"5", "6", "4"}, {"", "1", nullptr}, {"0", "1", nullptr}, {"-3", "-2", nullptr},
        {"0.5", "1", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Stepped(c.text, Steps::kDownWhileAboveZero, true), c.up);
        EXPECT_EQ(Stepped(c.text, Steps::kDownWhileAboveZero, false), c.down ? c.down : "(unchanged)");
    }
    // A speed goes by 5, down only from above 0, and is not held at 0.
    EXPECT_EQ(Stepped("30", Steps::kSpeed, true), "35");
    EXPECT_EQ(Stepped("30", Steps::kSpeed, false), "25");
    EXPECT_EQ(Stepped("", Steps::kSpeed, true), "5");
    EXPECT_EQ(Stepped("3", Steps::kSpeed, false), "-2");
    EXPECT_EQ(Stepped("-2", Steps::kSpeed, false), "(unchanged)");
    // A free whole number has no bound either way.
    EXPECT_EQ(Stepped("-7", Steps::kWhole, false), "-8");
    EXPECT_EQ(Stepped("abc", Steps::kWhole, true), "1");
}

TEST(Steps, AWholeNumberFieldStepsFromItsWholeNumberAndADecimalFieldKeepsItsFraction)
{
    struct Case {
        const char* text;
        const char* wholeUp;
        const char* wholeDown;
        const char* decimalUp;
        const char* decimalDown;
    };
    const Case cases[] = {
        {"2\u00BD", "3", "1", "3.5", "1.5"},
        {"2 1\u20442", "3", "1", "3.5", "1.5"}, // as a file holds it
        {"2.5", "3", "1", "3.5", "1.5"},
        {"\u22122\u00BD", "-1", "-3", "-1.5", "-3.5"}, // a minus sign: the whole number is -2
        {"\u00BD", "1", "-1", "1.5", "-0.5"},
        {"\uFF11\uFF12", "13", "11", "13", "11"},
        {"2147483647", "2147483647", "2147483646", "2147483648", "2147483646"},
        {"99999999999", "2147483647", "2147483646", "100000000000", "99999999998"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Show(Step(text, Steps::kWhole, true)), c.wholeUp);
        EXPECT_EQ(Show(Step(text, Steps::kWhole, false)), c.wholeDown);
        EXPECT_EQ(Show(Step(text, Steps::kDecimal, true)), c.decimalUp);
        EXPECT_EQ(Show(Step(text, Steps::kDecimal, false)), c.decimalDown);
    }
    // Every shared rule but the decimal one is of a whole-number field: "2½" goes to 3, never 3.5.
    for (const StepRule* rule : {&Steps::kAtLeastOne, &Steps::kDownWhileAboveOne, &Steps::kDownWhileAboveZero})
        EXPECT_EQ(Show(Step(QString::fromUtf8("2\u00BD"), *rule, true)), "3");
    EXPECT_EQ(Show(Step(QString::fromUtf8("2\u00BD"), Steps::kSpeed, true)), "7");
}

TEST(Steps, TheMonsterHitDiceWalkTheirSequence)
{
    struct Case {
        const char* text;
        const char* up;   // nullptr: unchanged
        const char* down; // nullptr: unchanged
    };
    const Case cases[] = {
        {"1/16", "1/8", nullptr}, {"1/8", "1/4", "1/16"}, {"1/4", "1/2", "1/8"}, {"1/2", "1", "1/4"},
        {"1", "2", "1/2"},        {"2", "3", "1"},        {"12", "13", "11"},    {"3/4", "4", "2"},
        {"", nullptr, nullptr},   {"0", nullptr, nullptr}, {"1/3", nullptr, nullptr}, {"01", nullptr, nullptr},
        {"1.0", nullptr, nullptr}, {"2.5", "3", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stepped(c.text, MonsterRules::kHitDiceSteps, true), c.up ? c.up : "(unchanged)") << "up from " << c.text;
        EXPECT_EQ(Stepped(c.text, MonsterRules::kHitDiceSteps, false), c.down ? c.down : "(unchanged)")
            << "down from " << c.text;
    }
}

} // namespace
