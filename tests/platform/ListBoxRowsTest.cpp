// Setting a run of a row's cells at once.
#include "platform/ListBox.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(ListBox, SetsARunOfCellsAsCodeNotAsTheUser)
{
    ListBox list;
    list.SetColumnCount(4);
    list.AddRow({"a", "b", "c", "d"});
    list.AddRow({"e", "f", "g", "h"});
    QSignalSpy userEdits(&list, &ListBox::CellAction);
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);

    struct Case {
        int row;
        int first;
        QStringList texts;
        QString expected; // the row's text afterwards
    };
    const Case cases[] = {
        {0, 1, {"x", "y"}, "a\tx\ty\td"},
        {1, 2, {"p", "q", "r", "s"}, "e\tf\tp\tq"},
        {0, 0, {}, "a\tx\ty\td"},
        {1, 4, {"z"}, "e\tf\tp\tq"},
    };
    for (const Case& c : cases) {
        list.SetCells(c.row, c.first, c.texts);
        EXPECT_EQ(list.RowText(c.row), c.expected);
    }
    EXPECT_EQ(userEdits.count(), 0);
    // One notice for each run that changed cells.
    EXPECT_EQ(changes.count(), 2);
}

TEST(ListBox, MovingTheSelectedRowCarriesEveryCellCheckMarkAndTheSelection)
{
    ListBox list;
    list.SetColumnCount(5);
    list.SetColumnType(4, ListBox::CellType::CheckBox);
    list.AddRow({"A", "1", "2", "3", "4"});
    list.SetCellCheck(0, 4, true);
    list.AddRow(QStringList{"B"});
    list.AddRow(QStringList{"C"});
    const auto rowA = [&list](int r) {
        return list.RowText(r) == QStringLiteral("A\t1\t2\t3\t4") && list.CellCheck(r, 4);
    };
    list.SetListIndex(0);
    list.MoveSelectedRow(-1); // the first row stays
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_TRUE(rowA(0));
    list.MoveSelectedRow(+1);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_TRUE(rowA(1));
    EXPECT_EQ(list.RowText(0), QStringLiteral("B\t\t\t\t"));
    EXPECT_FALSE(list.CellCheck(0, 4));
    list.MoveSelectedRow(+1);
    list.MoveSelectedRow(+1); // the last row stays
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_TRUE(rowA(2));
    list.MoveSelectedRow(-1);
    EXPECT_EQ(list.ListIndex(), 1);
    list.SetListIndex(-1); // without a selection nothing moves
    list.MoveSelectedRow(-1);
    list.MoveSelectedRow(+1);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_TRUE(rowA(1));
}
