// The "Race / Class Info" tab: race information and class and race notes.
// One row per control: name, kind, page, left, top, width, height, text, font size, flags, anchors,
// index, parent, text colour, place in the creation order. Positions are pixels of the content area.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const Row kRaceClassTabRows[] = {
    {"RaceInfoEdit", K::TextArea, 8, 216, 231, 254, 282, "", 10, 0, 0, kNoIndex, nullptr, kUsual, 229},
    {"RaceandClassNotesEdit", K::TextArea, 8, 490, 231, 262, 282, "", 10, 0, 0, kNoIndex, nullptr, kUsual, 230},
    {"StaticText167", K::Label, 8, 217, 213, 82, 20, "Race Info", 12, 0, 0, kNoIndex, nullptr, kUsual, 412},
    {"StaticText169", K::Label, 8, 490, 213, 159, 21, "Class and Race Notes", 12, 0, 0, kNoIndex, nullptr, kUsual, 413},
};

const std::span<const Row> kRaceClassTab{kRaceClassTabRows};

} // namespace SheetLayout
