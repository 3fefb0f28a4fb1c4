// The "Skills" tab: skill list with its rank buttons, skill points, special abilities and feats.
// One row per control: name, kind, page, left, top, width, height, text, font size, flags, anchors,
// index, parent, text colour, place in the creation order. Positions are pixels of the content area.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

// Lays out page 6 as data that AllRows merges with the other areas by the last value of each row,
// so 207 to 220 and the later label numbers need not be contiguous but must stay unique places in
// the whole sheet. The list is anchored on all four sides and takes up the window's growth, while
// the kTR buttons keep to its right and the kB rows below it. At the opening size the list ends at
// x 217 + 488 = 705 and y 217 + 176 = 393, just short of the buttons at 708 and the fields at 398.
const Row kSkillsTabRows[] = {
    {"SkillsListBox", K::ListBox, 6, 217, 217, 488, 176, "", 9, 0, kLTRB, kNoIndex, nullptr, kUsual, 207},
    {"RanksUpButton", K::BevelButton, 6, 709, 217, 20, 20, "+", 12, 0, kTR, kNoIndex, nullptr, kUsual, 208},
    {"RanksDownButton", K::BevelButton, 6, 733, 217, 20, 20, "-", 12, 0, kTR, kNoIndex, nullptr, kUsual, 209},
    {"MaxRanksButton", K::BevelButton, 6, 709, 249, 44, 21, "MAX", 12, 0, kTR, kNoIndex, nullptr, kUsual, 210},
    {"RescanSkillsButton", K::BevelButton, 6, 708, 325, 44, 21, "Rescan", 10, 0, kTR, kNoIndex, nullptr, kUsual, 211},
    {"SkillPointsEdit", K::Edit, 6, 217, 398, 35, 19, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 212},
    {"SkillPointsUsedEdit", K::Edit, 6, 296, 398, 35, 19, "", 10, 0, kB, kNoIndex, nullptr, 0xFF0000, 213},
    {"MaxRanksMainEdit", K::Edit, 6, 217, 433, 29, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 214},
    {"MaxRanksCSEdit", K::Edit, 6, 254, 433, 29, 22, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 215},
    {"ChooseSpecialButton", K::BevelButton, 6, 372, 398, 105, 17, "Choose  Special Abil", 9, 0, kB, kNoIndex, nullptr, kUsual, 216},
    {"SpecialAbilEdit", K::TextArea, 6, 295, 421, 182, 95, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 217},
    {"FeatChooseButton", K::BevelButton, 6, 496, 398, 63, 17, "Choose Feat", 9, 0, kB, kNoIndex, nullptr, kUsual, 218},
    {"NumberOfFeatsEdit", K::Edit, 6, 565, 398, 36, 18, "0", 10, 0, kB, kNoIndex, nullptr, kUsual, 219},
    {"FeatsEdit", K::TextArea, 6, 496, 421, 183, 95, "", 10, 0, kB, kNoIndex, nullptr, kUsual, 220},
    {"StaticText159", K::Label, 6, 217, 417, 71, 20, "Max Ranks", 9, 0, kB, kNoIndex, nullptr, kUsual, 338},
    {"StaticText160", K::Label, 6, 234, 464, 54, 41, "Special Abilities / Description", 9, AlignRight | Wrap, kB, kNoIndex, nullptr, 0xFF0000, 346},
    {"StaticText170", K::Label, 6, 473, 429, 17, 64, "F\re\ra\rt\rs", 10, Bold | AlignRight | Wrap, kB, kNoIndex, nullptr, 0xEF1F1D, 347},
    {"StaticText116", K::Label, 6, 256, 399, 39, 18, "Skill pts.", 9, 0, kB, kNoIndex, nullptr, kUsual, 396},
    {"StaticText120", K::Label, 6, 602, 398, 80, 22, "Feats Remaining", 9, 0, kB, kNoIndex, nullptr, kUsual, 397},
    {"StaticText198", K::Label, 6, 332, 395, 40, 24, "Skill Pts.\rUsed", 9, 0, kB, kNoIndex, nullptr, kUsual, 406},
    {"StaticText207", K::Label, 6, 716, 236, 33, 15, "Ranks", 10, 0, kTR, kNoIndex, nullptr, kUsual, 409},
    {"StaticText22", K::Label, 6, 711, 284, 50, 38, "Find missing skills:", 10, Wrap, kTR, kNoIndex, nullptr, kUsual, 410},
};

// The span takes its length from the array, so an added row is counted without further change. It
// copies nothing: it views the array, which therefore has to last as long as the program. The
// extern declaration in SheetLayout.h gives this const external linkage; without that include it
// would be private to this source and AllRows could not link to it.
const std::span<const Row> kSkillsTab{kSkillsTabRows};

} // namespace SheetLayout
