// ListBox: the keyboard. The arrows, F2, Return and Space on the cells, the keyboard on a
// heading (Up from the first row, Left and Right along the headings, Space or Return for a click,
// Down back to the rows), and the frame that marks where the keyboard is as the focus comes and
// goes.
#include "platform/ListBox.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <iterator>

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (m_keyboardHeading >= 0 && HeadingKey(event))
        return;
    const int key = event->key();
    constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool plain = !(event->modifiers() & kHeld);
    // A key that works on a cell works on the one framed, also when the program left none current.
    static constexpr int kCellKeys[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_F2,    Qt::Key_Return,
                                        Qt::Key_Enter, Qt::Key_Space, Qt::Key_Select};
    const bool cellKey = std::ranges::find(kCellKeys, key) != std::end(kCellKeys);
    if (cellKey && !currentIndex().isValid() && state() != EditingState)
        if (const QModelIndex cell = KeyboardCell(); cell.isValid())
            selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    const QModelIndex current = currentIndex();
    const bool onCell = current.isValid() && !current.parent().isValid();
    if (plain && state() != EditingState) {
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && onCell) {
            const QModelIndex next = moveCursor(key == Qt::Key_Left ? MoveLeft : MoveRight, event->modifiers());
            if (next.isValid() && next != current && next.row() == current.row()) {
                // Only the current cell moves: the selected rows stay, and no Change comes.
                selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
                scrollTo(next);
                event->accept();
                return;
            }
        }
        if (key == Qt::Key_Up && (onCell ? current.row() == 0 : ListCount() == 0) && HasHeading()
            && header()->sectionsClickable()) {
            const int column = onCell && !isColumnHidden(current.column()) ? current.column() : ShownColumn(-1, 1);
            if (column >= 0) {
                SetKeyboardHeading(column);
                event->accept();
                return;
            }
        }
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!enter) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // The editor of a cell lets Return through once it has taken the text (it ends the edit
    // after this): the key does nothing more, neither here nor in the window.
    if (state() == EditingState) {
        event->accept();
        return;
    }
    if (!isSignalConnected(QMetaMethod::fromSignal(&ListBox::RowReturn))) {
        // Without a row action, Return opens the current cell as F2 does.
        if (onCell && CellTypeAt(current.row(), current.column()) == CellType::Editable
            && edit(current, EditKeyPressed, nullptr)) {
            event->accept();
            return;
        }
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // The row the keyboard is on is selected first when no row is (a list that has just taken the
    // focus marks its first row current without selecting it).
    if (ListIndex() < 0 && onCell)
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int row = ListIndex();
    if (row < 0) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    int column = onCell && current.row() == row ? current.column() : 0;
    if (CellTypeAt(row, column) == CellType::CheckBox) {
        for (int c = 0; c < columnCount(); ++c) {
            if (!isColumnHidden(c) && CellTypeAt(row, c) != CellType::CheckBox) {
                column = c;
                break;
            }
        }
    }
    const QPointer<ListBox> alive(this); // the owner may close the window, and the list with it
    emit RowReturn(row, column);
    if (!alive || row >= ListCount() || state() == EditingState || CellTypeAt(row, column) != CellType::Editable)
        return;
    // The cell opened is the current one, from which Tab goes on to the next.
    const QModelIndex cell = model()->index(row, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    edit(cell, DoubleClicked, nullptr);
}

bool ListBox::HeadingKey(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int column = ShownColumn(m_keyboardHeading, (event->key() == Qt::Key_Right) != isRightToLeft() ? 1 : -1);
        if (column >= 0) {
            SetKeyboardHeading(column);
            // Down comes back to the rows in the heading's column.
            const QModelIndex current = currentIndex();
            if (current.isValid() && !current.parent().isValid())
                selectionModel()->setCurrentIndex(current.siblingAtColumn(column), QItemSelectionModel::NoUpdate);
        }
        event->accept();
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit HeadingClick(m_keyboardHeading);
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Home:
        event->accept();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Escape: {
        // Back on the first row, in the heading's column, as Down moves between rows; a sort may
        // have moved the row the keyboard came from.
        const int column = m_keyboardHeading;
        SetKeyboardHeading(-1);
        if (ListCount() > 0) {
            const QModelIndex first = model()->index(0, column);
            selectionModel()->setCurrentIndex(first, selectionCommand(first, event));
        }
        event->accept();
        return true;
    }
    default:
        // Any other key goes to the rows.
        SetKeyboardHeading(-1);
        return false;
    }
}

void ListBox::SetKeyboardHeading(int column)
{
    if (column == m_keyboardHeading)
        return;
    m_keyboardHeading = column;
    header()->viewport()->update();
    if (currentIndex().isValid())
        update(currentIndex());
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    SetKeyboardHeading(-1);
    QTreeWidget::mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    header()->viewport()->update();
    if (!currentIndex().isValid())
        viewport()->update(); // the frame of the first cell
}

void ListBox::focusOutEvent(QFocusEvent* event)
{
    // The keyboard stays on a heading while another window or a menu has it for a while.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        SetKeyboardHeading(-1);
    QTreeWidget::focusOutEvent(event);
    header()->viewport()->update();
    if (!currentIndex().isValid())
        viewport()->update();
}

int ListBox::ShownColumn(int column, int step) const
{
    for (int c = column + step; c >= 0 && c < columnCount(); c += step)
        if (!isColumnHidden(c))
            return c;
    return -1;
}

QModelIndex ListBox::KeyboardCell() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return current;
    const int column = ShownColumn(-1, 1);
    return ListCount() > 0 && column >= 0 ? model()->index(0, column) : QModelIndex();
}

int ListBox::KeyboardColumn() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && !current.parent().isValid() && !isColumnHidden(current.column()))
        return current.column();
    return std::max(ShownColumn(-1, 1), 0);
}

QModelIndex ListBox::NextEditable(int row, int column, int step) const
{
    const qint64 columns = columnCount();
    const qint64 cells = qint64(ListCount()) * columns;
    for (qint64 cell = qint64(row) * columns + column + step; cell >= 0 && cell < cells; cell += step) {
        const int r = int(cell / columns);
        const int c = int(cell % columns);
        if (!isColumnHidden(c) && CellTypeAt(r, c) == CellType::Editable)
            return model()->index(r, c);
    }
    return QModelIndex();
}

QModelIndex ListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    if ((cursorAction == MoveLeft || cursorAction == MoveRight) && current.isValid() && !current.parent().isValid()) {
        const int column = ShownColumn(current.column(), (cursorAction == MoveRight) != isRightToLeft() ? 1 : -1);
        if (column >= 0)
            return current.siblingAtColumn(column);
    }
    return QTreeWidget::moveCursor(cursorAction, modifiers);
}
