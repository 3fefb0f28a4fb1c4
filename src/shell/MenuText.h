#pragma once
// Menu items whose caption is made from a name or a title that the user typed: the Window menu's
// entries (a window's title) and File > Print (the character's name). A menu shows such a caption
// as typed ("&" stands for itself, not for a mnemonic), and a long one shortened in its middle, so
// that the menu and its shortcuts stay well within the screen. The caption itself is kept whole on
// the item: items are looked up by it, never by what they show.
#include <QString>

class QAction;

namespace MenuText {

// Gives `item` the caption. The item shows it with "&" doubled, a tab made a blank (it would start
// the shortcut column), and the middle left out where the caption is wider than a third of the
// screen in the menus' font; the whole caption is then the item's tip (at most kMostFieldChars of
// it, core/BoundedField.h).
void SetCaption(QAction* item, const QString& caption);

// The caption SetCaption gave the item; the item's text for an item that never had one.
QString Caption(const QAction* item);

} // namespace MenuText
