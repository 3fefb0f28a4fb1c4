#include "combat/window/CellEditListBox.h"

CellEditListBox::CellEditListBox(QWidget* parent) : DoubleClickLB(parent)
{
    // A cell opened for editing takes a click on the selected row as well as a double click.
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
}

void CellEditListBox::EditCell(int row, int column)
{
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    // The cell opened is the keyboard's: Tab goes on from it, and the arrows after the edit.
    selectionModel()->setCurrentIndex(indexFromItem(item, column), QItemSelectionModel::NoUpdate);
    editItem(item, column);
}

void CellEditListBox::EditClosed(const QPersistentModelIndex& cell)
{
    if (cell.isValid())
        emit EditEnded(cell.row(), cell.column());
}
