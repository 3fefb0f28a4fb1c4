#pragma once
// The parts of ListBox that draw and edit its cells: the cell editor's delegate (see CellDelegate)
// and the frame that marks where the keyboard is. Used by ListBox alone.
#include <QColor>
#include <QRect>

class ListBox;
class QPainter;
class QStyledItemDelegate;

namespace ListBoxCells {
// The frame that marks where the keyboard is (a cell, a heading): two pixels inside `rect`, in the
// colour of the text drawn there, so it shows on a selected row as on a plain one.
void DrawKeyboardFrame(QPainter* painter, const QRect& rect, const QColor& color);
// The delegate that opens, draws and closes the cells of `list` (owned by the list).
QStyledItemDelegate* NewDelegate(ListBox* list);
} // namespace ListBoxCells
