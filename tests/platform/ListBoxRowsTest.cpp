// Setting a run of a row's cells at once, moving rows, columns that fit the list, tips for cut
// cells.
#include "platform/ListBox.h"

#include "common/ShownText.h"
#include "core/TextUtil.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>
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

// The columns never reach past the list, so it never shows a horizontal scroll bar: a width below
// the least a column takes counts as that least, and the widths follow when a vertical scroll bar
// comes with more rows.
TEST(ListBox, ColumnsFitTheListAlsoWhenAScrollBarComes)
{
    struct Case {
        const char* widths;
        int rows;
    };
    const Case cases[] = {{"5,20%", 0},   {"25,20%", 0},   {"10%,56%", 0},   {"10%,56%", 60},
                          {"25,20%", 60}, {"100,80,90", 0}, {"100,80,90", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.widths) + " " + std::to_string(c.rows));
        ListBox list;
        list.SetColumnCount(3);
        list.SetHeadings({"CS", "Skill Name", "Adjustment"});
        list.SetColumnWidths(QString::fromLatin1(c.widths));
        list.resize(226, 150);
        list.show();
        QApplication::processEvents();
        for (int r = 0; r < c.rows; ++r)
            list.AddRow(QStringList{"X", QStringLiteral("Skill %1").arg(r), "0"});
        // The list lays its rows out a moment later.
        if (c.rows > 0)
            EXPECT_TRUE(QTest::qWaitFor([&] { return list.verticalScrollBar()->isVisible(); }, 2000));
        QApplication::processEvents();
        EXPECT_LE(list.header()->length(), list.viewport()->width());
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    }
}

// A width given in a list file or the preferences reads as every number does: a fraction of a pixel
// is dropped, not taken for a hidden column, and a full-width digit or any minus sign is what it is.
TEST(ListBox, AGivenWidthReadsAsEveryNumberIs)
{
    struct Case {
        const char16_t* widths;
        int pixels;     // the first column's given width, when in pixels
        double percent; // ... in shares of the list's width
        bool open;      // ... none: it shares what the others leave
    };
    const Case cases[] = {{u"80.5,100", 80, 0, false},
                          {u"\uFF18\uFF10,100", 80, 0, false},
                          {u"\u22121,100", 0, 0, true},
                          {u"25.5%,100", 0, 25.5, false}};
    for (const Case& c : cases) {
        const QString widths = QString::fromUtf16(c.widths);
        SCOPED_TRACE(widths.toStdString());
        ListBox list;
        list.SetColumnCount(3);
        list.SetHeadings({"A", "B", "C"});
        list.SetColumnWidths(widths);
        list.resize(404, 150);
        list.show();
        QApplication::processEvents();
        const int room = list.viewport()->width();
        EXPECT_FALSE(list.isColumnHidden(0));
        if (c.open) // shares the rest evenly with the third column
            EXPECT_NEAR(list.columnWidth(0), (room - 100) / 2, 1);
        else if (c.percent > 0)
            EXPECT_EQ(list.columnWidth(0), int(room * c.percent / 100));
        else
            EXPECT_EQ(list.columnWidth(0), c.pixels);
    }
}

// Given widths wider than the list (a list file laid out for a wider list): each column gives its
// share of the excess, none narrower than its heading needs.
TEST(ListBox, GivenWidthsWiderThanTheListGiveWayEachByItsShare)
{
    ListBox list;
    list.SetColumnCount(3);
    list.SetHeadings({"Feat", "Type", "Benefit"});
    list.SetColumnWidths("100,100,300");
    list.resize(400, 150);
    list.show();
    QApplication::processEvents();
    const int room = list.viewport()->width();
    ASSERT_LT(room, 500);
    const int over = 500 - room;
    EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1) + list.columnWidth(2), room);
    EXPECT_NEAR(list.columnWidth(0), 100 - over / 5, 1);
    EXPECT_NEAR(list.columnWidth(1), 100 - over / 5, 1);
    EXPECT_NEAR(list.columnWidth(2), 300 - 3 * over / 5, 1);

    // A column with nothing to spare keeps what its heading needs; the others give the rest.
    list.SetColumnWidths("150,200,60");
    QApplication::processEvents();
    const int heading = QFontMetrics(list.header()->font()).horizontalAdvance("Benefit");
    EXPECT_GE(list.columnWidth(2), heading);
    EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1) + list.columnWidth(2), room);
    EXPECT_LT(list.columnWidth(0), 150);
    EXPECT_LT(list.columnWidth(1), 200);
}

