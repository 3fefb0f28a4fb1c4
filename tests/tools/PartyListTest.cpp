// The campaign window's party arithmetic on cell texts: adding, splitting, hit points, moving rows
// and the averages with their level-table figures.
#include "tools/LevelTable.h"
#include "tools/PartyList.h"

#include "common/TestEnv.h"
#include "core/TextUtil.h"

#include <cstdint>
#include <optional>

namespace {

// Checks the party arithmetic on plain rows of cell texts, with no window open. A row takes part
// only if its name cell is not empty, and that one rule governs adding, counting and averaging
// alike. Cells are read as numbers when needed, with empty or non-numeric text counting 0.
// AverageLabelsOf puts the averages into captions and adds figures looked up in the level table,
// so the label tests need a data folder and the others do not. The text below is the message for a
// missing level table.
const QString kLevelTableMissing =
    QStringLiteral("The file 'Level_Exp_Wealth' is missing from the Tables Folder in the Data folder!");

// Fills the cells in column order and leaves the second one empty. The defaults are those of a
// starting row, so Row("") stands for an untouched one. The name is read as UTF-8, the other cells
// as Latin-1.
PartyRow Row(const char* name, const char* exp = "0", const char* treasure = "0", const char* hp = "",
             const char* dmg = "")
{
    return PartyRow{QString::fromUtf8(name), QString(), QString::fromLatin1(exp), QString::fromLatin1(treasure),
                    QString::fromLatin1(hp), QString::fromLatin1(dmg)};
}

} // namespace

TEST(PartyList, StartingRowsAreSixUnnamedWithZeroExperienceAndTreasure)
{
    const QList<PartyRow> rows = PartyList::StartingRows();
    ASSERT_EQ(rows.size(), 6);
    for (const PartyRow& row : rows)
        EXPECT_EQ(row, Row("", "0", "0"));
    EXPECT_EQ(PartyList::NamedCount(rows), 0);
}

