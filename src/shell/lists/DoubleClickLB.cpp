/*
 * Records the cell under each mouse press and announces it by a signal before the ordinary list
 * box handling runs.
 */
#include "shell/lists/DoubleClickLB.h"

#include <QMouseEvent>

DoubleClickLB::DoubleClickLB(QWidget* parent) : ListBox(parent) {}

bool DoubleClickLB::Event_CellClick(qint32 row, qint32 column, qint32, qint32)
{
    CellClickedRow = row;
    CellClickedColumn = column;
    emit CellClick(row, column);
    return false;
}

void DoubleClickLB::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    // Presses beside the rows or on nested rows leave the remembered cell as it was.
    if (index.isValid() && !index.parent().isValid()) {
        const QRect cell = visualRect(index);
        Event_CellClick(index.row(), index.column(), pos.x() - cell.left(), pos.y() - cell.top());
    }
    // Comes last, so whatever the base class sets off already finds the new cell recorded.
    ListBox::mousePressEvent(event);
}
