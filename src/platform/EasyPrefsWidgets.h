#pragma once
// The widget side of the preferences: a window's placement, a popup menu's rows and a list box's
// cells, stored in and restored from the preferences store (core/EasyPrefs.h, which holds only text
// and knows no widgets). The entries' names are listed there.
//
// The preferences file is the user's own, but it can be damaged or edited by hand: every number
// restored here is clamped to what its control can hold before it is used. A placement is moved
// and shrunk onto the screens; a popup restores at most kMaxRestoredRows rows, a list box at most
// kMaxRestoredRows rows of at most ListBox::kMaxColumns columns.
#include "core/EasyPrefs.h"

#include <QRect>

class QComboBox;
class QWidget;
class ListBox;

namespace EasyPrefs {

// Most rows a popup menu or a list box takes back from the preferences. The program stores a few
// dozen at most (the print templates, the remembered campaign files); a larger count can only come
// from a damaged file, and would keep the program building rows for minutes.
inline constexpr int kMaxRestoredRows = 1000;

// Sets the window's bounds (left, top, width, height of its client area) from the entry; a missing
// entry keeps the current bounds, a missing field reads as 0. The stored bounds are fitted onto
// the screens first (FitOnScreens).
void GetPrefWindow(const QString& name, QWidget* window);
// Stores the window's bounds; a null window deletes the entry.
void SetPrefWindow(const QString& name, const QWidget* window);
// The same for bounds kept apart from a window (a window that stores its content area's bounds
// below a menu bar): the stored bounds fitted onto the screens, or `current` without an entry.
QRect GetPrefBounds(const QString& name, const QRect& current);
void SetPrefBounds(const QString& name, const QRect& bounds);

// Bounds as stored (each field any 64-bit number) made into a rectangle that lies on the screens:
// the screen the bounds overlap most (the primary screen when they overlap none) holds it; a size
// larger than that screen's available area shrinks to it, a negative size becomes 0, and the
// rectangle moves just far enough to lie inside the area. Without any screen, the rectangle is
// clamped into 0..32767.
QRect FitOnScreens(qint64 left, qint64 top, qint64 width, qint64 height);

// Replaces the popup's rows by the stored rows (when any are stored) and selects the stored row.
void GetPrefPopupMenuReplace(const QString& name, QComboBox* popup);
// Deletes the old entries of the popup, then stores its rows and selection at the end of the store.
void SetPrefPopupMenu(const QString& name, const QComboBox* popup);

// Restores a list box into an emptied list: column count, widths, every cell, the check marks of
// check-box cells (a cell without a stored mark gets one), and the selected rows. The caller sets
// the column and cell types before restoring, since only check-box cells take a check mark.
void GetPrefListBox(const QString& name, ListBox* list);
// Deletes the old entries of the list box, then stores its contents at the end of the store.
void SetPrefListBox(const QString& name, const ListBox* list);

} // namespace EasyPrefs
