// The initiative list and the event tracker by the keyboard alone, and the initiative list's
// headings by a click: a combatant renamed in place, a new row's score and name typed one after the
// other with Tab, an event's ticks turned over with Space, and the order each heading sorts in.
#include "DetailViewTestSupport.h"
#include "combat/window/CellEditListBox.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "core/Random.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {
using ListKeys::Key;

class InitiativeKeysTest : public CombatWindowTest {
protected:
    void SetUp() override
    {
        CombatWindowTest::SetUp();
        ASSERT_TRUE(ListKeys::Activate(window.data()));
    }
    void ClickTab(int tab)
    {
        QTabBar* bar = window->TabPanel1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(window->TabPanel1->currentIndex(), tab);
    }
    // Three combatants rolled into the list, in roster order: Cy 10, Ann 15, Bo 04.
    void RollThree()
    {
        for (const char* name : {"Cy", "Ann", "Bo"}) {
            CombatCharRecord r;
            r.Name = QString::fromLatin1(name);
            Combat().AppendCombatant(r, false);
        }
        Random::Script({10, 15, 4});
        QTest::mouseClick(window->LV_RollinitiativeAll, Qt::LeftButton);
        ClickTab(0);
        ASSERT_EQ(window->InitiativeListBox->ListCount(), 3);
    }
    // The rows as the list shows them: "score name|...".
    QString Shown() const
    {
        QStringList rows;
        for (int r = 0; r < window->InitiativeListBox->ListCount(); ++r)
            rows << window->InitiativeListBox->Cell(r, 1) + QLatin1Char(' ') + window->InitiativeListBox->Cell(r, 2);
        return rows.join(QLatin1Char('|'));
    }
    QString Kept() const
    {
        QStringList rows;
        for (const InitiativeRow& r : Combat().Initiative().Rows())
            rows << r.Score + QLatin1Char(' ') + r.Name;
        return rows.join(QLatin1Char('|'));
    }
    const CombatRoster& Combat() const { return window->Roster(); }
    CombatRoster& Combat() { return window->Roster(); }
};

