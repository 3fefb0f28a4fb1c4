// The sheet's five list boxes: columns, widths, headings and the rows they are created with.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ListSetup kListBoxRows[] = {
    {"ClassListBox", 2, "180", "Multi Class|LVL", ""},
    {"CondSaveList", 2, "75%", "Condition|Adj.", ""},
    {"MovementModeList", 2, "75%", "Movement Mode|Speed", "Standard|0\nBurrow|\nClimb|\nFly|\nSwim|"},
    {"SkillsListBox", 7, "20,155", "XC|Skills|Key Ability|Skill Mod|Ability Mod|Ranks|Misc mod", ""},
    // One empty spell group: only the labels of column 1. Column 0 holds the longest shipped class
    // name in bold ("Clairsentience (Seer Psion)"), which names a group there.
    {"SpellListBox", 12, "161,80", "Info| |0|1st|2nd|3rd|4th|5th|6th|7th|8th|9th",
     "|Spells per Day\n|Bonus Spells\n|Spells Known\n|Spell Save DC"},
};

const std::span<const ListSetup> kListBoxes{kListBoxRows};

} // namespace SheetLayout
