#include "combat/window/CellEditListBox.h"

CellEditListBox::CellEditListBox(QWidget* parent) : DoubleClickLB(parent)
{
    // A cell opened for editing takes a click on the selected row as well as a double click.
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed);
}

void CellEditListBox::EditCell(int row, int column)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        editItem(item, column);
}

void CellEditListBox::CommitEdit()
{
    if (!m_editing.isValid())
        return;
    QWidget* editor = indexWidget(m_editing);
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool CellEditListBox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool started = DoubleClickLB::edit(index, trigger, event);
    if (started && trigger != NoEditTriggers)
        m_editing = index;
    return started;
}

void CellEditListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex ended = m_editing;
    m_editing = QPersistentModelIndex();
    DoubleClickLB::closeEditor(editor, hint);
    if (ended.isValid())
        emit EditEnded(ended.row(), ended.column());
}
