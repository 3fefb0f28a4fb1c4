// The experience calculator's arithmetic: the award table lookup, the total and share of the award
// list, the clamped fields; and the shipped award table against the rule it was computed by.
#include "tools/ExperienceAward.h"

#include "common/TestEnv.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <cstdint>
#include <limits>

namespace {

class ExperienceAwardTest : public OakTest {
protected:
    QString TablePath() const { return DataDir() + QStringLiteral("/Tables/Experience Award Table"); }
};

// The award rule written out independently of the table: for party levels 1 to 3, 300 x CR up to
// CR 2 and otherwise the level-3 figures; from level 4 on, 300 x level at CR = level, x2 every two
// CR above, /2 every two below, x1.5 (or /1.5) for an odd step, 0 from 8 below; halves round up.
std::int32_t RuleAward(int partyLevel, int cr)
{
    if (partyLevel <= 3) {
        if (cr <= 2)
            return 300 * cr;
        partyLevel = 3;
    }
    const int d = cr - partyLevel;
    if (d <= -8)
        return 0;
    // In sixths of a point: 300 x level x 2^k x (3/2 for an odd step), or divided by it.
    const int steps = d < 0 ? -d : d;
    std::int64_t num = 300LL * partyLevel * 2;
    std::int64_t den = 2;
    for (int i = 0; i < steps / 2; ++i)
        (d > 0 ? num : den) *= 2;
    if (steps % 2 == 1) {
        (d > 0 ? num : den) *= 3;
        (d > 0 ? den : num) *= 2;
    }
    return std::int32_t((2 * num + den) / (2 * den)); // nearest, halves up
}

} // namespace

TEST_F(ExperienceAwardTest, PartyOfFourOfLevelFive)
{
    UseShippedDataReadOnly();
    struct Case {
        const char* cr;
        const char* creatures;
        std::int32_t award;
        const char* share;
    };
    const Case cases[] = {
        {"5", "1", 1500, "375"},
        {"7", "1", 3000, "750"},
        {"3", "1", 750, "187"},
        {"3", "2", 1500, "375"},
        {"2.5", "1", 500, "125"}, // a fractional challenge rating reads its whole part's column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cr);
        const ExperienceAward::Award award =
            ExperienceAward::Calculate(QStringLiteral("5"), QString::fromLatin1(c.cr), QString::fromLatin1(c.creatures));
        EXPECT_FALSE(award.tableMissing);
        EXPECT_EQ(award.experience, c.award);
        const QString list = ExperienceAward::AppendAward(QString(), award.experience);
        EXPECT_EQ(list, QString::number(c.award) + kCR);
        const ExperienceAward::Totals totals = ExperienceAward::TotalAndShare(list, QStringLiteral("4"));
        EXPECT_EQ(totals.total, QString::number(c.award));
        EXPECT_EQ(totals.share.toStdString(), c.share);
    }
}

// A challenge rating below 1 (the fractions 1/2, 1/3 ... of weak creatures) has no column: the
// award is 0, never the party level that field 1 of the line holds. The calculator's own clamp
// turns such a text into "1" before it gets here.
TEST_F(ExperienceAwardTest, ChallengeRatingBelowOneHasNoColumn)
{
    UseShippedDataReadOnly();
    for (const char* cr : {"0.5", "0.33", "0", "-3", ""}) {
        SCOPED_TRACE(cr);
        EXPECT_EQ(ExperienceAward::Calculate(QStringLiteral("5"), QString::fromLatin1(cr), QStringLiteral("1")).experience, 0);
    }
    EXPECT_EQ(ExperienceAward::SettleClampedField(QStringLiteral("0.5"), true), QStringLiteral("1"));
}

TEST_F(ExperienceAwardTest, ShippedTableFollowsTheAwardRule)
{
    UseShippedDataReadOnly();
    const QByteArray table = TestEnv::ReadFile(Paths::Native(ExperienceAward::TablePath()));
    ASSERT_FALSE(table.isEmpty());
    for (int level = 1; level <= 20; ++level)
        for (int cr = 1; cr <= 20; ++cr)
            EXPECT_EQ(ExperienceAward::AwardFor(table, QString::number(level), QString::number(cr), QStringLiteral("1")),
                      RuleAward(level, cr))
                << "level " << level << " CR " << cr;
    // A few figures of the rule written out.
    EXPECT_EQ(RuleAward(1, 4), 1350);
    EXPECT_EQ(RuleAward(3, 5), 1800);
    EXPECT_EQ(RuleAward(4, 4), 1200);
    EXPECT_EQ(RuleAward(4, 3), 800);
    EXPECT_EQ(RuleAward(4, 5), 1800);
    EXPECT_EQ(RuleAward(7, 1), 263);
    EXPECT_EQ(RuleAward(10, 2), 0);
    EXPECT_EQ(RuleAward(10, 3), 250);
    EXPECT_EQ(RuleAward(20, 20), 6000);
}

