#pragma once
// Working a list box's ticks as a user does: a click on the tick's own box (placed by the list's
// style, in the cell the view draws), a double-click on it as the window system delivers one, and
// Space on a row after clicking the row (or the tick's cell beside its box).
class ListBox;
class QPoint;
class QRect;
class QWidget;

namespace ListTicks {
// The box of the tick at `row`, `column`, in the list's viewport, scrolled into view first.
QRect TickRect(ListBox* list, int row, int column);
// A point of the cell at `row`, `column` away from its tick's box (the cell's right end).
QPoint BesideTick(ListBox* list, int row, int column);
// Press and release on the tick's box.
void ClickTick(ListBox* list, int row, int column);
// Press, release, press, double-click and release on the tick's box.
void DoubleClickTick(ListBox* list, int row, int column);
// A click on the row's first shown cell that is neither a tick nor editable (else its first shown
// cell that is not a tick), which selects the row, then Space.
void SpaceOnRow(ListBox* list, int row);
// A click on the tick's cell beside its box, which makes that cell current, then Space.
void SpaceOnTick(ListBox* list, int row, int column);
// Space for the tick at `row`, `column`: on its row when it is the row's first shown tick, else on
// its cell.
void Space(ListBox* list, int row, int column);

// The ways a user turns a tick over, for tests that try each: a click on the box, a double-click on
// it, Space.
struct Gesture {
    const char* name;
    void (*work)(ListBox* list, int row, int column);
};
extern const Gesture kGestures[3];

// Shows `control`'s window and clicks the tab of every tab panel the control lies on, so that the
// control can be clicked; false when the window did not come on screen.
bool ShowForHand(QWidget* control);

// Whether a cell editor is open in the list.
bool EditorOpen(ListBox* list);
} // namespace ListTicks
