#pragma once
// Where the keys are while the user works the menus: the menu bar takes the keyboard focus after
// Alt alone (or Alt and a title's letter), an open menu takes it while it is shown. The control that
// had the focus before keeps what it was doing for when the menus give the keys back.
//
// The pieces that decide where the keys and presses go, and when a list cell being typed into is
// stored, with the behaviour of Qt each one stands on. Qt shows every event to the application
// filters before its object, the one installed last first (of the program's three: KeyState's, the
// shell's, ModalFront's; of these only the shell's takes events), and a mouse press again at each
// parent it goes on to.
//
// - The menu bar of each window (KeyboardMenuBar, shell/MenuBar1.cpp). Qt's QMenuBar watches Alt
//   through an application filter of its own and, at Alt alone or a title's letter (a shortcut Qt
//   matches before the key is delivered), takes the focus with Qt::MenuBarFocusReason, giving it
//   back to the control that had it at Escape or when a menu closes. An open QMenu is a popup: it
//   gets the keys while shown, and a press outside it closes it. The bar adds F10, draws the title
//   the keys are on, sends a key it has no use for on to the control the focus went back to, and
//   handles a press in its window off the bar (MenuBar1::MousePressed): Qt leaves the focus on the
//   bar at a press on what takes no focus (a tab of QTabBar, the window's background).
// - The shell's application filter (AppShell::eventFilter, shell/AppShell.cpp):
//     * every mouse press goes to MenuBar1::MousePressed first;
//     * a focus-out of Qt::MenuBarFocusReason is handed on as Qt::PopupFocusReason, Qt's "a menu
//       is opening": QLineEdit keeps its selection at it (any other reason but leaving the window
//       clears it), and a list box the heading the keys are on;
//     * Alt and a printable key that reaches a widget other than the menus is dropped: Qt matched
//       shortcuts and mnemonics at the ShortcutOverride before it, so no one answered the key, and
//       Qt would type the letter;
//     * at a ShortcutOverride the menus are brought up to date, and a key that is an enabled menu
//       item's shortcut is taken from the field that would claim it (a widget that accepts the
//       override gets the key as typing; one whose override is ignored leaves it to the shortcut).
// - The held-key watch (KeyState, shell/lists/KeyState.cpp): an application filter installed by the
//   first list chooser or combat manager notes the arrow keys pressed and released (none held once
//   a window is deactivated), for handlers that act by the key held: the chooser passing over blank
//   rows in the direction of travel.
// - The Edit items' target (AppShell.cpp: FocusMoved, EditTarget): QApplication::focusChanged
//   reports every move of the focus; the last control before the menus took it is the one the Edit
//   items act on while the menus have the keys.
// - The list boxes' open cells (CellDelegate, platform/ListBox.cpp). Qt's item delegate stores and
//   closes an editor at the editor's focus-out (its filter on the editor); Qt makes the new focus
//   widget current before it sends the focus-out, so the delegate tells a move to the menus
//   (IsMenus below) from any other, keeps the editor open for the menus, and follows
//   QApplication::focusChanged to store it when the focus goes on to anything but the editor, or
//   back to an editor no longer on screen. A list hidden while its window stays shown (a tab page
//   turned away by the program, not a spontaneous hide) stores its open cell (ListBox::hideEvent).
// - Commands (AppShell::Dispatch): a menu item chosen by mouse, keys or shortcut is one
//   QAction::triggered, which runs Dispatch; before every command but the Edit items (which act on
//   the open cell's text itself) it stores the open cells of the window the command is for and of
//   the active window (ListBox::StoreOpenCells). Windows whose own buttons change what a cell shows
//   store the cell the same way first (CombatManager).
// - The close tests (CharacterW::closeEvent, ToolWindow::closeEvent): the close box, Close Window
//   and Quit all reach a window as one QCloseEvent; its open cells are stored before the window is
//   asked whether it may close, so the question and the save see what was typed.
// - Dialogs (platform/DialogService.cpp). A dialog is modal to its window alone while no other
//   dialog waits; one shown while another waits is modal to the whole program until answered
//   (ModalityFor, g_showing): its event loop runs inside the earlier one's, so the dialog shown last
//   takes the input (DialogService::Waiting).
// - A window a dialog blocks (platform/ModalFront.cpp): Qt drops a press or key on a blocked window
//   before any widget sees it. ModalFront's application filter notes which windows are blocked (Qt's
//   WindowBlocked and WindowUnblocked), and its native event filter reads the press as the window
//   system reports it and brings the dialog the user must answer back in front.
class QWidget;

namespace MenuFocus {

// True when `w` is a menu bar or an open menu: the keys work the menus.
bool IsMenus(const QWidget* w);

} // namespace MenuFocus
