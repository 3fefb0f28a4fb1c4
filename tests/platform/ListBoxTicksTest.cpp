// A list box's ticks turn over by the user's hand: a click on the box, a double-click on it, Space
// on its row; once each, with one CellAction, and without opening an editor.
#include "common/ListTicks.h"
#include "platform/ListBox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {
using Type = ListBox::CellType;

// Columns: a hidden tick, a name, two ticks, an editable cell in row 1 only.
struct TickList {
    ListBox list;
    TickList()
    {
        list.SetHeadings({"-", "Name", "A", "B", "Note"});
        list.SetColumnWidths(QStringLiteral("0,120,40,40"));
        list.SetColumnType(0, Type::CheckBox);
        list.SetColumnType(2, Type::CheckBox);
        list.SetColumnType(3, Type::CheckBox);
        for (const char* name : {"Ann", "Bo", "Cy"})
            list.AddRow({"", QString::fromLatin1(name), "", "", "note"});
        list.SetCellType(1, 4, Type::Editable);
        list.SetCellCheck(1, 3, true);
        list.resize(320, 200);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QString Ticks() const
    {
        QString marks;
        for (int r = 0; r < list.ListCount(); ++r)
            for (int c : {0, 2, 3})
                marks += list.CellCheck(r, c) ? QLatin1Char('x') : QLatin1Char('.');
        return marks;
    }
};
} // namespace

TEST(ListBoxTicks, EachGestureTurnsTheTickOverOnceAndBack)
{
    using namespace ListTicks;
    struct Case {
        const char* gesture;
        std::function<void(ListBox*)> work;
        int row;
        int column; // the tick that turns over
    };
    const Case cases[] = {
        {"click on the box", [](ListBox* l) { ClickTick(l, 0, 2); }, 0, 2},
        {"click on the second box", [](ListBox* l) { ClickTick(l, 2, 3); }, 2, 3},
        {"click in the editable row", [](ListBox* l) { ClickTick(l, 1, 2); }, 1, 2},
        {"double-click on the box", [](ListBox* l) { DoubleClickTick(l, 0, 3); }, 0, 3},
        {"double-click in the editable row", [](ListBox* l) { DoubleClickTick(l, 1, 3); }, 1, 3},
        {"Space on the row: its first shown tick", [](ListBox* l) { SpaceOnRow(l, 2); }, 2, 2},
        {"Space on the editable row", [](ListBox* l) { SpaceOnRow(l, 1); }, 1, 2},
        {"Space on the tick's cell", [](ListBox* l) { SpaceOnTick(l, 0, 3); }, 0, 3},
        {"Space on the row's editable cell",
         [](ListBox* l) {
             QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(1, 4)).center());
             QTest::keyClick(l, Qt::Key_Space);
         },
         1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        TickList t;
        QSignalSpy actions(&t.list, &ListBox::CellAction);
        const bool before = t.list.CellCheck(c.row, c.column);
        const QString others = t.Ticks();
        c.work(&t.list);
        EXPECT_EQ(t.list.CellCheck(c.row, c.column), !before);
        ASSERT_EQ(actions.count(), 1);
        EXPECT_EQ(actions[0][0].toInt(), c.row);
        EXPECT_EQ(actions[0][1].toInt(), c.column);
        EXPECT_FALSE(ListTicks::EditorOpen(&t.list));
        c.work(&t.list);
        EXPECT_EQ(t.Ticks(), others);
        EXPECT_EQ(actions.count(), 2);
        EXPECT_FALSE(ListTicks::EditorOpen(&t.list));
    }
}

TEST(ListBoxTicks, OnlyTheBoxTicksAndOnlyAnEditableCellOpensAnEditor)
{
    TickList t;
    QSignalSpy actions(&t.list, &ListBox::CellAction);
    const QString marks = t.Ticks();
    // A click beside a tick's box, and on a row's name, turn nothing over.
    QTest::mouseClick(t.list.viewport(), Qt::LeftButton, {}, ListTicks::BesideTick(&t.list, 0, 2));
    QTest::mouseClick(t.list.viewport(), Qt::LeftButton, {}, t.list.visualRect(t.list.model()->index(2, 1)).center());
    EXPECT_EQ(t.Ticks(), marks);
    EXPECT_EQ(actions.count(), 0);

    // Space on a row of a list without ticks (one cell plain, one typed into) turns nothing over,
    // makes no tick appear and opens no editor, on either cell.
    for (int column : {0, 1}) {
        SCOPED_TRACE(column);
        ListBox plain;
        plain.SetColumnCount(2);
        plain.SetColumnType(1, Type::Editable);
        plain.AddRow({"a", "b"});
        plain.resize(200, 100);
        plain.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));
        QSignalSpy plainActions(&plain, &ListBox::CellAction);
        QTest::mouseClick(plain.viewport(), Qt::LeftButton, {}, plain.visualRect(plain.model()->index(0, column)).center());
        ASSERT_EQ(plain.ListIndex(), 0);
        QTest::keyClick(&plain, Qt::Key_Space);
        EXPECT_EQ(plainActions.count(), 0);
        EXPECT_EQ(plain.RowText(0), QStringLiteral("a\tb"));
        for (int c : {0, 1})
            EXPECT_FALSE(plain.model()->index(0, c).data(Qt::CheckStateRole).isValid()) << "a tick in cell " << c;
        EXPECT_FALSE(ListTicks::EditorOpen(&plain));
    }

    // A double-click on the editable row's name edits nothing; on its editable cell it does.
    const auto doubleClick = [&](int column) {
        const QPoint at = t.list.visualRect(t.list.model()->index(1, column)).center();
        QTest::mouseClick(t.list.viewport(), Qt::LeftButton, {}, at);
        QTest::mousePress(t.list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t.list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(t.list.viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(1);
    EXPECT_FALSE(ListTicks::EditorOpen(&t.list));
    doubleClick(4);
    EXPECT_TRUE(ListTicks::EditorOpen(&t.list));
    EXPECT_TRUE(t.list.indexWidget(t.list.model()->index(1, 4)));
}
