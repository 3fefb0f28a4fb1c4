// Every cell of a list by the keyboard: Left and Right move the current cell along the row (framed,
// the selection left alone), F2 and Return open it, Space turns over its tick, Tab and Shift-Tab in
// an edit go on to the next editable cell, also when the owner rewrites the rows as a cell is
// stored, and in the same record when it sorts them anew or removes them. A heading takes a click,
// and the keyboard reaches it with Up from the first row.
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {
using Type = ListBox::CellType;
using ListKeys::Key;
using Cell = std::pair<int, int>;

// A field to Tab from, then the list. Columns: a hidden tick, a name (typed into), a tick "A", a
// plain "Kind", a note (typed into), a tick "B".
struct KeyList {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    ListBox* list = new ListBox(&window);
    KeyList()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(list);
        list->SetHeadings({"-", "Name", "A", "Kind", "Note", "B"});
        list->SetColumnWidths(QStringLiteral("0,80,30,60,80,30"));
        for (int c : {0, 2, 5})
            list->SetColumnType(c, Type::CheckBox);
        list->SetColumnType(1, Type::Editable);
        list->SetColumnType(4, Type::Editable);
        for (const char* name : {"Ann", "Bo", "Cy"})
            list->AddRow({"", QString::fromLatin1(name), "", "kind", QString::fromLatin1(name) + "'s note", ""});
        window.resize(420, 260);
    }
    // The window active, the list focused by Tab: its first row's first shown cell is current.
    bool Focus()
    {
        return ListKeys::Activate(&window) && ListKeys::TabTo(list);
    }
    Cell Current() const { return {list->currentIndex().row(), list->currentIndex().column()}; }
    QLineEdit* Editor() const
    {
        for (QLineEdit* e : list->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // The cell whose editor is open, or (-1, -1).
    Cell Edited() const
    {
        for (int r = 0; r < list->ListCount(); ++r)
            for (int c = 0; c < list->ColumnCount(); ++c)
                if (QWidget* e = list->indexWidget(list->model()->index(r, c)); e && e->isVisible())
                    return {r, c};
        return {-1, -1};
    }
    QImage CellImage(const QImage& shot, int row, int column) const
    {
        return shot.copy(list->visualRect(list->model()->index(row, column)));
    }
    QImage Shot() const { return list->viewport()->grab().toImage(); }
};

// Records Qt's warnings ("edit: editing failed" when an editor is asked of a cell that has none).
struct Warnings {
    static inline QStringList seen;
    QtMessageHandler before;
    Warnings() : before(qInstallMessageHandler(&Record)) { seen.clear(); }
    ~Warnings() { qInstallMessageHandler(before); }
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && text.contains(QLatin1String("edit"), Qt::CaseInsensitive))
            seen << text;
    }
};
} // namespace

TEST(ListBoxKeys, LeftAndRightMoveTheCurrentCellAlongTheRowAndLeaveTheSelection)
{
    KeyList t;
    ASSERT_TRUE(t.Focus());
    EXPECT_EQ(t.Current(), Cell(0, 1)) << "the first shown cell";
    Key(Qt::Key_Down);
    ASSERT_EQ(t.list->ListIndex(), 1);
    QSignalSpy changes(t.list, &ListBox::Change);
    struct Step {
        Qt::Key key;
        Cell current;
    };
    const Step steps[] = {
        {Qt::Key_Right, {1, 2}}, {Qt::Key_Right, {1, 3}}, {Qt::Key_Right, {1, 4}}, {Qt::Key_Right, {1, 5}},
        {Qt::Key_Right, {1, 5}}, // the last cell: no further
        {Qt::Key_Left, {1, 4}},  {Qt::Key_Left, {1, 3}},  {Qt::Key_Left, {1, 2}},  {Qt::Key_Left, {1, 1}},
        {Qt::Key_Left, {1, 1}}, // the hidden tick is passed over
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(t.Current(), s.current) << (s.key == Qt::Key_Left ? "Left" : "Right") << " to " << s.current.second;
        EXPECT_EQ(t.list->ListIndex(), 1);
    }
    EXPECT_EQ(changes.count(), 0) << "moving along the row changes no selection";
    // Up and Down keep the column.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    EXPECT_EQ(t.Current(), Cell(2, 4));
    EXPECT_EQ(changes.count(), 1);

    // Several selected rows stay selected while the current cell moves.
    t.list->SetMultipleSelection(true);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_TRUE(t.list->Selected(1) && t.list->Selected(2));
    changes.clear();
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    EXPECT_EQ(t.Current(), Cell(1, 2));
    EXPECT_TRUE(t.list->Selected(1) && t.list->Selected(2));
    EXPECT_EQ(changes.count(), 0);
}

