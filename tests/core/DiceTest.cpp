/*
 * Pins down the dice arithmetic and the helpers that write signed modifiers and attack lists,
 * mostly with tables of inputs and expected texts. Random::Script queues the rolls the next dice
 * take in order, which makes totals and records exact; where nothing is queued, the tests check
 * ranges instead. RollParcerMain returns the total and appends its record to the caller's string,
 * so a string used twice is cleared in between.
 */
#include "core/AppCore.h"
#include "common/TestEnv.h"
#include "core/Random.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

class DiceTest : public OakTest {};

TEST_F(DiceTest, DieRollStaysWithinItsSides)
{
    // The set is compared whole, so a face outside 1 to 6 fails just as one that does not turn up;
    // 2000 rolls make a missed face practically impossible.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(App::DieRoll(6));
        EXPECT_EQ(App::DieRoll(1), 1);
        EXPECT_EQ(App::DieRoll(0), 1);
        EXPECT_EQ(App::DieRoll(-1), 1);
        EXPECT_EQ(App::DieRoll(-7), 1);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(DiceTest, RollParcerMainTotalsAndRecords)
{
    struct Case { const char* expression; std::deque<int> rolls; int total; const char* record; };
    const Case cases[] = {
        {"2d6+3", {4, 1}, 8, "2d6(4,1)+3"},
        {"3D6", {2, 6, 5}, 13, "3D6(2,6,5)"},
        {"1d20+1d4+-1", {17, 3}, 19, "1d20(17)+1d4(3)+-1"},
        {"1d6-2", {5}, 3, "1d6(5)-2"},
        {"1d8-1d4", {6, 3}, 3, "1d8(6)-1d4(3)"},
        {"1d6-2+1", {5}, 4, "1d6(5)-2+1"},
        {"2d6 - 1", {1, 1}, 1, "2d6 (1,1)-1"},
        {"1d4-3", {1}, -2, "1d4(1)-3"},
        {"10--2", {}, 12, "10--2"},
        {"5-", {}, 5, "5-0"},
        {"-3+1d6", {2}, -1, "-3+1d6(2)"},
        {"d20", {}, 0, "d20()"},
        {"7", {}, 7, "7"},
        {"", {}, 0, "0"},
        {"+5", {}, 5, "0+5"},
        {"5+", {}, 5, "5+0"},
        {"2.9d6", {3, 4}, 7, "2.9d6(3,4)"},
        {" 2d6 + 1", {1, 1}, 3, " 2d6 (1,1)+1"},
        {"-2d6", {}, 0, "-2d6()"},
        {"abc", {}, 0, "0"},
        {"3.7", {}, 3, "3"},
        {"2147483647+2147483647", {}, std::numeric_limits<std::int32_t>::max(), "2147483647+2147483647"},
        {"-2147483648+-9", {}, std::numeric_limits<std::int32_t>::min(), "-2147483648+-9"},
        {"-2147483648-2147483647", {}, std::numeric_limits<std::int32_t>::min(), "-2147483648-2147483647"},
        // A minus sign as a rules text writes one: the en dash and the minus sign subtract.
        {"1d8\u20131", {6}, 5, "1d8(6)\u20131"},
        {"1d6\u22122+1", {5}, 4, "1d6(5)\u22122+1"},
        {"\u22123+1d6", {2}, -1, "-3+1d6(2)"},
        {"1d20+\u20132", {10}, 8, "1d20(10)+-2"},
        // Full-width digits, letters and signs, as an input method types them, and any blank.
        {"\uFF11\uFF44\uFF16\uFF0B\uFF12", {4}, 6, "\uFF11\uFF44\uFF16(4)\uFF0B2"},
        {"1d1\uFF0D2", {1}, -1, "1d1(1)\uFF0D2"},
        {"\uFF12\uFF24\uFF11", {1, 1}, 2, "\uFF12\uFF24\uFF11(1,1)"},
        {"2d4+\u00A0\u22121", {1, 2}, 2, "2d4(1,2)+-1"},
        {"\u202F3+\u3000\uFF0D1", {}, 2, "3+-1"},
    };
    for (const Case& c : cases) {
        Random::Script(c.rolls);
        QString detail;
        EXPECT_EQ(App::RollParcerMain(QString::fromUtf8(c.expression), detail), c.total) << c.expression;
        EXPECT_EQ(detail.toStdString(), c.record) << c.expression;
        // Leftover rolls would mean too few dice were thrown, for example one instead of two for
        // "2.9d6".
        EXPECT_EQ(Random::ScriptLeft(), 0) << c.expression;
    }
}

TEST_F(DiceTest, RollParcerMainAppendsAndRollsRealDice)
{
    QString detail = QStringLiteral("Earlier: ");
    Random::Script({4, 1});
    App::RollParcerMain(QStringLiteral("2d6"), detail);
    EXPECT_EQ(detail, QStringLiteral("Earlier: 2d6(4,1)"));

    // Zero sides always roll 1; a fraction of sides is dropped.
    detail.clear();
    EXPECT_EQ(App::RollParcerMain(QStringLiteral("2d0"), detail), 2);
    EXPECT_EQ(detail, QStringLiteral("2d0(1,1)"));
    for (int i = 0; i < 200; ++i) {
        QString d;
        const int v = App::RollParcerMain(QStringLiteral("1d6.5"), d);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
}

TEST_F(DiceTest, HugeDiceCountsAreCapped)
{
    QString detail;
    const int total = App::RollParcerMain(QStringLiteral("999999999d6+1"), detail);
    // With n dice of 1 to 6 the total lies between n+1 and 6n+1, and n-1 commas part the n rolls
    // in the record.
    EXPECT_GE(total, App::kMaxDicePerTerm + 1);
    EXPECT_LE(total, 6 * App::kMaxDicePerTerm + 1);
    EXPECT_EQ(detail.count(QLatin1Char(',')), App::kMaxDicePerTerm - 1);
    EXPECT_TRUE(detail.startsWith(QStringLiteral("999999999d6(")));
    EXPECT_TRUE(detail.endsWith(QStringLiteral(")+1")));

    // The largest dice still sum without overflow.
    Random::Script(std::deque<int>(3, std::numeric_limits<std::int32_t>::max()));
    detail.clear();
    // Three rolls of 2147483647 add up to 6442450941, which does not fit 32 bits, so the total
    // stops at the limit.
    EXPECT_EQ(App::RollParcerMain(QStringLiteral("3d2147483647"), detail), std::numeric_limits<std::int32_t>::max());
}

TEST_F(DiceTest, SignString)
{
    struct Case { const char* text; const char* signed_; };
    // A plus goes in front unless the first character after any blanks is already a sign: " 4"
    // becomes "+ 4", while " +2" stays.
    const Case cases[] = {{"0", "+0"}, {"3", "+3"}, {"-3", "-3"}, {"", "+"}, {"abc", "+abc"}, {"-0.5", "-0.5"},
                          {" 4", "+ 4"}, {"\u00BD", "+\u00BD"}, {"\u2212\u00BD", "\u2212\u00BD"},
                          // Already signed: the sign stays alone.
                          {"+1", "+1"}, {"+0", "+0"}, {" +2", " +2"}, {"+", "+"}, {"\u22120", "\u22120"},
                          {"\u20132", "\u20132"}, {"-abc", "-abc"}, {"\uFF0B1", "\uFF0B1"}, {"\uFF0D1", "\uFF0D1"},
                          {"\u00A0+2", "\u00A0+2"}, {"\u00A02", "+\u00A02"}};
    for (const Case& c : cases)
        EXPECT_EQ(App::SignString(QString::fromUtf8(c.text)).toStdString(), c.signed_) << c.text;
}

TEST_F(DiceTest, AttackInteration)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case { std::int32_t base, total, penalty; const char* text; };
    // The number of attacks follows from base, their bonus from total less the size of penalty,
    // whatever its sign: 16, 20, -4 starts at 20-4=16 and drops by 5 while base (16, 11, 6, 1)
    // stays above 0. The last row needs more than 32 bits, as 2147483647-2147483648 gives -1.
    const Case cases[] = {
        {11, 11, 0, "+11/+6/+1"}, {6, 8, -2, "+6/+1"}, {6, 8, 2, "+6/+1"}, {4, 1, -2, "-1"}, {5, 5, 0, "+5"},
        {0, 20, 0, "0"}, {-3, 5, 1, "0"}, {1, 0, 0, "+0"}, {16, 20, -4, "+16/+11/+6/+1"},
        {1, kMax, kMin, "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(App::AttackInteration(c.base, c.total, c.penalty).toStdString(), c.text)
            << c.base << " " << c.total << " " << c.penalty;

    // A typed huge base attack bonus writes a bounded number of attacks.
    const QString many = App::AttackInteration(kMax, kMax, 0);
    // Steps of 5 down from 2147483647 would give some 430 million attacks, so the list is cut at
    // kMaxIterativeAttacks.
    EXPECT_EQ(many.split(QLatin1Char('/')).size(), App::kMaxIterativeAttacks);
    EXPECT_TRUE(many.startsWith(QStringLiteral("+2147483647/+2147483642/")));
}

} // namespace
