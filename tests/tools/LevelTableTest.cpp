// The level table lookups over the shipped table and over small hand-made tables, the converter's
// wealth search, and the grouped number format.
#include "tools/GroupedNumber.h"
#include "tools/LevelTable.h"

#include "common/TestEnv.h"
#include "core/Paths.h"

#include <QDir>

#include <cstdint>
#include <limits>

namespace {

// Checks the lookups between level, experience and wealth along two routes. The App functions read
// the table from the data folder at each call, while the LevelTable functions take the table's
// bytes, which lets small hand-made tables probe the odd cases. A line holds level, experience and
// wealth in that order, and much of the testing concerns which line counts when none fits exactly.
// The text below is the message CharExp shows when there is no table; the other lookups stay
// silent. The grouping of digits is tested at the end, apart from the table.
const QString kLevelTableMissing =
    QStringLiteral("The file 'Level_Exp_Wealth' is missing from the Tables Folder in the Data folder!");

QByteArray Table(const char* crSeparatedLines)
{
    return QByteArray(crSeparatedLines);
}

class LevelTableTest : public OakTest {
protected:
    // Where tests put a table of their own; those that use the shipped data do not write here.
    QString TablePath() const { return DataDir() + QStringLiteral("/Tables/Level_Exp_Wealth"); }
};

} // namespace

