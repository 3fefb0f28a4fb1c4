// The spells tab: bonus spells and spell save DCs following each group's key ability, the caster
// level adjustment with Apply, and the class file's spell chart read back into a group.
#include "SheetSkillsSupport.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/logic/SpellChart.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

class SheetSpells : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        ASSERT_TRUE(TestEnv::CopyTree(TestEnv::FixturesFolder() + QStringLiteral("/sheet_skills/OakenmirrorData"),
                                      DataDir()));
    }
    // Fills the group starting at `first` (appending rows as needed).
    static void SetGroup(ListBox* list, int first, const QString& name, const QString& type, const QString& level,
                         const QString& ability)
    {
        while (list->ListCount() < first + 4)
            list->AddRow(QStringList{QString()});
        list->SetCell(first, 0, name);
        list->SetCell(first + 1, 0, type);
        list->SetCell(first + 2, 0, level);
        list->SetCell(first + 3, 0, ability);
    }
    // Columns 2 to 11 of a row.
    static QStringList Levels(const ListBox* list, int row)
    {
        QStringList cells;
        for (int c = 2; c <= 11; ++c)
            cells << list->Cell(row, c);
        return cells;
    }
    static QStringList Numbers(int from, int count)
    {
        QStringList n;
        for (int i = 0; i < count; ++i)
            n << QString::number(from + i);
        return n;
    }
    static QStringList ChartRow(char kind, int line)
    {
        QStringList cells;
        for (int l = 0; l < 10; ++l)
            cells << QStringLiteral("%1%2.%3").arg(QLatin1Char(kind)).arg(line).arg(l);
        return cells;
    }
};

TEST_F(SheetSpells, BonusSpellsFollowTheModifierByTheStandardTable)
{
    struct Case {
        const char* className;
        int mod;
        QStringList levels1to9;
    };
    const Case cases[] = {
        {"Cleric", 3, {"1", "1", "1", "", "", "", "", "", ""}},
        {"Cleric", 5, {"2", "1", "1", "1", "1", "", "", "", ""}},
        {"Cleric", 12, {"3", "3", "3", "3", "2", "2", "2", "2", "1"}},
        {"Cleric", 0, {"", "", "", "", "", "", "", "", ""}},
        {"Cleric", -1, {"", "", "", "", "", "", "", "", ""}},
        {"Cleric", INT_MIN, {"", "", "", "", "", "", "", "", ""}},
        // A huge typed score gives its count at once.
        {"Cleric", INT_MAX, {"536870912", "536870912", "536870912", "536870911", "536870911", "536870911",
                             "536870911", "536870910", "536870910"}},
        {"Psion", 5, {"", "", "", "", "", "", "", "", ""}},
        {"Psychic Warrior", 5, {"", "", "", "", "", "", "", "", ""}},
        {"psion", 1, {"1", "", "", "", "", "", "", "", ""}}, // the name test respects letter case
    };
    for (const Case& c : cases) {
        SheetGuard sheet;
        ListBox* list = sheet->SpellListBox;
        SetGroup(list, 0, QLatin1String(c.className), "Type:Divine", "Spell Level:1", "WIS");
        for (int col = 2; col <= 11; ++col)
            list->SetCell(1, col, QStringLiteral("old"));
        sheet->BonusSpells(c.mod, 0);
        EXPECT_EQ(list->Cell(1, 2), QStringLiteral("old")) << "the level-0 cell is never written";
        EXPECT_EQ(Levels(list, 1).mid(1), c.levels1to9) << c.className << " " << c.mod;
    }
}

