// The "Race / Class Info" tab: race information and class and race notes.
// One row per control, in creation order: pos, name, index, kind, tab, left, top, width, height,
// text, font size, flags, anchors, text colour[, events[, parent]]. Positions are window pixels.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ControlRow kRaceClassTabRows[] = {
    {229, "RaceInfoEdit", 0, K::TextArea, 8, 216, 231, 254, 282, "", 10, Styled, 0, kBlack},
    {230, "RaceandClassNotesEdit", 0, K::TextArea, 8, 490, 231, 262, 282, "", 10, Styled, 0, kBlack},
    {412, "StaticText167", 0, K::Label, 8, 217, 213, 82, 20, "Race Info", 12, 0, 0, kBlack},
    {413, "StaticText169", 0, K::Label, 8, 490, 213, 159, 21, "Class and Race Notes", 12, 0, 0, kBlack},
};

const std::span<const ControlRow> kRaceClassTab{kRaceClassTabRows};

} // namespace SheetLayout