TEST(ListBoxKeys, TheCurrentCellIsFramedWhileTheListHasTheFocus)
{
    KeyList t;
    ASSERT_TRUE(t.Focus());
    Key(Qt::Key_Down); // row 1 selected, its name current
    const QImage onName = t.Shot();
    ASSERT_TRUE(ListKeys::ToCell(t.list, 1, 3));
    const QImage onKind = t.Shot();
    // Only the cells the mark left and came to look different, on the selected row.
    EXPECT_NE(t.CellImage(onName, 1, 1), t.CellImage(onKind, 1, 1));
    EXPECT_NE(t.CellImage(onName, 1, 3), t.CellImage(onKind, 1, 3));
    EXPECT_EQ(t.CellImage(onName, 1, 4), t.CellImage(onKind, 1, 4));
    // On a row that is not selected too.
    t.list->SetMultipleSelection(true);
    Key(Qt::Key_Down, Qt::ControlModifier); // the current cell moves down, the selection stays
    ASSERT_EQ(t.Current(), Cell(2, 3));
    ASSERT_FALSE(t.list->Selected(2));
    const QImage onPlainRow = t.Shot();
    EXPECT_NE(t.CellImage(onKind, 2, 3), t.CellImage(onPlainRow, 2, 3));
    // Without the focus, no cell is framed.
    ListKeys::Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_FALSE(t.list->hasFocus());
    EXPECT_EQ(t.CellImage(t.Shot(), 2, 3), t.CellImage(onKind, 2, 3));
}

