// The sheet's five list boxes: columns, widths, headings and the rows they are created with.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ListSetup kListBoxRows[] = {
    {"ClassListBox", 2, "180", "Multi Class|LVL", ""},
    {"CondSaveList", 2, "75%", "Condition|Adj.", ""},
    {"MovementModeList", 2, "75%", "Movement Mode|Speed", "Standard|0\nBurrow|\nClimb|\nFly|\nSwim|"},
    {"SkillsListBox", 7, "20,155", "XC|Skills|Key Ability|Skill Mod|Ability Mod|Ranks|Misc mod", ""},
    // One empty spell group: only the labels of column 1. Column 0 names a group's class in bold;
    // the columns grow to their texts (a long class name, "2+1" spells a day), the level columns
    // sharing what the first two leave.
    {"SpellListBox", 12, "100,75", "Info| |0|1st|2nd|3rd|4th|5th|6th|7th|8th|9th",
     "|Spells per Day\n|Bonus Spells\n|Spells Known\n|Spell Save DC", true},
};

const std::span<const ListSetup> kListBoxes{kListBoxRows};

} // namespace SheetLayout