TEST_F(LevelTableTest, ShippedTableAtItsEdges)
{
    UseShippedDataReadOnly();
    struct Case {
        const char* what;
        std::int32_t experience;
        std::int32_t level;
    };
    // A threshold counts as reached when it is met exactly: 999 is still level 1, 1000 is level 2.
    // Level 1 starts at 0, so -1 fits no line and gives 0 rather than 1.
    const Case cases[] = {
        {"no experience is level 1", 0, 1},
        {"one short of level 2", 999, 1},
        {"exactly the threshold of level 2", 1000, 2},
        {"exactly the threshold of level 6", 15000, 6},
        {"one short of level 20", 189999, 19},
        {"exactly the threshold of level 20", 190000, 20},
        {"far above level 20", 5000000, 20},
        {"the most experience there is", std::numeric_limits<std::int32_t>::max(), 20},
        {"negative experience is below the table", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(App::CharLevel(c.experience), c.level);
    }
    EXPECT_EQ(App::CharExp(1), 0);
    EXPECT_EQ(App::CharExp(20), 190000);
    EXPECT_EQ(App::CharExp(21), 190000) << "above the table: the last line";
    EXPECT_EQ(App::CharExp(0), 190000) << "no line for level 0: the last line";
    EXPECT_EQ(App::CharExp(-3), 190000);
    // Wealth and experience part ways for a level without a line: above the table both take the
    // last line, but below it only experience does, while wealth is 0.
    EXPECT_EQ(App::CharWealth(5), 6900);
    EXPECT_EQ(App::CharWealth(20), 510000);
    EXPECT_EQ(App::CharWealth(21), 510000);
    EXPECT_EQ(App::CharWealth(0), 0) << "no line for level 0: no wealth";
    EXPECT_EQ(App::CharWealth(-3), 0);
    // An unlisted level is not a missing table, so even CharExp stays silent.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// The experience column follows 1,000 x n(n-1)/2; wealth rises from level to level.
TEST_F(LevelTableTest, ShippedTableFollowsTheAdvancementRule)
{
    UseShippedDataReadOnly();
    // Below any wealth in the table, so that level 1 passes the first comparison.
    std::int32_t wealth = -1;
    for (std::int32_t n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        // One of n and n - 1 is even, so the division is exact: level 5 needs 1000 x 5 x 4 / 2 =
        // 10000.
        EXPECT_EQ(App::CharExp(n), 1000 * n * (n - 1) / 2);
        EXPECT_GT(App::CharWealth(n), wealth);
        wealth = App::CharWealth(n);
    }
}

// The converter's three ways round agree: a level's experience gives the level back, and so does
// its wealth.
TEST_F(LevelTableTest, ConverterRoundTrips)
{
    UseShippedDataReadOnly();
    const QByteArray table = TestEnv::ReadFile(Paths::Native(LevelTable::FilePath()));
    // An empty table would answer level 1 to every wealth, so the loop would fail without showing
    // why.
    ASSERT_FALSE(table.isEmpty());
    for (std::int32_t n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(App::CharLevel(App::CharExp(n)), n);
        EXPECT_EQ(LevelTable::LevelForWealth(table, App::CharWealth(n)), n);
        // Level 20 is left out because level 21 falls back on the same 510000; half a point less
        // would rightly give 19, not 20.
        if (n < 20)
            EXPECT_EQ(LevelTable::LevelForWealth(table, App::CharWealth(n + 1) - 0.5), n) << "just short of the next";
    }
    EXPECT_EQ(LevelTable::LevelForWealth(table, 6900), 5);
    EXPECT_EQ(LevelTable::LevelForWealth(table, 6899.99), 4) << "the wealth is compared with its fraction";
    EXPECT_EQ(LevelTable::LevelForWealth(table, 1e12), 20);
    EXPECT_EQ(LevelTable::LevelForWealth(table, -50), 1) << "never below level 1";
}

TEST(LevelTable, ScansOverHandMadeTables)
{
    struct Case {
        const char* what;
        const char* table;
        std::int32_t levelOf2500; // LevelFor 2500
        std::int32_t wealthOf5;   // WealthFor 5
        std::int32_t expOf0;      // ExperienceFor 0
    };
    // Each table answers three questions. In the plain one, 2500 lies between 1000 and 3000 and
    // gives level 2, while levels 5 and 0 have no line and take the last one, 30 and 3000. An
    // empty line at the end becomes that last line and, reading as zeros, turns all three answers
    // to 0. Levels are compared with their fraction, so 5.5 does not match 5, though LevelFor
    // reports it as 5. Experience must rise down the table: a 9000 in the second line hides the
    // 2000 in the third.
    const Case cases[] = {
        {"plain", "1;0;10\r2;1000;20\r3;3000;30\r", 2, 30, 3000},
        {"comments anywhere", "#head\r1;0;10\r#between\r2;1000;20\r3;3000;30\r#after\r", 2, 30, 3000},
        {"LF line ends", "1;0;10\n2;1000;20\n3;3000;30\n", 2, 30, 3000},
        {"no final line end", "1;0;10\r2;1000;20\r3;3000;30", 2, 30, 3000},
        {"an empty line after the last is a line of zeros", "1;0;10\r2;1000;20\r\r", 0, 0, 0},
        {"empty file", "", 0, 0, 0},
        {"comments only", "#one\r#two\r", 0, 0, 0},
        {"the scan stops at the first line too large", "1;0;10\r2;9000;20\r3;2000;30\r", 1, 30, 2000},
        {"a level with a zero fraction is the whole level", "1;0;10\r5.0;2000;55\r6;8000;66\r", 5, 55, 8000},
        {"a level with another fraction matches none", "1;0;10\r5.5;2000;55\r6;8000;66\r", 5, 66, 8000},
        {"missing and non-numeric fields count 0", "1\r2;abc;x\r3;2400\r", 3, 0, 2400},
        {"further fields are ignored", "1;0;10;99\r5;2500;50;7;8\r", 5, 50, 2500},
        {"values with fractions are truncated", "1;0;10.9\r5;2499.9;50.7\r", 5, 50, 2499},
        {"first line of a level wins", "5;100;1\r5;200;2\r", 5, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray table = Table(c.table);
        EXPECT_EQ(LevelTable::LevelFor(table, 2500), c.levelOf2500);
        EXPECT_EQ(LevelTable::WealthFor(table, 5), c.wealthOf5);
        EXPECT_EQ(LevelTable::ExperienceFor(table, 0), c.expOf0);
    }
}

// Two levels in a row with the same wealth end the search at the first of them; so does the top.
TEST(LevelTable, WealthSearchStopsAtEqualNeighbours)
{
    // The search climbs while the next level's wealth differs and is within reach. For 700 it
    // stops at level 2, whose 500 fits. For 100000 it stops there too and never sees the 900 of
    // level 4.
    const QByteArray table = Table("1;0;100\r2;1000;500\r3;3000;500\r4;6000;900\r");
    EXPECT_EQ(LevelTable::LevelForWealth(table, 700), 2);
    EXPECT_EQ(LevelTable::LevelForWealth(table, 99), 1);
    EXPECT_EQ(LevelTable::LevelForWealth(table, 100000), 2) << "levels 2 and 3 alike end the search";
    // Without lines every level's wealth is 0, so levels 1 and 2 are already alike.
    EXPECT_EQ(LevelTable::LevelForWealth(QByteArray(), 5000), 1) << "no table";
    // A table naming a very high level still ends at once.
    EXPECT_EQ(LevelTable::LevelForWealth(Table("1;0;100\r2000000000;0;200\r"), 1e9), 2);
}

TEST_F(LevelTableTest, MissingTableGivesZeroAndCharExpSaysSoEveryTime)
{
    EXPECT_EQ(App::CharLevel(5000), 0);
    EXPECT_EQ(App::CharWealth(5), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // One answer for each of the two CharExp calls below; the count of 2 shows that the second
    // call is not silenced by the first.
    dialogs->AnswerMessage(kLevelTableMissing);
    dialogs->AnswerMessage(kLevelTableMissing);
    EXPECT_EQ(App::CharExp(3), 0);
    EXPECT_EQ(App::CharExp(4), 0);
    EXPECT_EQ(dialogs->messages.size(), 2);

    // A folder where the table should be is no table either.
    ASSERT_TRUE(QDir().mkpath(TablePath()));
    // The path exists now, but a folder cannot be read as a file, so the result is the same as
    // with no table.
    EXPECT_EQ(App::CharLevel(5000), 0);
    dialogs->AnswerMessage(kLevelTableMissing);
    EXPECT_EQ(App::CharExp(3), 0);
}

// Every call reads the file afresh: an edited table shows at the next call.
TEST_F(LevelTableTest, LookupsReadTheFileAtEveryCall)
{
    TestEnv::WriteFile(TablePath(), "1;0;10\r2;1000;20\r");
    EXPECT_EQ(App::CharLevel(1500), 2);
    TestEnv::WriteFile(TablePath(), "1;0;10\r2;2000;20\r");
    // 1500 now falls short of the new threshold of 2000.
    EXPECT_EQ(App::CharLevel(1500), 1);
    EXPECT_EQ(App::CharExp(2), 2000);
}

TEST(GroupedNumber, GroupsDigitsInThrees)
{
    struct Case {
        std::int64_t value;
        const char* text;
    };
    // A sign is not a digit, so -999 gets no comma. The lowest 64-bit value has no positive
    // counterpart in its own type, so the formatter cannot simply negate it.
    const Case cases[] = {
        {0, "0"},       {7, "7"},           {999, "999"},           {1000, "1,000"},
        {190000, "190,000"}, {1234567, "1,234,567"}, {-1500, "-1,500"}, {-999, "-999"},
        {2147483647, "2,147,483,647"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupedNumber(c.value).toStdString(), c.text);
}