TEST(ListBoxKeys, F2AndReturnOpenTheCurrentCellWhenItTakesTyping)
{
    struct Case {
        const char* what;
        Qt::Key key;
        int column;
        bool rowAction; // the owner takes Return as the row's action
        bool opens;
    };
    const Case cases[] = {
        {"F2 on the note", Qt::Key_F2, 4, false, true},
        {"F2 on the name", Qt::Key_F2, 1, false, true},
        {"F2 on a plain cell", Qt::Key_F2, 3, false, false},
        {"F2 on a tick", Qt::Key_F2, 5, false, false},
        {"Return on the note", Qt::Key_Return, 4, false, true},
        {"Enter on the note", Qt::Key_Enter, 4, false, true},
        {"Return on a plain cell", Qt::Key_Return, 3, false, false},
        {"F2 on the note of a list with a row action", Qt::Key_F2, 4, true, true},
        {"Return on a plain cell of a list with a row action", Qt::Key_Return, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyList t;
        // The rows Return reached (a listener makes Return the row's action).
        QList<Cell> rowReturns;
        if (c.rowAction)
            QObject::connect(t.list, &ListBox::RowReturn, t.list,
                             [&](int row, int column) { rowReturns << Cell(row, column); });
        ASSERT_TRUE(t.Focus());
        ASSERT_TRUE(ListKeys::ToCell(t.list, 2, c.column));
        const QString ticks = t.list->RowText(2);
        Key(c.key);
        EXPECT_EQ(t.Edited(), c.opens ? Cell(2, c.column) : Cell(-1, -1));
        EXPECT_EQ(t.list->RowText(2), ticks);
        EXPECT_FALSE(t.list->CellCheck(2, 5));
        if (c.rowAction && c.key == Qt::Key_Return)
            EXPECT_EQ(rowReturns, QList<Cell>{Cell(2, c.column)});
        if (!c.opens)
            continue;
        // Typed text is stored by Return, which then does nothing more.
        ListKeys::Type(QStringLiteral("Z"));
        Key(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(t.Edited(), Cell(-1, -1));
        EXPECT_EQ(t.list->Cell(2, c.column), QStringLiteral("Z"));
    }
}

TEST(ListBoxKeys, SpaceTurnsOverTheCurrentCellsTick)
{
    struct Case {
        const char* what;
        int column;      // the current cell
        int turned;      // the tick that turns over
    };
    const Case cases[] = {
        {"the second tick", 5, 5},
        {"the first tick", 2, 2},
        {"a plain cell: the row's first shown tick", 3, 2},
        {"an editable cell: the row's first shown tick", 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyList t;
        QSignalSpy actions(t.list, &ListBox::CellAction);
        ASSERT_TRUE(t.Focus());
        ASSERT_TRUE(ListKeys::ToCell(t.list, 1, c.column));
        Key(Qt::Key_Space);
        for (int column : {0, 2, 5})
            EXPECT_EQ(t.list->CellCheck(1, column), column == c.turned) << "column " << column;
        ASSERT_EQ(actions.count(), 1);
        EXPECT_EQ(actions[0][1].toInt(), c.turned);
        EXPECT_EQ(t.Edited(), Cell(-1, -1));
        Key(Qt::Key_Space);
        EXPECT_FALSE(t.list->CellCheck(1, c.turned));
    }
}

TEST(ListBoxKeys, TabAndShiftTabInAnEditGoOnToTheNextEditableCell)
{
    // As the lists whose owners rewrite the rows when a cell is stored (the same texts, the cells'
    // kinds set again), and as those that leave them.
    for (const bool rewrite : {false, true}) {
        SCOPED_TRACE(rewrite ? "rows rewritten as a cell is stored" : "rows left as they are");
        KeyList t;
        if (rewrite) {
            QObject::connect(t.list, &ListBox::CellAction, t.list, [list = t.list] {
                QList<QStringList> rows;
                for (int r = 0; r < list->ListCount(); ++r)
                    rows << list->RowText(r).split(QLatin1Char('\t'));
                list->DeleteAllRows();
                for (const QStringList& cells : rows)
                    list->AddRow(cells);
            });
        }
        Warnings warnings;
        ASSERT_TRUE(t.Focus());
        ASSERT_TRUE(ListKeys::ToCell(t.list, 0, 1));
        Key(Qt::Key_F2);
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* typed;
            Cell edited; // the cell open afterwards
        };
        // An opened cell shows its text selected: what is typed replaces it. Shift-Tab comes as
        // Backtab, as the window system sends it.
        const Step steps[] = {
            {Qt::Key_Tab, Qt::NoModifier, "1", {0, 4}},          // past the tick and the plain cell
            {Qt::Key_Tab, Qt::NoModifier, "2", {1, 1}},          // on into the next row
            {Qt::Key_Backtab, Qt::ShiftModifier, "3", {0, 4}},   // back into the row before
            {Qt::Key_Backtab, Qt::ShiftModifier, "", {0, 1}},    // an edit without typing
            {Qt::Key_Backtab, Qt::ShiftModifier, "4", {-1, -1}}, // nothing before the first
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed);
            ListKeys::Type(QString::fromLatin1(s.typed));
            Key(s.key, s.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(t.Edited(), s.edited);
            if (s.edited.first >= 0)
                EXPECT_EQ(t.Current(), s.edited);
        }
        EXPECT_EQ(t.list->Cell(0, 1), QStringLiteral("4"));
        EXPECT_EQ(t.list->Cell(0, 4), QStringLiteral("2"));
        EXPECT_EQ(t.list->Cell(1, 1), QStringLiteral("3"));
        // From the last editable cell the edit ends there.
        ASSERT_TRUE(ListKeys::ToCell(t.list, 2, 4));
        Key(Qt::Key_F2);
        ListKeys::Type(QStringLiteral("!"));
        Key(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(t.Edited(), Cell(-1, -1));
        EXPECT_EQ(t.list->Cell(2, 4), QStringLiteral("!"));
        EXPECT_TRUE(warnings.seen.isEmpty()) << warnings.seen.join(QLatin1Char('\n')).toStdString();
    }
}

namespace {
// Owners that rearrange the rows as a cell is stored.
using Owner = std::function<void(ListBox* list, int row, int column)>;

QList<QStringList> RowsOf(const ListBox* list)
{
    QList<QStringList> rows;
    for (int r = 0; r < list->ListCount(); ++r)
        rows << list->RowText(r).split(QLatin1Char('\t'));
    return rows;
}

QList<QStringList> ByName(QList<QStringList> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) { return a[1] < b[1]; });
    return rows;
}

void AddAnew(ListBox* list, const QList<QStringList>& rows)
{
    list->DeleteAllRows();
    list->AddRows(rows);
}

void SortAnew(ListBox* list, int, int)
{
    AddAnew(list, ByName(RowsOf(list)));
}

void SortInPlace(ListBox* list, int, int)
{
    const QList<QStringList> rows = ByName(RowsOf(list));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < list->ColumnCount(); ++c)
            list->SetCell(r, c, rows[r][c]);
}
} // namespace

