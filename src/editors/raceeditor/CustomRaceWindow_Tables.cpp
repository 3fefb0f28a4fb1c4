// The controls of the race editor: the area above the tabs and the six tabs.
#include "editors/raceeditor/CustomRaceWindow_Tables.h"

namespace RaceEditorTables {

using namespace ControlTable;

namespace {
// The value reads as 0xRRGGBB: A8 is red at 168 of 255, with green and blue at 0. One row uses it,
// SaveMessageTxt, the hint on what a race needs before it can be saved. Colour is the last column
// of a row, so that row must spell out every column before it, including kNoIndex and a null
// parent. Rows that stop earlier take the defaults of Row for the rest. The hint starts Hidden,
// just as SaveRaceButton starts Disabled, which suits a new race with nothing typed in yet.
constexpr std::int32_t kDarkRed = 0xA80000;
// Parent name for the controls that sit directly on a tab. It must stay equal to the name of the
// TabPanel1 row, so rename both together. Controls inside a group box name that box instead. The
// page column picks the tab, counted from 1 in the order of the titles in the TabPanel1 text, so
// moving a title means renumbering its rows; page 0 is the area above the tabs. A parent does not
// shift coordinates: NaturalAttackList has top 390 though the panel is only 377 high, so positions
// count from the window, where the panel spans 88 to 465.
constexpr const char* kTabs = "TabPanel1";
} // namespace

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color
constexpr Row kControls[] = {
    // Above the tabs.
    {"RaceNameEdit", Kind::Edit, 0, 12, 26, 200, 22},
    {"LoadRaceButton", Kind::PushButton, 0, 12, 56, 64, 22, "Load"},
    {"SaveRaceButton", Kind::PushButton, 0, 84, 56, 64, 22, "Save", 0, Disabled},
    {"StaticText1", Kind::Label, 0, 12, 8, 150, 16, "Race Name"},
    {"TabPanel1", Kind::TabPanel, 0, 12, 88, 720, 377,
     "Skills/Feats|Saving Throws/Race Info.|Size/Combat/Abilities|Fav. Class/Spell Abil./Height/Weight|RND "
     "Special|Notes",
     10},

    // Tab 1: special abilities and feats, skill adjustments, bonus counts.
    {"StaticText2", Kind::Label, 1, 22, 116, 120, 14, "Special Abilities", 0, Bold, 0, kNoIndex, kTabs},
    {"StaticText3", Kind::Label, 1, 22, 130, 120, 14, "Special Qualities", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadSAbutton", Kind::BevelButton, 1, 148, 120, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseSAButton", Kind::BevelButton, 1, 198, 120, 56, 20, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"SpecialAbilitiesEdit", Kind::TextArea, 1, 22, 146, 232, 142, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText4", Kind::Label, 1, 22, 298, 100, 16, "Feats", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadFeatsButton", Kind::BevelButton, 1, 148, 296, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseFeatsButton", Kind::BevelButton, 1, 198, 296, 56, 20, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"FeatsEdit", Kind::TextArea, 1, 22, 320, 232, 134, "", 0, 0, 0, kNoIndex, kTabs},
    {"Separator1", Kind::SeparatorV, 1, 262, 116, 4, 338, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText5", Kind::Label, 1, 272, 116, 140, 16, "Skill Adjustment", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadSkillAdjust", Kind::BevelButton, 1, 452, 116, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText6", Kind::Label, 1, 272, 136, 80, 14, "Class Skill", 9, 0, 0, kNoIndex, kTabs},
    {"SkillAdjustmentList", Kind::ListBox, 1, 272, 152, 226, 302, "", 0, 0, 0, kNoIndex, kTabs},
    {"ArrowsSkillAdj", Kind::LittleArrows, 1, 503, 152, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"Separator2", Kind::SeparatorV, 1, 522, 116, 4, 338, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadSkillPointsEtcButton", Kind::BevelButton, 1, 534, 116, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText7", Kind::Label, 1, 534, 146, 180, 14, "Bonus Skill Points", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText8", Kind::Label, 1, 534, 160, 180, 14, "Level 1", 0, 0, 0, kNoIndex, kTabs},
    {"BonusSkillPointsL1", Kind::Edit, 1, 534, 176, 50, 22, "0", 0, 0, 0, kNoIndex, kTabs},
    {"SkillPt1Arrow", Kind::LittleArrows, 1, 588, 176, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText9", Kind::Label, 1, 534, 210, 180, 14, "Bonus Skill Points", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText10", Kind::Label, 1, 534, 224, 180, 14, "Level 2-20", 0, 0, 0, kNoIndex, kTabs},
    {"BonusSkillPointsL2", Kind::Edit, 1, 534, 240, 50, 22, "0", 0, 0, 0, kNoIndex, kTabs},
    {"SkillPt2Arrow", Kind::LittleArrows, 1, 588, 240, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText11", Kind::Label, 1, 534, 274, 180, 14, "First Level Bonus Feat(s)", 0, 0, 0, kNoIndex, kTabs},
    {"BonusFeats", Kind::Edit, 1, 534, 290, 50, 22, "0", 0, 0, 0, kNoIndex, kTabs},
    {"BonusFeatArrow", Kind::LittleArrows, 1, 588, 290, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 2: saves, conditional saves, vision, languages, enemies, proficiencies.
    {"GroupBox1", Kind::GroupBox, 2, 22, 116, 222, 112, "Saving Throw Bonuses", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText12", Kind::Label, 2, 32, 140, 70, 16, "Fortitude", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"SaveBonusesEdit", Kind::Edit, 2, 104, 138, 40, 22, "0", 0, 0, 0, 0, "GroupBox1"},
    {"SaveBonusesArrows", Kind::LittleArrows, 2, 148, 138, 13, 23, "", 0, 0, 0, 0, "GroupBox1"},
    {"LoadSaveBonuses", Kind::BevelButton, 2, 176, 138, 46, 20, "Load", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"StaticText13", Kind::Label, 2, 32, 168, 70, 16, "Reflex", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"SaveBonusesEdit", Kind::Edit, 2, 104, 166, 40, 22, "0", 0, 0, 0, 1, "GroupBox1"},
    {"SaveBonusesArrows", Kind::LittleArrows, 2, 148, 166, 13, 23, "", 0, 0, 0, 1, "GroupBox1"},
    {"StaticText14", Kind::Label, 2, 32, 196, 70, 16, "Will", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"SaveBonusesEdit", Kind::Edit, 2, 104, 194, 40, 22, "0", 0, 0, 0, 2, "GroupBox1"},
    {"SaveBonusesArrows", Kind::LittleArrows, 2, 148, 194, 13, 23, "", 0, 0, 0, 2, "GroupBox1"},
    {"GroupBox2", Kind::GroupBox, 2, 22, 234, 222, 220, "Conditional Save Bonuses", 0, 0, 0, kNoIndex, kTabs},
    {"AddCondSaveBonus", Kind::BevelButton, 2, 32, 254, 46, 20, "Add", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"DeleteCondSaveBonus", Kind::BevelButton, 2, 82, 254, 50, 20, "Delete", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"LoadConditional", Kind::BevelButton, 2, 136, 254, 46, 20, "Load", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"CondSaveBonusesArrows", Kind::LittleArrows, 2, 190, 252, 13, 23, "", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"StaticText15", Kind::Label, 2, 32, 280, 120, 14, "Condition", 9, 0, 0, kNoIndex, "GroupBox2"},
    {"StaticText16", Kind::Label, 2, 192, 280, 40, 14, "Bonus", 9, 0, 0, kNoIndex, "GroupBox2"},
    {"CondSaveBonusesList", Kind::ListBox, 2, 32, 296, 202, 150, "", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"StaticText17", Kind::Label, 2, 254, 116, 120, 16, "Vision", 0, Bold, 0, kNoIndex, kTabs},
    {"VisionEdit", Kind::TextArea, 2, 254, 134, 222, 70, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText18", Kind::Label, 2, 254, 210, 120, 16, "Languages", 0, Bold, 0, kNoIndex, kTabs},
    {"LanguagesEdit", Kind::TextArea, 2, 254, 228, 222, 90, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadRaceInfoButton", Kind::BevelButton, 2, 254, 324, 222, 20, "Load edit boxes on this tab", 0, 0, 0,
     kNoIndex, kTabs},
    {"StaticText19", Kind::Label, 2, 254, 350, 120, 16, "Racial Enemies", 0, Bold, 0, kNoIndex, kTabs},
    {"EnemiesEdit", Kind::TextArea, 2, 254, 368, 222, 86, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText20", Kind::Label, 2, 488, 116, 230, 14, "Specialized Weapon Proficiencies", 0, Bold, 0, kNoIndex,
     kTabs},
    {"StaticText21", Kind::Label, 2, 488, 130, 230, 14, "(In addition to class)", 9, 0, 0, kNoIndex, kTabs},
    {"WPcheck", Kind::CheckBox, 2, 488, 148, 100, 18, "Simple", 0, 0, 0, 0, kTabs},
    {"WPcheck", Kind::CheckBox, 2, 592, 148, 100, 18, "Martial", 0, 0, 0, 1, kTabs},
    {"WeaponProfEdit", Kind::TextArea, 2, 488, 170, 230, 100, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText22", Kind::Label, 2, 488, 278, 230, 14, "Specialized Armor Proficiencies", 0, Bold, 0, kNoIndex,
     kTabs},
    {"StaticText23", Kind::Label, 2, 488, 292, 230, 14, "(In addition to class)", 9, 0, 0, kNoIndex, kTabs},
    {"APcheck", Kind::CheckBox, 2, 488, 310, 100, 18, "Light", 0, 0, 0, 0, kTabs},
    {"APcheck", Kind::CheckBox, 2, 592, 310, 100, 18, "Medium", 0, 0, 0, 1, kTabs},
    {"APcheck", Kind::CheckBox, 2, 488, 330, 100, 18, "Heavy", 0, 0, 0, 2, kTabs},
    {"APcheck", Kind::CheckBox, 2, 592, 330, 100, 18, "Shields", 0, 0, 0, 3, kTabs},
    {"ArmorProfEdit", Kind::TextArea, 2, 488, 352, 230, 102, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 3: size and movement; natural armour, AC and hit points; abilities; natural attacks.
    {"StaticText24", Kind::Label, 3, 22, 118, 96, 16, "Average Size", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadSizeButton", Kind::BevelButton, 3, 124, 116, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"SizeMenu", Kind::PopupMenu, 3, 22, 138, 148, 22, "", 0, 0, 0, kNoIndex, kTabs},
    {"SizeSuggestCheck", Kind::CheckBox, 3, 22, 164, 206, 18, "Suggest related adjustments", 0, 0, 0, kNoIndex,
     kTabs},
    {"StaticText25", Kind::Label, 3, 22, 190, 96, 16, "Movement", 0, Bold, 0, kNoIndex, kTabs},
    {"LittleArrows1", Kind::LittleArrows, 3, 157, 186, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"MovementList", Kind::ListBox, 3, 22, 210, 148, 108, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadMovementListButton", Kind::BevelButton, 3, 176, 210, 52, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"NewMovementMode", Kind::BevelButton, 3, 176, 234, 52, 20, "New", 0, 0, 0, kNoIndex, kTabs},
    {"DeleteMovementMode", Kind::BevelButton, 3, 176, 258, 52, 20, "Delete", 0, 0, 0, kNoIndex, kTabs},
    {"Separator3", Kind::SeparatorV, 3, 236, 116, 4, 202, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadNaturalArAC", Kind::BevelButton, 3, 246, 168, 42, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText26", Kind::Label, 3, 296, 118, 190, 14, "Natural Armor / AC Adjustment", 0, Bold, 0, kNoIndex,
     kTabs},
    {"NaturalArmorArrows", Kind::LittleArrows, 3, 296, 136, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"NaturalArmorEdit", Kind::Edit, 3, 312, 136, 40, 22, "0", 0, 0, 0, kNoIndex, kTabs},
    {"NaturalArmorMenu", Kind::PopupMenu, 3, 356, 136, 128, 22, "", 9, 0, 0, kNoIndex, kTabs},
    {"StaticText27", Kind::Label, 3, 296, 166, 190, 14, "Misc AC Adjustment", 0, Bold, 0, kNoIndex, kTabs},
    {"MiscACadjustmentArrows", Kind::LittleArrows, 3, 296, 184, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"MiscACadjustmentEdit", Kind::Edit, 3, 312, 184, 40, 22, "0", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText28", Kind::Label, 3, 356, 182, 128, 28, "From Magical or other Supernatural means", 9, Wrap, 0,
     kNoIndex, kTabs},
    {"StaticText29", Kind::Label, 3, 296, 216, 190, 14, "One time Hit Point Adjustment", 0, Bold, 0, kNoIndex,
     kTabs},
    {"HitPointAdjustment", Kind::Edit, 3, 312, 234, 80, 22, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText30", Kind::Label, 3, 296, 260, 188, 40,
     "Enter a die roll to be added at 1st level (eg: 1D8 ... 2D8+4...)", 9, Wrap, 0, kNoIndex, kTabs},
    {"Separator4", Kind::SeparatorV, 3, 490, 116, 4, 202, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText31", Kind::Label, 3, 500, 118, 150, 16, "Ability Adjustment", 0, Bold, 0, kNoIndex, kTabs},
    {"AbilityAdjustmentList", Kind::ListBox, 3, 500, 136, 150, 180, "", 0, 0, 0, kNoIndex, kTabs},
    {"LoadAbilityAdj", Kind::BevelButton, 3, 656, 136, 52, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"AbilityAdjArrows", Kind::LittleArrows, 3, 664, 214, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"BevelButton8", Kind::BevelButton, 3, 656, 296, 52, 20, "Clear", 0, 0, 0, kNoIndex, kTabs},
    {"Separator5", Kind::SeparatorH, 3, 22, 322, 696, 4, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText32", Kind::Label, 3, 22, 332, 160, 16, "Natural Attacks (max 3):", 0, Bold, 0, kNoIndex, kTabs},
    {"EditNAlistButton", Kind::BevelButton, 3, 184, 330, 62, 20, "Edit List", 0, 0, 0, kNoIndex, kTabs},
    {"LoadNaturalAttacks", Kind::BevelButton, 3, 250, 330, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"SuggestAttackMenu", Kind::PopupMenu, 3, 300, 329, 170, 22, "", 0, Commands, 0, kNoIndex, kTabs},
    {"AddNaturalAttack", Kind::PushButton, 3, 594, 329, 58, 22, "Add", 0, Disabled, 0, kNoIndex, kTabs},
    {"DeleteNaturalAttack", Kind::PushButton, 3, 658, 329, 60, 22, "Delete", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText33", Kind::Label, 3, 22, 353, 48, 35, "Override Class Weapons", 9, Wrap, 0, kNoIndex, kTabs},
    {"StaticText34", Kind::Label, 3, 71, 354, 160, 13, "Name", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText35", Kind::Label, 3, 231, 354, 70, 13, "Damage", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText36", Kind::Label, 3, 301, 354, 70, 13, "Critical", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText37", Kind::Label, 3, 371, 354, 70, 13, "Range", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText38", Kind::Label, 3, 441, 354, 70, 13, "Type", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText39", Kind::Label, 3, 511, 354, 207, 13, "Special Properties", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"NAttackNameEdit", Kind::Edit, 3, 71, 368, 160, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NAttackDamageEdit", Kind::Edit, 3, 231, 368, 70, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NAttackCriticalEdit", Kind::Edit, 3, 301, 368, 70, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NAttackRangeEdit", Kind::Edit, 3, 371, 368, 70, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NAttackTypeEdit", Kind::Edit, 3, 441, 368, 70, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NAttackSpecialEdit", Kind::Edit, 3, 511, 368, 207, 20, "", 0, 0, 0, kNoIndex, kTabs},
    {"NaturalAttackList", Kind::ListBox, 3, 22, 390, 696, 64, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 4: spell level adjustments, favoured classes, height and weight, racial spells.
    {"StaticText40", Kind::Label, 4, 22, 118, 200, 16, "Spell Level Adjustment", 0, Bold, 0, kNoIndex, kTabs},
    {"SpellCasterMenu", Kind::PopupMenu, 4, 22, 136, 204, 22, "Choose a Spell Casting Class", 0, Commands, 0, kNoIndex,
     kTabs},
    {"SLAdeleteButton", Kind::BevelButton, 4, 22, 164, 52, 20, "Delete", 0, 0, 0, kNoIndex, kTabs},
    {"LoadSLAbutton", Kind::BevelButton, 4, 78, 164, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"SpellLevelAdjArrows", Kind::LittleArrows, 4, 213, 162, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"SpellLevelAdjList", Kind::ListBox, 4, 22, 188, 204, 92, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText41", Kind::Label, 4, 232, 188, 108, 92,
     "If a character of this race does not use one of these classes or you do not choose a spell casting class "
     "this will not effect the character.",
     9, Wrap, 0, kNoIndex, kTabs},
    {"Separator6", Kind::SeparatorH, 4, 22, 286, 318, 4, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText42", Kind::Label, 4, 22, 294, 150, 16, "Favored Class", 0, Bold, 0, kNoIndex, kTabs},
    {"FavoredClassMenu", Kind::PopupMenu, 4, 22, 312, 204, 22, "Choose a Favored Class", 0, Commands, 0, kNoIndex, kTabs},
    {"FavoredClassList", Kind::ListBox, 4, 22, 338, 204, 116, "", 0, 0, 0, kNoIndex, kTabs},
    {"DeleteFavoredClass", Kind::BevelButton, 4, 232, 338, 52, 20, "Delete", 0, 0, 0, kNoIndex, kTabs},
    {"LoadFavoredClassButton", Kind::BevelButton, 4, 232, 362, 52, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"Separator7", Kind::SeparatorV, 4, 346, 116, 4, 338, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText43", Kind::Label, 4, 356, 118, 164, 16, "Minimum Height", 0, Bold | AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText44", Kind::Label, 4, 356, 136, 78, 14, "feet", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText45", Kind::Label, 4, 442, 136, 78, 14, "inches", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"HeightFeetEdit", Kind::Edit, 4, 356, 152, 78, 22, "", 0, 0, 0, 0, kTabs},
    {"HeightInchesEdit", Kind::Edit, 4, 442, 152, 78, 22, "", 0, 0, 0, 0, kTabs},
    {"StaticText46", Kind::Label, 4, 356, 184, 164, 16, "Maximum Height", 0, Bold | AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText47", Kind::Label, 4, 356, 202, 78, 14, "feet", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText48", Kind::Label, 4, 442, 202, 78, 14, "inches", 9, AlignCenter, 0, kNoIndex, kTabs},
    {"HeightFeetEdit", Kind::Edit, 4, 356, 218, 78, 22, "", 0, 0, 0, 1, kTabs},
    {"HeightInchesEdit", Kind::Edit, 4, 442, 218, 78, 22, "", 0, 0, 0, 1, kTabs},
    {"StaticText49", Kind::Label, 4, 356, 252, 164, 16, "Minimum Weight", 0, Bold, 0, kNoIndex, kTabs},
    {"WeightEdit", Kind::Edit, 4, 356, 270, 100, 22, "", 0, 0, 0, 0, kTabs},
    {"StaticText50", Kind::Label, 4, 356, 300, 164, 16, "Maximum Weight", 0, Bold, 0, kNoIndex, kTabs},
    {"WeightEdit", Kind::Edit, 4, 356, 318, 100, 22, "", 0, 0, 0, 1, kTabs},
    {"LoadHeightandWeight", Kind::BevelButton, 4, 356, 350, 52, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"Separator8", Kind::SeparatorV, 4, 528, 116, 4, 338, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText51", Kind::Label, 4, 538, 118, 70, 16, "Spell List", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadSpellListButton", Kind::BevelButton, 4, 606, 116, 46, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseSpellsButton", Kind::BevelButton, 4, 656, 116, 60, 20, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"SpellListEdit", Kind::TextArea, 4, 538, 140, 180, 314, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 5: random special powers.
    {"EnableRNDpowers", Kind::CheckBox, 5, 22, 120, 80, 18, "Enable", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText52", Kind::Label, 5, 110, 118, 250, 16, "Random Special Powers / Abilities List", 0, Bold, 0,
     kNoIndex, kTabs},
    {"ChoosePowers", Kind::BevelButton, 5, 326, 136, 60, 20, "Choose", 0, Disabled, 0, kNoIndex, kTabs},
    {"RNDpowersListEdit", Kind::TextArea, 5, 110, 160, 276, 294, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"LoadRNDpowers", Kind::BevelButton, 5, 394, 260, 46, 20, "Load", 0, Disabled, 0, kNoIndex, kTabs},
    {"StaticText53", Kind::Label, 5, 448, 118, 270, 16, "Number of Random Powers / Abilities per Level", 0, Bold,
     0, kNoIndex, kTabs},
    {"RNDpowersPerLevelList", Kind::ListBox, 5, 448, 140, 180, 314, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"RNDpowerArrows", Kind::LittleArrows, 5, 634, 140, 13, 23, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"ResetRNDpowers", Kind::BevelButton, 5, 654, 140, 60, 20, "Reset", 0, Disabled, 0, kNoIndex, kTabs},
    {"RNDpowerListCopy", Kind::BevelButton, 5, 654, 166, 60, 20, "Copy", 0, Disabled, 0, kNoIndex, kTabs},

    // Tab 6: notes.
    {"StaticText54", Kind::Label, 6, 22, 118, 450, 16, "Race Notes:  Miscellanious information about this Race", 0,
     0, 0, kNoIndex, kTabs},
    {"RaceNotesEdit", Kind::TextArea, 6, 22, 138, 696, 316, "", 0, 0, 0, kNoIndex, kTabs},

    // Above the tabs, built last.
    {"OpenContentCheck", Kind::CheckBox, 0, 414, 28, 204, 20, "This file is Open Gaming Content", 10},
    {"RaceTypeMenu", Kind::PopupMenu, 0, 228, 26, 180, 22},
    {"StaticText55", Kind::Label, 0, 228, 8, 180, 16, "Race Type: (Creature Base)"},
    {"GroupBox3", Kind::GroupBox, 0, 620, 6, 112, 74, "File Type"},
    {"StandardDataFile", Kind::RadioButton, 0, 632, 28, 92, 20, "Standard", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"UserDataFile", Kind::RadioButton, 0, 632, 51, 92, 20, "User", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"SaveMessageTxt", Kind::Label, 0, 156, 50, 262, 36,
     "Required: You must enter the Maximum and Minimum Height and Weight and a Race Name before you can save a "
     "VALID race file.",
     9, Hidden | Wrap, 0, kNoIndex, nullptr, kDarkRed},
};
// END layout

std::span<const Row> Controls()
{
    // The span refers to the static table without copying it, so it stays valid for the whole run
    // and keeps the row order, in which a parent stands before the rows that name it. A name alone
    // does not identify a row: SaveBonusesEdit occurs three times, with index 0 for Fortitude, 1
    // for Reflex and 2 for Will, while HeightFeetEdit, HeightInchesEdit and WeightEdit use 0 for
    // the minimum and 1 for the maximum. These indexes have to fit the array sizes in
    // CustomRaceWindow. The six natural attack fields differ: they have separate names and
    // kNoIndex, though the window keeps them in one array.
    return kControls;
}

// Each entry gives a list's name, column count, column widths, headings and starting rows. '|'
// parts the cells and a line feed parts the rows, so "Burrow|" is a row with an empty speed, while
// "Standard|30" starts with one. Where widths are given, the last column is left out and gets the
// remainder: 10% and 56% leave 34% for Adjustment. Two lists have no headings because labels in
// the control table stand over them. Those labels follow the widths: 80% of the 202 wide
// CondSaveBonusesList is about 162, which from left 32 ends near 194, and the "Bonus" label starts
// at 192. Change widths and labels together.
constexpr ListSetup kLists[] = {
    {"SkillAdjustmentList", 3, "10%,56%", "CS|Skill Name|Adjustment", ""},
    {"NaturalAttackList", 7, "5%,25%,10%,10%,10%,10%", "", ""},
    {"CondSaveBonusesList", 2, "80%", "", ""},
    {"MovementList", 2, "70%", "Mode|Speed", "Standard|30\nBurrow|\nClimb|\nFly|\nSwim|"},
    {"AbilityAdjustmentList", 2, "40%", "Ability|Adjustment", "STR|0\nDEX|0\nCON|0\nINT|0\nWIS|0\nCHA|0"},
    {"SpellLevelAdjList", 2, "80%", "Spellcaster Class|SLA", ""},
    {"FavoredClassList", 1, "", "Favored Class", ""},
    {"RNDpowersPerLevelList", 2, "", "Level|# RND Powers",
     "1|0\n2|0\n3|0\n4|0\n5|0\n6|0\n7|0\n8|0\n9|0\n10|0\n11|0\n12|0\n13|0\n14|0\n15|0\n16|0\n17|0\n18|0\n19|0\n20|0"},
};

// Complements Controls(): that table places a list box, this one gives it columns and first rows.
// The two are joined by name only, so an entry here needs a ListBox row spelled the same way
// there, and the compiler will not notice a mismatch. At present every ListBox row has its entry.
// The controls have to exist before these setups can be applied to them. An empty last field means
// the list starts without rows, as SkillAdjustmentList does until PopulateSkillList appends the
// active skills; the ability list instead starts with its six rows at 0, and the random power list
// with levels 1 to 20 at 0.
std::span<const ListSetup> Lists()
{
    // The array converts to a span that takes its length from the array type, so an added entry is
    // passed on without a count to update. As a constexpr variable at namespace scope, kLists has
    // internal linkage, which makes this function the way for other sources to reach it. Callers
    // get read-only elements: rows the user adds or edits belong to the list boxes, and the
    // starting rows here stay the same for the next window.
    return kLists;
}

} // namespace RaceEditorTables
