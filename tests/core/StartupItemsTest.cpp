/*
 * Exercises the reader of StartupItemsData through the static StartupItems values it fills. Most
 * tests write a small file, have it read, and compare those values with what the text should give;
 * one reads the shipped data instead. The static values outlive a single read, so the fixture
 * resets them around each test, and a test that reads several files resets in between where
 * leftovers would matter. The last test covers failed reads, where the result and the message
 * handed back are what count.
 */
#include "core/StartupItems.h"
#include "common/TestEnv.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class StartupItemsTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        StartupItems::Reset();
    }
    void TearDown() override
    {
        // Reset here too, so values read by the last test do not stay behind for whatever runs
        // next in the same process.
        StartupItems::Reset();
        OakTest::TearDown();
    }
    QString FilePath() const { return DataDir() + QStringLiteral("/StartupItemsData"); }
    // Replaces the file and reads it, without a reset: a value the new text does not set may still
    // come from an earlier read.
    bool ReadText(const QString& text, QString* error = nullptr)
    {
        TestEnv::WriteFile(FilePath(), text.toLatin1());
        return StartupItems::ReadStartupFile(error);
    }
};

TEST_F(StartupItemsTest, ReadsTheShippedRules)
{
    UseShippedDataReadOnly();
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    EXPECT_EQ(StartupItems::BaseAC, 10);
    EXPECT_EQ(StartupItems::FortSaveMod, QStringLiteral("CONmod"));
    EXPECT_EQ(StartupItems::ReflexSaveMod, QStringLiteral("DEXmod"));
    EXPECT_EQ(StartupItems::WillSaveMod, QStringLiteral("WISmod"));
    EXPECT_EQ(StartupItems::AbilityModFormula, QStringLiteral("(AbilityScore-10)/2"));
    EXPECT_EQ(StartupItems::SkillPts1stFormula, QStringLiteral("(Num+INTmod)*4"));
    EXPECT_EQ(StartupItems::SkillPts2ndFormula, QStringLiteral("Num+INTmod"));
    // The modifiers are compared as text, sign included, so Medium must read "+0" and not "0". Row
    // order counts as well, since FindSize answers with a row index.
    const char* const sizes[][2] = {{"Fine", "+8"},      {"Diminutive", "+4"}, {"Tiny", "+2"},
                                    {"Small", "+1"},     {"Medium", "+0"},     {"Large", "-1"},
                                    {"Huge", "-2"},      {"Gargantuan", "-4"}, {"Colossal", "-8"}};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(StartupItems::ChSizeAdjustment[r][0], QLatin1String(sizes[r][0]));
        EXPECT_EQ(StartupItems::ChSizeAdjustment[r][1], QLatin1String(sizes[r][1]));
    }
    EXPECT_EQ(StartupItems::ChSizeAdjustment[3][2], QStringLiteral("20"));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[4][2], QStringLiteral("30"));
    EXPECT_EQ(StartupItems::FindSize(QStringLiteral("Medium")), 4);
    // Names match by exact case, and -1 means no such row.
    EXPECT_EQ(StartupItems::FindSize(QStringLiteral("medium")), -1);
}

