// The combat manager's controls, one table per area, in the window's creation order: the tab
// panels and the views' scroll bars, the initiative page, the event tracker and options pages, the
// round bar with the compass, and last the info tip (made last, so it lies above everything).
#include "combat/window/CombatManager_Tables.h"

namespace CombatManagerTables {

using namespace ControlTable;
using K = Kind;

// clang-format off
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent

// BEGIN Tab panels and the views' scroll bars
const Row kFrame[] = {
    {"TabPanel1", K::TabPanel, 0, 20, 14, 296, 450, "Initiative|Event Tracker|Options", 10},
    {"TabPanel2", K::TabPanel, 0, 328, 14, 600, 450, "Group View|List View|Single Record Detail|Add Character(s)", 10},
    {"ScrollBarGV", K::ScrollBar, 1, 330, 446, 596, 16, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"SRD_ScrollBar", K::ScrollBar, 3, 330, 446, 596, 16, "", 0, 0, 0, kNoIndex, "TabPanel2"},
};
// END Tab panels

// BEGIN Initiative
const Row kInitiativeTab[] = {
    {"InitiativeListBox", K::Custom, 1, 30, 65, 277, 336, "", 12, 0, 0, kNoIndex, "TabPanel1"},
    {"ClearRowInit", K::BevelButton, 1, 116, 437, 61, 18, "Remove", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"ClearAllinit", K::BevelButton, 1, 32, 437, 79, 18, "Remove All", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"RollInitButton", K::BevelButton, 1, 32, 412, 35, 18, "Roll", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"AddRowInit", K::BevelButton, 1, 116, 412, 61, 18, "Add (New)", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"AddFromInitMenu", K::PopupMenu, 1, 183, 411, 126, 20, "Add Names from...", 10, Commands, 0, kNoIndex, "TabPanel1"},
    {"StaticText45", K::Label, 1, 183, 436, 126, 23, "Hold Alt to remove an item from the menu.", 9,
     AlignCenter | Wrap, 0, kNoIndex, "TabPanel1"},
    {"InitArrows", K::LittleArrows, 1, 77, 409, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText30", K::Label, 1, 32, 41, 277, 27,
     "(Double Click to Edit Fields)\r(Alt Click (double) to Show Character)", 9, AlignCenter | Wrap, 0, kNoIndex,
     "TabPanel1"},
};
// END Initiative

// BEGIN Event tracker and options
const Row kEventTrackerTab[] = {
    {"EventTrackerListBox", K::Custom, 2, 32, 117, 277, 333, "", 11, 0, 0, kNoIndex, "TabPanel1"},
    {"RemoveEvent", K::BevelButton, 2, 32, 78, 90, 18, "Remove Event(s)", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"AddEvent", K::BevelButton, 2, 32, 55, 90, 18, "Add Event", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"LittleArrows1", K::LittleArrows, 2, 189, 86, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText46", K::Label, 2, 32, 101, 145, 16, "(Double Click to Edit Fields)", 9, AlignCenter, 0, kNoIndex,
     "TabPanel1"},
};

// The third tab of TabPanel1. Each check box has empty text of its own, and its wording is the
// separate label row after it, so a moved or removed box needs the same done to its label.
// Positions are in window coordinates, not relative to the panel: the panel spans 20 to 316
// across, and the widest label here runs from 83 to 297. The zeros for flags and anchors and the
// kNoIndex are spelled out because the parent's name is the last column.
const Row kOptionsTab[] = {
    {"InitRemoveCheck", K::CheckBox, 3, 60, 66, 16, 20, "", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText20", K::Label, 3, 83, 62, 203, 27,
     "Remove Characters from Initiative when they are removed from the Manager.", 10, Wrap, 0, kNoIndex, "TabPanel1"},
    {"ManagerRemoveCheck", K::CheckBox, 3, 60, 105, 16, 20, "", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText21", K::Label, 3, 83, 101, 203, 27,
     "Remove Characters from the Manager when they are removed from Initiative.", 10, Wrap, 0, kNoIndex, "TabPanel1"},
    {"ShowCharCheck", K::CheckBox, 3, 60, 143, 16, 20, "", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText29", K::Label, 3, 83, 139, 158, 24, "Show Character in Manager when it is his/her turn.", 10, Wrap, 0,
     kNoIndex, "TabPanel1"},
    {"AutoInitCheck", K::CheckBox, 3, 60, 181, 16, 20, "", 10, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText19", K::Label, 3, 83, 177, 214, 24,
     "Automatically roll initiative for characters as they are added to the combat manager.", 10, Wrap, 0, kNoIndex,
     "TabPanel1"},
    {"DisplayHPpercentCB", K::CheckBox, 3, 60, 219, 16, 20, "", 9, 0, 0, kNoIndex, "TabPanel1"},
    {"StaticText48", K::Label, 3, 83, 218, 214, 24, "Show percent of Hit Points remaining instead of total Hit Points.",
     10, Wrap, 0, kNoIndex, "TabPanel1"},
};
// END Event tracker and options

// BEGIN Round bar and compass
const Row kRoundBar[] = {
    {"DirectionText", K::Label, 0, 117, 473, 13, 20, "1", 12, 0, kL | kB, 1},
    {"DirectionText", K::Label, 0, 148, 502, 13, 20, "3", 12, 0, kL | kB, 3},
    {"DirectionText", K::Label, 0, 139, 482, 13, 20, "2", 12, 0, kL | kB, 2},
    {"DirectionText", K::Label, 0, 139, 522, 13, 20, "4", 12, 0, kL | kB, 4},
    {"DirectionText", K::Label, 0, 117, 530, 13, 20, "5", 12, 0, kL | kB, 5},
    {"DirectionText", K::Label, 0, 96, 482, 13, 20, "8", 12, 0, kL | kB, 8},
    {"DirectionButton", K::PushButton, 0, 110, 502, 22, 20, "?", 12, 0, kL | kB},
    {"DirectionText", K::Label, 0, 95, 522, 13, 20, "6", 12, 0, kL | kB, 6},
    {"DirectionText", K::Label, 0, 86, 502, 13, 20, "7", 12, 0, kL | kB, 7},
    {"NextTurnButton", K::PushButton, 0, 216, 482, 100, 22, "Next Turn", 12},
    {"NextRoundButton", K::PushButton, 0, 328, 482, 120, 22, "Next Round", 12},
    {"TotalRoundsStatic", K::Label, 0, 328, 514, 115, 18, "Total Rounds: 0", 10, AlignCenter},
    {"SortbyInitButton", K::BevelButton, 0, 588, 482, 133, 18, "Sort by Initiative Score", 10},
    {"SortByNumButton", K::BevelButton, 0, 588, 510, 133, 18, "Sort by Character (Num)", 10},
    {"LV_RollinitiativeAll", K::BevelButton, 0, 733, 482, 195, 18, "Roll Initiative for all Characters", 10},
};
// END Round bar

// BEGIN Info tip
const Row kInfoTip[] = {
    {"PopupInfoBack", K::Canvas, 0, kTipBackLeft, kTipBackTop, 226, 50, "", 0, Hidden},
    {"PopupInfoText", K::Label, 0, kTipTextLeft, kTipTextTop, 218, 42, "Label:", 9, Hidden | Wrap},
};
// END Info tip
// clang-format on

const ListSetup kLists[] = {
    {"InitiativeListBox", 3, "25,20%", " |Score|Character Name", ""},
    {"EventTrackerListBox", 4, "55%", "Event|Count|Ascnd.|Notify", ""},
};

// Joins the area tables into the one list the window is built from. The place of a table in the
// list is its place in the creation order, so a new table has to be added here as well, and before
// kInfoTip if the tip is to stay above its controls.
std::span<const Row* const> AllRows()
{
    // Built at the first call and kept for the life of the program, because the returned span only
    // points into this vector; with an ordinary local the caller would hold a dangling span.
    // kFrame stands first since the rows of the pages name TabPanel1 and TabPanel2 as their
    // parents.
    static const std::vector<const Row*> rows =
        Ordered({kFrame, kInitiativeTab, kEventTrackerTab, kOptionsTab, kRoundBar, kInfoTip});
    // The vector converts to a span without copying, and the const element type keeps callers from
    // exchanging rows in the shared list.
    return rows;
}

// The list boxes are K::Custom rows, which have no place for columns, so their columns come from
// here, tied to the row by the control's name. A name changed in one table must be changed in the
// other. The headings are parted by "|" and match the column count: " |Score|Character Name" gives
// three, the first of them a blank. The widths may name fewer columns than there are, as "55%"
// does for the four columns of the event list.
std::span<const ListSetup> Lists()
{
    // The span takes its length from the array, so another list needs just another entry in
    // kLists. The array has static storage, which keeps the span valid after the return.
    return kLists;
}

} // namespace CombatManagerTables
