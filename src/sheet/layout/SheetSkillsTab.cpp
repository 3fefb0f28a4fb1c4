// The "Skills" tab: skill list with its rank buttons, skill points, special abilities and feats.
// One row per control, in creation order: pos, name, index, kind, tab, left, top, width, height,
// text, font size, flags, anchors, text colour[, events[, parent]]. Positions are window pixels.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ControlRow kSkillsTabRows[] = {
    {207, "SkillsListBox", 0, K::ListBox, 6, 217, 217, 488, 176, "", 9, 0, kLTRB, kBlack, {OnOpen(&CharacterW::SkillsListBox_Open), OnChange(&CharacterW::SkillsListBox_Change)}},
    {208, "RanksUpButton", 0, K::BevelButton, 6, 709, 217, 20, 20, "+", 12, 0, kTR, kBlack, {OnClick(&CharacterW::RanksUpButton_Action), {}}},
    {209, "RanksDownButton", 0, K::BevelButton, 6, 733, 217, 20, 20, "-", 12, 0, kTR, kBlack, {OnClick(&CharacterW::RanksDownButton_Action), {}}},
    {210, "MaxRanksButton", 0, K::BevelButton, 6, 709, 249, 44, 21, "MAX", 12, 0, kTR, kBlack, {OnClick(&CharacterW::MaxRanksButton_Action), {}}},
    {211, "RescanSkillsButton", 0, K::BevelButton, 6, 708, 325, 44, 21, "Rescan", 10, 0, kTR, kBlack, {OnClick(&CharacterW::RescanSkillsButton_Action), {}}},
    {212, "SkillPointsEdit", 0, K::Edit, 6, 217, 398, 35, 19, "", 10, 0, kB, kBlack},
    {213, "SkillPointsUsedEdit", 0, K::Edit, 6, 296, 398, 35, 19, "", 10, 0, kB, 0xFF0000},
    {214, "MaxRanksMainEdit", 0, K::Edit, 6, 217, 433, 29, 22, "", 10, 0, kB, kBlack},
    {215, "MaxRanksCSEdit", 0, K::Edit, 6, 254, 433, 29, 22, "", 10, 0, kB, kBlack},
    {216, "ChooseSpecialButton", 0, K::BevelButton, 6, 372, 398, 105, 17, "Choose  Special Abil", 9, 0, kB, kBlack, {OnClick(&CharacterW::ChooseSpecialButton_Action), {}}},
    {217, "SpecialAbilEdit", 0, K::TextArea, 6, 295, 421, 182, 95, "", 10, 0, kB, kBlack},
    {218, "FeatChooseButton", 0, K::BevelButton, 6, 496, 398, 63, 17, "Choose Feat", 9, 0, kB, kBlack, {OnClick(&CharacterW::FeatChooseButton_Action), {}}},
    {219, "NumberOfFeatsEdit", 0, K::Edit, 6, 565, 398, 36, 18, "0", 10, 0, kB, kBlack},
    {220, "FeatsEdit", 0, K::TextArea, 6, 496, 421, 183, 95, "", 10, 0, kB, kBlack},
    {338, "StaticText159", 0, K::Label, 6, 217, 417, 71, 20, "Max Ranks", 9, 0, kB, kBlack},
    {346, "StaticText160", 0, K::Label, 6, 234, 464, 54, 41, "Special Abilities / Description", 9, AlignRight | Wrap, kB, 0xFF0000},
    {347, "StaticText170", 0, K::Label, 6, 473, 429, 17, 64, "F\re\ra\rt\rs", 10, Bold | AlignRight | Wrap, kB, 0xEF1F1D},
    {396, "StaticText116", 0, K::Label, 6, 256, 399, 39, 18, "Skill pts.", 9, 0, kB, kBlack},
    {397, "StaticText120", 0, K::Label, 6, 602, 398, 80, 22, "Feats Remaining", 9, 0, kB, kBlack},
    {406, "StaticText198", 0, K::Label, 6, 332, 386, 40, 32, "Skill Pts.\rUsed", 9, 0, kB, kBlack},
    {409, "StaticText207", 0, K::Label, 6, 716, 236, 33, 15, "Ranks", 10, 0, kTR, kBlack},
    {410, "StaticText22", 0, K::Label, 6, 711, 284, 50, 38, "Find missing skills:", 10, Wrap, kTR, kBlack},
};

const std::span<const ControlRow> kSkillsTab{kSkillsTabRows};

} // namespace SheetLayout
