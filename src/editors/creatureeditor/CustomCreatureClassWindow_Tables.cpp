// The controls of the creature class editor: the strip above the tabs and the five tabs.
#include "editors/creatureeditor/CustomCreatureClassWindow_Tables.h"

namespace CreatureEditorTables {

using namespace ControlTable;

namespace {
// Text colour of SaveMessageTxt, the hint beside the disabled Save button, written as red, green
// and blue bytes: red 0xA8 with no green or blue. Colour is the last field of a Row, so that row
// has to spell out every field before it (0 for size, Hidden | Wrap, 0 for anchors, kNoIndex,
// nullptr for no parent) to reach it. Rows that stop earlier keep the defaults for the fields they
// leave out. The row starts hidden, in step with SaveButton, which starts disabled.
constexpr std::int32_t kDarkRed = 0xA80000;
// Parent name for what sits directly on a tab page; it has to equal the name of the TabPanel row,
// and the window class binds its member by that same name. Controls inside a group box name the
// box instead, so HitDieRadio hangs on HitDieGroup and HitDieGroup on the tab panel. A parent does
// not shift coordinates: HitDieGroup starts at left 25 with width 70, and its radio buttons stand
// at left 35 with width 55, ending at 90 inside the box's edge at 95. Moving a box therefore means
// moving each control in it too.
constexpr const char* kTabs = "TabPanel1";
} // namespace

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color
constexpr Row kControls[] = {
    // The strip above the tabs.
    {"StaticText1", Kind::Label, 0, 15, 8, 150, 16, "Creature Class Name:"},
    {"CreatureClassName", Kind::Edit, 0, 15, 27, 210, 22},
    {"LoadButton", Kind::PushButton, 0, 15, 58, 70, 22, "Load"},
    {"SaveButton", Kind::PushButton, 0, 95, 58, 70, 22, "Save", 0, Disabled},
    {"OpenContentCheck", Kind::CheckBox, 0, 245, 10, 250, 20, "This file is Open Gaming Content"},
    {"SaveMessageTxt", Kind::Label, 0, 185, 36, 345, 48,
     "Required: You must choose the Natural Attack damages and enter a creature class name before you can save a "
     "VALID creature class file.",
     0, Hidden | Wrap, 0, kNoIndex, nullptr, kDarkRed},
    {"GroupBox7", Kind::GroupBox, 0, 560, 6, 129, 74, "File Type"},
    {"StandardDataFile", Kind::RadioButton, 0, 572, 28, 105, 20, "Standard", 0, 0, 0, kNoIndex, "GroupBox7"},
    {"UserDataFile", Kind::RadioButton, 0, 572, 51, 105, 20, "User", 0, 0, 0, kNoIndex, "GroupBox7"},
    {"TabPanel1", Kind::TabPanel, 0, 15, 90, 674, 380,
     "Hit Die, Attack Bonus, Saves|Ability Adjustments + HP by Size|Natural Attacks|Skills and Abilities|Notes", 10},

    // Tab 1: hit die, base attack, saves, feats, suggested hit dice.
    {"HitDieGroup", Kind::GroupBox, 1, 25, 125, 70, 150, "Hit Die", 0, 0, 0, kNoIndex, kTabs},
    {"HitDieRadio", Kind::RadioButton, 1, 35, 147, 55, 20, "4", 0, 0, 0, 0, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 35, 171, 55, 20, "6", 0, 0, 0, 1, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 35, 195, 55, 20, "8", 0, 0, 0, 2, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 35, 219, 55, 20, "10", 0, 0, 0, 3, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 35, 243, 55, 20, "12", 0, 0, 0, 4, "HitDieGroup"},
    {"BaseAttackGroup", Kind::GroupBox, 1, 103, 125, 240, 330, "Base Attack Bonus", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText2", Kind::Label, 1, 113, 142, 60, 16, "Level", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"BaseAttackListBox", Kind::ListBox, 1, 113, 159, 110, 289, "", 10, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 230, 159, 110, 20, "as Fighter", 0, 0, 0, 0, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 230, 181, 110, 20, "as Cleric", 0, 0, 0, 1, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 230, 203, 110, 20, "as Wizard", 0, 0, 0, 2, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 230, 225, 110, 20, "Custom", 0, 0, 0, 3, "BaseAttackGroup"},
    {"MultiplierText", Kind::Label, 1, 230, 251, 80, 16, "Multiplier", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"BaseAttackMultiplierEdit", Kind::Edit, 1, 230, 269, 60, 22, "0.75", 0, Disabled, 0, kNoIndex,
     "BaseAttackGroup"},
    {"StaticText3", Kind::Label, 1, 230, 298, 108, 120,
     "Note:\rThe number of attacks for a character are calculated by dividing the highest base attack bonus by 5 "
     "and rounding up to the next whole number.",
     9, Wrap, 0, kNoIndex, "BaseAttackGroup"},
    {"LoadBaseAttack", Kind::BevelButton, 1, 230, 424, 60, 22, "Load", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"GroupBox1", Kind::GroupBox, 1, 351, 125, 124, 48, "Fortitude Save", 0, 0, 0, kNoIndex, kTabs},
    {"FortitudeSaveHigh", Kind::RadioButton, 1, 359, 146, 55, 20, "High", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"FortitudeSaveLow", Kind::RadioButton, 1, 415, 146, 55, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"GroupBox2", Kind::GroupBox, 1, 351, 178, 124, 48, "Reflex Save", 0, 0, 0, kNoIndex, kTabs},
    {"ReflexSaveHigh", Kind::RadioButton, 1, 359, 199, 55, 20, "High", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"ReflexSaveLow", Kind::RadioButton, 1, 415, 199, 55, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"GroupBox3", Kind::GroupBox, 1, 351, 231, 124, 48, "Will Save", 0, 0, 0, kNoIndex, kTabs},
    {"WillSaveHigh", Kind::RadioButton, 1, 359, 252, 55, 20, "High", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"WillSaveLow", Kind::RadioButton, 1, 415, 252, 55, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"GroupBox6", Kind::GroupBox, 1, 351, 286, 124, 169, "Feats", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText16", Kind::Label, 1, 359, 305, 112, 30, "Starting Number of Feats", 0, Wrap, 0, kNoIndex,
     "GroupBox6"},
    {"StartingFeatsRadio", Kind::RadioButton, 1, 359, 339, 20, 20, "", 0, 0, 0, 0, "GroupBox6"},
    {"StartingFeatsEdit", Kind::Edit, 1, 381, 338, 35, 22, "1", 0, 0, 0, 0, "GroupBox6"},
    {"StartingFeatsRadio", Kind::RadioButton, 1, 359, 366, 20, 20, "", 0, 0, 0, 1, "GroupBox6"},
    {"StartingFeatsEdit", Kind::Edit, 1, 381, 365, 35, 22, "1", 0, 0, 0, 1, "GroupBox6"},
    {"StaticText17", Kind::Label, 1, 420, 368, 52, 16, "+ INT Mod", 0, 0, 0, kNoIndex, "GroupBox6"},
    {"StartingFeatsRadio", Kind::RadioButton, 1, 359, 395, 20, 20, "", 0, 0, 0, 2, "GroupBox6"},
    {"StaticText18", Kind::Label, 1, 381, 395, 90, 52, "None: No feats for this creature EVER.", 0, Wrap, 0,
     kNoIndex, "GroupBox6"},
    {"GroupBox8", Kind::GroupBox, 1, 483, 125, 197, 330, "Suggested Minimum Hit Dice by Size", 10, 0, 0,
     kNoIndex, kTabs},
    {"HDsizeList", Kind::ListBox, 1, 493, 148, 177, 240, "", 0, 0, 0, kNoIndex, "GroupBox8"},
    {"LoadHDsizeButton", Kind::BevelButton, 1, 493, 396, 50, 22, "Load", 0, 0, 0, kNoIndex, "GroupBox8"},
    {"StaticText19", Kind::Label, 1, 548, 394, 127, 52, "For HD below one please enter a fraction", 0, Wrap, 0,
     kNoIndex, "GroupBox8"},

    // Tab 2: the creature's ability and hit point adjustments by size, the standard humanoid's.
    {"StaticText20", Kind::Label, 2, 25, 122, 120, 34, "This Creature's\rAbility Adjustments: ", 0, Bold, 0,
     kNoIndex, kTabs},
    {"AbilitySizeAdjArrows", Kind::LittleArrows, 2, 152, 135, 13, 23, "", 0, 0, 0, 1, kTabs},
    {"AbilitySizeAdjArrows", Kind::LittleArrows, 2, 198, 135, 13, 23, "", 0, 0, 0, 2, kTabs},
    {"AbilitySizeAdjArrows", Kind::LittleArrows, 2, 244, 135, 13, 23, "", 0, 0, 0, 3, kTabs},
    {"SizeAbilityAdjList", Kind::ListBox, 2, 25, 162, 250, 218, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadAbilityAdjButoon", Kind::BevelButton, 2, 25, 386, 50, 22, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"EditAbilityAdjButton", Kind::BevelButton, 2, 225, 386, 50, 22, "Edit", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText22", Kind::Label, 2, 25, 412, 250, 50,
     "Note: The Ability Adjustments for this creature are added to the Base Adjustments when creating a Creature. "
     "This is a representation of how much better or worse this creature is than a Standard Humanoid Creature.",
     9, Wrap, 0, kNoIndex, kTabs},
    {"StaticText21", Kind::Label, 2, 290, 122, 200, 34, "Base Ability Adjustments: (Humanoid)", 0, Bold | Wrap, 0,
     kNoIndex, kTabs},
    {"Separator1", Kind::SeparatorH, 2, 290, 158, 200, 4, "", 0, 0, 0, kNoIndex, kTabs},
    {"SizeColumn", Kind::Label, 2, 290, 166, 80, 200, "Size:\r", 0, AlignRight, 0, kNoIndex, kTabs},
    {"STRcolumn", Kind::Label, 2, 374, 166, 36, 200, "STR\r", 0, AlignRight, 0, kNoIndex, kTabs},
    {"DEXcolumn", Kind::Label, 2, 414, 166, 36, 200, "DEX\r", 0, AlignRight, 0, kNoIndex, kTabs},
    {"CONcolumn", Kind::Label, 2, 454, 166, 36, 200, "CON\r", 0, AlignRight, 0, kNoIndex, kTabs},
    {"StaticText23", Kind::Label, 2, 505, 122, 145, 34, "Hit Point Adjustment By Size", 0, Bold | Wrap, 0,
     kNoIndex, kTabs},
    {"HPsizeAdjArrows", Kind::LittleArrows, 2, 657, 130, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"HPsizeAdjList", Kind::ListBox, 2, 505, 162, 170, 218, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadHPsizeAdjButton", Kind::BevelButton, 2, 505, 386, 50, 22, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText24", Kind::Label, 2, 505, 412, 175, 50,
     "Note: This adjustment is in addition to any bonuses gained from a high Constitution.\rCreatures that are "
     "exceptionally hard to kill such as Oozes use this bonus.",
     9, Wrap, 0, kNoIndex, kTabs},

    // Tab 3: the four natural attacks, two by two.
    {"StaticText4", Kind::Label, 3, 25, 122, 200, 16, "Claw Attacks", 0, Bold, 0, kNoIndex, kTabs},
    {"NaturalAttackList", Kind::ListBox, 3, 25, 140, 215, 150, "", 0, 0, 0, 0, kTabs},
    {"StaticText5", Kind::Label, 3, 250, 122, 200, 16, "Bite Attacks", 0, Bold, 0, kNoIndex, kTabs},
    {"NaturalAttackList", Kind::ListBox, 3, 250, 140, 215, 150, "", 0, 0, 0, 1, kTabs},
    {"StaticText8", Kind::Label, 3, 25, 296, 200, 16, "Slam Attacks", 0, Bold, 0, kNoIndex, kTabs},
    {"NaturalAttackList", Kind::ListBox, 3, 25, 314, 215, 150, "", 0, 0, 0, 2, kTabs},
    {"StaticText9", Kind::Label, 3, 250, 296, 200, 16, "Gore Attacks", 0, Bold, 0, kNoIndex, kTabs},
    {"NaturalAttackList", Kind::ListBox, 3, 250, 314, 215, 150, "", 0, 0, 0, 3, kTabs},
    {"StaticText10", Kind::Label, 3, 477, 122, 202, 300,
     "Natural Attacks\rBy Creature Size . . .\r\rChoose the damage for the largest  size creature (Colossal) for "
     "this class to determine the damage of attacks for all class sizes.\r\rYou can add any 3 of the 4 basic "
     "natural attack type when creating a monster with the monster generator. You can also add any of the natural "
     "attack types to the character record by clicking the choose button next to each weapon slot.",
     0, Wrap, 0, kNoIndex, kTabs},
    {"LoadNaturalAttacksButton", Kind::BevelButton, 3, 477, 430, 70, 22, "< Load", 0, 0, 0, kNoIndex, kTabs},

    // Tab 4: skill points, skills and special abilities.
    {"StaticText11", Kind::Label, 4, 25, 120, 120, 16, "SKill Points:", 0, Bold, 0, kNoIndex, kTabs},
    {"GroupBox4", Kind::GroupBox, 4, 25, 137, 132, 152, "Initial Award", 0, 0, 0, kNoIndex, kTabs},
    {"InitialSkillPointRadio", Kind::RadioButton, 4, 33, 155, 20, 20, "", 0, 0, 0, 0, "GroupBox4"},
    {"InitialSPEdit", Kind::Edit, 4, 55, 154, 35, 21, "2", 0, 0, 0, 0, "GroupBox4"},
    {"StaticText6", Kind::Label, 4, 94, 157, 58, 16, "x INT", 0, 0, 0, kNoIndex, "GroupBox4"},
    {"InitialSkillPointRadio", Kind::RadioButton, 4, 33, 177, 20, 20, "", 0, 0, 0, 1, "GroupBox4"},
    {"InitialSPEdit", Kind::Edit, 4, 55, 176, 35, 21, "6", 0, 0, 0, 1, "GroupBox4"},
    {"StaticText12", Kind::Label, 4, 94, 179, 58, 16, "/ HD", 0, 0, 0, kNoIndex, "GroupBox4"},
    {"InitialSkillPointRadio", Kind::RadioButton, 4, 33, 199, 20, 20, "", 0, 0, 0, 2, "GroupBox4"},
    {"InitialSPEdit", Kind::Edit, 4, 55, 198, 35, 21, "6", 0, 0, 0, 2, "GroupBox4"},
    {"StaticText13", Kind::Label, 4, 94, 201, 58, 16, "+ INT MOD", 0, 0, 0, kNoIndex, "GroupBox4"},
    {"InitialSkillPointRadio", Kind::RadioButton, 4, 33, 221, 20, 20, "", 0, 0, 0, 3, "GroupBox4"},
    {"InitialSPEdit", Kind::Edit, 4, 55, 220, 35, 21, "15", 0, 0, 0, 3, "GroupBox4"},
    {"InitialSkillPointRadio", Kind::RadioButton, 4, 33, 243, 20, 20, "", 0, 0, 0, 4, "GroupBox4"},
    {"StaticText15", Kind::Label, 4, 55, 245, 58, 16, "None", 0, 0, 0, kNoIndex, "GroupBox4"},
    {"InitialplusINTmodCheck", Kind::CheckBox, 4, 33, 266, 115, 18, "+ INT MOD", 0, 0, 0, kNoIndex, "GroupBox4"},
    {"GroupBox5", Kind::GroupBox, 4, 25, 292, 132, 90, "per extra HD", 0, 0, 0, kNoIndex, kTabs},
    {"ExtraSkillPointsRadio", Kind::RadioButton, 4, 33, 311, 20, 20, "", 0, 0, 0, 0, "GroupBox5"},
    {"ExtraSPEdit", Kind::Edit, 4, 55, 310, 35, 21, "2", 0, 0, 0, kNoIndex, "GroupBox5"},
    {"ExtraSkillPointsRadio", Kind::RadioButton, 4, 33, 334, 20, 20, "", 0, 0, 0, 1, "GroupBox5"},
    {"StaticText14", Kind::Label, 4, 55, 336, 58, 16, "None", 0, 0, 0, kNoIndex, "GroupBox5"},
    {"ExtraPlusINTmodCheck", Kind::CheckBox, 4, 33, 357, 115, 18, "+ INT MOD", 0, 0, 0, kNoIndex, "GroupBox5"},
    {"LoadSkillArrow", Kind::Label, 4, 58, 386, 16, 16, "\u25B2", 0, Hidden | AlignCenter, 0, 0, kTabs},
    {"LoadSkills", Kind::BevelButton, 4, 30, 404, 70, 22, "Load >", 0, 0, 0, kNoIndex, kTabs},
    {"LoadSkillArrow", Kind::Label, 4, 103, 407, 16, 16, "\u25B6", 0, Hidden | AlignCenter, 0, 1, kTabs},
    {"ClearAllSkills", Kind::BevelButton, 4, 30, 432, 80, 22, "Clear All >", 0, 0, 0, kNoIndex, kTabs},
    {"CheckAllButton", Kind::BevelButton, 4, 165, 122, 36, 20, "X all", 0, 0, 0, 0, kTabs},
    {"CheckAllButton", Kind::BevelButton, 4, 201, 122, 36, 20, "X all", 0, 0, 0, 1, kTabs},
    {"SkillListBox", Kind::ListBox, 4, 165, 144, 240, 317, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText7", Kind::Label, 4, 415, 120, 200, 16, "Special Abilities by Level", 0, Bold, 0, kNoIndex, kTabs},
    {"NewAbility", Kind::BevelButton, 4, 415, 139, 110, 21, "New Blank Ability", 0, 0, 0, kNoIndex, kTabs},
    {"BevelButton2", Kind::BevelButton, 4, 530, 139, 70, 21, "Clear Row", 0, 0, 0, kNoIndex, kTabs},
    {"SAbilitesArrows", Kind::LittleArrows, 4, 608, 137, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText27", Kind::Label, 4, 624, 141, 52, 16, "Position", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseAbility", Kind::BevelButton, 4, 415, 164, 110, 21, "Choose Ability", 0, 0, 0, kNoIndex, kTabs},
    {"BevelButton1", Kind::BevelButton, 4, 530, 164, 70, 21, "Clear All", 0, 0, 0, kNoIndex, kTabs},
    {"LoadAbilities", Kind::BevelButton, 4, 608, 164, 66, 21, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseFeat", Kind::BevelButton, 4, 415, 189, 110, 21, "Choose Feat", 0, 0, 0, kNoIndex, kTabs},
    // In the type of the note below the buttons: at the buttons' size the caption would widen the
    // button past the list and the Load button above it.
    {"BonusFeat", Kind::BevelButton, 4, 530, 189, 144, 21, "Bonus Feat (characters choice)", 9, 0, 0, kNoIndex,
     kTabs},
    {"StaticText26", Kind::Label, 4, 415, 213, 260, 14, "Double Click to Edit Fields", 9, AlignCenter, 0,
     kNoIndex, kTabs},
    {"SpecialAbilityListBox", Kind::ListBox, 4, 415, 229, 260, 232, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 5: notes.
    {"StaticText25", Kind::Label, 5, 25, 122, 420, 16, "Class Notes:  Miscellanious information about this Class", 0,
     0, 0, kNoIndex, kTabs},
    {"ClassNotesEdit", Kind::TextArea, 5, 25, 142, 650, 318, "", 0, 0, 0, kNoIndex, kTabs},
};
// END layout

std::span<const Row> Controls()
{
    // The order and keys of the rows matter. Each parent stands above the rows that name it, so
    // keep a new group box before its contents. Page 0 is the strip above the tabs, and pages 1 to
    // 5 follow the order of the captions in the TabPanel1 text, so inserting a caption renumbers
    // the pages after it. Rows sharing a name are told apart by index: BaseAttackRadio and
    // NaturalAttackList need 0 to 3, the range the window class declares for them.
    // AbilitySizeAdjArrows runs from 1 to 3 instead, the column numbers of STR, DEX and CON in
    // SizeAbilityAdjList, whose column 0 is the size.
    return kControls;
}

// The lists of fixed shape; the four natural attack lists, members of one array, are set up by the
// window.
constexpr ListSetup kLists[] = {
    {"BaseAttackListBox", 2, "50%", "",
     "1|0\n2|1\n3|2\n4|3\n5|3\n6|4\n7|5\n8|6\n9|6\n10|7\n11|8\n12|9\n13|9\n14|10\n15|11\n16|12\n17|12\n18|13\n19|14\n"
     "20|15"},
    {"HDsizeList", 2, "70%", "Size|HD", ""},
    {"SizeAbilityAdjList", 4, "45%", "Size|STR|DEX|CON", ""},
    {"HPsizeAdjList", 2, "70%", "Size|HP", ""},
    {"SkillListBox", 3, "17%,19%", "Class|XClass|Skill Name", ""},
    {"SpecialAbilityListBox", 2, "15%", "Level|Ability", ""},
};

// An entry holds the list's name, column count, widths, headings and starting rows; headings and
// cells are split by a bar, rows by a line break. Widths may stop before the last column, as in
// SizeAbilityAdjList with one width for four columns. Only BaseAttackListBox starts with rows:
// level n beside the whole part of n times 0.75, so 5 gives 3.75 and shows 3, and 20 gives 15.
// That is the same 0.75 BaseAttackMultiplierEdit starts with, so change both together. Its
// headings are empty because the label "Level" stands above it in the layout.
std::span<const ListSetup> Lists()
{
    // The span points straight into the constant array, which lives as long as the program, so a
    // caller may keep it and has nothing to free. Being constexpr, the array is private to this
    // source file and is reached through this function alone. Its names are plain strings that the
    // compiler does not check against the layout: renaming a list box means changing its row in
    // kControls, its entry here and, where the window class declares it, the member there. The
    // column count has to agree with the headings, as 3 does with Class, XClass and Skill Name.
    return kLists;
}

} // namespace CreatureEditorTables
