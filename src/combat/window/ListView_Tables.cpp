// The list view's controls, on the "List View" page, in the window's creation order: the list of
// combatants, then the commands beside and above it.
#include "combat/window/ListView.h"

#include "platform/ControlTable.h"

namespace ListViewTables {

using namespace ControlTable;
using K = Kind;

// clang-format off
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent[, colour]
const Row kListPage[] = {
    {"LV_CharacterListBox", K::ListBox, 2, 338, 79, 379, 368, "", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_DamageButton", K::BevelButton, 2, 792, 328, 60, 20, "Damage", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_DamageEdit", K::Edit, 2, 722, 328, 43, 20, "0", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_HealButton", K::BevelButton, 2, 858, 328, 60, 20, "Heal", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_RollSaveButton", K::BevelButton, 2, 722, 383, 55, 20, "Roll Save", 10, Disabled, 0, kNoIndex, "TabPanel2"},
    {"LV_SaveDCedit", K::Edit, 2, 786, 383, 43, 20, "10", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_SaveMenu", K::PopupMenu, 2, 838, 383, 80, 20, "Save Type", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText1", K::Label, 2, 786, 370, 48, 12, "Save DC:", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_EditCharacterButton", K::BevelButton, 2, 722, 79, 118, 20, "Edit Character", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_PositionArrows", K::LittleArrows, 2, 722, 244, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText2", K::Label, 2, 741, 248, 48, 12, "Position", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_ClearInfoColumn", K::BevelButton, 2, 504, 49, 90, 21, "Clear Column", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_RemoveCharacterButton", K::BevelButton, 2, 722, 110, 118, 20, "Remove Character(s)", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText3", K::Label, 2, 674, 46, 248, 29,
     "\u2022 Double click to view character in Detail\r\u2022 Alt (double) click to view character in Group View.",
     9, Wrap, 0, kNoIndex, "TabPanel2", 0x666666},
    {"StaticText4", K::Label, 2, 722, 275, 195, 47,
     "You may select multiple characters to apply Damage or Healing to, roll Saving Throws for, Attack Again, or Remove characters.",
     9, Wrap, 0, kNoIndex, "TabPanel2"},
    {"LV_DamageEditArrows", K::LittleArrows, 2, 772, 327, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_SelectMade", K::BevelButton, 2, 722, 409, 88, 16, "Select \"Made\"", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_HParrows", K::LittleArrows, 2, 614, 48, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_DmgArrows", K::LittleArrows, 2, 649, 48, 13, 23, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_SelectMissed", K::BevelButton, 2, 816, 409, 101, 16, "Select \"Missed\"", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"Separator7", K::SeparatorH, 2, 722, 359, 195, 4, "", 0, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_AutoSelectCheck", K::CheckBox, 2, 720, 430, 195, 20, "AutoSelect \"Missed\" when rolled.", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_SelectAll", K::BevelButton, 2, 338, 49, 71, 15, "Select All", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_UnselectAll", K::BevelButton, 2, 421, 49, 71, 15, "Unselect All", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"GroupBox1", K::GroupBox, 2, 722, 136, 191, 39, "Attack to Display", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_Weapon1Radio", K::RadioButton, 2, 726, 152, 35, 18, "w1", 9, 0, 0, kNoIndex, "GroupBox1"},
    {"LV_Weapon2Radio", K::RadioButton, 2, 771, 152, 35, 18, "w2", 9, 0, 0, kNoIndex, "GroupBox1"},
    {"LV_Weapon3Radio", K::RadioButton, 2, 818, 152, 35, 18, "w3", 9, 0, 0, kNoIndex, "GroupBox1"},
    {"LV_SpecialAttackRadio", K::RadioButton, 2, 863, 152, 35, 18, "SP", 9, 0, 0, kNoIndex, "GroupBox1"},
    {"LV_AttackAgainButton", K::BevelButton, 2, 722, 184, 105, 20, "Attack Again", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_ShowAttacks", K::CheckBox, 2, 833, 184, 80, 20, "Show Attacks", 9, 0, 0, kNoIndex, "TabPanel2"},
    {"LV_ACdisplayPU", K::PopupMenu, 2, 812, 217, 101, 20, "Total AC", 10, 0, 0, kNoIndex, "TabPanel2"},
    {"StaticText28", K::Label, 2, 717, 217, 90, 20, "AC Type to Display:", 9, AlignRight, 0, kNoIndex, "TabPanel2"},
};
// clang-format on

const ListSetup kLists[] = {
    {"LV_CharacterListBox", 5, "37%,36%", "Character Name|Info|HP|Dmg|AC", ""},
};

// Hands out a view of the table, not a copy. The array has internal linkage, so other source files
// reach it through this function, and it has static storage, so the span stays valid after the
// call and the caller frees nothing. Row order is part of the contract, because it is the creation
// order: GroupBox1 comes before the four radio buttons that name it as their parent, and a new
// child row belongs below its parent's row.
std::span<const Row> Rows()
{
    // The span takes its length from the array type, so a row added to or removed from the table
    // needs no count changed here. Child rows use the same coordinates as their group box, not
    // offsets from it: LV_Weapon1Radio at left 726, top 152 lies inside GroupBox1, which starts at
    // 722, 136 and is 191 by 39.
    return kListPage;
}

// Gives the column setup separately from the control rows. The two tables are tied by name alone:
// the setup's "LV_CharacterListBox" has to stay spelled as in its row above, and the compiler does
// not check that they match.
std::span<const ListSetup> Lists()
{
    // One entry, for the page's single list box. Its column count and headings must agree: 5 goes
    // with the five titles between the bars, Character Name, Info, HP, Dmg and AC. The width text
    // names just the first two columns, 37% and 36%, which leaves 27% unassigned for the three
    // number columns. A column inserted before HP would shift which titles those widths fall on.
    return kLists;
}

} // namespace ListViewTables
