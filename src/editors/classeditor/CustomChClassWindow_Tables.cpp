// The controls of the character class editor: the strip above the tabs and the seven tabs.
#include "editors/classeditor/CustomChClassWindow_Tables.h"

namespace ClassEditorTables {

using namespace ControlTable;

namespace {
// Written as red, green, blue bytes: A8 is 168 of 255 red with no green and no blue; with the
// bytes read in the opposite order the same number would be a dark blue. One row uses it, the
// SaveMessageTxt hint beside the disabled Save button. The colour is the last field of a Row and
// the initialisers are positional, so that row has to spell out every field before it, including
// anchors 0, kNoIndex and a nullptr parent. Leaving one out would put the colour into the wrong
// field. Rows that stop earlier keep the default colour of Row.
constexpr std::int32_t kDarkRed = 0xA80000;
// Parent for whatever sits directly on a tab. It must stay equal to the name of the TabPanel row
// and to the member bound in the window's header, so a rename has to touch all three. Controls
// inside a group box name the box instead, and the box names the tabs: HitDieRadio, then
// HitDieGroup, then TabPanel1. Parents stand above their children in the table. Qt makes radio
// buttons with a common parent exclusive, which is why each High and Low pair of saves has its own
// box. Positions are not relative to the parent: HitDieGroup is at 33,126 and its first button at
// 47,145.
constexpr const char* kTabs = "TabPanel1";
// Goes into the size field, the one after the text; 0 there, or a row that ends before it, asks
// for no particular size. The load buttons do not all use it: LoadStartingGold, LoadPrefWeapons
// and LoadPrefArmor leave it 0, while ClearAllSkills takes it to match LoadSkills above it. A row
// that needs a later field, such as flags, must still write a size, because the fields are filled
// by position. Raising this number enlarges the text but not the boxes, whose widths and heights
// are fixed in each row.
constexpr int kBig = 12;   // the load and save buttons and the tabs' headings
// Also the size of the narrow command buttons, such as "< Copy row down" and "Bonus Feat
// (characters choice)", where a long caption has to fit a button 20 high. The longest text using
// it is the note in StaticText3, which relies on Wrap to fit its 80 by 135 box. The \r in that
// note forces a break after "Note:", and other captions use \r to choose their own line breaks
// without Wrap. When a caption gets longer, check it against the width and height in its row.
constexpr int kSmall = 10; // notes beside the controls
} // namespace

// BEGIN layout
// name, kind, page, left, top, width, height, text, size, flags, anchors, index, parent, color
constexpr Row kControls[] = {
    // The strip above the tabs.
    {"StaticText1", Kind::Label, 0, 15, 8, 100, 20, "Class Name:"},
    {"ClassNameEdit", Kind::Edit, 0, 15, 26, 229, 22},
    {"LoadClassFileButton", Kind::PushButton, 0, 15, 58, 69, 20, "Load", kBig},
    {"SaveClassFileButton", Kind::PushButton, 0, 96, 58, 69, 20, "Save", kBig, Disabled},
    {"SaveMessageTxt", Kind::Label, 0, 173, 55, 80, 24, "Enter a Class Name!", 0, Hidden | Wrap, 0, kNoIndex, nullptr,
     kDarkRed},
    {"OpenContentCheck", Kind::CheckBox, 0, 397, 0, 198, 18, "This file is Open Gaming Content"},
    {"ClassTypeGroup", Kind::GroupBox, 0, 256, 16, 324, 60, "Character Class Type"},
    {"StandardClassType", Kind::RadioButton, 0, 266, 35, 153, 34, "Standard Class (Up to 20\rLevels of Experience)", 0,
     0, 0, kNoIndex, "ClassTypeGroup"},
    {"PrestigeClassType", Kind::RadioButton, 0, 425, 35, 149, 34, "Prestige Class (Up to 10\rLevels of Experience)", 0,
     0, 0, kNoIndex, "ClassTypeGroup"},
    {"GroupBox7", Kind::GroupBox, 0, 586, 16, 89, 60, "File Type"},
    {"StandardDataFile", Kind::RadioButton, 0, 592, 31, 73, 18, "Standard", 0, 0, 0, kNoIndex, "GroupBox7"},
    {"UserDataFile", Kind::RadioButton, 0, 592, 54, 73, 18, "User", 0, 0, 0, kNoIndex, "GroupBox7"},
    {"TabPanel1", Kind::TabPanel, 0, 10, 88, 665, 381,
     "Combat Related|Skills|Spells|SLA - Speed Bonus|Psionics / Monks / Gold|Weapon/Armor List|Notes"},

    // Tab 1: hit die, base attack, saves, proficiencies, starting gear.
    {"HitDieGroup", Kind::GroupBox, 1, 33, 126, 70, 146, "Hit Die", 0, 0, 0, kNoIndex, kTabs},
    {"HitDieRadio", Kind::RadioButton, 1, 47, 145, 40, 20, "4", 0, 0, 0, 4, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 47, 169, 40, 20, "6", 0, 0, 0, 6, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 47, 193, 40, 20, "8", 0, 0, 0, 8, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 47, 217, 40, 20, "10", 0, 0, 0, 10, "HitDieGroup"},
    {"HitDieRadio", Kind::RadioButton, 1, 47, 242, 40, 20, "12", 0, 0, 0, 12, "HitDieGroup"},
    {"BaseAttackGroup", Kind::GroupBox, 1, 115, 126, 173, 328, "Base Attack Bonus", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText2", Kind::Label, 1, 124, 137, 29, 18, "Level", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"BaseAttackListBox", Kind::ListBox, 1, 127, 155, 61, 264, "", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 200, 155, 80, 20, "as Fighter", 0, 0, 0, 1, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 200, 179, 80, 20, "as Cleric", 0, 0, 0, 2, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 200, 203, 80, 20, "as Wizard", 0, 0, 0, 3, "BaseAttackGroup"},
    {"BaseAttackRadio", Kind::RadioButton, 1, 200, 227, 80, 20, "Custom", 0, 0, 0, 4, "BaseAttackGroup"},
    {"ClearAttackCheck", Kind::CheckBox, 1, 212, 247, 68, 20, "Clear", 0, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"StaticText3", Kind::Label, 1, 200, 275, 80, 135,
     "Note:\rThe number of attacks for a character are calculated by dividing the highest base attack bonus by 5 "
     "and rounding up to the next whole number.",
     kSmall, Wrap, 0, kNoIndex, "BaseAttackGroup"},
    {"LoadBaseAttack", Kind::BevelButton, 1, 197, 422, 83, 22, "Load", kBig, 0, 0, kNoIndex, "BaseAttackGroup"},
    {"GroupBox1", Kind::GroupBox, 1, 300, 126, 114, 49, "Fortitude Save", 0, 0, 0, kNoIndex, kTabs},
    {"FortitudeSaveHigh", Kind::RadioButton, 1, 306, 146, 52, 20, "High", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"FortitudeSaveLow", Kind::RadioButton, 1, 360, 146, 50, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox1"},
    {"GroupBox2", Kind::GroupBox, 1, 300, 183, 114, 49, "Reflex Save", 0, 0, 0, kNoIndex, kTabs},
    {"ReflexSaveHigh", Kind::RadioButton, 1, 306, 203, 52, 20, "High", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"ReflexSaveLow", Kind::RadioButton, 1, 360, 203, 50, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox2"},
    {"GroupBox3", Kind::GroupBox, 1, 300, 241, 114, 49, "Will Save", 0, 0, 0, kNoIndex, kTabs},
    {"WillSaveHigh", Kind::RadioButton, 1, 306, 261, 52, 20, "High", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"WillSaveLow", Kind::RadioButton, 1, 360, 261, 50, 20, "Low", 0, 0, 0, kNoIndex, "GroupBox3"},
    {"WeaponProfGroup", Kind::GroupBox, 1, 426, 126, 234, 80, "Weapon Proficiencies", 0, 0, 0, kNoIndex, kTabs},
    {"SimpleWP", Kind::CheckBox, 1, 433, 145, 80, 20, "Simple", 0, 0, 0, kNoIndex, "WeaponProfGroup"},
    {"MartialWP", Kind::CheckBox, 1, 433, 173, 80, 20, "Martial", 0, 0, 0, kNoIndex, "WeaponProfGroup"},
    {"SpecialWP", Kind::CheckBox, 1, 526, 145, 128, 20, "Special (Specify)", 0, 0, 0, kNoIndex, "WeaponProfGroup"},
    {"SpecialWPEdit", Kind::TextArea, 1, 532, 168, 122, 32, "", 0, Disabled, 0, kNoIndex, "WeaponProfGroup"},
    {"ArmorProfGroup", Kind::GroupBox, 1, 420, 214, 240, 76, "Armor Proficiencies", 0, 0, 0, kNoIndex, kTabs},
    {"LightAP", Kind::CheckBox, 1, 427, 231, 62, 20, "Light", 0, 0, 0, kNoIndex, "ArmorProfGroup"},
    {"MediumAP", Kind::CheckBox, 1, 427, 259, 66, 20, "Medium", 0, 0, 0, kNoIndex, "ArmorProfGroup"},
    {"HeavyAP", Kind::CheckBox, 1, 492, 231, 56, 20, "Heavy", 0, 0, 0, kNoIndex, "ArmorProfGroup"},
    {"ShieldsAP", Kind::CheckBox, 1, 492, 259, 60, 20, "Shields", 0, 0, 0, kNoIndex, "ArmorProfGroup"},
    {"SpecialAPCheck", Kind::CheckBox, 1, 550, 231, 106, 20, "Special (Specify)", 0, 0, 0, kNoIndex,
     "ArmorProfGroup"},
    {"SpecialAPEdit", Kind::TextArea, 1, 552, 254, 102, 32, "", 0, Disabled, 0, kNoIndex, "ArmorProfGroup"},
    {"ChooseWeaponButton", Kind::BevelButton, 1, 300, 300, 60, 22, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText4", Kind::Label, 1, 370, 296, 100, 28, "Starting Weapons\r(Up to 3)", 0, 0, 0, kNoIndex, kTabs},
    {"StartingWeaponsEdit", Kind::TextArea, 1, 300, 329, 170, 125, "", 0, 0, 0, kNoIndex, kTabs},
    {"ChooseArmorButton", Kind::BevelButton, 1, 484, 300, 60, 22, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText5", Kind::Label, 1, 554, 296, 100, 28, "Starting Armor \r(Up to 3)", 0, 0, 0, kNoIndex, kTabs},
    {"StartingArmorEdit", Kind::TextArea, 1, 484, 329, 170, 125, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 2: skill points, skills and special abilities.
    {"StaticText6", Kind::Label, 2, 20, 126, 90, 20, "Base Skill Points", 0, 0, 0, kNoIndex, kTabs},
    {"SkillPointsEdit", Kind::Edit, 2, 20, 146, 83, 22, "4", 0, 0, 0, kNoIndex, kTabs},
    {"LoadSkillArrow", Kind::Label, 2, 57, 168, 14, 12, "\u25B2", 0, Hidden | AlignCenter, 0, 0, kTabs},
    {"LoadSkills", Kind::BevelButton, 2, 20, 180, 83, 22, "Load >", kBig, 0, 0, kNoIndex, kTabs},
    {"LoadSkillArrow", Kind::Label, 2, 104, 184, 12, 14, "\u25B6", 0, Hidden | AlignCenter, 0, 1, kTabs},
    {"ClearAllSkills", Kind::BevelButton, 2, 20, 214, 83, 22, "Clear All >", kBig, 0, 0, kNoIndex, kTabs},
    {"CheckAllButton", Kind::BevelButton, 2, 118, 121, 36, 20, "X all", 0, 0, 0, 0, kTabs},
    {"CheckAllButton", Kind::BevelButton, 2, 156, 121, 36, 20, "X all", 0, 0, 0, 1, kTabs},
    {"SkillListBox", Kind::ListBox, 2, 115, 146, 262, 308, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText7", Kind::Label, 2, 389, 112, 157, 18, "Special Abilities by Level", 0, Bold, 0, kNoIndex, kTabs},
    {"NewAbility", Kind::BevelButton, 2, 389, 130, 102, 20, "New Blank Ability", kSmall, 0, 0, kNoIndex, kTabs},
    {"BevelButton2", Kind::BevelButton, 2, 497, 130, 67, 20, "Clear Row", kSmall, 0, 0, kNoIndex, kTabs},
    {"SAbilitesArrows", Kind::LittleArrows, 2, 571, 126, 13, 23, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText21", Kind::Label, 2, 589, 131, 56, 14, "Position", kSmall, 0, 0, kNoIndex, kTabs},
    {"ChooseAbility", Kind::BevelButton, 2, 389, 153, 102, 20, "Choose Ability", kSmall, 0, 0, kNoIndex, kTabs},
    {"BevelButton1", Kind::BevelButton, 2, 497, 153, 67, 20, "Clear All", kSmall, 0, 0, kNoIndex, kTabs},
    {"LoadAbilities", Kind::BevelButton, 2, 571, 153, 83, 22, "Load", kBig, 0, 0, kNoIndex, kTabs},
    {"ChooseFeat", Kind::BevelButton, 2, 389, 177, 102, 20, "Choose Feat", kSmall, 0, 0, kNoIndex, kTabs},
    {"BonusFeat", Kind::BevelButton, 2, 497, 177, 157, 20, "Bonus Feat (characters choice)", kSmall, 0, 0, kNoIndex,
     kTabs},
    {"StaticText20", Kind::Label, 2, 389, 198, 265, 12, "Double Click to Edit Fields", kSmall, AlignCenter, 0,
     kNoIndex, kTabs},
    {"SpecialAbilityListBox", Kind::ListBox, 2, 389, 211, 265, 243, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 3: the spell chart, key ability and spell type.
    {"EnableSpells", Kind::CheckBox, 3, 25, 117, 58, 20, "Enable", 0, 0, 0, kNoIndex, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 85, 116, 13, 23, "", 0, Disabled, 0, 1, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 129, 116, 13, 23, "", 0, Disabled, 0, 2, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 173, 116, 13, 23, "", 0, Disabled, 0, 3, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 218, 116, 13, 23, "", 0, Disabled, 0, 4, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 262, 116, 13, 23, "", 0, Disabled, 0, 5, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 306, 116, 13, 23, "", 0, Disabled, 0, 6, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 351, 116, 13, 23, "", 0, Disabled, 0, 7, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 395, 116, 13, 23, "", 0, Disabled, 0, 8, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 439, 116, 13, 23, "", 0, Disabled, 0, 9, kTabs},
    {"SpellArrows", Kind::LittleArrows, 3, 484, 116, 13, 23, "", 0, Disabled, 0, 10, kTabs},
    {"SpellListbox", Kind::ListBox, 3, 25, 144, 503, 310, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"CopySpells", Kind::BevelButton, 3, 540, 121, 110, 20, "< Copy row down", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"GroupBox4", Kind::GroupBox, 3, 540, 151, 125, 76, "Key Ability", 0, 0, 0, kNoIndex, kTabs},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 545, 165, 50, 19, "STR", 0, Disabled, 0, 0, "GroupBox4"},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 545, 184, 50, 19, "DEX", 0, Disabled, 0, 1, "GroupBox4"},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 545, 203, 50, 19, "CON", 0, Disabled, 0, 2, "GroupBox4"},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 599, 165, 50, 19, "INT", 0, Disabled, 0, 3, "GroupBox4"},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 599, 184, 50, 19, "WIS", 0, Disabled, 0, 4, "GroupBox4"},
    {"KeySpellAbilityRadio", Kind::RadioButton, 3, 599, 203, 50, 19, "CHA", 0, Disabled, 0, 5, "GroupBox4"},
    {"GroupBox5", Kind::GroupBox, 3, 540, 233, 125, 97, "Spell/Power Type", 0, 0, 0, kNoIndex, kTabs},
    {"SpellTypeRadio", Kind::RadioButton, 3, 545, 248, 75, 19, "Arcane", 0, Disabled, 0, 0, "GroupBox5"},
    {"SpellTypeRadio", Kind::RadioButton, 3, 545, 268, 75, 19, "Divine", 0, Disabled, 0, 1, "GroupBox5"},
    {"SpellTypeRadio", Kind::RadioButton, 3, 545, 288, 75, 19, "Psionics", 0, Disabled, 0, 2, "GroupBox5"},
    {"SpellTypeRadio", Kind::RadioButton, 3, 545, 308, 75, 19, "Other", 0, Disabled, 0, 3, "GroupBox5"},
    {"LoadSpellsButton", Kind::BevelButton, 3, 540, 342, 83, 22, "< Load", kBig, Disabled, 0, kNoIndex, kTabs},
    {"ClearRowSpells", Kind::BevelButton, 3, 540, 376, 110, 20, "< Clear Row", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"ClearAllSpellsButton", Kind::BevelButton, 3, 540, 406, 110, 20, "< Clear All", kSmall, Disabled, 0, kNoIndex,
     kTabs},
    {"EditSpells", Kind::BevelButton, 3, 540, 436, 110, 20, "< Edit List Fields", kSmall, Disabled, 0, kNoIndex,
     kTabs},

    // Tab 4: spell level adjustment (left) and speed adjustment (right).
    {"EnableSLA", Kind::CheckBox, 4, 25, 131, 69, 20, "Enable", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText10", Kind::Label, 4, 97, 134, 196, 20, "Spell Level Adjustment", kBig, 0, 0, kNoIndex, kTabs},
    {"SpellLevelAdjustmentList", Kind::ListBox, 4, 25, 156, 133, 296, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"SLAClassMenu", Kind::PopupMenu, 4, 170, 156, 183, 20, "Choose a Class", 0, Disabled | Commands, 0, kNoIndex, kTabs},
    {"SLAclassList", Kind::ListBox, 4, 170, 179, 183, 101, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"DeleteSLAclassButton", Kind::BevelButton, 4, 262, 287, 91, 20, "Delete Class", kSmall, Disabled, 0, kNoIndex,
     kTabs},
    {"SLAarrows", Kind::LittleArrows, 4, 170, 320, 13, 23, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"ClearSLAButton", Kind::BevelButton, 4, 193, 323, 60, 20, "Clear", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"SLAcopyButton", Kind::BevelButton, 4, 170, 352, 83, 20, "Copy to All", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"LoadSLAButton", Kind::BevelButton, 4, 170, 380, 83, 22, "Load", kBig, Disabled, 0, kNoIndex, kTabs},
    {"Separator3", Kind::SeparatorV, 4, 366, 159, 9, 293, "", 0, 0, 0, kNoIndex, kTabs},
    {"EnableSpeedAdj", Kind::CheckBox, 4, 386, 133, 69, 20, "Enable", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText11", Kind::Label, 4, 458, 136, 196, 20, "Speed Adjustment", kBig, 0, 0, kNoIndex, kTabs},
    {"SpeedAdjustmentList", Kind::ListBox, 4, 389, 159, 133, 296, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"SpeedAdjArrows", Kind::LittleArrows, 4, 531, 289, 13, 23, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"ClearSpeedAdjButton", Kind::BevelButton, 4, 554, 292, 60, 20, "Clear", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"SpeedAdjCopyButton", Kind::BevelButton, 4, 532, 321, 83, 20, "Copy to All", kSmall, Disabled, 0, kNoIndex,
     kTabs},
    {"LoadSpeedAdjButton", Kind::BevelButton, 4, 532, 347, 83, 22, "Load", kBig, Disabled, 0, kNoIndex, kTabs},

    // Tab 5: psionic points (left), the monk table (middle), starting gold (right).
    {"StaticText8", Kind::Label, 5, 85, 114, 100, 20, "Psionics", kBig, AlignCenter, 0, kNoIndex, kTabs},
    {"Separator1", Kind::SeparatorH, 5, 20, 137, 233, 3, "", 0, 0, 0, kNoIndex, kTabs},
    {"PsiPointGroup", Kind::GroupBox, 5, 20, 147, 125, 97, "Bonus Psi Points", 0, 0, 0, kNoIndex, kTabs},
    {"AllowBonusPsionicPoints", Kind::RadioButton, 5, 25, 164, 115, 30, "Allow Bonus Psi\rPoints (Pure Psion)", 0,
     Disabled, 0, kNoIndex, "PsiPointGroup"},
    {"NoBonusPsionicPoints", Kind::RadioButton, 5, 25, 196, 115, 44, "NO Bonus Psi\rPoints (Psychic \rWarrior)", 0,
     Disabled, 0, kNoIndex, "PsiPointGroup"},
    {"GroupBox6", Kind::GroupBox, 5, 17, 259, 125, 162, "Psi Pts / Level", 0, 0, 0, kNoIndex, kTabs},
    {"PsionicPointsRadio", Kind::RadioButton, 5, 25, 284, 112, 19, "Pure Psion", 0, Disabled, 0, 0, "GroupBox6"},
    {"PsionicPointsRadio", Kind::RadioButton, 5, 25, 309, 112, 19, "Psychic Warrior", 0, Disabled, 0, 1, "GroupBox6"},
    {"PsionicPointsRadio", Kind::RadioButton, 5, 25, 334, 112, 19, "Custom", 0, Disabled, 0, 2, "GroupBox6"},
    {"ClearPsionicCheck", Kind::CheckBox, 5, 43, 355, 80, 20, "Clear", 0, Disabled, 0, kNoIndex, "GroupBox6"},
    {"LoadPsionicPoints", Kind::BevelButton, 5, 40, 387, 83, 22, "Load", kBig, Disabled, 0, kNoIndex, "GroupBox6"},
    {"PsiPopupArrow1", Kind::Label, 5, 146, 318, 12, 14, "\u25B6", 0, Hidden | AlignCenter, 0, kNoIndex, kTabs},
    {"PsionicPointsListBox", Kind::ListBox, 5, 160, 147, 93, 284, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"EnableMonkSpecial", Kind::CheckBox, 5, 275, 114, 69, 20, "Enable", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText9", Kind::Label, 5, 340, 114, 100, 20, "Monk Special", kBig, AlignCenter, 0, kNoIndex, kTabs},
    {"MonkWISmodACcheck", Kind::CheckBox, 5, 438, 115, 99, 20, "WIS mod to AC", 0, Disabled, 0, kNoIndex, kTabs},
    {"Separator2", Kind::SeparatorH, 5, 275, 137, 258, 4, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText18", Kind::Label, 5, 320, 142, 56, 15, "Damage", kSmall, AlignCenter, 0, kNoIndex, kTabs},
    {"StaticText17", Kind::Label, 5, 431, 140, 100, 17, "Speed (Bonus)", kSmall, AlignCenter, 0, kNoIndex, kTabs},
    {"MonkSpecialListBox", Kind::ListBox, 5, 275, 157, 258, 274, "", 0, Disabled, 0, kNoIndex, kTabs},
    {"CustomizeMonkSpecial", Kind::BevelButton, 5, 275, 436, 80, 20, "Edit List Fields", kSmall, Disabled, 0,
     kNoIndex, kTabs},
    {"ClearMonkSpecial", Kind::BevelButton, 5, 359, 436, 60, 20, "Clear All", kSmall, Disabled, 0, kNoIndex, kTabs},
    {"LoadMonkSpecial", Kind::BevelButton, 5, 425, 436, 83, 22, "Load", kBig, Disabled, 0, kNoIndex, kTabs},
    {"StaticText15", Kind::Label, 5, 545, 117, 115, 34, "Starting Gold /\rEquipment  Value", kBig, AlignCenter, 0,
     kNoIndex, kTabs},
    {"Separator4", Kind::SeparatorH, 5, 554, 151, 107, 4, "", 0, 0, 0, kNoIndex, kTabs},
    {"StartingGoldEdit", Kind::Edit, 5, 554, 159, 78, 21, "0", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText16", Kind::Label, 5, 634, 163, 20, 14, "gp", 0, AlignCenter, 0, kNoIndex, kTabs},
    {"LoadStartingGold", Kind::BevelButton, 5, 554, 187, 40, 20, "Load", 0, 0, 0, kNoIndex, kTabs},

    // Tab 6: preferred weapons and armour.
    {"PreferredWAhelp", Kind::BevelButton, 6, 25, 121, 18, 20, "?", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText12", Kind::Label, 6, 47, 121, 607, 19,
     "Choose a set of Preferred Weapons and Armor that you wish to be able to randomly select from...", 0, 0, 0,
     kNoIndex, kTabs},
    {"StaticText13", Kind::Label, 6, 25, 150, 120, 18, "Preferred Weapons:", 0, Bold, 0, kNoIndex, kTabs},
    {"LoadPrefWeapons", Kind::BevelButton, 6, 194, 143, 60, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChoosePrefWeapons", Kind::BevelButton, 6, 266, 143, 60, 20, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"PreferredWeaponsEdit", Kind::TextArea, 6, 25, 169, 300, 285, "", 0, 0, 0, kNoIndex, kTabs},
    {"StaticText14", Kind::Label, 6, 361, 140, 53, 26, "Preferred Armor:", 0, Bold | Wrap, 0, kNoIndex, kTabs},
    {"RandomShieldCheck", Kind::CheckBox, 6, 416, 147, 182, 19, "Randomly select from Shield list", 0, 0, 0, kNoIndex,
     kTabs},
    {"LoadPrefArmor", Kind::BevelButton, 6, 600, 119, 60, 20, "Load", 0, 0, 0, kNoIndex, kTabs},
    {"ChoosePrefArmor", Kind::BevelButton, 6, 600, 143, 60, 20, "Choose", 0, 0, 0, kNoIndex, kTabs},
    {"PreferredArmorEdit", Kind::TextArea, 6, 360, 169, 300, 285, "", 0, 0, 0, kNoIndex, kTabs},

    // Tab 7: notes.
    {"StaticText19", Kind::Label, 7, 25, 112, 328, 22, "Class Notes:  Miscellanious information about this Class", 0,
     0, 0, kNoIndex, kTabs},
    {"ClassNotesEdit", Kind::TextArea, 7, 25, 134, 327, 318, "", 0, 0, 0, kNoIndex, kTabs},
};
// END layout

std::span<const Row> Controls()
{
    // The span takes its length from the array, so adding a row needs no count changed, and the
    // array is static, so the view stays valid for the whole run. Page 0 is outside the tabs;
    // pages 1 to 7 follow the order of the titles split by | in the TabPanel1 row, so inserting a
    // title in the middle means renumbering the later pages. Rows may share a name only with
    // different indexes. An index need not be a position: HitDieRadio carries the die itself, 4 to
    // 12. BaseAttackRadio 1 to 4, SpellTypeRadio 0 to 3 and PsionicPointsRadio 0 to 2 must agree
    // with the ranges in the header.
    return kControls;
}

// The lists' columns; their first rows are the class file format's defaults, added by the window.
constexpr ListSetup kLists[] = {
    {"BaseAttackListBox", 2, "50%", "", ""},
    {"SkillListBox", 3, "16%,17%", "Class|XClass|Skill Name", ""},
    {"SpecialAbilityListBox", 2, "15%", "Level|Ability", ""},
    {"SpellListbox", 11, "60", "Level|SPL0|SPL1|SPL2|SPL3|SPL4|SPL5|SPL6|SPL7|SPL8|SPL9", ""},
    {"SpellLevelAdjustmentList", 2, "50%", "Level|Adj.", ""},
    {"SLAclassList", 1, "", "", ""},
    {"SpeedAdjustmentList", 2, "50%", "Level|Adj.", ""},
    {"PsionicPointsListBox", 2, "34", "Level|Psi Points", ""},
    {"MonkSpecialListBox", 6, "14%,16%,16%,24%", "Level|SM|MD+|AC Bonus|Small|Med+", ""},
};

// Each entry is tied to a ListBox row of the layout by its exact name, including the lower case b
// in SpellListbox. The second field is the column count, and where headings are given, splitting
// them at | yields that many. Widths are percentages of the list or plain pixels, and may cover
// only the leading columns. MonkSpecialListBox gives 14, 16, 16 and 24 percent, 70 in all, which
// leaves 30 percent of its 258 pixels, about 77, for Small and Med+. The Damage and Speed (Bonus)
// labels are separate controls placed over column pairs, so changing these widths puts them out of
// line.
std::span<const ListSetup> Lists()
{
    // Static storage again, so callers may keep the span. The spell chart's geometry depends on
    // its entry here: the list starts at 25 and the Level column takes 60, so SPL0 begins at 85,
    // where SpellArrows 1 stands. The remaining 443 pixels over ten columns give about 44.3 each,
    // which puts the next arrows at 129 and 173 and the tenth at 484. Counting columns from 0 with
    // Level first, arrow index and column agree, and spell level n is in column n + 1. Changing
    // the 60, the list's width or the column order means moving or renumbering the arrows as well.
    return kLists;
}

} // namespace ClassEditorTables