TEST(ListBoxKeys, TabAfterTheOwnerReSortsOrRemovesRowsGoesOnInTheSameRecord)
{
    struct Case {
        const char* what;
        Owner owner;
        Cell from;         // the cell opened
        const char* typed; // "" clears it
        Qt::Key key;
        Cell edited;       // the cell open afterwards, or none
        const char* name;  // the name in its row
        std::function<void(ListBox* list)> before = {}; // what the program wrote first
    };
    const Case cases[] = {
        {"sorted by adding the rows anew", &SortAnew, {0, 1}, "Zed", Qt::Key_Tab, {2, 4}, "Zed"},
        {"sorted in place", &SortInPlace, {0, 1}, "Zed", Qt::Key_Tab, {2, 4}, "Zed"},
        {"sorted, Shift-Tab back into the row before the record", &SortAnew, {0, 1}, "Dee", Qt::Key_Backtab,
         {1, 4}, "Cy"},
        {"the record's row removed",
         [](ListBox* list, int row, int) {
             if (list->Cell(row, 1).isEmpty())
                 list->RemoveRow(row);
         },
         {1, 1}, "", Qt::Key_Tab, {-1, -1}, ""},
        {"a row before it removed", [](ListBox* list, int, int) { list->RemoveRow(0); }, {2, 1}, "Cyd", Qt::Key_Tab,
         {1, 4}, "Cyd"},
        {"its own cells rewritten",
         [](ListBox* list, int row, int) { list->SetCell(row, 3, list->Cell(row, 1).toUpper()); }, {1, 1}, "Bea",
         Qt::Key_Tab, {1, 4}, "Bea"},
        {"sorted in place and the record rewritten",
         [](ListBox* list, int row, int column) {
             list->SetCell(row, 3, QStringLiteral("renamed"));
             SortInPlace(list, row, column);
         },
         {0, 1}, "Zed", Qt::Key_Tab, {-1, -1}, ""},
        {"added anew with the record now like another row: the one where it was",
         [](ListBox* list, int, int) { AddAnew(list, RowsOf(list)); }, {2, 1}, "Bo", Qt::Key_Backtab, {1, 4}, "Bo",
         [](ListBox* list) { list->SetCell(2, 4, QStringLiteral("Bo's note")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyList t;
        QObject::connect(t.list, &ListBox::CellAction, t.list,
                         [list = t.list, owner = c.owner](int row, int column) { owner(list, row, column); });
        if (c.before)
            c.before(t.list);
        Warnings warnings;
        ASSERT_TRUE(t.Focus());
        ASSERT_TRUE(ListKeys::ToCell(t.list, c.from.first, c.from.second));
        Key(Qt::Key_F2);
        ASSERT_EQ(t.Edited(), c.from);
        // An opened cell shows its text selected: what is typed replaces it, Backspace clears it.
        if (*c.typed)
            ListKeys::Type(QString::fromLatin1(c.typed));
        else
            Key(Qt::Key_Backspace);
        Key(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        EXPECT_EQ(t.Edited(), c.edited);
        if (c.edited.first >= 0) {
            EXPECT_EQ(t.Current(), c.edited);
            EXPECT_EQ(t.list->Cell(c.edited.first, 1), QString::fromLatin1(c.name));
        } else {
            EXPECT_TRUE(t.list->hasFocus()) << "the keyboard stays in the list";
        }
        EXPECT_TRUE(warnings.seen.isEmpty()) << warnings.seen.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(ListBoxKeys, AHeadingTakesAClickOnceTheListTakesHeadingClicks)
{
    KeyList t;
    ASSERT_TRUE(ListKeys::Activate(&t.window));
    QSignalSpy clicks(t.list, &ListBox::HeadingClick);
    ListKeys::ClickHeading(t.list, 3);
    EXPECT_EQ(clicks.count(), 0) << "headings that sort nothing";
    t.list->TakeHeadingClicks();
    for (int column : {1, 3, 5}) {
        clicks.clear();
        ListKeys::ClickHeading(t.list, column);
        ASSERT_EQ(clicks.count(), 1);
        EXPECT_EQ(clicks[0][0].toInt(), column);
    }
}

TEST(ListBoxKeys, UpFromTheFirstRowReachesTheHeadingsWhichSpaceAndReturnClick)
{
    KeyList t;
    t.list->TakeHeadingClicks();
    QSignalSpy clicks(t.list, &ListBox::HeadingClick);
    QSignalSpy actions(t.list, &ListBox::CellAction);
    QSignalSpy rowReturns(t.list, &ListBox::RowReturn);
    QObject::connect(t.list, &ListBox::RowReturn, t.list, [] {});
    ASSERT_TRUE(t.Focus());
    ASSERT_TRUE(ListKeys::ToCell(t.list, 0, 2));
    const QImage onRows = t.list->header()->viewport()->grab().toImage();
    Key(Qt::Key_Up);
    // The heading is framed, the cell no longer.
    const QImage onHeading = t.list->header()->viewport()->grab().toImage();
    EXPECT_NE(onRows, onHeading);
    EXPECT_EQ(t.list->KeyboardHeading(), 2);
    Key(Qt::Key_Space);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left); // the hidden tick's heading is passed over
    Key(Qt::Key_Up);
    Key(Qt::Key_Enter);
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks[0][0].toInt(), 2);
    EXPECT_EQ(clicks[1][0].toInt(), 3);
    EXPECT_EQ(clicks[2][0].toInt(), 1);
    EXPECT_EQ(actions.count(), 0) << "Space on a heading turns no tick over";
    EXPECT_EQ(rowReturns.count(), 0) << "Return on a heading is no row's action";
    // Down goes back to the first row, in the heading's column.
    Key(Qt::Key_Down);
    EXPECT_EQ(t.list->KeyboardHeading(), -1);
    EXPECT_EQ(t.Current(), Cell(0, 1));
    EXPECT_EQ(t.list->header()->viewport()->grab().toImage(), onRows);
    Key(Qt::Key_F2);
    EXPECT_EQ(t.Edited(), Cell(0, 1));
}

TEST(ListBoxKeys, HeadingsThatTakeNoClicksAreNotReachedByTheKeys)
{
    KeyList t;
    QSignalSpy clicks(t.list, &ListBox::HeadingClick);
    ASSERT_TRUE(t.Focus());
    ASSERT_TRUE(ListKeys::ToCell(t.list, 0, 5));
    Key(Qt::Key_Up);
    EXPECT_EQ(t.list->KeyboardHeading(), -1);
    Key(Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(t.list->CellCheck(0, 5)) << "Space still turns the current tick over";
}