TEST_F(SheetSpells, DcsAndBonusSpellsFollowEachGroupsKeyAbility)
{
    SheetGuard sheet;
    ListBox* list = sheet->SpellListBox;
    SetGroup(list, 0, "Cleric", "Type:Divine", "Spell Level:3", "WIS");
    SetGroup(list, 4, "Wizard", "Type:Arcane", "Spell Level:2", "INT");
    SetGroup(list, 8, "Psion", "Type:Psionics", "Spell Level:1", "INT");
    SetGroup(list, 12, "", "", "", ""); // no key ability: its DCs count no modifier
    sheet->WISmodEdit->setText(QStringLiteral("3"));
    sheet->INTmodEdit->setText(QStringLiteral("-1"));

    sheet->SpellAbilityChange();
    EXPECT_EQ(Levels(list, 3), Numbers(13, 10));
    EXPECT_EQ(Levels(list, 1).mid(1), (QStringList{"1", "1", "1", "", "", "", "", "", ""}));
    EXPECT_EQ(Levels(list, 7), Numbers(9, 10));
    EXPECT_EQ(Levels(list, 5).mid(1), QStringList(9, QString()));
    EXPECT_EQ(Levels(list, 11), Numbers(-1, 10)) << "psionic DCs have no base of 10";
    EXPECT_EQ(Levels(list, 15), Numbers(10, 10));

    // Only INT changes: the INT groups follow, the WIS group is rewritten with its same values.
    sheet->INTmodEdit->setText(QStringLiteral("2"));
    sheet->SpellAbilityChange();
    EXPECT_EQ(Levels(list, 3), Numbers(13, 10));
    EXPECT_EQ(Levels(list, 7), Numbers(12, 10));
    EXPECT_EQ(Levels(list, 1).mid(1), (QStringList{"1", "1", "1", "", "", "", "", "", ""}));
    EXPECT_EQ(Levels(list, 5).mid(1), (QStringList{"1", "1", "", "", "", "", "", "", ""}));
    EXPECT_EQ(Levels(list, 9).mid(1), QStringList(9, QString())) << "a psion has no bonus spells";
    EXPECT_EQ(Levels(list, 11), Numbers(2, 10));
}

TEST_F(SheetSpells, EmptyOrPartialListsAreLeftAlone)
{
    SheetGuard sheet;
    ListBox* list = sheet->SpellListBox;
    list->DeleteAllRows();
    sheet->WISmodEdit->setText(QStringLiteral("3"));
    sheet->SpellAbilityChange();
    EXPECT_EQ(list->ListCount(), 0);

    list->AddRow(QStringList{"Cleric"});
    list->AddRow(QStringList{"Type:Divine"});
    sheet->SpellAbilityChange();
    EXPECT_EQ(list->ListCount(), 2);
}

