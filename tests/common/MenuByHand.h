#pragma once
// Choosing a row of a pop-up menu as a user does: a click on the menu opens its list, the arrow
// keys move through the open list and Return chooses the row and closes the list. The menu's own
// change handling then runs as it runs for the user, once, for that row only (the rows passed on
// the way in the open list are not chosen).
#include <QString>

class QComboBox;

namespace MenuByHand {

// Clicks `menu` open and chooses the row that shows `text` (the test fails when there is none, or
// when the list stays open). Where the menu ends is the caller's to check: its change handling may
// move it on (a row whose file is gone leaves the menu).
void Choose(QComboBox* menu, const QString& text);

} // namespace MenuByHand
