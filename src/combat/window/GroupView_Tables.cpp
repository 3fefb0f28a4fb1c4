// The group view's controls: four columns of the same control arrays (element k in column k), on
// the "Group View" page. The edit fields first, then the weapon boxes (so that every label lies
// above them), then each column's labels, arrows and buttons, and the percentage labels last.
#include "combat/window/GroupView.h"

#include "platform/ControlTable.h"

namespace GroupViewTables {

using namespace ControlTable;
using K = Kind;

// clang-format off
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent[, colour]

// BEGIN Fields
const Row kFields[] = {
    {"CHnameEdit", K::Edit, 1, 338, 62, 135, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"TotalHPedit", K::Edit, 1, 338, 105, 27, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"DamageHPEdit", K::Edit, 1, 369, 105, 27, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"SubdualHPedit", K::Edit, 1, 399, 105, 27, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"HPinputEdit", K::Edit, 1, 451, 105, 22, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"CHnameEdit", K::Edit, 1, 635, 62, 135, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"CHnameEdit", K::Edit, 1, 486, 62, 135, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"TotalHPedit", K::Edit, 1, 486, 105, 27, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"HPinputEdit", K::Edit, 1, 748, 105, 22, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"DamageHPEdit", K::Edit, 1, 517, 105, 27, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"SubdualHPedit", K::Edit, 1, 547, 105, 27, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"HPinputEdit", K::Edit, 1, 599, 105, 22, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"SubdualHPedit", K::Edit, 1, 844, 105, 27, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"HPinputEdit", K::Edit, 1, 896, 105, 22, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"TotalHPedit", K::Edit, 1, 635, 105, 27, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"DamageHPEdit", K::Edit, 1, 666, 105, 27, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"SubdualHPedit", K::Edit, 1, 696, 105, 27, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"CHnameEdit", K::Edit, 1, 783, 62, 135, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"TotalHPedit", K::Edit, 1, 783, 105, 27, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"DamageHPEdit", K::Edit, 1, 814, 105, 27, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"InitiativeEdit", K::Edit, 1, 338, 139, 65, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"AttacksEdit", K::Edit, 1, 408, 139, 65, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"ArmorClassEdit", K::Edit, 1, 338, 169, 75, 18, "", 10, ReadOnly, 0, 0, "TabPanel2"},
    {"AttacksEdit", K::Edit, 1, 556, 139, 65, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"ArmorClassEdit", K::Edit, 1, 486, 169, 75, 18, "", 10, ReadOnly, 0, 1, "TabPanel2"},
    {"SpeedEdit", K::Edit, 1, 566, 169, 55, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"SpeedEdit", K::Edit, 1, 418, 169, 55, 18, "", 10, 0, 0, 0, "TabPanel2"},
    {"InitiativeEdit", K::Edit, 1, 635, 139, 65, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"AttacksEdit", K::Edit, 1, 705, 139, 65, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"ArmorClassEdit", K::Edit, 1, 635, 169, 75, 18, "", 10, ReadOnly, 0, 2, "TabPanel2"},
    {"SpeedEdit", K::Edit, 1, 715, 169, 55, 18, "", 10, 0, 0, 2, "TabPanel2"},
    {"InitiativeEdit", K::Edit, 1, 783, 139, 65, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"AttacksEdit", K::Edit, 1, 853, 139, 65, 18, "", 10, 0, 0, 3, "TabPanel2"},
    {"ArmorClassEdit", K::Edit, 1, 783, 169, 75, 18, "", 10, ReadOnly, 0, 3, "TabPanel2"},
    {"InitiativeEdit", K::Edit, 1, 486, 139, 65, 18, "", 10, 0, 0, 1, "TabPanel2"},
    {"SpeedEdit", K::Edit, 1, 863, 169, 55, 18, "", 10, 0, 0, 3, "TabPanel2"},
};
// END Fields

// BEGIN Weapon boxes
const Row kBoxes[] = {
    {"WeaponGroupBox1", K::GroupBox, 1, 338, 194, 135, 70, "Weapon 1", 10, 0, 0, 0, "TabPanel2"},
    {"WeaponGroupBox1", K::GroupBox, 1, 486, 194, 135, 70, "Weapon 1", 10, 0, 0, 1, "TabPanel2"},
    {"WeaponGroupBox1", K::GroupBox, 1, 635, 194, 135, 70, "Weapon 1", 10, 0, 0, 2, "TabPanel2"},
    {"WeaponGroupBox1", K::GroupBox, 1, 783, 194, 135, 70, "Weapon 1", 10, 0, 0, 3, "TabPanel2"},
    {"WeaponGroupBox2", K::GroupBox, 1, 338, 269, 135, 70, "Weapon 2", 10, 0, 0, 0, "TabPanel2"},
    {"WeaponGroupBox2", K::GroupBox, 1, 486, 269, 135, 70, "Weapon 2", 10, 0, 0, 1, "TabPanel2"},
    {"WeaponGroupBox2", K::GroupBox, 1, 635, 269, 135, 70, "Weapon 2", 10, 0, 0, 2, "TabPanel2"},
    {"WeaponGroupBox2", K::GroupBox, 1, 783, 269, 135, 70, "Weapon 2", 10, 0, 0, 3, "TabPanel2"},
    {"WeaponGroupBox3", K::GroupBox, 1, 338, 344, 135, 70, "Weapon 3", 10, 0, 0, 0, "TabPanel2"},
    {"WeaponGroupBox3", K::GroupBox, 1, 486, 344, 135, 70, "Weapon 3", 10, 0, 0, 1, "TabPanel2"},
    {"WeaponGroupBox3", K::GroupBox, 1, 635, 344, 135, 70, "Weapon 3", 10, 0, 0, 2, "TabPanel2"},
    {"WeaponGroupBox3", K::GroupBox, 1, 783, 344, 135, 70, "Weapon 3", 10, 0, 0, 3, "TabPanel2"},
};
// END Weapon boxes

// BEGIN Labels, arrows and buttons
const Row kLabels[] = {
    {"CHnameStatic", K::Label, 1, 337, 45, 41, 14, "Name:", 10, 0, 0, 0, "TabPanel2"},
    {"ArrayCounter", K::Label, 1, 384, 45, 35, 14, "(#)", 10, AlignCenter, 0, 0, "TabPanel2", 0xA80000},
    {"HitPointsStatic", K::Label, 1, 338, 79, 65, 14, "Hit Points:", 10, Bold, 0, 0, "TabPanel2"},
    {"TotalHPStatic", K::Label, 1, 338, 91, 26, 14, "Total", 10, 0, 0, 0, "TabPanel2"},
    {"DamageHPstatic", K::Label, 1, 369, 91, 26, 14, "Dmg.", 10, 0, 0, 0, "TabPanel2"},
    {"SubdualHPstatic", K::Label, 1, 400, 91, 26, 14, "Subd", 10, 0, 0, 0, "TabPanel2"},
    {"HParrows", K::LittleArrows, 1, 433, 103, 13, 23, "", 0, 0, 0, 0, "TabPanel2"},
    {"InitStatic", K::Label, 1, 338, 126, 65, 14, "Initiative", 10, 0, 0, 0, "TabPanel2"},
    {"AttacksStatic", K::Label, 1, 408, 126, 65, 14, "Attacks", 10, 0, 0, 0, "TabPanel2"},
    {"ArmorClassStatic", K::Label, 1, 338, 156, 65, 14, "Armor Class", 10, 0, 0, 0, "TabPanel2"},
    {"SpeedStatic", K::Label, 1, 418, 156, 55, 14, "Speed", 10, 0, 0, 0, "TabPanel2"},
    {"W1name", K::Label, 1, 344, 209, 124, 14, "Name:", 10, 0, 0, 0, "TabPanel2"},
    {"W1ToHit", K::Label, 1, 344, 227, 124, 14, "To Hit:", 10, 0, 0, 0, "TabPanel2"},
    {"W1Damage", K::Label, 1, 344, 244, 124, 14, "Damage:", 10, 0, 0, 0, "TabPanel2"},
    {"W2name", K::Label, 1, 344, 284, 124, 14, "Name:", 10, 0, 0, 0, "TabPanel2"},
    {"W2ToHit", K::Label, 1, 344, 302, 124, 14, "To Hit:", 10, 0, 0, 0, "TabPanel2"},
    {"W2Damage", K::Label, 1, 344, 319, 124, 14, "Damage:", 10, 0, 0, 0, "TabPanel2"},
    {"W3name", K::Label, 1, 344, 359, 124, 14, "Name:", 10, 0, 0, 0, "TabPanel2"},
    {"W3ToHit", K::Label, 1, 344, 377, 124, 14, "To Hit:", 10, 0, 0, 0, "TabPanel2"},
    {"W3Damage", K::Label, 1, 344, 394, 124, 14, "Damage:", 10, 0, 0, 0, "TabPanel2"},
    {"DetailButton", K::BevelButton, 1, 433, 44, 40, 14, "Detail", 10, 0, 0, 0, "TabPanel2"},
    {"AttackAgain", K::BevelButton, 1, 338, 420, 75, 20, "Attack Again", 10, 0, 0, 0, "TabPanel2"},
    {"RemoveCHbutton", K::BevelButton, 1, 423, 420, 50, 20, "Remove", 10, 0, 0, 0, "TabPanel2"},
    {"CHnameStatic", K::Label, 1, 486, 45, 41, 14, "Name:", 10, 0, 0, 1, "TabPanel2"},
    {"ArrayCounter", K::Label, 1, 533, 45, 35, 14, "(#)", 10, AlignCenter, 0, 1, "TabPanel2", 0xA80000},
    {"HitPointsStatic", K::Label, 1, 486, 79, 65, 14, "Hit Points:", 10, Bold, 0, 1, "TabPanel2"},
    {"TotalHPStatic", K::Label, 1, 486, 91, 26, 14, "Total", 10, 0, 0, 1, "TabPanel2"},
    {"DamageHPstatic", K::Label, 1, 517, 91, 26, 14, "Dmg.", 10, 0, 0, 1, "TabPanel2"},
    {"SubdualHPstatic", K::Label, 1, 548, 91, 26, 14, "Subd", 10, 0, 0, 1, "TabPanel2"},
    {"HParrows", K::LittleArrows, 1, 581, 103, 13, 23, "", 0, 0, 0, 1, "TabPanel2"},
    {"InitStatic", K::Label, 1, 486, 126, 65, 14, "Initiative", 10, 0, 0, 1, "TabPanel2"},
    {"AttacksStatic", K::Label, 1, 556, 126, 65, 14, "Attacks", 10, 0, 0, 1, "TabPanel2"},
    {"ArmorClassStatic", K::Label, 1, 486, 156, 65, 14, "Armor Class", 10, 0, 0, 1, "TabPanel2"},
    {"SpeedStatic", K::Label, 1, 566, 156, 55, 14, "Speed", 10, 0, 0, 1, "TabPanel2"},
    {"W1name", K::Label, 1, 492, 209, 124, 14, "Name:", 10, 0, 0, 1, "TabPanel2"},
    {"W1ToHit", K::Label, 1, 492, 227, 124, 14, "To Hit:", 10, 0, 0, 1, "TabPanel2"},
    {"W1Damage", K::Label, 1, 492, 244, 124, 14, "Damage:", 10, 0, 0, 1, "TabPanel2"},
    {"W2name", K::Label, 1, 492, 284, 124, 14, "Name:", 10, 0, 0, 1, "TabPanel2"},
    {"W2ToHit", K::Label, 1, 492, 302, 124, 14, "To Hit:", 10, 0, 0, 1, "TabPanel2"},
    {"W2Damage", K::Label, 1, 492, 319, 124, 14, "Damage:", 10, 0, 0, 1, "TabPanel2"},
    {"W3name", K::Label, 1, 492, 359, 124, 14, "Name:", 10, 0, 0, 1, "TabPanel2"},
    {"W3ToHit", K::Label, 1, 492, 377, 124, 14, "To Hit:", 10, 0, 0, 1, "TabPanel2"},
    {"W3Damage", K::Label, 1, 492, 394, 124, 14, "Damage:", 10, 0, 0, 1, "TabPanel2"},
    {"DetailButton", K::BevelButton, 1, 581, 44, 40, 14, "Detail", 10, 0, 0, 1, "TabPanel2"},
    {"AttackAgain", K::BevelButton, 1, 486, 420, 75, 20, "Attack Again", 10, 0, 0, 1, "TabPanel2"},
    {"RemoveCHbutton", K::BevelButton, 1, 571, 420, 50, 20, "Remove", 10, 0, 0, 1, "TabPanel2"},
    {"CHnameStatic", K::Label, 1, 635, 45, 41, 14, "Name:", 10, 0, 0, 2, "TabPanel2"},
    {"ArrayCounter", K::Label, 1, 682, 45, 35, 14, "(#)", 10, AlignCenter, 0, 2, "TabPanel2", 0xA80000},
    {"HitPointsStatic", K::Label, 1, 635, 79, 65, 14, "Hit Points:", 10, Bold, 0, 2, "TabPanel2"},
    {"TotalHPStatic", K::Label, 1, 635, 91, 26, 14, "Total", 10, 0, 0, 2, "TabPanel2"},
    {"DamageHPstatic", K::Label, 1, 666, 91, 26, 14, "Dmg.", 10, 0, 0, 2, "TabPanel2"},
    {"SubdualHPstatic", K::Label, 1, 697, 91, 26, 14, "Subd", 10, 0, 0, 2, "TabPanel2"},
    {"HParrows", K::LittleArrows, 1, 730, 103, 13, 23, "", 0, 0, 0, 2, "TabPanel2"},
    {"InitStatic", K::Label, 1, 635, 126, 65, 14, "Initiative", 10, 0, 0, 2, "TabPanel2"},
    {"AttacksStatic", K::Label, 1, 705, 126, 65, 14, "Attacks", 10, 0, 0, 2, "TabPanel2"},
    {"ArmorClassStatic", K::Label, 1, 635, 156, 65, 14, "Armor Class", 10, 0, 0, 2, "TabPanel2"},
    {"SpeedStatic", K::Label, 1, 715, 156, 55, 14, "Speed", 10, 0, 0, 2, "TabPanel2"},
    {"W1name", K::Label, 1, 641, 209, 124, 14, "Name:", 10, 0, 0, 2, "TabPanel2"},
    {"W1ToHit", K::Label, 1, 641, 227, 124, 14, "To Hit:", 10, 0, 0, 2, "TabPanel2"},
    {"W1Damage", K::Label, 1, 641, 244, 124, 14, "Damage:", 10, 0, 0, 2, "TabPanel2"},
    {"W2name", K::Label, 1, 641, 284, 124, 14, "Name:", 10, 0, 0, 2, "TabPanel2"},
    {"W2ToHit", K::Label, 1, 641, 302, 124, 14, "To Hit:", 10, 0, 0, 2, "TabPanel2"},
    {"W2Damage", K::Label, 1, 641, 319, 124, 14, "Damage:", 10, 0, 0, 2, "TabPanel2"},
    {"W3name", K::Label, 1, 641, 359, 124, 14, "Name:", 10, 0, 0, 2, "TabPanel2"},
    {"W3ToHit", K::Label, 1, 641, 377, 124, 14, "To Hit:", 10, 0, 0, 2, "TabPanel2"},
    {"W3Damage", K::Label, 1, 641, 394, 124, 14, "Damage:", 10, 0, 0, 2, "TabPanel2"},
    {"DetailButton", K::BevelButton, 1, 729, 44, 40, 14, "Detail", 10, 0, 0, 2, "TabPanel2"},
    {"AttackAgain", K::BevelButton, 1, 635, 420, 75, 20, "Attack Again", 10, 0, 0, 2, "TabPanel2"},
    {"RemoveCHbutton", K::BevelButton, 1, 720, 420, 50, 20, "Remove", 10, 0, 0, 2, "TabPanel2"},
    {"CHnameStatic", K::Label, 1, 783, 45, 41, 14, "Name:", 10, 0, 0, 3, "TabPanel2"},
    {"ArrayCounter", K::Label, 1, 830, 45, 35, 14, "(#)", 10, AlignCenter, 0, 3, "TabPanel2", 0xA80000},
    {"HitPointsStatic", K::Label, 1, 783, 79, 65, 14, "Hit Points:", 10, Bold, 0, 3, "TabPanel2"},
    {"TotalHPStatic", K::Label, 1, 783, 91, 26, 14, "Total", 10, 0, 0, 3, "TabPanel2"},
    {"DamageHPstatic", K::Label, 1, 814, 91, 26, 14, "Dmg.", 10, 0, 0, 3, "TabPanel2"},
    {"SubdualHPstatic", K::Label, 1, 845, 91, 26, 14, "Subd", 10, 0, 0, 3, "TabPanel2"},
    {"HParrows", K::LittleArrows, 1, 878, 103, 13, 23, "", 0, 0, 0, 3, "TabPanel2"},
    {"SpeedStatic", K::Label, 1, 863, 156, 55, 14, "Speed", 10, 0, 0, 3, "TabPanel2"},
    {"InitStatic", K::Label, 1, 783, 126, 65, 14, "Initiative", 10, 0, 0, 3, "TabPanel2"},
    {"AttacksStatic", K::Label, 1, 853, 126, 65, 14, "Attacks", 10, 0, 0, 3, "TabPanel2"},
    {"ArmorClassStatic", K::Label, 1, 783, 156, 65, 14, "Armor Class", 10, 0, 0, 3, "TabPanel2"},
    {"W1name", K::Label, 1, 789, 209, 124, 14, "Name:", 10, 0, 0, 3, "TabPanel2"},
    {"W1ToHit", K::Label, 1, 789, 227, 124, 14, "To Hit:", 10, 0, 0, 3, "TabPanel2"},
    {"W1Damage", K::Label, 1, 789, 244, 124, 14, "Damage:", 10, 0, 0, 3, "TabPanel2"},
    {"W2name", K::Label, 1, 789, 284, 124, 14, "Name:", 10, 0, 0, 3, "TabPanel2"},
    {"W2ToHit", K::Label, 1, 789, 302, 124, 14, "To Hit:", 10, 0, 0, 3, "TabPanel2"},
    {"W2Damage", K::Label, 1, 789, 319, 124, 14, "Damage:", 10, 0, 0, 3, "TabPanel2"},
    {"W3name", K::Label, 1, 789, 359, 124, 14, "Name:", 10, 0, 0, 3, "TabPanel2"},
    {"W3ToHit", K::Label, 1, 789, 377, 124, 14, "To Hit:", 10, 0, 0, 3, "TabPanel2"},
    {"W3Damage", K::Label, 1, 789, 394, 124, 14, "Damage:", 10, 0, 0, 3, "TabPanel2"},
    {"DetailButton", K::BevelButton, 1, 877, 44, 40, 14, "Detail", 10, 0, 0, 3, "TabPanel2"},
    {"AttackAgain", K::BevelButton, 1, 783, 420, 75, 20, "Attack Again", 10, 0, 0, 3, "TabPanel2"},
    {"RemoveCHbutton", K::BevelButton, 1, 868, 420, 50, 20, "Remove", 10, 0, 0, 3, "TabPanel2"},
    {"HPpercentST", K::Label, 1, 394, 79, 35, 14, "100%", 10, AlignCenter, 0, 0, "TabPanel2"},
    {"HPpercentST", K::Label, 1, 541, 79, 35, 14, "100%", 10, AlignCenter, 0, 1, "TabPanel2"},
    {"HPpercentST", K::Label, 1, 690, 79, 35, 14, "100%", 10, AlignCenter, 0, 2, "TabPanel2"},
    {"HPpercentST", K::Label, 1, 839, 79, 35, 14, "100%", 10, AlignCenter, 0, 3, "TabPanel2"},
};
// END Labels, arrows and buttons
// clang-format on

std::vector<const Row*> Rows()
{
    // The three groups are joined in this order, and GroupView's constructor builds the controls
    // from the result before it binds its arrays to them. Which column a row belongs to comes from
    // its index field, not from its place in the array: the CHnameEdit rows stand in the order 0,
    // 2, 1, 3, yet element 2 still lies at left 635, in the third column. An index has to stay
    // within 0 to 3, because GroupView's arrays hold kColumns = 4 pointers. The result holds
    // pointers to rows instead of rows, so the arrays belong at namespace scope, where they live
    // as long as the program.
    return Ordered({kFields, kBoxes, kLabels});
}

} // namespace GroupViewTables