TEST(ExperienceAward, LookupCases)
{
    struct Case {
        const char* what;
        const char* table;
        const char* level;
        const char* cr;
        const char* creatures;
        std::int32_t award;
    };
    const Case cases[] = {
        {"field of the challenge rating times the creatures", "3;800;1200\r", "3", "2", "3", 3600},
        {"the last matching line wins", "5;100\r5;200\r", "5", "1", "1", 200},
        {"a fraction is dropped before multiplying", "3;37.5\r", "3", "1", "3", 111},
        {"the level is found by its number", "05;100\r", "5", "1", "1", 100},
        {"a level with trailing text is its number", "7;100\r", "7abc", "1", "1", 100},
        {"a line without a level matches no level", ";100\rx;200\r", "0", "1", "1", 0},
        {"a challenge rating with trailing text counts its number", "7;1;2;3;4;5;6;700\r", "7", "7abc", "1", 700},
        {"challenge rating 20 reads field 21",
         "9;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;2000\r", "9", "20", "1", 2000},
        {"a line too short gives 0", "9;1;2;3;4;5;6;7;8;9;10;11;12;13;14\r", "9", "20", "1", 0},
        {"an empty table gives 0", "", "1", "1", "1", 0},
        {"comments only give 0", "#a\r#b\r", "1", "1", "1", 0},
        {"comments between lines are skipped", "#a\r2;50\r#b\r3;70\r#c\r", "3", "1", "2", 140},
        {"a non-numeric value gives 0", "3;lots\r", "3", "1", "1", 0},
        {"LF line ends", "2;50\n3;70\n", "3", "1", "1", 70},
        {"a huge number of creatures saturates", "3;1000\r", "3", "1", "99999999", std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExperienceAward::AwardFor(QByteArray(c.table), QString::fromLatin1(c.level), QString::fromLatin1(c.cr),
                                            QString::fromLatin1(c.creatures)),
                  c.award);
    }
}

TEST_F(ExperienceAwardTest, MissingTableIsToldApartFromAZeroAward)
{
    const ExperienceAward::Award award = ExperienceAward::Calculate(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(award.tableMissing);
    EXPECT_EQ(award.experience, 0);
    TestEnv::WriteFile(TablePath(), "1;300\r");
    EXPECT_EQ(ExperienceAward::Calculate(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")).experience, 300);
}

TEST(ExperienceAward, AppendedAwardJoinsALineWithoutItsBreak)
{
    EXPECT_EQ(ExperienceAward::AppendAward(QStringLiteral("100"), 250), QStringLiteral("100250") + kCR);
    EXPECT_EQ(ExperienceAward::AppendAward(QStringLiteral("100") + kCR, 250), QStringLiteral("100") + kCR + "250" + kCR);
}

// The total follows every line of the list; the share divides it by the party size, and a party
// size of 0 shares out nothing instead of stopping the program.
TEST(ExperienceAward, TotalAndShare)
{
    const QString cr(kCR);
    struct Case {
        const char* what;
        QString list;
        const char* divisor;
        const char* total;
        const char* share;
    };
    const Case cases[] = {
        {"three awards", "1500" + cr + "3000" + cr + "750" + cr, "4", "5250", "1312"},
        {"non-numeric lines count 0", "100" + cr + "250" + cr + "abc", "4", "350", "87"},
        {"fractions dropped after each line", "0.5" + cr + "0.5", "4", "0", "0"},
        {"an empty list", "", "4", "0", "0"},
        {"a negative total truncates toward zero", "-7", "2", "-7", "-3"},
        {"a divisor's fraction is dropped", "100", "2.9", "100", "50"},
        {"a divisor of 0", "100", "0", "100", "0"},
        {"an empty divisor", "100", "", "100", "0"},
        {"a non-numeric divisor", "100", "party", "100", "0"},
        {"a divisor below 1", "100", "0.9", "100", "0"},
        {"a negative divisor", "100", "-3", "100", "-33"},
        {"the total saturates", "2147483647" + cr + "1", "1", "2147483647", "2147483647"},
        {"the lowest total over -1 saturates", "-2147483648", "-1", "-2147483648", "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ExperienceAward::Totals t = ExperienceAward::TotalAndShare(c.list, QString::fromLatin1(c.divisor));
        EXPECT_EQ(t.total.toStdString(), c.total);
        EXPECT_EQ(t.share.toStdString(), c.share);
    }
}

TEST(ExperienceAward, ClampedFieldsSettle)
{
    struct Case {
        const char* text;
        bool atMost20;
        const char* settled;
    };
    const Case cases[] = {
        {"", true, "1"},      {"0", true, "1"},     {"-3", true, "1"},     {"abc", true, "1"},
        {"25", true, "20"},   {"150", false, "150"}, {"2.5", true, "20"},  {"0.5", true, "1"},
        {"1.5", false, "15"}, {"7abc", true, "7abc"}, {"12", true, "12"},  {"1.2.3", false, "123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExperienceAward::SettleClampedField(QString::fromLatin1(c.text), c.atMost20).toStdString(), c.settled);
    }
}

// Both shipped tables are plain CR text with their notice in comment lines the readers pass over.
TEST(ExperienceTables, ShippedTablesAreCrTextWithTheirNotice)
{
    for (const char* name : {"Level_Exp_Wealth", "Experience Award Table"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes =
            TestEnv::ReadFile(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData/Tables/") + QLatin1String(name));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_FALSE(bytes.contains('\n'));
        EXPECT_TRUE(bytes.endsWith('\r'));
        EXPECT_TRUE(bytes.startsWith('#'));
        EXPECT_TRUE(bytes.contains("\r#Open Game Content under the Open Game License 1.0a: see LICENSE-OGL.txt"));
        int dataLines = 0;
        for (const QByteArray& line : bytes.split('\r'))
            dataLines += !line.isEmpty() && !line.startsWith('#');
        EXPECT_EQ(dataLines, 20);
    }
}