namespace {
// True when the cell at `row`, `column` shows its whole text: the room the list's style gives a
// cell's text within the cell (less the style's margin on each side, as it draws the text) holds
// the text in the cell's own font.
bool ShowsWhole(const ListBox& list, int row, int column)
{
    const QModelIndex cell = list.model()->index(row, column);
    const QString text = cell.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return true;
    QStyleOptionViewItem option;
    option.initFrom(list.viewport());
    option.rect = list.visualRect(cell);
    option.font = cell.data(Qt::FontRole).isValid() ? cell.data(Qt::FontRole).value<QFont>().resolve(list.font()) : list.font();
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    const QRect room = list.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &list);
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    return QFontMetricsF(option.font).horizontalAdvance(text) <= room.width() - margins;
}
} // namespace

// A list fitted to its texts: a given width holds while its texts fit in it and grows to them, the
// open columns share the rest, none narrower than its texts (a cell written later included, once
// its change is over); a list too narrow for every text cuts none of them (a long class name beside
// the figures of ten spell levels) and scrolls sideways.
TEST(ListBox, ColumnsFittedToTheirTextsShowEveryTextWhole)
{
    ListBox list;
    list.SetColumnCount(5);
    list.SetHeadings({"Info", " ", "0", "1st", "2nd"});
    list.SetColumnWidths("100,75");
    list.SetColumnsFitTexts(true);
    list.AddRow({"Cleric", "Spells per Day", "5", "3+1", "-"});
    list.AddRow({"Type:Divine", "Bonus Spells", "", "1", ""});
    list.SetCellBold(0, 0, true);
    list.resize(300, 150);
    list.show();
    QApplication::processEvents();
    const auto everyTextWhole = [&list] {
        for (int c = 0; c < list.ColumnCount(); ++c)
            for (int r = 0; r < list.ListCount(); ++r)
                if (!ShowsWhole(list, r, c))
                    return false;
        return true;
    };
    const auto fits = [&] { return everyTextWhole() && list.header()->length() <= list.viewport()->width(); };
    EXPECT_EQ(list.columnWidth(0), 100) << "the given width, its texts fitting in it";
    EXPECT_GT(list.columnWidth(1), 75) << "grown to \"Spells per Day\"";
    EXPECT_TRUE(fits());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());

    // A longer text written by the program: the columns follow once the change is over.
    list.SetCell(0, 4, QStringLiteral("10+10"));
    QApplication::processEvents();
    EXPECT_TRUE(fits());

    // Too narrow for every text: none is cut, the list scrolls sideways.
    list.SetCell(0, 0, QStringLiteral("Clairsentience (Seer Psion) of the Seven Hills"));
    QApplication::processEvents();
    EXPECT_TRUE(everyTextWhole());
    EXPECT_GT(list.header()->length(), list.viewport()->width());
    EXPECT_TRUE(QTest::qWaitFor([&] { return list.horizontalScrollBar()->isVisible(); }, 2000));
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LE(list.visualRect(list.model()->index(0, 4)).right(), list.viewport()->width()) << "the last column is reached";

    // Room again: the columns fit the list, and it no longer scrolls.
    list.resize(700, 150);
    QApplication::processEvents();
    EXPECT_TRUE(fits());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list.horizontalScrollBar()->isVisible(); }, 2000));
}