// The spell groups and the movement modes are kept in the order their rows stand for: a click on
// a heading, ascending or descending, leaves every row where it was.
TEST_F(SheetSpells, HeadingClicksNeverSortTheLists)
{
    SheetGuard sheet;
    SetGroup(sheet->SpellListBox, 0, "Wizard", "Type:Arcane", "Spell Level:1", "INT");
    auto* tabs = Control<QTabWidget>(sheet.get(), QStringLiteral("TabPanel1"));
    for (const char* name : {"SpellListBox", "MovementModeList"}) {
        SCOPED_TRACE(name);
        auto* list = Control<ListBox>(sheet.get(), QString::fromLatin1(name));
        for (QWidget* w = list; w && w != tabs; w = w->parentWidget())
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
        ASSERT_TRUE(list->isVisible());
        QStringList before;
        for (int r = 0; r < list->ListCount(); ++r)
            before << list->RowText(r);
        ASSERT_GE(before.size(), 4);
        ASSERT_NE(before, [&] { QStringList sorted = before; sorted.sort(); return sorted; }()) << "rows to sort";
        QHeaderView* header = list->header();
        for (int column = 0; column < list->ColumnCount(); ++column) {
            if (list->isColumnHidden(column) || header->sectionSize(column) == 0)
                continue;
            const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QStringList after;
        for (int r = 0; r < list->ListCount(); ++r)
            after << list->RowText(r);
        EXPECT_EQ(after, before);
    }
}

TEST_F(SheetSpells, ArrowsStepTheAdjustmentWithoutBounds)
{
    SheetGuard sheet;
    for (int i = 0; i < 3; ++i)
        sheet->SLAarrows->ClickUp();
    sheet->SLAarrows->ClickDown();
    EXPECT_EQ(sheet->SpellAdjustmentEdit->text(), QStringLiteral("2"));
    sheet->SpellAdjustmentEdit->setText(QStringLiteral("abc"));
    sheet->SLAarrows->ClickUp();
    EXPECT_EQ(sheet->SpellAdjustmentEdit->text(), QStringLiteral("1"));
    sheet->SpellAdjustmentEdit->setText(QStringLiteral("0"));
    sheet->SLAarrows->ClickDown();
    EXPECT_EQ(sheet->SpellAdjustmentEdit->text(), QStringLiteral("-1"));
}

TEST_F(SheetSpells, ApplyMovesTheCasterLevelAndRereadsTheClassChart)
{
    struct Case {
        const char* level;
        const char* adjustment;
        bool ownClass;
        const char* levelAfter;
        int chartLine; // 0: the chart cells stay empty
    };
    const Case cases[] = {
        {"Spell Level:3", "2", true, "Spell Level:5", 5},
        {"Spell Level:3", "-5", true, "Spell Level:1", 1},
        {"Spell Level:0", "0", true, "Spell Level:1", 1},
        {"Spell Level:19", "3", true, "Spell Level:22", 20}, // above 20: the chart's last line
        {"Spell Level:4", "2", false, "Spell Level:4", 4},   // not one of the character's classes
        {"Spell Level:-2", "9", false, "Spell Level:1", 1},
    };
    for (const Case& c : cases) {
        SheetGuard sheet;
        ListBox* list = sheet->SpellListBox;
        SetGroup(list, 0, "Wizard", "Type:Arcane", "Spell Level:1", "INT");
        SetGroup(list, 4, "Cleric", "Type:Divine", QLatin1String(c.level), "WIS");
        if (c.ownClass)
            sheet->ClassListBox->AddRow({"Cleric", "3"});
        sheet->SpellAdjustmentEdit->setText(QLatin1String(c.adjustment));
        list->SetListIndex(4);
        sheet->SLAapply->click();
        EXPECT_EQ(list->Cell(6, 0), QLatin1String(c.levelAfter)) << c.level << " " << c.adjustment;
        EXPECT_EQ(sheet->SpellAdjustmentEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(Levels(list, 4), ChartRow('d', c.chartLine)) << c.level << " " << c.adjustment;
        EXPECT_EQ(Levels(list, 6), ChartRow('k', c.chartLine)) << c.level << " " << c.adjustment;
        EXPECT_EQ(Levels(list, 0), QStringList(10, QString())) << "the other group is untouched";
    }
}

TEST_F(SheetSpells, ApplyNeedsAGroupsFirstRowSelected)
{
    for (int selected : {-1, 5, 6, 7}) {
        SheetGuard sheet;
        ListBox* list = sheet->SpellListBox;
        SetGroup(list, 0, "Cleric", "Type:Divine", "Spell Level:3", "WIS");
        SetGroup(list, 4, "Cleric", "Type:Divine", "Spell Level:3", "WIS");
        sheet->ClassListBox->AddRow({"Cleric", "3"});
        sheet->SpellAdjustmentEdit->setText(QStringLiteral("2"));
        list->SetListIndex(selected);
        sheet->SLAapply->click();
        EXPECT_EQ(list->Cell(6, 0), QStringLiteral("Spell Level:3")) << selected;
        EXPECT_EQ(sheet->SpellAdjustmentEdit->text(), QStringLiteral("2")) << selected;
        EXPECT_EQ(list->Cell(4, 2), QString()) << selected;
    }
}

// A caster level stays a whole number whatever is typed as the adjustment, so the level the group
// shows is the one whose chart line it shows, and the next Apply starts from it (a level past what
// 32 bits hold stays at the most they hold). The group's first row is clicked, the adjustment
// typed, Apply clicked.
TEST_F(SheetSpells, ApplyOfATypedFractionMovesTheCasterLevelByWholeLevels)
{
    using ListKeys::Key;
    struct Case {
        const char* typed;
        const char* levelAfter;
        int chartLine;
    };
    const Case cases[] = {
        {"2½", "Spell Level:7", 7},   // 5 + 2
        {"−2.5", "Spell Level:3", 3}, // U+2212 minus: 5 - 2
        {"1/2", "Spell Level:6", 6},  // ASCII "1/2" reads as its leading 1
        {"0.5", "Spell Level:5", 5},
        {"99999999999", "Spell Level:2147483647", 20}, // held within 32 bits: the level shown is kept
    };
    for (const Case& c : cases) {
        SheetGuard sheet;
        ListBox* list = sheet->SpellListBox;
        SetGroup(list, 0, "Cleric", "Type:Divine", "Spell Level:5", "WIS");
        sheet->ClassListBox->AddRow({"Cleric", "5"});
        ASSERT_TRUE(ListTicks::ShowForHand(list));
        ASSERT_TRUE(ListKeys::Activate(sheet.get()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(0, 1)).center());
        ASSERT_EQ(list->ListIndex(), 0);

        ASSERT_TRUE(ListKeys::TabTo(sheet->SpellAdjustmentEdit));
        Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Type(QString::fromUtf8(c.typed));
        QTest::mouseClick(sheet->SLAapply, Qt::LeftButton);
        EXPECT_EQ(list->Cell(2, 0).toStdString(), c.levelAfter) << c.typed;
        EXPECT_EQ(Levels(list, 0), ChartRow('d', c.chartLine)) << c.typed;

        // Apply again with the field at "0": the level stays as shown.
        QTest::mouseClick(sheet->SLAapply, Qt::LeftButton);
        EXPECT_EQ(list->Cell(2, 0).toStdString(), c.levelAfter) << c.typed;
        EXPECT_EQ(Levels(list, 0), ChartRow('d', c.chartLine)) << c.typed;
    }
}

TEST_F(SheetSpells, ReadSpellChartFindsUserClassFilesAndRefusesPaths)
{
    // A class kept in the user's folder, with a chart shorter than the caster level.
    QByteArray file = "StandardCharacterClass\rSpellsChartStart\r";
    file += "1,2,3\r4,5,6,7,8,9,10,11,12,13,14,15\rSpellsChartEnd\r";
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/ClassFiles/Bard"), file);
    // A file outside the class folders that a name with a path would reach.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/Escape"), file);

    SheetGuard sheet;
    ListBox* list = sheet->SpellListBox;
    SetGroup(list, 0, "Bard", "Type:Arcane", "Spell Level:2", "CHA");
    App::ReadSpellChart(sheet->Record(), QStringLiteral("Bard"));
    EXPECT_EQ(Levels(list, 0), (QStringList{"4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
    EXPECT_EQ(Levels(list, 2), (QStringList{"14", "15", "", "", "", "", "", "", "", ""}));

    list->SetCell(2, 0, QStringLiteral("Spell Level:3")); // beyond the last line: cells stay
    App::ReadSpellChart(sheet->Record(), QStringLiteral("Bard"));
    EXPECT_EQ(list->Cell(0, 2), QStringLiteral("4"));

    list->SetCell(2, 0, QStringLiteral("Spell Level:1"));
    for (const char* name : {"../Escape", "..", "", "Nobody", "ClassFiles/../../Escape"}) {
        App::ReadSpellChart(sheet->Record(), QLatin1String(name));
        EXPECT_EQ(list->Cell(0, 2), QStringLiteral("4")) << name;
    }
}

TEST_F(SheetSpells, CasterLevelIsTheNumberAfterTheFirstColon)
{
    const std::pair<const char*, int> cases[] = {
        {"Spell Level:7", 7}, {"Spell Level:12:x", 12}, {"Spell Level:", 0}, {"Spell Level:abc", 0},
        {"no colon 5", 0},    {"Spell Level: 4", 4},    {"", 0},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(SpellChart::CasterLevel(QLatin1String(text)), level) << text;
}

} // namespace

namespace {

TEST_F(SheetSpells, ReadSpellChartFillsTheLastGroupNamedForTheClass)
{
    // "Level" also appears in every group's "Spell Level:" row; only a first row names a class.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/ClassFiles/Level"),
                       "StandardCharacterClass\rSpellsChartStart\r1,2,3,4,5,6,7,8,9,10,a,b,c,d,e,f,g,h,i,j\rSpellsChartEnd\r");
    SheetGuard sheet;
    ListBox* list = sheet->SpellListBox;
    SetGroup(list, 0, "Level", "Type:Arcane", "Spell Level:1", "INT");
    SetGroup(list, 4, "Wizard", "Type:Arcane", "Spell Level:1", "INT");
    SetGroup(list, 8, "Cleric", "Type:Divine", "Spell Level:1", "WIS");
    App::ReadSpellChart(sheet->Record(), QStringLiteral("Level"));
    EXPECT_EQ(Levels(list, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(Levels(list, 2), (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}));
    for (int row = 3; row < 12; ++row)
        EXPECT_EQ(list->Cell(row, 2), QString()) << row;

    // Two groups whose names contain the class name: the lower one is filled.
    SetGroup(list, 4, "Cleric (old)", "Type:Divine", "Spell Level:2", "WIS");
    App::ReadSpellChart(sheet->Record(), QStringLiteral("Cleric"));
    EXPECT_EQ(Levels(list, 8), ChartRow('d', 1));
    EXPECT_EQ(list->Cell(4, 2), QString());
}

} // namespace
