#pragma once
// The captions of menu titles and items. A caption of the menu table marks the letter a menu shows
// underlined with "&" before it ("&File", "Page Set&up ..."): Alt and that letter open the menu, the
// letter alone chooses the item in an open menu; "&&" stands for an "&". Everything that reads a
// caption back (to compare it, look an item up by it, or show it elsewhere) reads it through
// Caption, without the marker.
//
// Menu items whose caption is made from a name or a title that the user typed: the Window menu's
// entries (a window's title) and File > Print (the character's name). A menu shows such a caption
// as typed ("&" stands for itself, not for a mnemonic), and a long one shortened in its middle, so
// that the menu and its shortcuts stay well within the screen. The caption itself is kept whole on
// the item: items are looked up by it, never by what they show.
#include <QChar>
#include <QString>

class QAction;

namespace MenuText {

// Gives `item` the caption. The item shows it with "&" doubled, a tab made a blank (it would start
// the shortcut column), and the middle left out where the caption is wider than a third of the
// screen in the menus' font; the whole caption is then the item's tip (at most kMostFieldChars of
// it, core/BoundedField.h). An item that had an
// underlined letter keeps it, on that letter's first place in the caption where it has one.
void SetCaption(QAction* item, const QString& caption);

// The caption SetCaption gave the item; otherwise the item's text without its "&" marker.
QString Caption(const QAction* item);

// A marked caption as it reads: "&&" is an "&", a single "&" is left out ("Page Set&up ..." reads
// "Page Setup ...").
QString WithoutMarker(const QString& marked);

// The letter a marked caption underlines, upper-cased; a null QChar when it marks none.
QChar Mnemonic(const QString& marked);

} // namespace MenuText