// A cell too narrow for its text shows the whole text as a tip; a cell that fits shows none.
TEST(ListBox, ACutCellShowsItsWholeTextAsATip)
{
    ListBox list;
    list.SetColumnCount(2);
    list.SetColumnWidths("60");
    list.AddRow(QStringList{"Knowledge (architecture and engineering)", "4"});
    list.resize(200, 100);
    list.show();
    QApplication::processEvents();
    const auto tipAt = [&](int column) {
        const QRect cell = list.visualRect(list.model()->index(0, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list.viewport(), &help);
        return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString();
    };
    EXPECT_EQ(tipAt(1), QString());
    EXPECT_EQ(tipAt(0), "Knowledge (architecture and engineering)");
}

// The tip shows a cell's text as it is; a line that fits the screen well stays whole, as a plain
// tip's would, and a longer one wraps within the screen, also where it has no blank to wrap at (a
// name of hundreds of letters): its end is seen.
TEST(ListBox, ACutCellsTipKeepsAShortLineWholeAndWrapsALongOne)
{
    const QString shortText = QStringLiteral("<b>Knowledge</b> (architecture & engineering)");
    const QString longText = QStringLiteral("Knowledge (architecture and engineering) ").repeated(20);
    const QString noBlanks = QStringLiteral("<Grak&amp;") + QStringLiteral("Thistledown").repeated(27) + QStringLiteral("End>");
    ListBox list;
    list.SetColumnCount(1);
    list.SetColumnWidths("60");
    list.AddRow(shortText);
    list.AddRow(longText);
    list.AddRow(noBlanks);
    list.AddRow(QStringLiteral("Grak ") + noBlanks + QStringLiteral(" the Bold"));
    list.resize(200, 100);
    list.show();
    QApplication::processEvents();
    const auto tipAt = [&](int row) -> QWidget* {
        list.scrollToItem(list.topLevelItem(row));
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list.viewport(), &help);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return nullptr;
    };
    const int screen = list.screen()->availableGeometry().width();

    QWidget* tip = tipAt(0);
    ASSERT_TRUE(tip);
    EXPECT_EQ(Seen(QToolTip::text()), shortText);
    const QFontMetrics metrics(QToolTip::font());
    EXPECT_LT(tip->height(), 2 * metrics.lineSpacing());
    EXPECT_GE(tip->width(), metrics.horizontalAdvance(shortText));

    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        tip = tipAt(row);
        ASSERT_TRUE(tip);
        EXPECT_EQ(Seen(QToolTip::text()), list.Cell(row, 0));
        EXPECT_LE(tip->width(), screen);
        EXPECT_GE(tip->height(), 3 * metrics.lineSpacing());
    }
    QToolTip::hideText();
}

// A tip whose text would be taller than the screen (a word of ten thousand letters, thousands of
// lines) shows its start within the screen, cut where it would pass the screen's height, with "…"
// after what is kept; still the text as it is, as plain text.
TEST(ListBox, ATipTallerThanTheScreenIsCutWithinItsHeight)
{
    const QString word = QStringLiteral("<Grak&amp;") + QStringLiteral("Thistledown").repeated(910);
    QStringList manyLines;
    for (int i = 1; i <= 3000; ++i)
        manyLines << QStringLiteral("<line %1>").arg(i);
    const QString lines = manyLines.join(QChar(13));
    ListBox list;
    list.SetColumnCount(1);
    list.SetColumnWidths("60");
    list.AddRow(word);
    list.AddRow(lines);
    list.resize(200, 100);
    list.show();
    QApplication::processEvents();
    const QRect screen = list.screen()->availableGeometry();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(), list.viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(list.viewport(), &help);
        QWidget* tip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        ASSERT_TRUE(tip);
        EXPECT_LE(tip->height(), screen.height());
        EXPECT_GE(tip->geometry().top(), screen.top());
        EXPECT_LE(tip->geometry().bottom(), screen.bottom());
        EXPECT_LE(tip->width(), screen.width());
        const QString seen = Seen(QToolTip::text());
        ASSERT_TRUE(seen.endsWith(QChar(0x2026)));
        const QString kept = seen.chopped(1);
        EXPECT_GT(kept.size(), 100);
        EXPECT_TRUE(CrToLf(list.Cell(row, 0)).startsWith(kept)) << kept.left(80).toStdString();
        // Much of what the screen holds is shown: the cut is not far above the bottom.
        EXPECT_GT(tip->height(), screen.height() / 2);
    }
    QToolTip::hideText();
}
