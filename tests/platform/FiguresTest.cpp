// A figure follows every writer of the cells it is worked out from: each way the program writes a
// list marks it stale, cells and rows it does not read do not, and a change of many writes works it
// out once, when the change ends; outside any change the event loop works it out.
#include "platform/Figures.h"

#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/ScriptedDialogs.h"

#include "platform/ListBox.h"
#include "platform/WindowRecord.h"
#include "shell/App.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRead = 1; // the one column the figure reads

// A list of three rows of three cells, the figure reading column kRead, worked out and fresh.
struct Followed {
    ListBox list;
    int passes = 0;
    Figure figure{QStringLiteral("followed"), [this] {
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
        Figures::Settle();
        passes = 0;
    }
};

} // namespace

// A figure has its value from the moment it follows a list, also when nothing ever writes the list:
// a list without rows gives its figure as one with rows does.
TEST(Figures, AFigureIsWorkedOutOnceItFollowsAListWithRowsOrNone)
{
    for (const int rows : {0, 2}) {
        SCOPED_TRACE(rows);
        ListBox list;
        for (int r = 0; r < rows; ++r)
            list.AddRow({QString::number(r)});
        int passes = 0;
        Figure figure{QStringLiteral("count"), [&] {
                          figure.Worked();
                          ++passes;
                      }};
        figure.Follow(&list);
        EXPECT_TRUE(figure.Stale());
        Figures::Settle();
        EXPECT_EQ(passes, 1);
        EXPECT_FALSE(figure.Stale());
    }
}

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
}

