#pragma once
// Looks at a window as its user sees it and lists what is wrong with it, measured with the fonts
// and the style the window is drawn with:
//   - a caption that does not fit its control: a label's text, a check box's or radio button's
//     caption, a push button's caption, a group box's title, a tab strip (scroll arrows), a list
//     box's column heading;
//   - a one-line field whose value is wider than the field and is not shown from its first
//     character;
//   - a pop-up menu with an item that, once chosen, would not show whole (the widest of its items,
//     measured as the pop-up draws its value beside its arrow; of a menu of commands, whose row
//     says ControlTable::Commands, only the prompt, the one value it shows);
//   - a control that lies partly outside its parent (a window, a tab page, a group box), which
//     cuts it off;
//   - a control under another: what two controls draw (the text of a label, a check box's mark
//     and caption, a field, a button, a list) overlaps;
//   - a line (a group box's frame, a separator) drawn through a text;
//   - a list box that shows a horizontal scroll bar (its columns are wider than the list);
//   - a menu bar that hides one of its menus.
// Only what is shown is looked at: hidden controls and the pages of tab panels not in front are
// skipped (EveryPage brings each page to the front in turn).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace ScreenCheck {

// Two controls that are meant to overlap: the window's class and the two controls' names (either
// order).
struct IntendedOverlap {
    const char* window;
    const char* first;
    const char* second;
};

// A list box column that holds data of any length (names read from the rules files): its cells may
// be cut (with an ellipsis; the whole text shows as a tip). Texts the window itself puts in a list
// (row titles, headings) always fit.
struct DataColumn {
    const char* window;
    const char* list;
    int column;
};

// A list whose texts may need more room than it has: it scrolls sideways rather than cut one.
struct SidewaysList {
    const char* window;
    const char* list;
};

struct Allowed {
    std::vector<IntendedOverlap> overlaps;
    std::vector<DataColumn> dataColumns;
    std::vector<SidewaysList> sideways;
};

// What is wrong with `window` as it shows now, one line each ("Window: Control: what").
QStringList Defects(QWidget* window, const Allowed& allowed = {});

// The same with each page of each tab panel in front in turn (nested panels too); the pages shown
// before are shown again afterwards. `onPage` runs with each page in front (to take a picture).
QStringList EveryPage(QWidget* window, const Allowed& allowed = {},
                      const std::function<void(const QString& pageName)>& onPage = {});

// The name a defect line gives a control: its object name, with its index for a member of an
// array ("HitDieRadio(4)").
QString NameOf(const QWidget* control);

} // namespace ScreenCheck
