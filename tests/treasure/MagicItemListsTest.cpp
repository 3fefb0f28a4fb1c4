// The list formats of the treasure generator: fields, dice texts, the weighted draw and the row of a
// level's section, and the reader that takes bare list names only.
#include "TreasureTestEnv.h"

#include "generators/treasure/MagicItemLists.h"

#include <QFile>

namespace {

using namespace MagicItemLists;

QByteArray Bytes(const QStringList& lines)
{
    return MacRoman::Encode(lines.join(u'\r') + u'\r');
}

class MagicItemListsTest : public TreasureTest {};

} // namespace

TEST_F(MagicItemListsTest, FieldsAreNumberedFromOne)
{
    struct Case {
        const char* line;
        int n;
        const char* field;
        std::int32_t number;
    };
    const Case cases[] = {
        {"3;Level", 1, "3", 3},     {"3;Level", 2, "Level", 0}, {"3;Level", 3, "", 0},
        {"a;;c", 2, "", 0},         {"7.9;x", 1, "7.9", 7},     {"+2 sword;b", 1, "+2 sword", 2},
        {"1,500;x", 1, "1,500", 1}, {"x", 0, "", 0},            {"", 1, "", 0},
        // MacRoman bytes read as their text reads: an en dash (0xD0) is a minus sign, and a fraction
        // with the fraction slash (0xDA) is its value, made whole.
        {"\xD0" "5;x", 1, "\xD0" "5", -5}, {"x;\xD0" "12", 2, "\xD0" "12", -12}, {"1\xDA" "2;x", 1, "1\xDA" "2", 0},
        {"7\xDA" "2;x", 1, "7\xDA" "2", 3}, {"5 1\xDA" "2;x", 1, "5 1\xDA" "2", 5}, {"3\xA5;x", 1, "3\xA5", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " field " + std::to_string(c.n));
        const QString line = MacRoman::Decode(QByteArray(c.line));
        EXPECT_EQ(Field(line, c.n), MacRoman::Decode(QByteArray(c.field)));
        EXPECT_EQ(Field(QByteArrayView(c.line), c.n), QByteArrayView(c.field));
        EXPECT_EQ(IntField(line, c.n), c.number);
        EXPECT_EQ(IntField(QByteArrayView(c.line), c.n), c.number);
    }
}

TEST_F(MagicItemListsTest, DiceTextsRollTheirCountOfDice)
{
    struct Case {
        const char* text;
        std::deque<int> dice;
        std::int32_t total;
    };
    const Case cases[] = {
        {"2d6", {4, 5}, 9},
        {"1D6", {3}, 3},
        {"1d6+2", {6}, 6}, // no modifier
        {"2d4x10", {1, 2}, 3},
        {"0d6", {}, 0},
        {"d6", {}, 0},
        {"-2d6", {}, 0},
        {"5", {}, 5}, // a plain number is itself, with no roll
        {"3d0", {}, 3},
        {"0", {}, 0},
        {"", {}, 0},
        {"six", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Dice(c.dice);
        EXPECT_EQ(RollParcer(QString::fromLatin1(c.text)), c.total);
        EXPECT_EQ(DiceLeft(), 0);
        Random::ClearScript();
    }
}

TEST_F(MagicItemListsTest, AHugeDiceTextRollsAtMostTheBoundOfDice)
{
    Random::Seed(7);
    const std::int32_t total = RollParcer(u"999999999d2");
    EXPECT_GE(total, kMaxCount);
    EXPECT_LE(total, 2 * kMaxCount);
    EXPECT_EQ(RollParcer(u"2000000000d2000000000") > 0, true); // no overflow
}

// Weights 3, 0 and 2: rolls 1 to 3 draw the first line, 4 and 5 the third, the second never.
TEST_F(MagicItemListsTest, AWeightedDrawTakesTheLineWhereTheRunningSumReachesTheRoll)
{
    const QByteArray list = Bytes({"3;9;Alpha", "0;9;Beta", "2;9;Gamma"});
    const char* const expected[] = {"3;9;Alpha", "3;9;Alpha", "3;9;Alpha", "2;9;Gamma", "2;9;Gamma"};
    for (int roll = 1; roll <= 5; ++roll) {
        SCOPED_TRACE(roll);
        Dice({roll});
        EXPECT_EQ(ChooseWeighted(list, 1), QString::fromLatin1(expected[roll - 1]));
        EXPECT_EQ(DiceLeft(), 0);
    }
    // Weight field 2 uses the second weight of every line.
    Dice({10});
    EXPECT_EQ(ChooseWeighted(list, 2), "0;9;Beta");
}

TEST_F(MagicItemListsTest, ANumberOfDrawsFollowsTheWeights)
{
    const QByteArray list = Bytes({"3;Alpha", "0;Beta", "2;Gamma"});
    Random::Seed(11);
    int alpha = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) {
        const QString line = ChooseWeighted(list, 1);
        ASSERT_NE(line, "0;Beta");
        alpha += line == QStringLiteral("3;Alpha");
    }
    EXPECT_NEAR(double(alpha) / kDraws, 0.6, 0.03);
}