TEST(PartyList, AddAllGivesTheAmountToNamedRowsOnly)
{
    // The third row's name is a single blank and its number cells are empty; the last row has a
    // fraction, which adding must keep, though averaging drops it.
    QList<PartyRow> rows = {Row("Vessa", "100"), Row(""), Row(" ", "", ""), Row("Dorran", "2.5")};
    rows[1][PartyList::ExpColumn] = QStringLiteral("900");
    PartyList::AddToNamedRows(rows, PartyList::ExpColumn, QStringLiteral("-50"));
    EXPECT_EQ(rows[0][PartyList::ExpColumn], QStringLiteral("50"));
    EXPECT_EQ(rows[1][PartyList::ExpColumn], QStringLiteral("900")) << "a row without a name keeps its cell";
    EXPECT_EQ(rows[2][PartyList::ExpColumn], QStringLiteral("-50")) << "a single blank is a name; empty counts 0";
    EXPECT_EQ(rows[3][PartyList::ExpColumn], QStringLiteral("-47.5"));
    EXPECT_EQ(rows[0][PartyList::TreasureColumn], QStringLiteral("0")) << "other columns stay";
    // Adding 0 to an empty cell still writes a number into it.
    EXPECT_EQ(PartyList::Added(QString(), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(PartyList::Added(QStringLiteral("10"), QStringLiteral("2.5")), QStringLiteral("12.5"));
}

// The split of a total between the named rows; with nobody named there is no share at all.
TEST(PartyList, SplitBetweenNamedRows)
{
    struct Case {
        const char* total;
        int named;
        // Empty when nobody is named, which keeps "no share" apart from a share of 0, such as 1
        // point between six.
        std::optional<std::int32_t> share;
    };
    // Shares are cut toward zero and the rest is not handed out: 1000 / 6 gives 166, -7 / 2 gives
    // -3. The total is held to the 32-bit range before it is divided, so -99999999999 between two
    // is -2147483648 / 2 = -1073741824 and not the lowest value itself.
    const Case cases[] = {
        {"1000", 6, 166}, {"1", 6, 0},       {"10", 6, 1},        {"100", 6, 16}, {"12.9", 2, 6},
        {"-7", 2, -3},    {"abc", 3, 0},     {"", 3, 0},          {"1000", 0, std::nullopt},
        {"0", 0, std::nullopt},             {"99999999999", 1, 2147483647},     {"-99999999999", 2, -1073741824},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(PartyList::Share(QString::fromLatin1(c.total), c.named), c.share);
    }
}

TEST(PartyList, HitPointButtons)
{
    using T = PartyList::HitPointTool;
    struct Case {
        const char* what;
        const char* hp;
        const char* dmg;
        T tool;
        const char* amount;
        const char* hpAfter;
        const char* dmgAfter;
    };
    // DMG counts up toward HP when healing and down when hurt. The cap at HP is applied after
    // adding, even for an amount of 0: 25 against 20 becomes 20, and 15 + 2 against an HP of 10
    // becomes 10. With an empty HP cell the cap copies the empty text, not "0". The resting amount
    // is recognised by its text, so "0" counts 1 while "00" counts 0. The HP tools know no bounds.
    const Case cases[] = {
        {"heal up to HP exactly", "20", "15", T::RaiseDmg, "5", "20", "20"},
        {"healing stops at HP", "20", "15", T::RaiseDmg, "10", "20", "20"},
        {"HP lowered below DMG: healing brings DMG down to HP", "10", "15", T::RaiseDmg, "2", "10", "10"},
        {"empty HP: its text is copied", "", "5", T::RaiseDmg, "0", "", ""},
        {"damage has no lower bound", "20", "3", T::LowerDmg, "5", "20", "-2"},
        {"the resting amount 0 counts 1", "20", "10", T::LowerDmg, "0", "20", "9"},
        {"two zeros are an amount of 0", "20", "10", T::LowerDmg, "00", "20", "10"},
        {"an empty amount is 0", "20", "25", T::RaiseDmg, "", "20", "20"},
        {"HP takes fractions", "10", "", T::RaiseHp, "2.5", "12.5", ""},
        {"HP has no lower bound", "3", "", T::LowerHp, "5", "-2", ""},
        {"HP raised by the resting amount", "", "", T::RaiseHp, "0", "1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new row for each case, so no tool works on what an earlier one left behind.
        PartyRow row = Row("Vessa", "0", "0", c.hp, c.dmg);
        PartyList::ApplyHitPointTool(row, c.tool, QString::fromLatin1(c.amount));
        EXPECT_EQ(row[PartyList::HpColumn].toStdString(), c.hpAfter);
        // Both cells are compared each time, so a tool that also touched the other column would be
        // noticed.
        EXPECT_EQ(row[PartyList::DmgColumn].toStdString(), c.dmgAfter);
    }
}

TEST(PartyList, AveragesOfNamedRows)
{
    struct Case {
        const char* what;
        QList<PartyRow> rows;
        int count;
        std::int32_t exp;
        std::int32_t treasure;
    };
    // The sum is kept a whole number in the 32-bit range at each step, and only then divided by
    // the named rows. Two rows of 1.5 add up to 1 and then 2, average 1. Two of 2147483647 stop at
    // that value, so their average is half of it. A named row with unreadable experience still
    // counts in the divisor: 3000 / 2 = 1500. With no named row the division is skipped and the
    // figures are 0.
    const Case cases[] = {
        {"unnamed rows are left out however full",
         {Row("Vessa", "1000", "500"), Row("Dorran", "2000", "1500"), Row("", "9000", "9000"), Row(""), Row(""), Row("")},
         2, 1500, 1000},
        {"the average truncates", {Row("A", "1000"), Row("B", "1000"), Row("C", "1001")}, 3, 1000, 0},
        {"fractions are dropped after each addition", {Row("A", "1.5"), Row("B", "1.5")}, 2, 1, 0},
        {"a non-numeric cell adds 0 but counts", {Row("A", "3000"), Row("B", "lots")}, 2, 1500, 0},
        {"a blank name counts", {Row(" ", "600")}, 1, 600, 0},
        {"a negative sum truncates toward zero", {Row("A", "-4"), Row("B", "-3")}, 2, -3, 0},
        {"sums saturate", {Row("A", "2147483647"), Row("B", "2147483647")}, 2, 1073741823, 0},
        {"nobody named: no division", {Row(""), Row("", "500")}, 0, 0, 0},
        {"no rows", {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PartyList::Averages a = PartyList::AveragesOf(c.rows);
        EXPECT_EQ(a.count, c.count);
        EXPECT_EQ(a.experience, c.exp);
        EXPECT_EQ(a.treasure, c.treasure);
    }
}

// The label tests stand on OakTest because the captions go through the level table, which takes a
// data folder and a place to catch messages.
class PartyLabelsTest : public OakTest {};

TEST_F(PartyLabelsTest, LabelsUseTheLevelTable)
{
    UseShippedDataReadOnly();
    const QString cr(kCR);
    struct Case {
        const char* exp;
        const char* shown;
        const char* level;
        QString limit;
        QString next;
    };
    // 3000 is exactly the threshold of level 3, and level 4 needs 1000 x 4 x 3 / 2 = 6000; one
    // point less and both captions drop a level. Above the top, the next level is 21, which falls
    // back on the last line, so 190,000 is shown although the party has more. At level 0 the next
    // level is 1, which needs 0.
    const Case cases[] = {
        {"3000", "3,000", "Level: 3", "Treasure Limit" + cr + "for this Level: 2,400", "Exp Needed" + cr + "for next Level: 6,000"},
        {"2999", "2,999", "Level: 2", "Treasure Limit" + cr + "for this Level: 1,000", "Exp Needed" + cr + "for next Level: 3,000"},
        {"250000", "250,000", "Level: 20", "Treasure Limit" + cr + "for this Level: 510,000",
         "Exp Needed" + cr + "for next Level: 190,000"},
        {"-10", "-10", "Level: 0", "Treasure Limit" + cr + "for this Level: 0", "Exp Needed" + cr + "for next Level: 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        // The unnamed second row must not halve the averages.
        const PartyList::AverageLabels labels = PartyList::AverageLabelsOf({Row("Vessa", c.exp, "1234567"), Row("")});
        EXPECT_EQ(labels.level.toStdString(), c.level);
        EXPECT_EQ(labels.experience, QStringLiteral("Exp: ") + QString::fromLatin1(c.shown));
        EXPECT_EQ(labels.treasure, QStringLiteral("Treasure: 1,234,567"));
        EXPECT_EQ(labels.wealthLimit, c.limit);
        EXPECT_EQ(labels.nextLevelExp, c.next);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// With nobody named the averages have nothing to divide by: the captions stay bare, and the level
// table is not even read (so a missing table says nothing either).
TEST_F(PartyLabelsTest, NobodyNamedShowsTheBareCaptions)
{
    const PartyList::AverageLabels labels = PartyList::AverageLabelsOf(PartyList::StartingRows());
    const PartyList::AverageLabels blank = PartyList::BlankAverageLabels();
    EXPECT_EQ(labels.level, QStringLiteral("Level:"));
    EXPECT_EQ(labels.experience, QStringLiteral("Exp:"));
    EXPECT_EQ(labels.treasure, QStringLiteral("Treasure:"));
    EXPECT_EQ(labels.wealthLimit, blank.wealthLimit);
    EXPECT_EQ(labels.nextLevelExp, blank.nextLevelExp);
    // The bare caption has a blank before its line break that the captions with figures lack, so
    // the two texts differ in more than the number.
    EXPECT_EQ(blank.wealthLimit, QStringLiteral("Treasure Limit ") + kCR + QStringLiteral("for this Level:"));
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(PartyLabelsTest, MissingLevelTableGivesZerosAndOneMessage)
{
    // A single answer is enough: the level and wealth lookups say nothing about a missing table,
    // only the one for the next level's experience does.
    dialogs->AnswerMessage(kLevelTableMissing);
    const PartyList::AverageLabels labels = PartyList::AverageLabelsOf({Row("Vessa", "5000")});
    EXPECT_EQ(labels.level, QStringLiteral("Level: 0"));
    // The average comes from the rows alone, so it is right even without the table.
    EXPECT_EQ(labels.experience, QStringLiteral("Exp: 5,000"));
    EXPECT_TRUE(labels.nextLevelExp.endsWith(QStringLiteral("for next Level: 0")));
    EXPECT_EQ(dialogs->messages.size(), 1);
}