// The user's edit of a cell is a change of its own: the figure is worked out as the key or the
// click that ended the edit returns, before the event loop runs again (a command that stored the
// cell reads the figure next): a value typed and stored by Return or by Tab, a tick clicked or
// turned over by Space.
TEST(Figures, AUsersEditOfACellIsInTheFigureAsTheEditEnds)
{
    const auto typed = [](ListBox& list, Qt::Key end) {
        ASSERT_TRUE(ListKeys::ToCell(&list, 1, kRead));
        QTest::keyClick(&list, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &list);
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, end);
        // Qt's delegate stores the cell on Return from the event loop's next turn, on Tab at once.
        if (end == Qt::Key_Return)
            QCoreApplication::sendPostedEvents();
        EXPECT_EQ(list.Cell(1, kRead), QStringLiteral("7"));
    };
    struct Case {
        const char* edit;
        std::function<void(ListBox&)> work;
    };
    const Case cases[] = {
        {"typed, then Return", [&](ListBox& l) { typed(l, Qt::Key_Return); }},
        {"typed, then Tab", [&](ListBox& l) { typed(l, Qt::Key_Tab); }},
        {"a tick clicked", [](ListBox& l) { ListTicks::ClickTick(&l, 1, 2); }},
        {"a tick turned by Space", [](ListBox& l) { ListTicks::SpaceOnTick(&l, 1, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Followed f;
        f.list.SetColumnType(kRead, ListBox::CellType::Editable);
        ASSERT_TRUE(ListTicks::ShowForHand(&f.list));
        ASSERT_TRUE(ListKeys::Activate(&f.list));
        f.list.setFocus();
        QCoreApplication::sendPostedEvents();
        f.passes = 0;
        c.work(f.list);
        EXPECT_EQ(f.passes, 1) << "not worked out as the edit ended";
        EXPECT_FALSE(f.figure.Stale());
    }
}

// A figure whose work fails as the user's edit of a cell ends is told as that edit's failure, once,
// as any action's is, and never crosses the event loop: the edit ends as it would (the cell holds
// what was typed, no editor stays open, the tick turned) and the program goes on.
TEST(Figures, AFailureInAFigureAsAnEditEndsIsToldAsTheEditsOwn)
{
    struct Failing {
        ListBox list;
        int passes = 0;
        bool failing = false; // from the user's edit on
        Figure figure{QStringLiteral("failing"), [this] {
            figure.Worked();
            ++passes;
            if (failing)
                throw std::runtime_error("the figure's work failed");
        }};
        Failing()
        {
            list.SetColumnCount(3);
            list.SetColumnType(kRead, ListBox::CellType::Editable);
            list.SetColumnType(2, ListBox::CellType::CheckBox);
            for (int r = 0; r < 3; ++r)
                list.AddRow({QStringLiteral("name %1").arg(r), QString::number(r), QString()});
            figure.Follow(&list, {kRead, 2});
        }
    };
    const auto typed = [](ListBox& list, Qt::Key end) {
        ASSERT_TRUE(ListKeys::ToCell(&list, 1, kRead));
        QTest::keyClick(&list, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &list);
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, end);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(list.Cell(1, kRead), QStringLiteral("7"));
        EXPECT_EQ(ListKeys::EditorText(&list), QString()) << "the editor stayed open";
    };
    struct Case {
        const char* edit;
        std::function<void(ListBox&)> work;
    };
    const Case cases[] = {
        {"typed, then Return", [&](ListBox& l) { typed(l, Qt::Key_Return); }},
        {"a tick clicked", [](ListBox& l) {
             ListTicks::ClickTick(&l, 1, 2);
             EXPECT_TRUE(l.CellCheck(1, 2));
         }},
        {"a tick turned by Space", [](ListBox& l) {
             ListTicks::SpaceOnTick(&l, 1, 2);
             EXPECT_TRUE(l.CellCheck(1, 2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        ScriptedDialogs dialogs;
        Failing f;
        ASSERT_TRUE(ListTicks::ShowForHand(&f.list));
        ASSERT_TRUE(ListKeys::Activate(&f.list));
        f.list.setFocus();
        QCoreApplication::sendPostedEvents();
        f.passes = 0;
        f.failing = true;
        dialogs.AnswerMessage(App::UnhandledExceptionMessage(std::make_exception_ptr(std::runtime_error("x"))));
        EXPECT_NO_THROW(c.work(f.list));
        EXPECT_EQ(f.passes, 1);
        EXPECT_EQ(dialogs.messages.size(), 1) << "not told once";
    }
}

// A figure whose list the program wrote outside any action is worked out from the event loop: a
// failure in its work is told once, as an action's, and never crosses Qt's event loop.
TEST(Figures, AFailureInAFigureWorkedOutFromTheEventLoopIsTold)
{
    ScriptedDialogs dialogs;
    ListBox list;
    list.SetColumnCount(2);
    list.AddRow({QStringLiteral("Ann"), QStringLiteral("1")});
    bool failing = false;
    int passes = 0;
    Figure figure{QStringLiteral("failing"), [&] {
        figure.Worked();
        ++passes;
        if (failing)
            throw std::runtime_error("the figure's work failed");
    }};
    figure.Follow(&list, {kRead});
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(passes, 1);
    failing = true;
    dialogs.AnswerMessage(App::UnhandledExceptionMessage(std::make_exception_ptr(std::runtime_error("x"))));
    list.SetCell(0, kRead, QStringLiteral("2"));
    EXPECT_NO_THROW(QCoreApplication::sendPostedEvents());
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(dialogs.messages.size(), 1) << "not told once";
}

namespace {

// A window as the program makes one: a list the program writes by name through the window's
// record, and a figure worked out from it. Its passes are counted where they outlive it.
class FigureWindow : public QWidget {
public:
    explicit FigureWindow(int* passes) : m_passes(passes)
    {
        list = new ListBox(this);
        list->setObjectName(QStringLiteral("PartyList"));
        list->SetColumnCount(2);
        figure.Follow(list, {kRead});
        list->AddRow({QStringLiteral("Ann"), QStringLiteral("1")});
    }
    ListBox* list;
    Figure figure{QStringLiteral("the window's figure"), [this] {
                      figure.Worked();
                      ++*m_passes;
                  }};

private:
    int* m_passes;
};

} // namespace

// A window that goes within the action that made its figure stale (a sheet whose file failed to
// read goes so) takes its figure out of what the action's end works out: the figure is not worked
// out after it went, and the figures of the other windows the action wrote still are.
TEST(Figures, AFigureThatGoesWithItsWindowWhileStaleIsLeftOut)
{
    int gonePasses = 0;
    int stayingPasses = 0;
    auto* gone = new FigureWindow(&gonePasses);
    FigureWindow staying(&stayingPasses);
    QCoreApplication::sendPostedEvents(); // the first rows are worked out
    ASSERT_EQ(gonePasses, 1);
    ASSERT_EQ(stayingPasses, 1);
    App::Guard([&] {
        WindowRecord(gone).SetCell(QStringLiteral("PartyList"), 0, kRead, QStringLiteral("9"));
        WindowRecord(&staying).SetCell(QStringLiteral("PartyList"), 0, kRead, QStringLiteral("9"));
        ASSERT_TRUE(gone->figure.Stale());
        ASSERT_TRUE(staying.figure.Stale());
        delete gone;
    });
    EXPECT_EQ(gonePasses, 1) << "worked out after its window went";
    EXPECT_EQ(stayingPasses, 2) << "the other window's figure was left stale";
    EXPECT_FALSE(staying.figure.Stale());
}

// What the figure's own work writes into cells it reads is no new change of them.
TEST(Figures, ItsOwnWritesLeaveTheFigureFresh)
{
    ListBox list;
    list.SetColumnCount(2);
    list.AddRow({QStringLiteral("1"), QString()});
    int passes = 0;
    Figure doubled(QStringLiteral("doubled"), [&] {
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

namespace {

// Figures that feed each other: figure n is worked out from the first cell of list n and writes
// the first cell of list n + 1 (the cell's number plus one), saying so or not. Their passes are
// counted; a figure worked out far more often than it could be stops the test rather than hang it.
struct Stop {};
struct Chain {
    explicit Chain(int length, bool declared)
    {
        for (int n = 0; n <= length; ++n) {
            lists.push_back(std::make_unique<ListBox>());
            lists.back()->AddRow(QStringLiteral("0"));
        }
        passes.assign(std::size_t(length), 0);
        for (int n = 0; n < length; ++n) {
            figures.push_back(std::make_unique<Figure>(QStringLiteral("figure %1").arg(n), [this, n] {
                if (++passes[std::size_t(n)] > 50)
                    throw Stop();
                Write(n + 1, lists[std::size_t(n)]->Cell(0, 0).toInt() + 1);
            }));
            figures.back()->Follow(lists[std::size_t(n)].get(), {0});
            if (declared)
                figures.back()->Writes(lists[std::size_t(n) + 1].get(), {0});
        }
    }
    void Write(int list, int value) { lists[std::size_t(list)]->SetCell(0, 0, QString::number(value)); }
    int Value(int list) const { return lists[std::size_t(list)]->Cell(0, 0).toInt(); }

    std::vector<std::unique_ptr<ListBox>> lists;
    std::vector<int> passes;
    std::vector<std::unique_ptr<Figure>> figures; // after the lists: they go first
};

} // namespace

// A chain of figures, each worked out from what the one before writes, is worked out in its order,
// each figure once, however its figures were marked stale: the last first, the first last, or the
// first alone (the others marked by the work before them).
TEST(Figures, AChainIsWorkedOutInItsOrderEachFigureOnce)
{
    struct Case {
        const char* marked;
        std::vector<int> writes; // the lists written, in this order, each with 10
    };
    const Case cases[] = {
        {"last to first", {3, 2, 1, 0}},
        {"first to last", {0, 1, 2, 3}},
        {"the first alone", {0}},
        {"the middle, then the first", {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        Chain chain(4, true);
        {
            const Figures::Change change;
            for (int list : c.writes)
                chain.Write(list, 10);
            EXPECT_NO_THROW(Figures::Settle());
        }
        EXPECT_EQ(chain.passes, (std::vector<int>{1, 1, 1, 1}));
        // What the first list holds has gone down the whole chain.
        EXPECT_EQ(chain.Value(4), 14);
        for (const auto& figure : chain.figures)
            EXPECT_FALSE(figure->Stale());
    }
}

// Figures that feed each other in a cycle are told, not worked out round and round: whether they
// said what they write (a cycle no order can break) or not (one figure made stale again by one
// worked out after it). What the failure names is left as it is, so it is told once.
TEST(Figures, FiguresThatFeedEachOtherInACycleFailLoudly)
{
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "said what they write" : "did not say");
        Chain cycle(2, declared);
        // The second figure writes what the first is worked out from: list 2 is list 0.
        cycle.figures[1] = std::make_unique<Figure>(QStringLiteral("figure 1"), [&cycle] {
            if (++cycle.passes[1] > 50)
                throw Stop();
            cycle.Write(0, cycle.Value(1) + 1);
        });
        cycle.figures[1]->Follow(cycle.lists[1].get(), {0});
        if (declared)
            cycle.figures[1]->Writes(cycle.lists[0].get(), {0});
        {
            const Figures::Change change;
            cycle.Write(0, 10);
            try {
                Figures::Settle();
                ADD_FAILURE() << "no failure";
            } catch (const Figures::NoOrder& failure) {
                const QString why = QString::fromStdString(failure.what());
                EXPECT_TRUE(why.contains(QStringLiteral("\"figure 0\""))) << failure.what();
                if (declared)
                    EXPECT_TRUE(why.contains(QStringLiteral("feed each other in a cycle and have no order"))) << failure.what();
                else
                    EXPECT_TRUE(why.contains(QStringLiteral("made stale again by \"figure 1\""))) << failure.what();
            } catch (const Stop&) {
                ADD_FAILURE() << "worked out round and round";
            }
            EXPECT_LE(cycle.passes[0] + cycle.passes[1], 2);
            EXPECT_FALSE(cycle.figures[0]->Stale());
            EXPECT_FALSE(cycle.figures[1]->Stale());
            EXPECT_NO_THROW(Figures::Settle()) << "told twice";
        }
    }
}
