// A figure follows every writer of the cells it is worked out from: each way the program writes a
// list marks it stale, cells and rows it does not read do not, and a change of many writes works it
// out once, when the change ends; outside any change the event loop works it out.
#include "platform/Figures.h"

#include "platform/ListBox.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kRead = 1; // the one column the figure reads

// A list of three rows of three cells, the figure reading column kRead, worked out and fresh.
struct Followed {
    ListBox list;
    int passes = 0;
    Figure figure{[this] {
        figure.Worked();
        ++passes;
    }};
    Followed()
    {
        list.SetColumnCount(3);
        list.SetColumnType(2, ListBox::CellType::CheckBox);
        for (int r = 0; r < 3; ++r)
            list.AddRow({QStringLiteral("name %1").arg(r), QString::number(r), QString()});
        figure.Follow(&list, {kRead, 2});
    }
};

} // namespace

TEST(Figures, EveryWriterOfWhatAFigureReadsMakesItStale)
{
    struct Case {
        const char* writer;
        std::function<void(ListBox&)> write;
        bool stale;
    };
    const Case cases[] = {
        {"a cell it reads", [](ListBox& l) { l.SetCell(1, kRead, QStringLiteral("7")); }, true},
        {"a run of cells", [](ListBox& l) { l.SetCells(2, 0, {QStringLiteral("x"), QStringLiteral("8")}); }, true},
        {"a tick it reads", [](ListBox& l) { l.SetCellCheck(0, 2, true); }, true},
        {"a row added", [](ListBox& l) { l.AddRow({QStringLiteral("new"), QStringLiteral("4")}); }, true},
        {"rows added at once", [](ListBox& l) { l.AddRows({{QStringLiteral("a")}, {QStringLiteral("b")}}); }, true},
        {"a row put between", [](ListBox& l) { l.InsertRow(1, {QStringLiteral("between")}); }, true},
        {"a row removed", [](ListBox& l) { l.RemoveRow(1); }, true},
        {"every row removed", [](ListBox& l) { l.DeleteAllRows(); }, true},
        {"a row moved", [](ListBox& l) {
             l.SetListIndex(0);
             l.MoveSelectedRow(1);
         }, true},
        {"a cell it does not read", [](ListBox& l) { l.SetCell(1, 0, QStringLiteral("renamed")); }, false},
        {"a cell made bold", [](ListBox& l) { l.SetCellBold(1, kRead, true); }, false},
        {"a row chosen", [](ListBox& l) { l.SetListIndex(2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        Followed f;
        {
            const Figures::Change change;
            c.write(f.list);
            EXPECT_EQ(f.figure.Stale(), c.stale);
            EXPECT_EQ(f.passes, 0) << "worked out before the change ended";
            Figures::Settle();
        }
        EXPECT_EQ(f.passes, c.stale ? 1 : 0);
        EXPECT_FALSE(f.figure.Stale());
    }
}

TEST(Figures, AChangeOfManyWritesWorksTheFigureOutOnce)
{
    Followed f;
    {
        const Figures::Change change;
        for (int i = 0; i < 500; ++i)
            f.list.AddRow({QString(), QString::number(i)});
        for (int r = 0; r < f.list.ListCount(); ++r)
            f.list.SetCell(r, kRead, QStringLiteral("1"));
        f.list.RemoveRow(0);
        Figures::Settle();
    }
    EXPECT_EQ(f.passes, 1);
    // Outside any change, the event loop works it out: once for writes made one after another.
    f.list.SetCell(0, kRead, QStringLiteral("2"));
    f.list.SetCell(1, kRead, QStringLiteral("2"));
    EXPECT_EQ(f.passes, 1);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.passes, 2);
    // A figure that goes with its window while stale is left out.
    auto gone = std::make_unique<Followed>();
    {
        const Figures::Change change;
        gone->list.SetCell(0, kRead, QStringLiteral("9"));
        gone.reset();
        Figures::Settle();
    }
}

// What the figure's own work writes into cells it reads is no new change of them.
TEST(Figures, ItsOwnWritesLeaveTheFigureFresh)
{
    ListBox list;
    list.SetColumnCount(2);
    list.AddRow({QStringLiteral("1"), QString()});
    int passes = 0;
    Figure doubled([&] {
        ++passes;
        list.SetCell(0, 1, QString::number(2 * list.Cell(0, 0).toInt()));
        list.SetCell(0, 0, list.Cell(0, 0)); // the same text again
    });
    doubled.Follow(&list);
    {
        const Figures::Change change;
        list.SetCell(0, 0, QStringLiteral("4"));
        Figures::Settle();
    }
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(list.Cell(0, 1), QStringLiteral("8"));
    EXPECT_FALSE(doubled.Stale());
}
