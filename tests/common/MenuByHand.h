#pragma once
// Choosing from a menu as a user does.
// - A pop-up menu: a click on the menu opens its list, the arrow keys move through the open list and
//   Return chooses the row and closes the list. The menu's own change handling then runs as it runs
//   for the user, once, for that row only (the rows passed on the way in the open list are not
//   chosen).
// - The menu bar, by the keyboard alone: Alt and the title's underlined letter open the menu where
//   the keys are, the item's own underlined letter chooses it, and an item without a letter of its
//   own (a Window-menu entry) is reached with the arrow keys and chosen with Return.
#include <QString>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;

namespace MenuByHand {

// Clicks `menu` open and chooses the row that shows `text` (the test fails when there is none, or
// when the list stays open). Where the menu ends is the caller's to check: its change handling may
// move it on (a row whose file is gone leaves the menu).
void Choose(QComboBox* menu, const QString& text);

// Opens, with Alt and its title's letter, the menu holding `item` from the menu bar of the active
// window (the keys go where the focus is, common/ListKeys.h); the test fails when it does not open.
// Null on failure.
QMenu* OpenByKeys(const QAction* item);

// Chooses `item` from the menu bar of the active window by the keys alone, as above. The test fails
// when a key does not do its part or the menu stays open.
void ChooseByKeys(QAction* item);
// Chooses `item` by the keys alone, as above, from the window in front that shows the menu bar (the
// small window holding only the menu bar while no other window is open), made active first. The
// shell's window menu bars must be on (AppShell::SetWindowMenuBars).
void ChooseByKeysFromFront(QAction* item);

// True when `bar` shows `title` highlighted, as after Alt alone: the most part of its place is
// drawn in the highlight's colour.
bool Highlighted(QMenuBar* bar, QAction* title);

} // namespace MenuByHand
