// The combat manager's ticks worked by hand: the initiative list's turn mark and the event
// tracker's Ascnd. and Notify, each by a click on its box, a double-click on it and Space on its
// row. Each turns over once, reaches the list's cell action and so the combat, and a turn mark
// ticked brings its combatant into view.
#include "DetailViewTestSupport.h"
#include "combat/window/CellEditListBox.h"
#include "common/ListTicks.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace {

class CombatTicksTest : public CombatWindowTest {
protected:
    void SetUp() override
    {
        CombatWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }
    // The user clicks the tab of the left-hand panel.
    void ClickTab(int tab)
    {
        QTabBar* bar = window->TabPanel1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        ASSERT_EQ(window->TabPanel1->currentIndex(), tab);
    }
};

TEST_F(CombatTicksTest, ATurnMarkTicksByHandAndShowsItsCombatant)
{
    for (const char* name : {"Orc", "Elf", "Kobold"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        Combat().AppendCombatant(r, true);
    }
    Random::Script({4, 15, 10});
    QTest::mouseClick(window->LV_RollinitiativeAll, Qt::LeftButton);
    ClickTab(0);
    CellEditListBox* list = window->InitiativeListBox;
    ASSERT_EQ(list->ListCount(), 3);
    QSignalSpy actions(list, &ListBox::CellAction);
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        for (int row : {2, 0}) {
            SCOPED_TRACE(testing::Message() << g.name << ", row " << row);
            const QString name = list->Cell(row, 2);
            const bool before = Combat().Initiative().Row(row).Mark;
            actions.clear();
            g.work(list, row, 0);
            EXPECT_EQ(list->CellCheck(row, 0), !before);
            EXPECT_EQ(Combat().Initiative().Row(row).Mark, !before);
            EXPECT_EQ(actions.count(), 1);
            EXPECT_FALSE(ListTicks::EditorOpen(list));
            if (!before) {
                // The combatant ticked comes into view on the detail page.
                EXPECT_EQ(Combat().ShownPage(), CombatRoster::Page::Detail);
                ASSERT_TRUE(Combat().Record(Combat().DetailViewPointer()));
                EXPECT_EQ(Combat().Record(Combat().DetailViewPointer())->Name, name);
            }
        }
    }
    // Three gestures on each row: each mark turned over three times.
    EXPECT_TRUE(Combat().Initiative().Row(2).Mark);
    EXPECT_TRUE(Combat().Initiative().Row(0).Mark);
    EXPECT_FALSE(Combat().Initiative().Row(1).Mark);
}

TEST_F(CombatTicksTest, AnEventsAscendingAndNotifyTickByHand)
{
    ClickTab(1);
    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    QTest::mouseClick(window->AddEvent, Qt::LeftButton);
    CellEditListBox* list = window->EventTrackerListBox;
    ASSERT_EQ(list->ListCount(), 2);
    QSignalSpy actions(list, &ListBox::CellAction);
    const auto combatTick = [this](int row, int column) {
        const EventRow& e = Combat().Events().Row(row);
        return column == 2 ? e.Ascending : e.Notify;
    };
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        for (int row : {1, 0}) {
            for (int column : {2, 3}) {
                SCOPED_TRACE(testing::Message() << g.name << ", row " << row << ", column " << column);
                const bool before = combatTick(row, column);
                const bool other = combatTick(row, 5 - column);
                actions.clear();
                g.work(list, row, column);
                EXPECT_EQ(list->CellCheck(row, column), !before);
                EXPECT_EQ(combatTick(row, column), !before);
                EXPECT_EQ(combatTick(row, 5 - column), other);
                ASSERT_EQ(actions.count(), 1);
                EXPECT_EQ(actions[0][0].toInt(), row);
                EXPECT_EQ(actions[0][1].toInt(), column);
                EXPECT_FALSE(ListTicks::EditorOpen(list));
            }
        }
    }
    // A new event starts with Notify ticked; each tick was turned over three times.
    for (int row : {0, 1}) {
        EXPECT_TRUE(Combat().Events().Row(row).Ascending);
        EXPECT_FALSE(Combat().Events().Row(row).Notify);
    }
}

} // namespace
