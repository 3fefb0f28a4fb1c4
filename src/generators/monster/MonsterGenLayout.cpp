/*
 * Describes the controls of a window as constant tables: where each control stands, its starting
 * text and look, the rows of its menus and the setup of its list. The ability grid is computed at
 * compile time from column and row positions, while the other controls are written out by hand.
 * Rows() joins the parts into one sequence; Lists() and Menus() refer to controls in it by name,
 * so a renamed control must be renamed there too. Positions are window coordinates even for the
 * children of a group box.
 */
#include "generators/monster/MonsterGenLayout.h"

#include <array>
#include <vector>

namespace MonsterGenLayout {

namespace {

using namespace ControlTable;

// Colours are 0xRRGGBB: 0xA80000 is red A8 with no green or blue.
constexpr std::int32_t kGrey = 0x666666;
constexpr std::int32_t kDarkRed = 0xA80000;
constexpr std::int32_t kRed = 0xFF0000;

// BEGIN ability grid (group box "Attributes")
constexpr const char* kRollNames[] = {"STRedit", "DEXedit", "CONedit", "INTedit", "WISedit", "CHAedit"};
// The name arrays run in the same ability order, as MakeGrid takes one entry of each with the same
// index. The columns of an ability share a name and differ by control index.
constexpr const char* kModNames[] = {"STRModEdit", "DEXModEdit", "CONModEdit", "INTModEdit", "WISModEdit", "CHAModEdit"};
constexpr const char* kTotalNames[] = {"STRtotalEdit", "DEXtotalEdit", "CONtotalEdit",
                                       "INTtotalEdit", "WIStotalEdit", "CHAtotalEdit"};
// The label above each field: one array per ability, indexed by the grid column (0 to 5).
constexpr const char* kLabelNames[] = {"STRLabel", "DEXLabel", "CONLabel", "INTLabel", "WISLabel", "CHALabel"};

// A column is its left edge plus the width below: the roll fields end at 66, 120 and 174, each gap
// 10 wide, and the last stays clear of Separator1 at 184. The loops run to kRollColumns and
// kModColumns, so these arrays need that many entries.
constexpr int kRollLeft[] = {22, 76, 130};
constexpr int kModLeft[] = {198, 256};
constexpr int kTotalLeft = 330;
constexpr int kRollWidth = 44;
constexpr int kModWidth = 48;
constexpr int kGridTop = 48; // the first row's label
// A row takes a 12 high label, a 20 high field and a gap of 6, 38 in all.
constexpr int kRowStep = 38;
// The sixth row's field ends at 48 + 5 * 38 + 12 + 20 = 270, which leaves 6 above the buttons. A
// changed row step or top has to be carried over to this number by hand.
constexpr int kUnderGrid = 276;

// Each cell is a label and a field, hence the 2; the 1 is the total column. Six abilities with 3
// roll and 2 modifier columns give 6 * 6 * 2 = 72 rows. It must equal the number of add calls in
// MakeGrid: one call too many stops the compilation, one too few leaves an empty row at the end.
constexpr int kGridRows = kAbilityCount * (kRollColumns + kModColumns + 1) * 2;

// Fills the array in order, ability by ability, each label directly before its field. The array is
// value-initialised because a constant expression may not read unset members, and because add
// leaves the page and the anchors at their defaults.
constexpr std::array<Row, kGridRows> MakeGrid()
{
    std::array<Row, kGridRows> rows{};
    int n = 0;
    const auto add = [&](const char* name, Kind kind, int left, int top, int width, int height, const char* text,
                         int size, unsigned flags, int index, std::int32_t color) {
        Row& r = rows[std::size_t(n++)];
        r.name = name;
        r.kind = kind;
        r.left = left;
        r.top = top;
        r.width = width;
        r.height = height;
        r.text = text;
        r.size = size;
        r.flags = flags;
        r.index = index;
        r.parent = "GroupBox1";
        r.color = color;
    };
    for (int a = 0; a < kAbilityCount; ++a) {
        // For the third ability (a = 2) the label stands at 48 + 76 = 124 and the field at 136.
        const int labelTop = kGridTop + a * kRowStep;
        const int fieldTop = labelTop + 12;
        for (int c = 0; c < kRollColumns; ++c) {
            // The label's index is its column over the whole grid, 0 to 2 here, which for these
            // columns is also the field's index.
            add(kLabelNames[a], Kind::Label, kRollLeft[c], labelTop, kRollWidth, 12, kAbilities[a], 10, AlignCenter, c,
                kUsual);
            add(kRollNames[a], Kind::Edit, kRollLeft[c], fieldTop, kRollWidth, 20, "", 0, AlignCenter, c, kUsual);
        }
        // From here the two indexes part: the second modifier label has index 3 + 1 = 4 while its
        // field, under a name of its own, has index 1.
        for (int c = 0; c < kModColumns; ++c) {
            add(kLabelNames[a], Kind::Label, kModLeft[c], labelTop, kModWidth, 12, kAbilities[a], 10, AlignCenter,
                kRollColumns + c, kGrey);
            add(kModNames[a], Kind::Edit, kModLeft[c], fieldTop, kModWidth, 20, "0", 0, AlignCenter, c, kUsual);
        }
        add(kLabelNames[a], Kind::Label, kTotalLeft, labelTop, kModWidth, 12, kAbilities[a], 10, AlignCenter,
            kRollColumns + kModColumns, kDarkRed);
        // The total is a label, so it cannot be typed into. There is one per ability, hence no
        // index, though the caption above it has index 5.
        add(kTotalNames[a], Kind::Label, kTotalLeft, fieldTop, kModWidth, 20, "0", 12, AlignCenter | Middle | Bold,
            kNoIndex, kUsual);
    }
    return rows;
}
constexpr auto kGrid = MakeGrid();

// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color
constexpr Row kAttributes[] = {
    {"GroupBox1", Kind::GroupBox, 0, 8, 4, 384, 304, "Attributes"},
    {"StandardSizeTitle", Kind::Label, 0, 192, 16, 60, 28, "Standard Size Mod", 10, Wrap | AlignCenter, 0, kNoIndex,
     "GroupBox1", kGrey},
    {"CreatureTypeTitle", Kind::Label, 0, 250, 16, 60, 28, "Creature Type Mod", 10, Wrap | AlignCenter, 0, kNoIndex,
     "GroupBox1", kGrey},
    {"TotalTitle", Kind::Label, 0, 330, 30, 48, 14, "Total", 10, AlignCenter | Bold, 0, kNoIndex, "GroupBox1",
     kDarkRed},
    {"Separator1", Kind::SeparatorV, 0, 184, 46, 2, 226, "", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"Separator2", Kind::SeparatorV, 0, 315, 46, 2, 226, "", 0, 0, 0, kNoIndex, "GroupBox1"},
};

// These follow the grid's columns but are written as plain numbers: the radio buttons stand 14
// right of their roll column (22 gives 36) and the check boxes 16 right of their modifier column
// (198 gives 214). Moving a column means moving its button here and its title in kAttributes. A
// radio button's index is that of its roll column.
constexpr Row kUnderTheGrid[] = {
    {"AttributesRadioButton", Kind::RadioButton, 0, 36, kUnderGrid, 18, 18, "", 0, 0, 0, 0, "GroupBox1"},
    {"AttributesRadioButton", Kind::RadioButton, 0, 90, kUnderGrid, 18, 18, "", 0, 0, 0, 1, "GroupBox1"},
    {"AttributesRadioButton", Kind::RadioButton, 0, 144, kUnderGrid, 18, 18, "", 0, 0, 0, 2, "GroupBox1"},
    {"StandardSizeCheck", Kind::CheckBox, 0, 214, kUnderGrid, 18, 18, "", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"CreatureTypeCheck", Kind::CheckBox, 0, 272, kUnderGrid, 18, 18, "", 0, 0, 0, kNoIndex, "GroupBox1"},
};
// END ability grid

// BEGIN roll method and hit points (left column, bottom)
constexpr Row kRolling[] = {
    {"ToughnessGroupBox", Kind::GroupBox, 0, 8, 312, 200, 176, "Roll: Toughness"},
    {"RollTypeRadio", Kind::RadioButton, 0, 20, 332, 150, 18, "3D6", 0, 0, 0, 3, "ToughnessGroupBox"},
    {"RollTypeRadio", Kind::RadioButton, 0, 20, 352, 150, 18, "4D6 Keep 3", 0, 0, 0, 4, "ToughnessGroupBox"},
    {"RollTypeRadio", Kind::RadioButton, 0, 20, 372, 150, 18, "5D6 Keep 3", 0, 0, 0, 5, "ToughnessGroupBox"},
    {"RollTypeRadio", Kind::RadioButton, 0, 20, 392, 150, 18, "6D6 Keep 3", 0, 0, 0, 6, "ToughnessGroupBox"},
    {"RollTypeRadio", Kind::RadioButton, 0, 20, 416, 18, 18, "", 0, 0, 0, 7, "ToughnessGroupBox"},
    {"DcustomRollEdit", Kind::Edit, 0, 40, 415, 30, 20, "5", 0, AlignCenter, 0, kNoIndex, "ToughnessGroupBox"},
    {"CustomRollLabel", Kind::Label, 0, 74, 415, 56, 20, "D6  Keep", 0, Middle | AlignCenter, 0, kNoIndex,
     "ToughnessGroupBox"},
    {"KeepCustomRollEdit", Kind::Edit, 0, 132, 415, 30, 20, "4", 0, AlignCenter, 0, kNoIndex, "ToughnessGroupBox"},
    {"RerollButton", Kind::BevelButton, 0, 20, 450, 76, 24, "Reroll", 0, 0, 0, kNoIndex, "ToughnessGroupBox"},
    {"RollToughnessRadio", Kind::CheckBox, 0, 108, 453, 90, 18, "Random", 0, 0, 0, kNoIndex, "ToughnessGroupBox"},

    {"GroupBox3", Kind::GroupBox, 0, 214, 312, 178, 176, "Hit Point Rolls"},
    {"HPadjustRadio", Kind::RadioButton, 0, 226, 332, 160, 18, "Unadjusted Rolls", 0, 0, 0, 0, "GroupBox3"},
    {"HPadjustRadio", Kind::RadioButton, 0, 226, 352, 160, 18, "25%  (1/4)", 0, 0, 0, 1, "GroupBox3"},
    {"HPadjustRadio", Kind::RadioButton, 0, 226, 372, 160, 18, "33%  (1/3)", 0, 0, 0, 2, "GroupBox3"},
    {"HPadjustRadio", Kind::RadioButton, 0, 226, 392, 160, 18, "50%  (1/2)", 0, 0, 0, 3, "GroupBox3"},
    {"HPadjustLabel", Kind::Label, 0, 226, 420, 158, 56, "Rolls below the percentage listed above will be thrown out.",
     10, Wrap, 0, kNoIndex, "GroupBox3"},
};
// END roll method and hit points

// BEGIN creature (middle column)
constexpr int kMid = 404;
// The menus end at kMid + 188 = 592, so this leaves a gap of 6. It is not derived from kMid and
// must be moved along with it.
constexpr int kRandomLeft = 598;
// Controls in one line are centred on each other by their tops: an 18 high check box stands 2
// below the top of a 22 high menu, and 24 high arrows 2 above that of a 20 high field. The natural
// armour sum fills its line without overlap: fields and signs run from kMid + 22 to 60, 74, 112,
// past the arrows to 128, 142 and 188, where the menu below ends too. Changing one width shifts
// everything to its right.
constexpr Row kCreature[] = {
    {"RaceLabel", Kind::Label, 0, kMid, 4, 260, 14, "Monster Type (Race Name)"},
    {"MonsterRaceEdit", Kind::Edit, 0, kMid, 19, 262, 20},

    {"ClassLabel", Kind::Label, 0, kMid, 45, 186, 14, "Choose a Monster Class"},
    {"ClassMenu", Kind::PopupMenu, 0, kMid, 60, 188, 22},
    {"RandomClassCheck", Kind::CheckBox, 0, kRandomLeft, 62, 70, 18, "Random"},

    {"SizeLabel", Kind::Label, 0, kMid + 22, 87, 160, 14, "Creature Size"},
    {"SizeNAcheck", Kind::CheckBox, 0, kMid, 104, 18, 18},
    {"SizeMenu", Kind::PopupMenu, 0, kMid + 22, 102, 166, 22},
    {"RandomSizeCheck", Kind::CheckBox, 0, kRandomLeft, 104, 70, 18, "Random"},

    // A bracket of two short lines leads from the size row down to the size's natural armour.
    {"BracketLine1", Kind::SeparatorV, 0, kMid + 8, 122, 2, 36},
    {"BracketLine2", Kind::SeparatorH, 0, kMid + 8, 156, 14, 2},
    {"NaturalArmorLabel", Kind::Label, 0, kMid + 22, 129, 160, 14, "Natural Armor"},
    {"NaturalArmorSizeEdit", Kind::Edit, 0, kMid + 22, 147, 38, 20, "0", 0, AlignCenter},
    {"PlusLabel", Kind::Label, 0, kMid + 60, 147, 14, 20, "+", 0, Middle | AlignCenter},
    {"NaturalArmorEdit", Kind::Edit, 0, kMid + 74, 147, 38, 20, "0", 0, AlignCenter},
    {"NaturalArmorArrows", Kind::LittleArrows, 0, kMid + 113, 145, 14, 24},
    {"EqualsLabel", Kind::Label, 0, kMid + 128, 147, 14, 20, "=", 0, Middle | AlignCenter},
    {"NaturalArmorTotalEdit", Kind::Edit, 0, kMid + 142, 147, 46, 20, "0", 0, AlignCenter | Bold, 0, kNoIndex,
     nullptr, kRed},
    // The chosen bonus's field is joined to the menu of armour kinds below it.
    {"NaturalArmorLine", Kind::SeparatorV, 0, kMid + 92, 167, 2, 8},
    {"NaturalArmorMenu", Kind::PopupMenu, 0, kMid + 22, 175, 166, 22},
    {"NaturalArmorCheck", Kind::CheckBox, 0, kRandomLeft, 177, 70, 18, "Random"},

    {"RecommendedHD", Kind::Label, 0, kMid, 203, 262, 14, "Recommended Minimum HD:", 0, 0, 0, kNoIndex, nullptr,
     kGrey},

    {"LevelLabel", Kind::Label, 0, kMid, 223, 188, 14, "Monster  Hit Die / Level"},
    {"LevelEdit", Kind::Edit, 0, kMid, 238, 48, 20, "1", 0, AlignCenter},
    {"LittleArrows1", Kind::LittleArrows, 0, kMid + 49, 236, 14, 24},
    {"LevelRangeMenu", Kind::PopupMenu, 0, kMid + 70, 238, 118, 22},
    {"RandomLevelCheck", Kind::CheckBox, 0, kRandomLeft, 240, 70, 18, "Random"},

    {"SpecialAbilLabel", Kind::Label, 0, kMid, 265, 188, 14, "Random Special Abilities"},
    {"SpecialAbilEdit", Kind::Edit, 0, kMid, 280, 48, 20, "0", 0, AlignCenter},
    {"SpecialAbilArrows", Kind::LittleArrows, 0, kMid + 49, 278, 14, 24},
    {"SpecialAbilMenu", Kind::PopupMenu, 0, kMid + 70, 280, 118, 22},
    {"RandomSpecialAbil", Kind::CheckBox, 0, kRandomLeft, 282, 70, 18, "Random"},

    {"GenderMenu", Kind::PopupMenu, 0, kMid, 316, 188, 22},
    {"RandomGenderCheck", Kind::CheckBox, 0, kRandomLeft, 318, 70, 18, "Random"},
    {"AgeMenu", Kind::PopupMenu, 0, kMid, 348, 188, 22},
    {"RandomAgeCheck", Kind::CheckBox, 0, kRandomLeft, 350, 70, 18, "Random"},
    {"LawfulMenu", Kind::PopupMenu, 0, kMid, 380, 92, 22},
    {"GoodMenu", Kind::PopupMenu, 0, kMid + 96, 380, 92, 22},
    {"RandomAlignmentCheck", Kind::CheckBox, 0, kRandomLeft, 382, 70, 18, "Random"},
    {"TerrainMenu", Kind::PopupMenu, 0, kMid, 412, 188, 22},
    {"RandomTerrain", Kind::CheckBox, 0, kRandomLeft, 414, 70, 18, "Random"},
};
// END creature

// BEGIN name, attacks, movement and generation (right column)
constexpr int kRight = 680;
// The column is 212 wide, and its full-width parts, the name menu and the attack box, set that
// edge; the movement buttons (158 + 54) and "Generate >>" (70 + 142) end on it as well. The attack
// boxes share one name and are told apart by index 0 to 3.
constexpr Row kRightColumn[] = {
    {"NameLabel", Kind::Label, 0, kRight, 4, 140, 14, "Character Name"},
    {"CharacterNameEdit", Kind::Edit, 0, kRight, 19, 138, 20},
    {"RandomNameCheck", Kind::CheckBox, 0, kRight + 144, 21, 68, 18, "Random"},
    {"NameTypeMenu", Kind::PopupMenu, 0, kRight, 45, 212, 22},

    {"GroupBox2", Kind::GroupBox, 0, kRight, 74, 212, 66, "Natural Attacks (Max 3)"},
    {"NAcheck", Kind::CheckBox, 0, kRight + 12, 94, 90, 18, "Claw", 0, 0, 0, 0, "GroupBox2"},
    {"NAcheck", Kind::CheckBox, 0, kRight + 112, 94, 90, 18, "Bite", 0, 0, 0, 1, "GroupBox2"},
    {"NAcheck", Kind::CheckBox, 0, kRight + 12, 116, 90, 18, "Slam", 0, 0, 0, 2, "GroupBox2"},
    {"NAcheck", Kind::CheckBox, 0, kRight + 112, 116, 90, 18, "Gore", 0, 0, 0, 3, "GroupBox2"},

    {"MovementModeList", Kind::ListBox, 0, kRight, 148, 152, 236},
    {"NewMovementMode", Kind::BevelButton, 0, kRight + 158, 148, 54, 22, "New"},
    {"DeleteMovementMode", Kind::BevelButton, 0, kRight + 158, 174, 54, 22, "Delete"},
    {"MovementListArrows", Kind::LittleArrows, 0, kRight + 177, 202, 16, 28},

    {"GroupLabel", Kind::Label, 0, kRight, 398, 150, 16, "Number  to Generate", 0, Bold},
    {"GenerateGroupEdit", Kind::Edit, 0, kRight, 418, 46, 22, "1", 0, AlignCenter},
    {"LittleArrows2", Kind::LittleArrows, 0, kRight + 47, 416, 14, 26},
    {"GenerateButton", Kind::PushButton, 0, kRight + 70, 412, 142, 36, "Generate >>", 16, Bold},
    {"MultiRerollCheck", Kind::CheckBox, 0, kRight, 458, 18, 18},
    {"MultiRerollLabel", Kind::Label, 0, kRight + 20, 457, 192, 30,
     "Reroll attributes when more than one character is generated at a time", 10, Wrap},
};
// END right column

constexpr ListSetup kLists[] = {
    {"MovementModeList", 2, "75%", "Movement Mode|Speed", "Standard|30\nBurrow|\nClimb|\nFly|\nSwim|"},
};

// BEGIN menu rows
constexpr const char* kClassRows[] = {""}; // filled from the creature class menu list when the window opens
// This menu has no title row, so its row 0 is already a size. The start row 4 in kMenus is
// "Medium" and must be changed when a row is put in before it.
constexpr const char* kSizeRows[] = {"Fine", "Diminutive", "Tiny", "Small", "Medium",
                                     "Large", "Huge", "Gargantuan", "Colossal"};
// The bonus stands in the text and is not the row number: row 3 is +3, but row 4 is +5 and row 9
// is +22.
constexpr const char* kNaturalArmorRows[] = {
    "Natural Armor", "Thick Skin or Fur +1", "Thick Skin or Fur +2", "Hide +3", "Tough Hide +5",
    "Small Scales +8", "Large Scales +11",     "Earth +14",           "Stone +18", "Metal / Iron +22",
};
// The bands join without gaps from 1 to 50 but grow wider, so no single formula gives them: row r
// covers 3r - 2 to 3r up to row 7 (19-21), then row 8 is 22-25 and row 12 is 41-50.
constexpr const char* kLevelRangeRows[] = {"Random Range", "1-3",   "4-6",   "7-9",   "10-12", "13-15", "16-18",
                                           "19-21",        "22-25", "26-30", "31-35", "36-40", "41-50", "Any"};
constexpr const char* kSpecialAbilRows[] = {"Random Range", "1-3", "4-6", "7-9"};
constexpr const char* kGenderRows[] = {"Choose a Gender", "Male", "Female", "Other"};
constexpr const char* kAgeRows[] = {"Choose Age Range", "Young", "Prime", "Middle Age", "Old Age", "Ancient"};
// "Neutral" is row 2 of both this menu and kGoodRows, and both have the same title, so a row's
// text alone does not tell which half of the alignment it belongs to.
constexpr const char* kLawfulRows[] = {"Alignment", "Lawful", "Neutral", "Chaotic"};
constexpr const char* kGoodRows[] = {"Alignment", "Good", "Neutral", "Evil"};
constexpr const char* kTerrainRows[] = {
    "Choose Climate/Terrain", "Aquatic",  "Arctic",        "Desert",   "Forest",  "Grassland",
    "Hills / Highlands",      "Marsh / Swamp", "Mountain", "Subterrainian", "Tropical",
};
constexpr const char* kNameTypeRows[] = {"Choose a Name Type", "All Types"};

// Each entry is a menu's name, its rows and the row it starts on. An array cannot have zero
// length, so kClassRows holds one placeholder that the span of length 0 leaves out; with no rows
// there is nothing to select, hence -1. The spans point into the arrays above, which live as long
// as the program.
const MenuRows kMenus[] = {
    {"ClassMenu", std::span<const char* const>(kClassRows, 0), -1},
    {"SizeMenu", kSizeRows, 4},
    {"NaturalArmorMenu", kNaturalArmorRows, 0},
    {"LevelRangeMenu", kLevelRangeRows, 0},
    {"SpecialAbilMenu", kSpecialAbilRows, 0},
    {"GenderMenu", kGenderRows, 0},
    {"AgeMenu", kAgeRows, 0},
    {"LawfulMenu", kLawfulRows, 0},
    {"GoodMenu", kGoodRows, 0},
    {"TerrainMenu", kTerrainRows, 0},
    {"NameTypeMenu", kNameTypeRows, 0},
};
// END menu rows

} // namespace

// The parts are joined on the first call and never changed afterwards, so the returned span stays
// valid and later calls cost nothing. Order is kept: each group box comes before the rows that
// name it as parent, which is why kAttributes, holding GroupBox1, goes in ahead of kGrid. A new
// table appears in the window's rows only once it is added here.
std::span<const Row> Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        const auto add = [&all](std::span<const Row> part) { all.insert(all.end(), part.begin(), part.end()); };
        add(kAttributes);
        add(kGrid);
        add(kUnderTheGrid);
        add(kRolling);
        add(kCreature);
        add(kRightColumn);
        return all;
    }();
    return rows;
}

std::span<const ListSetup> Lists()
{
    // A view of a static array: the caller may keep it and owns nothing.
    return kLists;
}

std::span<const MenuRows> Menus()
{
    return kMenus;
}

} // namespace MonsterGenLayout
