#pragma once
// A list box that remembers which cell the user clicked last, so that a double-click handler knows
// which cell to open for editing (Qt reports the double click, but the owning window's handler is
// written against the clicked cell). Everything else is the plain ListBox.
#include "platform/ListBox.h"

class DoubleClickLB : public ListBox {
    Q_OBJECT
public:
    explicit DoubleClickLB(QWidget* parent = nullptr);

    // Row and column of the cell clicked last; 0 and 0 before the first click.
    qint32 CellClickedRow = 0;
    qint32 CellClickedColumn = 0;

    // A click on the cell at `row`, `column` (x and y within the cell are not kept). Returns false:
    // the list box goes on with its own handling of the click.
    bool Event_CellClick(qint32 row, qint32 column, qint32 x, qint32 y);

signals:
    void CellClick(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
