/*
 * Finds where a list draws a check box and sends mouse and key events there, so a tick changes
 * through the view's own input handling. Positions are worked out after the cell has been scrolled
 * into view, because a visual rectangle holds only for the current scroll position. The three
 * gestures share one signature, which lets a test loop over kGestures.
 */
#include "common/ListTicks.h"

#include "platform/ListBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace ListTicks {
namespace {
// Gives an invalid index when the list has no such top-level row; items nested under others are
// not reached.
QModelIndex Cell(ListBox* list, int row, int column)
{
    QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? list->model()->index(row, column) : QModelIndex();
}

QModelIndex Shown(ListBox* list, int row, int column)
{
    const QModelIndex cell = Cell(list, row, column);
    if (cell.isValid())
        list->scrollTo(cell);
    return cell;
}

void Click(ListBox* list, QPoint at)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
} // namespace

QRect TickRect(ListBox* list, int row, int column)
{
    const QModelIndex cell = Shown(list, row, column);
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.widget = list;
    option.rect = list->visualRect(cell);
    // The style leaves room for a check box only when told that the cell has one, and the text
    // flag makes it lay the box out beside text.
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = cell.data(Qt::DisplayRole).toString();
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
}

QPoint BesideTick(ListBox* list, int row, int column)
{
    const QRect cell = list->visualRect(Shown(list, row, column));
    return {cell.right() - 2, cell.center().y()};
}

void ClickTick(ListBox* list, int row, int column)
{
    Click(list, TickRect(list, row, column).center());
}

void DoubleClickTick(ListBox* list, int row, int column)
{
    // The spot is taken once, so all the events hit the same point even if the first click changes
    // the row.
    const QPoint at = TickRect(list, row, column).center();
    Click(list, at);
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void SpaceOnRow(ListBox* list, int row)
{
    // With a tick in column 0, an editable cell in 1 and plain text in 2, other becomes 1 and
    // plain 2, so column 2 is clicked. When both stay -1, Space goes to the list without a click.
    int plain = -1;
    int other = -1;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        if (list->isColumnHidden(c) || list->CellTypeAt(row, c) == ListBox::CellType::CheckBox)
            continue;
        if (other < 0)
            other = c;
        if (plain < 0 && list->CellTypeAt(row, c) != ListBox::CellType::Editable)
            plain = c;
    }
    const int column = plain >= 0 ? plain : other;
    if (column >= 0)
        Click(list, list->visualRect(Shown(list, row, column)).center());
    QTest::keyClick(list, Qt::Key_Space);
}

void SpaceOnTick(ListBox* list, int row, int column)
{
    Click(list, BesideTick(list, row, column));
    QTest::keyClick(list, Qt::Key_Space);
}
void Space(ListBox* list, int row, int column)
{
    // With ticks in columns 0 and 3, a request for 3 meets the one in 0 and works on the cell; a
    // request for 0 works on the row.
    for (int c = 0; c < column; ++c) {
        if (!list->isColumnHidden(c) && list->CellTypeAt(row, c) == ListBox::CellType::CheckBox) {
            SpaceOnTick(list, row, column);
            return;
        }
    }
    SpaceOnRow(list, row);
}

const Gesture kGestures[3] = {
    {"a click on the box", &ClickTick},
    {"a double-click on the box", &DoubleClickTick},
    {"Space", &Space},
};

bool ShowForHand(QWidget* control)
{
    QWidget* window = control->window();
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QList<QTabWidget*> panels;
    // Prepending puts the outermost panel first: an inner tab bar can be clicked only once the
    // page that holds it is shown.
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        if (auto* panel = qobject_cast<QTabWidget*>(w))
            panels.prepend(panel);
    for (QTabWidget* panel : panels) {
        for (int tab = 0; tab < panel->count(); ++tab) {
            if (panel->widget(tab)->isAncestorOf(control)) {
                QTabBar* bar = panel->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
            }
        }
    }
    return control->isVisible();
}

bool EditorOpen(ListBox* list)
{
    const auto editors = list->viewport()->findChildren<QLineEdit*>();
    return std::any_of(editors.begin(), editors.end(), [](QLineEdit* e) { return e->isVisible(); });
}
} // namespace ListTicks