TEST_F(InitiativeKeysTest, ACombatantIsRenamedByTheKeyboardAlone)
{
    RollThree();
    CellEditListBox* list = window->InitiativeListBox;
    ASSERT_TRUE(ListKeys::TabTo(list));
    // Down to Ann's row, Right to the name, Return opens it as a double click does.
    ASSERT_TRUE(ListKeys::ToCell(list, 1, 2));
    Key(Qt::Key_Return);
    ASSERT_TRUE(ListTicks::EditorOpen(list)) << "Return opens no cell";
    EXPECT_EQ(ListKeys::EditorText(list), QStringLiteral("Ann"));
    ListKeys::Type(QStringLiteral("Anna"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(Combat().Initiative().Row(1).Name, QStringLiteral("Anna"));
    EXPECT_EQ(list->Cell(1, 2), QStringLiteral("Anna"));
    EXPECT_EQ(list->CellTypeAt(1, 2), ListBox::CellType::Normal) << "one edit, then plain again";
    // F2 opens only a cell that is open for editing: the name is closed again.
    Key(Qt::Key_F2);
    EXPECT_FALSE(ListTicks::EditorOpen(list));
}

TEST_F(InitiativeKeysTest, TabGoesFromANewRowsScoreOnToItsName)
{
    ClickTab(0);
    QTest::mouseClick(window->AddRowInit, Qt::LeftButton);
    CellEditListBox* list = window->InitiativeListBox;
    ASSERT_EQ(list->ListCount(), 1);
    ASSERT_TRUE(ListKeys::TabTo(list));
    // Return on the new row opens its score (its first cell without a tick).
    Key(Qt::Key_Return);
    ASSERT_TRUE(ListTicks::EditorOpen(list));
    ASSERT_EQ(list->currentIndex().column(), 1);
    ListKeys::Type(QStringLiteral("7"));
    Key(Qt::Key_Tab);
    QApplication::processEvents();
    // The score is stored (padded) and the name open for typing, though the list was shown anew.
    EXPECT_EQ(Combat().Initiative().Row(0).Score, QStringLiteral("07"));
    ASSERT_TRUE(ListTicks::EditorOpen(list)) << "the name's editor went with the rows shown anew";
    EXPECT_EQ(list->currentIndex().column(), 2);
    ListKeys::Type(QStringLiteral("Ogre"));
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(ListTicks::EditorOpen(list));
    EXPECT_EQ(Kept(), QStringLiteral("07 Ogre"));
    EXPECT_EQ(Shown(), QStringLiteral("07 Ogre"));
    EXPECT_FALSE(Combat().Initiative().Row(0).ScoreEditable);
    EXPECT_FALSE(Combat().Initiative().Row(0).NameEditable);
}

// Scores typed into new rows with any minus sign a rules text uses, or as a fraction, sort by their
// value under "Sort by Initiative Score", as Val reads each: the combatant at −3 acts after the one
// at –2 and before the one at -5, and "½" (shown "0½", as a one-character score is padded) between
// 15 and them.
TEST_F(InitiativeKeysTest, ScoresTypedWithAnyMinusSignOrAFractionSortByTheirValue)
{
    ClickTab(0);
    CellEditListBox* list = window->InitiativeListBox;
    struct Typed { const char* score; const char* name; };
    const Typed typed[] = {{"15", "Ann"}, {"\u22123", "Bo"}, {"-5", "Cy"}, {"\u20132", "Dee"}, {"\u00BD", "Eve"}};
    int row = 0;
    for (const Typed& t : typed) {
        QTest::mouseClick(window->AddRowInit, Qt::LeftButton);
        ASSERT_EQ(list->ListCount(), row + 1);
        ASSERT_TRUE(ListKeys::TabTo(list));
        ASSERT_TRUE(ListKeys::ToCell(list, row, 1));
        Key(Qt::Key_Return);
        ASSERT_TRUE(ListTicks::EditorOpen(list)) << t.name;
        ListKeys::Type(QString::fromUtf8(t.score));
        Key(Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(ListTicks::EditorOpen(list)) << t.name;
        ListKeys::Type(QString::fromUtf8(t.name));
        Key(Qt::Key_Return);
        QApplication::processEvents();
        ++row;
    }
    ASSERT_EQ(Shown(), QString::fromUtf8("15 Ann|\u22123 Bo|-5 Cy|\u20132 Dee|0\u00BD Eve"));
    QTest::mouseClick(window->SortbyInitButton, Qt::LeftButton);
    const QString byValue = QString::fromUtf8("15 Ann|0\u00BD Eve|\u20132 Dee|\u22123 Bo|-5 Cy");
    EXPECT_EQ(Shown(), byValue);
    EXPECT_EQ(Kept(), byValue);
    // The score heading sorts alike.
    ListKeys::ClickHeading(list, 2);
    ListKeys::ClickHeading(list, 1);
    EXPECT_EQ(Shown(), byValue);
}

TEST_F(InitiativeKeysTest, EachHeadingAnswersAClick)
{
    RollThree();
    ASSERT_EQ(Shown(), QStringLiteral("10 Cy|15 Ann|04 Bo"));
    struct Case {
        const char* what;
        int column;
        const char* order;
    };
    const Case cases[] = {
        {"the name heading sorts by name", 2, "15 Ann|04 Bo|10 Cy"},
        {"again, the other way", 2, "10 Cy|04 Bo|15 Ann"},
        {"the score heading, highest first", 1, "15 Ann|10 Cy|04 Bo"},
        {"the blank heading keeps the order", 0, "15 Ann|10 Cy|04 Bo"},
        {"the score heading again, highest first again", 1, "15 Ann|10 Cy|04 Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListKeys::ClickHeading(window->InitiativeListBox, c.column);
        EXPECT_EQ(Shown(), QLatin1String(c.order));
        EXPECT_EQ(Kept(), QLatin1String(c.order));
    }
}

TEST_F(InitiativeKeysTest, TheKeyboardReachesTheHeadingsFromTheFirstRow)
{
    RollThree();
    CellEditListBox* list = window->InitiativeListBox;
    ASSERT_TRUE(ListKeys::TabTo(list));
    ASSERT_TRUE(ListKeys::ToCell(list, 0, 2));
    Key(Qt::Key_Up);
    Key(Qt::Key_Space); // the name heading
    EXPECT_EQ(Shown(), QStringLiteral("15 Ann|04 Bo|10 Cy"));
    Key(Qt::Key_Left);
    Key(Qt::Key_Return); // the score heading
    EXPECT_EQ(Shown(), QStringLiteral("15 Ann|10 Cy|04 Bo"));
    // Down goes back to the first row, under the heading: Space on its score turns over its mark.
    Key(Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_EQ(list->currentIndex().column(), 1);
    Key(Qt::Key_Space);
    for (const InitiativeRow& r : Combat().Initiative().Rows())
        EXPECT_EQ(r.Mark, r.Name == QStringLiteral("Ann")) << r.Name.toStdString();
}

TEST_F(InitiativeKeysTest, AnEventsTicksTurnOverByTheKeyboardAlone)
{
    ClickTab(1);
    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    CellEditListBox* list = window->EventTrackerListBox;
    ASSERT_EQ(list->ListCount(), 1);
    const bool ascending = Combat().Events().Row(0).Ascending;
    const bool notify = Combat().Events().Row(0).Notify;
    ASSERT_TRUE(ListKeys::TabTo(list));
    ASSERT_TRUE(ListKeys::ToCell(list, 0, 3));
    Key(Qt::Key_Space); // Notify
    EXPECT_EQ(Combat().Events().Row(0).Notify, !notify);
    EXPECT_EQ(Combat().Events().Row(0).Ascending, ascending);
    Key(Qt::Key_Left);
    Key(Qt::Key_Space); // Ascnd.
    EXPECT_EQ(Combat().Events().Row(0).Notify, !notify);
    EXPECT_EQ(Combat().Events().Row(0).Ascending, !ascending);
    EXPECT_FALSE(ListTicks::EditorOpen(list));
}

} // namespace
