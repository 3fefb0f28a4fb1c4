// The "Single Record Detail" page of the combat manager: every control but the scroll bar, each
// with its place in the page's creation order (which sets the order the Tab key follows).
#include "combat/window/DetailView_Tables.h"

namespace DetailViewTables {

using namespace ControlTable;
using K = Kind;

namespace {

// Text colour of a single row, SRD_RecordNumber, so changing it touches the record heading and
// nothing else on the page. Rows without a colour of their own pass kUsual in the same column. The
// value is a 32-bit integer because that is what the colour column of a row is given, not a Qt
// colour object.
constexpr std::int32_t kRecordRed = 0xA80000;
// Shared by the eight labels that show attack results: a "To Hit Roll" and a "Damage" label for
// each of the three weapons and the special attack. DetailView holds the same eight as CurrentRoll
// and CurrentDamage, two arrays with one element per attack slot. Keeping the colour in one
// constant keeps the four attacks alike; a further attack block would need it on both of its
// result labels.
constexpr std::int32_t kRollBrown = 0xBF3D00;
// Parent of every row in the three tables, given by name and not by pointer, since the tables are
// constant data that exist before any control is built. Being a plain string, a misspelt parent
// still compiles, so a new row should use this constant and not repeat the text. The same holds
// for the control names in the first column: the compiler does not tie them to the DetailView
// members of the same name, so a rename has to be carried through both by hand.
constexpr const char* kPanel = "TabPanel2";
// Every row carries this number, labels and separators included, so a row copied in from another
// page's table needs its page column changed as well. Left and top are absolute positions, not
// offsets from a neighbour, so moving one control leaves the ones beside it where they are. The
// popup canvases show this: in block 1 the "Special Properties" label starts at 408 and is 87
// wide, so its canvas sits at 408 + 87 = 495; in block 3 the label is 89 wide and the canvas sits
// at 497. Widening such a label means moving its canvas too.
constexpr int kPage = 3; // "Single Record Detail"

// clang-format off
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color, order

// BEGIN Record header, hit points, saves and defence
const Row kUpperHalf[] = {
    {"SRD_RecordNumber", K::Label, kPage, 338, 47, 100, 18, "Record #: ", 10, 0, 0, kNoIndex, kPanel, kRecordRed, 11},
    {"SRD_NewCharacterButton", K::PushButton, kPage, 789, 47, 129, 20, "New Blank Character", 10, 0, 0, kNoIndex, kPanel, kUsual, 44},
    {"Separator1", K::SeparatorH, kPage, 338, 76, 580, 4, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 42},
    {"StaticText6", K::Label, kPage, 338, 83, 100, 16, "Character Name:", 10, 0, 0, kNoIndex, kPanel, kUsual, 1},
    {"StaticText7", K::Label, kPage, 518, 83, 100, 16, "Class:", 10, 0, 0, kNoIndex, kPanel, kUsual, 48},
    {"StaticText59", K::Label, kPage, 416, 84, 72, 11, "Ability Scores", 9, AlignRight, 0, kNoIndex, kPanel, kUsual, 108},
    {"AbilityPopupArrow", K::Canvas, kPage, 495, 85, 10, 10, "", 0, TakesMouse, 0, kNoIndex, kPanel, kUsual, 107},
    {"SRD_NameEdit", K::Edit, kPage, 338, 99, 167, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 2},
    {"SRD_ClassEdit", K::Edit, kPage, 518, 99, 167, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 3},
    {"SRD_DeleteRecordButton", K::BevelButton, kPage, 789, 99, 129, 20, "Delete this Character", 10, 0, 0, kNoIndex, kPanel, kUsual, 59},

    {"StaticText9", K::Label, kPage, 339, 125, 70, 16, "Hitpoints:", 10, Bold, 0, kNoIndex, kPanel, kUsual, 50},
    {"SRD_HPpercent", K::Label, kPage, 393, 125, 30, 16, "100%", 10, AlignCenter, 0, kNoIndex, kPanel, kUsual, 114},
    {"StaticText13", K::Label, kPage, 561, 124, 124, 16, "Saving Throws (Total):", 10, Bold | AlignRight, 0, kNoIndex, kPanel, kUsual, 46},
    {"StaticText5", K::Label, kPage, 504, 127, 56, 23, "Damage Reduction", 10, Wrap, 0, kNoIndex, kPanel, kUsual, 100},
    {"StaticText8", K::Label, kPage, 338, 137, 26, 16, "Total", 10, 0, 0, kNoIndex, kPanel, kUsual, 49},
    {"StaticText10", K::Label, kPage, 377, 137, 26, 16, "Dmg.", 10, 0, 0, kNoIndex, kPanel, kUsual, 51},
    {"StaticText11", K::Label, kPage, 416, 137, 32, 16, "Subd", 10, 0, 0, kNoIndex, kPanel, kUsual, 43},
    {"StaticText12", K::Label, kPage, 575, 137, 26, 16, "Fort.", 10, 0, 0, kNoIndex, kPanel, kUsual, 45},
    {"StaticText14", K::Label, kPage, 614, 137, 26, 16, "Ref.", 10, 0, 0, kNoIndex, kPanel, kUsual, 47},
    {"StaticText15", K::Label, kPage, 653, 137, 32, 16, "Will", 10, 0, 0, kNoIndex, kPanel, kUsual, 53},
    {"SRD_TotalHPedit", K::Edit, kPage, 338, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 4},
    {"SRD_DmgEdit", K::Edit, kPage, 377, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 5},
    {"SRD_SubdualEdit", K::Edit, kPage, 416, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 6},
    {"SRD_DamageArrows", K::LittleArrows, kPage, 457, 152, 13, 23, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 52},
    {"SRD_DamageInputEdit", K::Edit, kPage, 474, 153, 25, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 7},
    {"SRD_DamageReductionEdit", K::Edit, kPage, 515, 153, 50, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 21},
    {"SRD_FortEdit", K::Edit, kPage, 575, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 8},
    {"SRD_RefEdit", K::Edit, kPage, 614, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 9},
    {"SRD_WillEdit", K::Edit, kPage, 653, 153, 32, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 10},

    {"StaticText34", K::Label, kPage, 338, 185, 63, 16, "## Attacks", 10, 0, 0, kNoIndex, kPanel, kUsual, 67},
    {"StaticText35", K::Label, kPage, 410, 185, 63, 16, "Armor Class", 10, 0, 0, kNoIndex, kPanel, kUsual, 56},
    {"StaticText60", K::Label, kPage, 484, 185, 50, 16, "Touch AC", 10, 0, 0, kNoIndex, kPanel, kUsual, 111},
    {"StaticText61", K::Label, kPage, 543, 185, 50, 16, "Flat AC", 10, 0, 0, kNoIndex, kPanel, kUsual, 113},
    {"StaticText36", K::Label, kPage, 602, 185, 40, 16, "Initiative", 10, 0, 0, kNoIndex, kPanel, kUsual, 57},
    {"StaticText37", K::Label, kPage, 650, 185, 35, 16, "Speed", 10, 0, 0, kNoIndex, kPanel, kUsual, 58},
    {"SRD_NattacksEdit", K::Edit, kPage, 338, 201, 60, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 12},
    {"SRD_ACedit", K::Edit, kPage, 408, 201, 65, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 18},
    {"SRD_TouchACEdit", K::Edit, kPage, 482, 201, 50, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 110},
    {"SRD_FlatACEdit", K::Edit, kPage, 541, 201, 50, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 112},
    {"SRD_InitEdit", K::Edit, kPage, 602, 201, 40, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 19},
    {"SRD_SpeedEdit", K::Edit, kPage, 650, 201, 35, 20, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 20},
};
// END Record header

// BEGIN Weapon blocks (block 2 lies 71 pixels below block 1, block 3 142)
const Row kWeapons[] = {
    {"Separator2", K::SeparatorH, kPage, 338, 234, 350, 4, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 55},
    {"StaticText16", K::Label, kPage, 338, 237, 100, 16, "Weapon 1", 10, Bold, 0, kNoIndex, kPanel, kUsual, 54},
    {"StaticText49", K::Label, kPage, 408, 239, 87, 11, "Special Properties", 9, 0, 0, kNoIndex, kPanel, kUsual, 102},
    {"SRD_WeaponSpecialProperties", K::Canvas, kPage, 495, 240, 10, 10, "", 0, TakesMouse, 0, 1, kPanel, kUsual, 101},
    {"StaticText17", K::Label, kPage, 513, 237, 32, 16, "To Hit", 10, 0, 0, kNoIndex, kPanel, kUsual, 63},
    {"StaticText18", K::Label, kPage, 570, 237, 45, 16, "Damage", 10, 0, 0, kNoIndex, kPanel, kUsual, 64},
    {"StaticText53", K::Label, kPage, 641, 237, 53, 16, "Dmg. +", 10, 0, 0, kNoIndex, kPanel, kUsual, 96},
    {"SRD_W1Name", K::Edit, kPage, 338, 252, 167, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 22},
    {"SRD_W1ToHit", K::Edit, kPage, 513, 252, 49, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 13},
    {"SRD_W1Damage", K::Edit, kPage, 570, 252, 63, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 14},
    {"SRD_W1DamageBonus", K::Edit, kPage, 641, 252, 45, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 15},
    {"StaticText44", K::Label, kPage, 340, 269, 32, 12, "Range", 10, 0, 0, kNoIndex, kPanel, kUsual, 74},
    {"StaticText22", K::Label, kPage, 396, 269, 47, 12, "Critical", 10, 0, 0, kNoIndex, kPanel, kUsual, 77},
    {"SRD_W1CurrentRoll", K::Label, kPage, 446, 280, 115, 16, "To Hit Roll: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 65},
    {"SRD_W1CurrentDamage", K::Label, kPage, 576, 280, 110, 16, "Damage: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 66},
    {"SRD_W1Range", K::Edit, kPage, 340, 282, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 16},
    {"SRD_W1Critical", K::Edit, kPage, 396, 282, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 17},

    {"Separator3", K::SeparatorH, kPage, 338, 305, 350, 4, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 91},
    {"StaticText25", K::Label, kPage, 338, 308, 100, 16, "Weapon 2", 10, Bold, 0, kNoIndex, kPanel, kUsual, 90},
    {"StaticText50", K::Label, kPage, 408, 310, 87, 11, "Special Properties", 9, 0, 0, kNoIndex, kPanel, kUsual, 104},
    {"SRD_WeaponSpecialProperties", K::Canvas, kPage, 495, 311, 10, 10, "", 0, TakesMouse, 0, 2, kPanel, kUsual, 103},
    {"StaticText26", K::Label, kPage, 513, 308, 32, 16, "To Hit", 10, 0, 0, kNoIndex, kPanel, kUsual, 92},
    {"StaticText27", K::Label, kPage, 570, 308, 45, 16, "Damage", 10, 0, 0, kNoIndex, kPanel, kUsual, 93},
    {"StaticText54", K::Label, kPage, 641, 308, 53, 16, "Dmg. +", 10, 0, 0, kNoIndex, kPanel, kUsual, 97},
    {"SRD_W2Name", K::Edit, kPage, 338, 323, 167, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 23},
    {"SRD_W2ToHit", K::Edit, kPage, 513, 323, 49, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 24},
    {"SRD_W2Damage", K::Edit, kPage, 570, 323, 63, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 25},
    {"SRD_W2DamageBonus", K::Edit, kPage, 641, 323, 45, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 26},
    {"StaticText31", K::Label, kPage, 340, 340, 32, 12, "Range", 10, 0, 0, kNoIndex, kPanel, kUsual, 81},
    {"StaticText32", K::Label, kPage, 396, 340, 47, 12, "Critical", 10, 0, 0, kNoIndex, kPanel, kUsual, 82},
    {"SRD_W2CurrentRoll", K::Label, kPage, 446, 351, 115, 16, "To Hit Roll: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 79},
    {"SRD_W2CurrentDamage", K::Label, kPage, 576, 351, 110, 16, "Damage: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 80},
    {"SRD_W2Range", K::Edit, kPage, 340, 353, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 27},
    {"SRD_W2Critical", K::Edit, kPage, 396, 353, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 28},

    {"Separator4", K::SeparatorH, kPage, 338, 376, 350, 4, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 94},
    {"StaticText33", K::Label, kPage, 338, 379, 100, 16, "Weapon 3", 10, Bold, 0, kNoIndex, kPanel, kUsual, 83},
    {"StaticText58", K::Label, kPage, 408, 381, 89, 11, "Special Properties", 9, 0, 0, kNoIndex, kPanel, kUsual, 106},
    {"SRD_WeaponSpecialProperties", K::Canvas, kPage, 497, 382, 10, 10, "", 0, TakesMouse, 0, 3, kPanel, kUsual, 105},
    {"StaticText43", K::Label, kPage, 513, 379, 32, 16, "To Hit", 10, 0, 0, kNoIndex, kPanel, kUsual, 85},
    {"StaticText47", K::Label, kPage, 570, 379, 45, 16, "Damage", 10, 0, 0, kNoIndex, kPanel, kUsual, 86},
    {"StaticText55", K::Label, kPage, 641, 379, 53, 16, "Dmg. +", 10, 0, 0, kNoIndex, kPanel, kUsual, 98},
    {"SRD_W3Name", K::Edit, kPage, 338, 394, 167, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 34},
    {"SRD_W3ToHit", K::Edit, kPage, 513, 394, 49, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 35},
    {"SRD_W3Damage", K::Edit, kPage, 570, 394, 63, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 36},
    {"SRD_W3DamageBonus", K::Edit, kPage, 641, 394, 45, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 37},
    {"StaticText51", K::Label, kPage, 340, 411, 32, 12, "Range", 10, 0, 0, kNoIndex, kPanel, kUsual, 89},
    {"StaticText52", K::Label, kPage, 396, 411, 47, 12, "Critical", 10, 0, 0, kNoIndex, kPanel, kUsual, 95},
    {"SRD_W3CurrentRoll", K::Label, kPage, 446, 422, 115, 16, "To Hit Roll: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 87},
    {"SRD_W3CurrentDamage", K::Label, kPage, 576, 422, 110, 16, "Damage: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 88},
    {"SRD_W3Range", K::Edit, kPage, 340, 424, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 38},
    {"SRD_W3Critical", K::Edit, kPage, 396, 424, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 29},
};
// END Weapon blocks

// BEGIN Special attack and the right-hand column
const Row kSpecialAttack[] = {
    {"StaticText38", K::Label, kPage, 706, 254, 100, 16, "Special Attack", 10, Bold, 0, kNoIndex, kPanel, kUsual, 69},
    {"SRD_SAName", K::Edit, kPage, 706, 270, 211, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 30},
    {"StaticText39", K::Label, kPage, 707, 290, 32, 16, "To Hit", 10, 0, 0, kNoIndex, kPanel, kUsual, 70},
    {"StaticText40", K::Label, kPage, 765, 290, 45, 16, "Damage", 10, 0, 0, kNoIndex, kPanel, kUsual, 71},
    {"StaticText41", K::Label, kPage, 836, 290, 53, 16, "Dmg. +", 10, 0, 0, kNoIndex, kPanel, kUsual, 72},
    {"SRD_SAToHit", K::Edit, kPage, 707, 306, 49, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 31},
    {"SRD_SADamage", K::Edit, kPage, 765, 306, 63, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 32},
    {"SRD_SADamageBonus", K::Edit, kPage, 836, 306, 45, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 33},
    {"StaticText42", K::Label, kPage, 706, 327, 142, 16, "Special Properties", 10, 0, 0, kNoIndex, kPanel, kUsual, 73},
    {"SRD_SASpecialProp", K::TextArea, kPage, 706, 343, 211, 50, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 39},
    {"SRD_SACurrentRoll", K::Label, kPage, 797, 398, 120, 16, "To Hit Roll: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 75},
    {"StaticText23", K::Label, kPage, 706, 403, 32, 12, "Range", 10, 0, 0, kNoIndex, kPanel, kUsual, 78},
    {"StaticText24", K::Label, kPage, 757, 403, 47, 12, "Critical", 10, 0, 0, kNoIndex, kPanel, kUsual, 84},
    {"SRD_SARange", K::Edit, kPage, 706, 416, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 40},
    {"SRD_SACritical", K::Edit, kPage, 757, 416, 47, 18, "", 10, 0, 0, kNoIndex, kPanel, kUsual, 41},
    {"SRD_SACurrentDamage", K::Label, kPage, 806, 420, 111, 16, "Damage: 0", 10, AlignRight, 0, kNoIndex, kPanel, kRollBrown, 76},

    {"Separator5", K::SeparatorV, kPage, 696, 99, 4, 337, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 60},
    {"SRD_AttackAgainButton", K::BevelButton, kPage, 710, 99, 72, 20, "Attack Again", 10, 0, 0, kNoIndex, kPanel, kUsual, 61},
    {"SRD_ViewGroupButton", K::BevelButton, kPage, 710, 131, 208, 20, "View this Character in Group View", 10, 0, 0, kNoIndex, kPanel, kUsual, 62},
    {"OpenCharacterButton", K::BevelButton, kPage, 710, 164, 208, 20, "Open/View Detailed Character Record", 10, 0, 0, kNoIndex, kPanel, kUsual, 109},
    {"Separator6", K::SeparatorH, kPage, 706, 233, 211, 7, "", 0, 0, 0, kNoIndex, kPanel, kUsual, 68},
};
// END Special attack
// clang-format on

} // namespace

// Hands out the three arrays as one list of row pointers. The arrays are grouped by place on the
// page, while the last column gives the creation number: SRD_NameEdit has 2 and SRD_ClassEdit 3,
// but the record heading written above them has 11. The 113 numbers here are all different and run
// from 1 to 114, with 99 not used by any row, so a new row needs a number that is not taken. A
// name alone does not single out a row: SRD_WeaponSpecialProperties occurs three times, told apart
// by the index column (1 to 3), which matches the elements DetailView uses.
std::span<const Row* const> Rows()
{
    // The list is built on the first call and reused by each later one; C++ guarantees that this
    // initialisation runs once even if two threads arrive together. It has to be static because
    // the function returns a span, which owns nothing: with an ordinary local vector the span
    // would point at freed memory as soon as the function returned. Being const, the vector cannot
    // grow and move its elements, so spans handed out earlier stay valid. An array added to this
    // file must also be named in this call, or its rows are not in the list and no error says so.
    static const std::vector<const Row*> rows = Ordered({kUpperHalf, kWeapons, kSpecialAttack});
    // The vector converts to a span over its own elements, so no rows or pointers are copied. Both
    // levels are const: a caller can neither redirect a pointer in the list nor change the row
    // behind it, which matters because all callers share this one list. The rows themselves are
    // namespace-scope arrays and live as long as the program, so a caller may keep a row pointer
    // after it has let go of the span.
    return rows;
}

} // namespace DetailViewTables