TEST_F(StartupItemsTest, KeyLinesAndTheirValues)
{
    // A 0 or "" in an expected column stands for the value after a reset. Null and empty strings
    // compare equal here, so these checks do not tell them apart.
    struct Case {
        const char* what;
        const char* file;
        int baseAC;
        const char* fort;
        const char* will;
        const char* abilityMod;
        int numAttacks;
    };
    // The value is the text between the first and second "=", so "BaseArmorClass=10=5" gives 10. A
    // "#" starts a comment only in the first column. A key is found anywhere in its line, and the
    // first one tested takes it: "WillSave=AbilityMod" sets the will save and leaves the ability
    // formula empty.
    const Case cases[] = {
        {"empty file keeps everything", "", 0, "", "", "", 0},
        {"comments and blank lines only", "# x\r\r#BaseArmorClass=4\r\r", 0, "", "", "", 0},
        {"plain keys", "BaseArmorClass=10\rFortSave=CONmod\rWillSave=WISmod\r", 10, "CONmod", "WISmod", "", 0},
        {"blanks around = are kept", "FortSave = CONmod\r", 0, " CONmod", "", "", 0},
        {"value ends at the second =", "BaseArmorClass=10=5\r", 10, "", "", "", 0},
        {"line ending at = gives empty", "AbilityMod=\rWillSave=x\r", 0, "", "x", "", 0},
        {"no = gives empty", "BaseArmorClass\r", 0, "", "", "", 0},
        {"blank before # makes a key line", " # BaseArmorClass=3\r", 3, "", "", "", 0},
        {"saves are tested before AbilityMod", "WillSave=AbilityMod\r", 0, "", "AbilityMod", "", 0},
        {"later key wins", "BaseArmorClass=8\rBaseArmorClass=11\r", 11, "", "", "", 0},
        {"integer drops the fraction", "NumAttacksFormula=2.9\rBaseArmorClass=+12x\r", 12, "", "", "", 2},
        {"key anywhere in the line", "xxAbilityMod=(a)/2\r", 0, "", "", "(a)/2", 0},
        {"comments after the last key", "BaseArmorClass=9\r#\r\r# end\r", 9, "", "", "", 0},
        {"LF line ends", "BaseArmorClass=7\nWillSave=WISmod\n", 7, "", "WISmod", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the 10 from "plain keys" would still be there for the next case, which
        // expects 0.
        StartupItems::Reset();
        ASSERT_TRUE(ReadText(QString::fromLatin1(c.file)));
        EXPECT_EQ(StartupItems::BaseAC, c.baseAC);
        EXPECT_EQ(StartupItems::FortSaveMod, QLatin1String(c.fort));
        EXPECT_EQ(StartupItems::WillSaveMod, QLatin1String(c.will));
        EXPECT_EQ(StartupItems::AbilityModFormula, QLatin1String(c.abilityMod));
        EXPECT_EQ(StartupItems::NumAttacksFormula, c.numAttacks);
    }
    // Covers the keys the table has no column for.
    ASSERT_TRUE(ReadText(QStringLiteral("HPadjust=half\rSkillPt1st=a\rSkillPt2nd=b\rReflexSave=DEXmod\r")));
    EXPECT_EQ(StartupItems::HPadjustMod, QStringLiteral("half"));
    EXPECT_EQ(StartupItems::SkillPts1stFormula, QStringLiteral("a"));
    EXPECT_EQ(StartupItems::SkillPts2ndFormula, QStringLiteral("b"));
    EXPECT_EQ(StartupItems::ReflexSaveMod, QStringLiteral("DEXmod"));
}

TEST_F(StartupItemsTest, SizeChartRows)
{
    // The opening tag may sit inside a longer line. Rows fill in file order, whatever size they
    // name, so Small lands in row 0 here. Keys are read again after the closing tag.
    ASSERT_TRUE(ReadText(QStringLiteral("x <SizeChart> y\rSmall:+1:20\rLarge\r#odd:1\r</SizeChart>\rBaseArmorClass=10\r")));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[0][0], QStringLiteral("Small"));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[0][2], QStringLiteral("20"));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[1][0], QStringLiteral("Large"));
    // A row with too few fields leaves its other columns empty.
    EXPECT_EQ(StartupItems::ChSizeAdjustment[1][1], QString());
    EXPECT_EQ(StartupItems::ChSizeAdjustment[2][0], QStringLiteral("#odd")); // nothing is skipped inside
    EXPECT_EQ(StartupItems::ChSizeAdjustment[3][0], QString());
    EXPECT_EQ(StartupItems::BaseAC, 10);

    // Nine rows, S0 to S8, fill the chart exactly. The fourth field is ignored, and the closing
    // tag counts even without a line end after it.
    QString nine = QStringLiteral("<SizeChart>\r");
    for (int i = 0; i < 9; ++i)
        nine += QStringLiteral("S%1:0:30:extra\r").arg(i);
    ASSERT_TRUE(ReadText(nine + QStringLiteral("</SizeChart>")));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[8][0], QStringLiteral("S8"));
    EXPECT_EQ(StartupItems::ChSizeAdjustment[8][2], QStringLiteral("30"));
}

TEST_F(StartupItemsTest, MissingOrBadFileShowsItsMessageAndFails)
{
    // One row more than the chart holds; the read fails although the closing tag is present.
    QString ten = QStringLiteral("<SizeChart>\r");
    for (int i = 0; i < 10; ++i)
        ten += QStringLiteral("S%1:0:30\r").arg(i);
    struct Case { const char* what; QString file; bool ok; };
    // Unlike the opening tag, the closing one must be the whole line: a single trailing blank
    // leaves the chart unclosed.
    const Case bad[] = {
        {"tenth row", ten + QStringLiteral("</SizeChart>\r"), false},
        {"no end line", QStringLiteral("<SizeChart>\rSmall:+1:20\r"), false},
        {"end line with a blank", QStringLiteral("<SizeChart>\rSmall:+1:20\r</SizeChart> \r"), false},
        {"chart opened on the last line", QStringLiteral("BaseArmorClass=1\r<SizeChart>"), false},
    };
    // The reader shows nothing itself: it hands the message to its caller.
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(ReadText(c.file, &error));
        EXPECT_EQ(error, StartupItems::kBadDataMessage);
    }

    QString error;
    // The loop above left a file at this path. It has to go for the missing-file case, and also so
    // that a folder can take its name below.
    QFile::remove(FilePath());
    EXPECT_FALSE(StartupItems::ReadStartupFile(&error));
    EXPECT_EQ(error, QStringLiteral("StartupItemsData file is missing. The application will shutdown now."));

    // A folder in place of the file, and no data folder at all.
    QDir().mkpath(FilePath());
    // Cleared because the same message is expected again; the old text would otherwise pass the
    // check even if the reader wrote nothing.
    error.clear();
    EXPECT_FALSE(StartupItems::ReadStartupFile(&error));
    EXPECT_EQ(error, StartupItems::kMissingMessage);
    QDir(DataDir()).removeRecursively();
    error.clear();
    EXPECT_FALSE(StartupItems::ReadStartupFile(&error));
    EXPECT_EQ(error, StartupItems::kMissingMessage);
    EXPECT_FALSE(StartupItems::ReadStartupFile()); // no place for the message: still false
    // Holds for every read in this test, failed ones included.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // The loop compared only against the constant, so its wording is pinned here.
    EXPECT_EQ(StartupItems::kBadDataMessage,
              QStringLiteral("The StartupItemsData file contains bad data. Please replace the file with a new "
                             "copy. The application will shutdown now."));
}

} // namespace
