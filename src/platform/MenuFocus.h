#pragma once
// Where the keys are while the user works the menus: the menu bar takes the keyboard focus after
// Alt alone (or Alt and a title's letter), an open menu takes it while it is shown. The control that
// had the focus before keeps what it was doing for when the menus give the keys back.
class QWidget;

namespace MenuFocus {

// True when `w` is a menu bar or an open menu: the keys work the menus.
bool IsMenus(const QWidget* w);

} // namespace MenuFocus