TEST_F(MagicItemListsTest, LinesWithoutAWeightAreNeverDrawn)
{
    struct Case {
        const char* what;
        QStringList lines;
        const char* drawn;
    };
    const Case cases[] = {
        {"a notice line weighs nothing", {"#Notice, see the licence.", "1;Only"}, "1;Only"},
        {"an empty weight weighs nothing", {";Empty", "1;Only"}, "1;Only"},
        {"a word weighs nothing", {"many;Word", "1;Only"}, "1;Only"},
        {"a negative weight weighs nothing", {"-5;Minus", "1;Only"}, "1;Only"},
        {"line ends of other programs", {"1;Only\n"}, "1;Only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dice({1});
        EXPECT_EQ(ChooseWeighted(Bytes(c.lines), 1), QString::fromLatin1(c.drawn));
    }
}

TEST_F(MagicItemListsTest, AListWithoutWeightDrawsNothingAndRollsNothing)
{
    EXPECT_EQ(ChooseWeighted(QByteArray(), 1), QString());
    EXPECT_EQ(ChooseWeighted(Bytes({"0;A", "x;B"}), 1), QString());
    EXPECT_EQ(ChooseWeighted(Bytes({"1;A"}), 4), QString()); // the weight field is empty
    EXPECT_EQ(DiceLeft(), 0);
}

TEST_F(MagicItemListsTest, ALevelRowIsChosenFromItsOwnSection)
{
    const QByteArray list = Bytes({"#Notice", "14;Before any section", "1;Level", "100;one", "07;Level", "14;a",
                                   "15;b", "52;c", "19;d", "8;Level", "100;eight"});
    struct Case {
        int roll;
        const char* row;
    };
    const Case cases[] = {{1, "14;a"}, {14, "14;a"}, {15, "15;b"}, {29, "15;b"}, {30, "52;c"},
                          {81, "52;c"}, {82, "19;d"}, {100, "19;d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(LevelRow(list, c.roll, 7), QString::fromLatin1(c.row));
    }
    EXPECT_EQ(LevelRow(list, 50, 1), "100;one");
    EXPECT_EQ(LevelRow(list, 50, 8), "100;eight");
    EXPECT_EQ(LevelRow(list, 50, 3), QString()) << "no section";
    EXPECT_EQ(LevelRow(list, 50, 0), QString()) << "no section";
}

TEST_F(MagicItemListsTest, OnlyAnExactLevelHeaderOpensASection)
{
    EXPECT_EQ(LevelRow(Bytes({"7;Levels", "100;x"}), 1, 7), QString());
    EXPECT_EQ(LevelRow(Bytes({"7;", "100;x"}), 1, 7), QString());
    EXPECT_EQ(LevelRow(Bytes({"7;level", "100;x"}), 1, 7), QString());
}

TEST_F(MagicItemListsTest, ASectionTooNarrowForTheRollChoosesNothing)
{
    // The widths stop short of the roll; the next section's header and rows are not read as rows.
    const QByteArray list = Bytes({"1;Level", "50;a", "0;never", "2;Level", "100;b"});
    EXPECT_EQ(LevelRow(list, 50, 1), "50;a");
    EXPECT_EQ(LevelRow(list, 51, 1), QString());
    EXPECT_EQ(LevelRow(Bytes({"1;Level", "50;a"}), 90, 1), QString()) << "the file ends first";
}

TEST_F(MagicItemListsTest, TheReaderTakesBareListNamesOnly)
{
    WriteList(QStringLiteral("Potions"), {"1;a"});
    // Files a name built from list rows might reach: in a folder of the lists folder, and the names
    // a path separator would become there.
    TestEnv::WriteFile(ListsDir() + QStringLiteral("/sub/Potions"), "1;hidden\r");
    TestEnv::WriteFile(ListsDir() + QStringLiteral("/.._Secret"), "1;hidden\r");
    TestEnv::WriteFile(ListsDir() + QStringLiteral("/a_b"), "1;hidden\r");
    Reader reader;
    EXPECT_EQ(reader.Bytes(QStringLiteral("Potions")), "1;a\r");
    const QStringList refused = {"sub:Potions", "../Secret", "a/b", "..", ":Potions", "a\\b", ""};
    for (const QString& name : refused)
        EXPECT_EQ(reader.Bytes(name), QByteArray()) << name.toStdString();
    EXPECT_EQ(reader.Bytes(QStringLiteral("Rings")), QByteArray());
    EXPECT_EQ(reader.Bytes(QStringLiteral("Rings")), QByteArray());
    EXPECT_EQ(reader.Missing(), refused + QStringList{"Rings"});
    EXPECT_EQ(reader.Read().size(), 1 + refused.size() + 2);
}
