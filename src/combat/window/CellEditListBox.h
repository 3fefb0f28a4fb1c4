#pragma once
// The combat manager's two editable lists (initiative, events): a DoubleClickLB that also reports
// the end of every edit in place, changed or not (EditEnded), so the owner can store the cell and
// close it for editing again. The list box's own CellAction comes only with a changed text or mark.
#include "shell/lists/DoubleClickLB.h"

class CellEditListBox : public DoubleClickLB {
    Q_OBJECT
public:
    explicit CellEditListBox(QWidget* parent = nullptr);

    // Opens the cell's editor now (the cell must be editable).
    void EditCell(int row, int column);

signals:
    void EditEnded(int row, int column);

protected:
    void EditClosed(const QPersistentModelIndex& cell) override;
};
