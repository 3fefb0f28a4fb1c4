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
