#pragma once
// A number field or cell and its little arrows worked by hand: the field's text replaced as a user
// does it (a click into the field, Ctrl+A, then the keys of the text), a cell's the same way by the
// keys, and a click of the mouse on one arrow (a press and release on that arrow's own button). The
// field's window must be the active one.
#include <QString>

class ListBox;
class QLineEdit;
class QWidget;

namespace FieldsByHand {

// Clicks into `field`, selects its text with Ctrl+A and types `text` over it (Delete when `text`
// is empty).
void Retype(QLineEdit* field, const QString& text);

// With the list focused: the arrow keys to the cell at `row`, `column` (which selects its row), F2,
// Ctrl+A, the keys of `text` and Return.
void RetypeCell(ListBox* list, int row, int column, const QString& text);

// Clicks the up arrow (`up`) or the down arrow of the little arrows `arrows`.
void ClickArrow(QWidget* arrows, bool up);

} // namespace FieldsByHand
