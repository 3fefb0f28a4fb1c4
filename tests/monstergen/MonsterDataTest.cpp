// The readers of the tables and creature class sections the monster generator window reads.
#include "generators/monster/MonsterData.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace MonsterData;

// Checks the readers of the monster generator's tables and creature class sections against small
// texts held in the test itself. Each case's text is split into lines, as the readers take lines
// rather than a path, and the result is compared with the expected value. Optional results first
// go through a Show overload, which turns them into one string, so a case table can hold plain
// literals and a failure prints readably.
QStringList Lines(const char* text)
{
    // Blank parts are kept: a blank line in a text stays a line, and "" gives a list of one empty
    // line, not an empty list.
    return QString::fromLatin1(text).split(QLatin1Char('\n'));
}

// "none" means that no row was found, which differs from a row with empty fields: "Large;8" shows
// as "8||".
std::string Show(const std::optional<AbilityFields>& f)
{
    if (!f)
        return "none";
    return ((*f)[0] + QLatin1Char('|') + (*f)[1] + QLatin1Char('|') + (*f)[2]).toStdString();
}

std::string Show(const std::optional<QString>& s)
{
    return s ? s->toStdString() : std::string("none");
}

TEST(MonsterDataTest, StandardSizeTable)
{
    struct Case {
        const char* what;
        const char* table;
        const char* size;
        const char* row;
    };
    // The commented rows for Large stand both before and after the real one, so a reader that
    // takes them fails whether it keeps the first match or the last.
    const Case cases[] = {
        {"the size's row", "# Size;STR;DEX;CON\nLarge;8;-2;4\nHuge;16;-4;8", "Large", "8|-2|4"},
        {"a later row of the size wins", "Large;8;-2;4\nLarge;1;2;3", "Large", "1|2|3"},
        {"comment rows never count", "#Large;9;9;9\nLarge;8;-2;4\n#Large;7;7;7", "Large", "8|-2|4"},
        {"missing fields are empty", "Large;8", "Large", "8||"},
        {"no row of the size", "Huge;16;-4;8", "Large", "none"},
        {"letter case counts", "large;8;-2;4", "Large", "none"},
        {"an empty table", "", "Large", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(StandardSizeRow(Lines(c.table), QString::fromLatin1(c.size))), c.row) << c.what;
}

TEST(MonsterDataTest, NaturalArmorChartTakesTheFirstRow)
{
    struct Case {
        const char* table;
        const char* bonus;
    };
    // Unlike the standard size table, the first row counts here: 2, not 5. A row without a bonus
    // is still found and gives "", not "none".
    const Case cases[] = {
        {"#Size;Bonus\nLarge;2\nLarge;5", "2"},
        {"#Large;9\nHuge;5\nLarge", ""},
        {"Huge;5", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Show(NaturalArmorSizeBonus(Lines(c.table), QStringLiteral("Large"))), c.bonus) << c.table;
}

TEST(MonsterDataTest, CreatureClassSizeRows)
{
    struct Case {
        const char* what;
        const char* file;
        const char* abilities;
        const char* recommended;
    };
    // The recommendation joins two sections: the chart's number for the size and the hit die read
    // before it, so Large;4 after a die of 8 gives "4 (D8)". In the case without end lines the
    // chart runs on through the next start marker, so its last Large row, Large;4;4;4, replaces
    // the 3 with 4.
    const Case cases[] = {
        {"hit die before the chart",
         "CreatureClass\nHitDieStart\n8\nHitDieEnd\nHDsizeChartStart\nMedium;2\nLarge;4\nHDsizeChartEnd\n"
         "SizeAbilityAdjustmentStart\nMedium;0;0;0\nLarge;0;0;2\nSizeAbilityAdjustmentEnd",
         "0|0|2", "Recommended Minimum HD: 4 (D8)"},
        {"a later row of the size wins within its section",
         "SizeAbilityAdjustmentStart\nLarge;1;1;1\nLarge;2;2;2\nSizeAbilityAdjustmentEnd\n"
         "SizeAbilityAdjustmentStart\nLarge;3;3;3\nSizeAbilityAdjustmentEnd",
         "2|2|2", "none"},
        {"a section without the size lets a later one count",
         "SizeAbilityAdjustmentStart\nHuge;1;1;1\nSizeAbilityAdjustmentEnd\n"
         "SizeAbilityAdjustmentStart\nLarge;3;3;3\nSizeAbilityAdjustmentEnd",
         "3|3|3", "none"},
        {"rows of other sections never count",
         "SizeAbilityAdjustmentStart\nHuge;1;1;1\nSizeAbilityAdjustmentEnd\nHitpointSizeAdjustmentStart\nLarge;30\n"
         "HitpointSizeAdjustmentEnd",
         "none", "none"},
        {"no hit die section",
         "HDsizeChartStart\nLarge;7\nHDsizeChartEnd", "none", "Recommended Minimum HD: 7 (D)"},
        {"a hit die after the chart is not shown",
         "HDsizeChartStart\nLarge;7\nHDsizeChartEnd\nHitDieStart\n12\nHitDieEnd", "none",
         "Recommended Minimum HD: 7 (D)"},
        {"a section without its end line ends with the file",
         "HitDieStart\n10\nHDsizeChartStart\nLarge;3\nSizeAbilityAdjustmentStart\nLarge;4;4;4", "4|4|4",
         "Recommended Minimum HD: 4 (D10)"},
        {"markers are whole lines", "HitDieStart \n8\nHDsizeChartStart\nLarge;4\nHDsizeChartEnd", "none",
         "Recommended Minimum HD: 4 (D)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both readers get the same text, so each case also shows what one of them must ignore.
        EXPECT_EQ(Show(ClassSizeAbilities(Lines(c.file), QStringLiteral("Large"))), c.abilities);
        EXPECT_EQ(Show(RecommendedHitDice(Lines(c.file), QStringLiteral("Large"))), c.recommended);
    }
}

TEST(MonsterDataTest, SpecialAbilityNamesLeaveOutTheHeaderBlockAndComments)
{
    const QStringList lines = Lines("#Special abilities\n<ListHeader>\nNumColumns:4\nFields:Name;Source\n"
                                    "</ListHeader>\nScent;Creatures;Ex\n#a comment\nTremorsense\n\nRage;Barbarian\n#end");
    // A name ends at the first semicolon, and the blank line stays as an empty name.
    EXPECT_EQ(SpecialAbilityNames(lines), QStringList({"Scent", "Tremorsense", "", "Rage"}));
    EXPECT_TRUE(SpecialAbilityNames({}).isEmpty());
    EXPECT_TRUE(SpecialAbilityNames(Lines("#only\n#comments")).isEmpty());
}

} // namespace
