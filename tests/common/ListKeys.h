#pragma once
// Working a window by the keyboard alone, as a user without a mouse does: keys go where the focus
// is (an open pop-up menu, the focused control, else the active window), Tab reaches a control, and
// the arrow keys reach a list's cell. And a click on a list's heading.
#include <Qt>

class ListBox;
class QString;
class QWidget;

namespace ListKeys {
// Shows, raises and activates the window, so that it takes the keys; false when it never did.
bool Activate(QWidget* window);
// Presses a key where the keyboard focus is.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Presses and lets go of Alt alone where the keyboard focus is, as X11 reports it: the press
// carries the Alt modifier, the release no longer does.
void AltAlone();
// Types text where the keyboard focus is, any letter as the key of a keyboard that has it.
void Type(const QString& text);
// Tab until `target` has the focus; false when it never comes.
bool TabTo(QWidget* target);
// With the list focused: Home, Down to `row`, then Left to the row's first shown cell and Right on
// to `column`. False when the keys did not make that cell current.
bool ToCell(ListBox* list, int row, int column);
// The text of the cell editor open in the list, or an empty text when none is.
QString EditorText(ListBox* list);
// Press and release in the middle of the heading of `column` (the list must be shown).
void ClickHeading(ListBox* list, int column);
} // namespace ListKeys
