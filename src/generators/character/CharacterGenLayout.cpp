// The character generator's controls, region by region: one row per control (name, kind, page,
// left, top, width, height, text, font size, flags, anchors, index, parent, text colour). Positions
// are pixels of the content area, also for the controls inside a group box. The items of the
// pop-up menus beyond their title row follow the rows.
#include "generators/character/CharacterGenLayout.h"

namespace CharacterGenLayout {

namespace {

using namespace ControlTable;

// Parent name for the controls of the Attributes box. It must equal the name in the box's own row,
// which spells it as a literal, so a rename has to change both. The box covers x 13 to 283 and y
// 19 to 294, and its children count pixels from the same origin, so moving it means adding the
// same offset to each child row. A caption sits 16 pixels above its cell: STRedit at top 55 has
// its STR caption at 39. The headings "Race Adjust." and "Total" name no parent and have to be
// moved separately.
constexpr const char* kBox = "GroupBox1";
// Parent name for the roll controls. The indexes of RollTypeRadio run from 3 to 7 instead of from
// 0 because they double as the method numbers of AbilityRolls: index 4, "4D6 Keep 3", gives 4 dice
// and 3 kept through FixedCounts. Index 7 has no text of its own; the two small edits and the
// label between them complete its line, which reads 5 D6 Keep 4 with the starting values, the two
// numbers CustomCounts takes. Separator1, which joins this box to the Attributes box above, has no
// parent, so moving either box leaves it behind.
constexpr const char* kToughness = "ToughnessGroupBox";
// Parent name for the hit-point rule controls. The HPadjustRadio indexes 0 to 3 match the values
// of CharGenDraws::HitPointRule, so a new order of the rows must keep each index with its text, or
// a button would stand for another rule. Index 2, "33%  (1/3)", is Third: a die of 12 gives a
// threshold of 12 / 3 = 4, and rolls of 1 to 3 are made again. With a die of 8 the whole-number
// division gives 2, and just a 1 is rolled again.
constexpr const char* kHitPoints = "GroupBox3";
// Parent name for the weapon and armor options. The numbers in the box names do not follow the
// screen: GroupBox2 stands to the right of GroupBox3, at x 367 against 209, so a parent cannot be
// told from its number. The check boxes here have empty texts, and each caption is a wrapped label
// of its own 22 pixels further right (375 and 397). A check box that is moved or removed therefore
// needs the same done to its label.
constexpr const char* kGear = "GroupBox2";
// Text colour of the captions over the race adjustment column and of HitdiceText. Rows are filled
// by position and the colour comes last, so a row that sets it has to write out every field before
// it; HitdiceText gives nullptr as its parent for that reason, as it lies outside the boxes.
constexpr std::int32_t kGrey = 0x666666;
// Text colour of the ability captions over the totals column. The total values below them and the
// "Total" heading set no colour in their rows, so a change here reaches the captions alone. Unlike
// the grey, whose three bytes are equal, this value depends on the byte order: red is the highest
// byte.
constexpr std::int32_t kDarkRed = 0xA80000;

// BEGIN layout
constexpr Row kRows[] = {
    // The "Attributes" box: three roll columns, the race adjustments and the totals, one row per
    // ability, each cell under a label with the ability's code.
    {"GroupBox1", Kind::GroupBox, 0, 13, 19, 270, 275, "Attributes"},
    {"STRedit", Kind::Edit, 0, 21, 55, 33, 22, "", 0, 0, 0, 0, kBox},
    {"STRedit", Kind::Edit, 0, 72, 55, 33, 22, "", 0, 0, 0, 1, kBox},
    {"STRedit", Kind::Edit, 0, 121, 55, 33, 22, "", 0, 0, 0, 2, kBox},
    {"STRRaceEdit", Kind::Edit, 0, 178, 55, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"STRtotalEdit", Kind::Label, 0, 237, 56, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"DEXedit", Kind::Edit, 0, 21, 93, 33, 22, "", 0, 0, 0, 0, kBox},
    {"DEXedit", Kind::Edit, 0, 72, 93, 33, 22, "", 0, 0, 0, 1, kBox},
    {"DEXedit", Kind::Edit, 0, 121, 93, 33, 22, "", 0, 0, 0, 2, kBox},
    {"DEXRaceEdit", Kind::Edit, 0, 178, 93, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"DEXtotalEdit", Kind::Label, 0, 237, 94, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"CONedit", Kind::Edit, 0, 21, 130, 33, 22, "", 0, 0, 0, 0, kBox},
    {"CONedit", Kind::Edit, 0, 72, 130, 33, 22, "", 0, 0, 0, 1, kBox},
    {"CONedit", Kind::Edit, 0, 121, 130, 33, 22, "", 0, 0, 0, 2, kBox},
    {"CONRaceEdit", Kind::Edit, 0, 178, 130, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"CONtotalEdit", Kind::Label, 0, 237, 131, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"INTedit", Kind::Edit, 0, 21, 168, 33, 22, "", 0, 0, 0, 0, kBox},
    {"INTedit", Kind::Edit, 0, 72, 168, 33, 22, "", 0, 0, 0, 1, kBox},
    {"INTedit", Kind::Edit, 0, 121, 168, 33, 22, "", 0, 0, 0, 2, kBox},
    {"INTRaceEdit", Kind::Edit, 0, 178, 168, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"INTtotalEdit", Kind::Label, 0, 237, 169, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"WISedit", Kind::Edit, 0, 21, 205, 33, 22, "", 0, 0, 0, 0, kBox},
    {"WISedit", Kind::Edit, 0, 72, 205, 33, 22, "", 0, 0, 0, 1, kBox},
    {"WISedit", Kind::Edit, 0, 121, 205, 33, 22, "", 0, 0, 0, 2, kBox},
    {"WISRaceEdit", Kind::Edit, 0, 178, 205, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"WIStotalEdit", Kind::Label, 0, 237, 206, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"CHAedit", Kind::Edit, 0, 21, 243, 33, 22, "", 0, 0, 0, 0, kBox},
    {"CHAedit", Kind::Edit, 0, 72, 243, 33, 22, "", 0, 0, 0, 1, kBox},
    {"CHAedit", Kind::Edit, 0, 121, 243, 33, 22, "", 0, 0, 0, 2, kBox},
    {"CHARaceEdit", Kind::Edit, 0, 178, 243, 33, 22, "", 0, 0, 0, kNoIndex, kBox},
    {"CHAtotalEdit", Kind::Label, 0, 237, 244, 33, 20, "0", 0, Middle, 0, kNoIndex, kBox},
    {"StaticText7", Kind::Label, 0, 21, 39, 33, 15, "STR", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText13", Kind::Label, 0, 72, 39, 33, 15, "STR", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText19", Kind::Label, 0, 121, 39, 33, 15, "STR", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText27", Kind::Label, 0, 178, 39, 33, 15, "STR", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText34", Kind::Label, 0, 237, 39, 33, 15, "STR", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"StaticText2", Kind::Label, 0, 21, 77, 33, 15, "DEX", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText8", Kind::Label, 0, 72, 77, 33, 15, "DEX", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText14", Kind::Label, 0, 121, 77, 33, 15, "DEX", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText22", Kind::Label, 0, 178, 77, 33, 15, "DEX", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText29", Kind::Label, 0, 237, 77, 33, 15, "DEX", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"StaticText3", Kind::Label, 0, 21, 114, 33, 15, "CON", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText9", Kind::Label, 0, 72, 114, 33, 15, "CON", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText15", Kind::Label, 0, 121, 114, 33, 15, "CON", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText23", Kind::Label, 0, 178, 114, 33, 15, "CON", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText30", Kind::Label, 0, 237, 114, 33, 15, "CON", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"StaticText4", Kind::Label, 0, 21, 152, 33, 15, "INT", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText10", Kind::Label, 0, 72, 152, 33, 15, "INT", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText16", Kind::Label, 0, 121, 152, 33, 15, "INT", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText24", Kind::Label, 0, 178, 152, 33, 15, "INT", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText31", Kind::Label, 0, 237, 152, 33, 15, "INT", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"StaticText5", Kind::Label, 0, 21, 189, 33, 15, "WIS", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText11", Kind::Label, 0, 72, 189, 33, 15, "WIS", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText17", Kind::Label, 0, 121, 189, 33, 15, "WIS", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText25", Kind::Label, 0, 178, 189, 33, 15, "WIS", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText32", Kind::Label, 0, 237, 189, 33, 15, "WIS", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"StaticText6", Kind::Label, 0, 21, 227, 33, 15, "CHA", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText12", Kind::Label, 0, 72, 227, 33, 15, "CHA", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText18", Kind::Label, 0, 121, 227, 33, 15, "CHA", 0, 0, 0, kNoIndex, kBox, kUsual},
    {"StaticText26", Kind::Label, 0, 178, 227, 33, 15, "CHA", 0, 0, 0, kNoIndex, kBox, kGrey},
    {"StaticText33", Kind::Label, 0, 237, 227, 33, 15, "CHA", 0, 0, 0, kNoIndex, kBox, kDarkRed},
    {"AttributesRadioButton", Kind::RadioButton, 0, 29, 269, 20, 18, "", 0, 0, 0, 0, kBox},
    {"AttributesRadioButton", Kind::RadioButton, 0, 80, 269, 20, 18, "", 0, 0, 0, 1, kBox},
    {"AttributesRadioButton", Kind::RadioButton, 0, 129, 269, 20, 18, "", 0, 0, 0, 2, kBox},
    {"EnableRaceAdjust", Kind::CheckBox, 0, 186, 269, 20, 18, "", 0, 0, 0, kNoIndex, kBox},
    {"Separator2", Kind::SeparatorV, 0, 162, 33, 4, 258, "", 0, 0, 0, kNoIndex, kBox},
    {"Separator3", Kind::SeparatorV, 0, 222, 33, 4, 258, "", 0, 0, 0, kNoIndex, kBox},
    // On the box's top edge.
    {"StaticText38", Kind::Label, 0, 172, 8, 52, 26, "Race Adjust.", 10, Wrap | AlignCenter},
    {"StaticText35", Kind::Label, 0, 236, 20, 36, 14, "Total", 10, AlignCenter},

    // Race, class and level.
    {"RaceMenu", Kind::PopupMenu, 0, 319, 32, 186, 22, "Choose a Race"},
    {"RandomRaceCheck", Kind::CheckBox, 0, 510, 33, 70, 20, "Random", 10},
    {"ClassMenu", Kind::PopupMenu, 0, 319, 76, 186, 22, "Choose a Class"},
    {"RandomClassCheck", Kind::CheckBox, 0, 510, 77, 70, 20, "Random", 10},
    {"HitdiceText", Kind::Label, 0, 319, 101, 171, 16, "Hitdice for this Class:", 10, 0, 0, kNoIndex, nullptr, kGrey},
    {"StaticText20", Kind::Label, 0, 319, 121, 130, 17, "Character Level"},
    {"LevelEdit", Kind::Edit, 0, 319, 140, 64, 22, "1"},
    {"LittleArrows1", Kind::LittleArrows, 0, 386, 140, 13, 22},
    {"LevelRangeMenu", Kind::PopupMenu, 0, 403, 142, 102, 19, "Random Range", 9},
    {"RandomLevelCheck", Kind::CheckBox, 0, 510, 142, 70, 20, "Random", 10},

    // Name, alignment, gender, age, social status and equipment.
    {"StaticText1", Kind::Label, 0, 597, 14, 130, 17, "Character Name"},
    {"CharacterNameEdit", Kind::Edit, 0, 597, 31, 190, 22},
    {"RandomNameCheck", Kind::CheckBox, 0, 792, 32, 70, 20, "Random", 10},
    {"NameTypeMenu", Kind::PopupMenu, 0, 613, 60, 170, 20, "Choose a Name Type", 10},
    {"LawfulMenu", Kind::PopupMenu, 0, 597, 98, 90, 20, "Alignment", 10},
    {"GoodMenu", Kind::PopupMenu, 0, 694, 98, 89, 20, "Alignment", 10},
    {"RandomAlignmentCheck", Kind::CheckBox, 0, 792, 99, 70, 20, "Random", 10},
    {"GenderMenu", Kind::PopupMenu, 0, 597, 141, 186, 22, "Choose a Gender"},
    {"RandomGenderCheck", Kind::CheckBox, 0, 792, 142, 70, 20, "Random", 10},
    {"AgeMenu", Kind::PopupMenu, 0, 597, 186, 186, 22, "Choose Age Range"},
    {"RandomAgeCheck", Kind::CheckBox, 0, 792, 187, 70, 20, "Random", 10},
    {"SocialStatusMenu", Kind::PopupMenu, 0, 597, 231, 186, 22, "Choose Social Status"},
    {"RandomMoneyCheck", Kind::CheckBox, 0, 792, 232, 70, 20, "Random", 10},
    {"RandomEquipmentCheck", Kind::CheckBox, 0, 597, 264, 20, 20},
    {"EquipmentNumEdit", Kind::Edit, 0, 619, 267, 39, 22, "8"},
    {"EquipmentArrows", Kind::LittleArrows, 0, 661, 267, 13, 22},
    {"StaticText41", Kind::Label, 0, 680, 265, 202, 29,
     "Randomly generate a list of equipment. (Number of random item to generate)", 10, Wrap},

    // "Roll: Toughness": the roll method, the custom dice and Reroll.
    {"ToughnessGroupBox", Kind::GroupBox, 0, 13, 328, 176, 144, "Roll: Toughness"},
    {"RollTypeRadio", Kind::RadioButton, 0, 23, 352, 92, 18, "3D6", 10, 0, 0, 3, kToughness},
    {"RollTypeRadio", Kind::RadioButton, 0, 23, 374, 92, 18, "4D6 Keep 3", 10, 0, 0, 4, kToughness},
    {"RollTypeRadio", Kind::RadioButton, 0, 23, 397, 92, 18, "5D6 Keep 3", 10, 0, 0, 5, kToughness},
    {"RollTypeRadio", Kind::RadioButton, 0, 23, 419, 92, 18, "6D6 Keep 3", 10, 0, 0, 6, kToughness},
    {"RollTypeRadio", Kind::RadioButton, 0, 23, 442, 25, 18, "", 10, 0, 0, 7, kToughness},
    {"DcustomRollEdit", Kind::Edit, 0, 42, 443, 20, 18, "5", 10, 0, 0, kNoIndex, kToughness},
    {"StaticText36", Kind::Label, 0, 64, 443, 44, 18, "D6  Keep", 10, Middle, 0, kNoIndex, kToughness},
    {"KeepCustomRollEdit", Kind::Edit, 0, 110, 443, 20, 18, "4", 10, 0, 0, kNoIndex, kToughness},
    {"RerollButton", Kind::BevelButton, 0, 120, 362, 60, 20, "Reroll", 12, 0, 0, kNoIndex, kToughness},
    {"RollToughnessRandom", Kind::CheckBox, 0, 118, 386, 66, 20, "Random", 10, 0, 0, kNoIndex, kToughness},
    {"Separator1", Kind::SeparatorV, 0, 132, 294, 4, 45},

    // "Hit Point Rolls": the hit-point rule.
    {"GroupBox3", Kind::GroupBox, 0, 209, 328, 142, 145, "Hit Point Rolls"},
    {"HPadjustRadio", Kind::RadioButton, 0, 223, 346, 124, 18, "Unadjusted Rolls", 10, 0, 0, 0, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, 0, 223, 366, 124, 18, "25%  (1/4)", 10, 0, 0, 1, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, 0, 223, 386, 124, 18, "33%  (1/3)", 10, 0, 0, 2, kHitPoints},
    {"HPadjustRadio", Kind::RadioButton, 0, 223, 406, 124, 18, "50%  (1/2)", 10, 0, 0, 3, kHitPoints},
    {"StaticText37", Kind::Label, 0, 224, 429, 125, 40,
     "Rolls below the percentage listed above will be thrown out.", 10, Wrap, 0, kNoIndex, kHitPoints},

    // "Weapons and Armor": the options handed to the class application (ClassApplicationOptions).
    {"GroupBox2", Kind::GroupBox, 0, 367, 328, 207, 145, "Weapons and Armor"},
    {"RandomWeaponsCheck", Kind::CheckBox, 0, 375, 346, 20, 20, "", 10, 0, 0, kNoIndex, kGear},
    {"StaticText28", Kind::Label, 0, 397, 348, 172, 30,
     "Randomly pick weapons from the classes preferred weapon list.", 10, Wrap, 0, kNoIndex, kGear},
    {"RandomArmorCheck", Kind::CheckBox, 0, 375, 380, 20, 20, "", 10, 0, 0, kNoIndex, kGear},
    {"StaticText39", Kind::Label, 0, 397, 382, 172, 28,
     "Randomly pick armor from the classes preferred armor list.", 10, Wrap, 0, kNoIndex, kGear},
    {"Separator4", Kind::SeparatorH, 0, 371, 412, 197, 4, "", 0, 0, 0, kNoIndex, kGear},
    {"OverrideCheck", Kind::CheckBox, 0, 375, 423, 20, 20, "", 10, 0, 0, kNoIndex, kGear},
    {"StaticText40", Kind::Label, 0, 397, 424, 172, 44,
     "A classes starting weapons and armor list overrides any random weapons or armor.", 10, Wrap, 0, kNoIndex, kGear},

    // Generating.
    {"StaticText21", Kind::Label, 0, 731, 343, 130, 16, "Number  to Generate", 10},
    {"GenerateGroupEdit", Kind::Edit, 0, 731, 362, 119, 23, "1"},
    {"LittleArrows2", Kind::LittleArrows, 0, 856, 362, 13, 23},
    {"GenerateButton", Kind::PushButton, 0, 731, 392, 138, 45, "Generate >>", 18},
    {"MultiRerollCheck", Kind::CheckBox, 0, 678, 445, 20, 20},
    {"StaticText52", Kind::Label, 0, 700, 444, 180, 29,
     "Reroll attributes when more than one character is generated at a time", 10, Wrap},
};
// END layout

// The rows of the pop-up menus after their title row.
constexpr MenuItems kMenuItems[] = {
    {"LevelRangeMenu", {"1-3", "4-6", "7-9", "10-12", "13-15", "16-18", "19-20", "All"}},
    {"NameTypeMenu", {"All Types"}},
    {"LawfulMenu", {"Lawful", "Neutral", "Chaotic"}},
    {"GoodMenu", {"Good", "Neutral", "Evil"}},
    {"GenderMenu", {"Male", "Female", "Other"}},
    {"AgeMenu", {"Young", "Prime", "Middle Age", "Old Age", "Ancient"}},
    {"SocialStatusMenu",
     {"Beggar / Street Urchin", "Poor", "Lower Middle Class", "Middle Class", "Upper Class", "Rich",
      "Ultra Rich / Royalty"}},
};

} // namespace

// Gives the whole table in the order written, where each group box comes before the rows that name
// it as parent. A name alone does not identify a control: STRedit appears three times, once per
// roll column, and is told apart by index 0, 1 or 2, so a new row needs a pair of name and index
// not yet used. The rows reach to x 882 (StaticText41, 680 + 202) and y 473 (GroupBox3, 328 +
// 145), the least content area that shows them whole.
std::span<const ControlTable::Row> Rows()
{
    // The span takes its length from the array, so an added row is included without a count to
    // update. The array has static storage, so the view stays valid after the call.
    return kRows;
}

// Gives the items that follow each menu's title, matched to a pop-up row of the table by name. The
// title is row 0, so the first item is row 1, the numbering CharGenDraws returns: an age roll of
// 80 gives row 3, "Middle Age". Items must therefore keep their order, and "All" must stay eighth
// in LevelRangeMenu, where kAllLevelsRow expects it. "Other" in GenderMenu is row 3, which
// GenderRow never gives, so a roll does not pick it. RaceMenu and ClassMenu have no entry here and
// get just their titles from this table.
std::span<const MenuItems> Menus()
{
    // A view of static data, as in Rows: nothing is copied, and the caller must not try to free or
    // change it.
    return kMenuItems;
}

} // namespace CharacterGenLayout
