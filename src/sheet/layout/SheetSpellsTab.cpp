// The "Spells/Powers" tab: spell table, spell level adjustment, spell list and psionic points.
// One row per control, in creation order: pos, name, index, kind, tab, left, top, width, height,
// text, font size, flags, anchors, text colour[, events[, parent]]. Positions are window pixels.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const ControlRow kSpellsTabRows[] = {
    {221, "SpellListBox", 0, K::ListBox, 7, 214, 218, 473, 144, "", 10, 0, kLR, kBlack, {OnSort(&CharacterW::SpellListBox_SortColumn), {}}},
    {222, "SpellAdjustmentEdit", 0, K::Edit, 7, 697, 249, 42, 22, "0", 10, 0, kR, kBlack},
    {223, "SLAarrows", 0, K::LittleArrows, 7, 743, 249, 13, 23, "", 0, 0, kR, kBlack, {OnUp(&CharacterW::SLAarrows_Up), OnDown(&CharacterW::SLAarrows_Down)}},
    {224, "SLAapply", 0, K::BevelButton, 7, 696, 276, 60, 22, "Apply", 10, 0, kR, kBlack, {OnClick(&CharacterW::SLAapply_Action), {}}},
    {225, "SpellListEdit", 0, K::TextArea, 7, 214, 374, 435, 145, "", 10, 0, kLTRB, kBlack},
    {226, "BevelButton1", 0, K::BevelButton, 7, 656, 390, 91, 20, "Choose Spells", 10, 0, kR, kBlack, {OnClick(&CharacterW::BevelButton1_Action), {}}},
    {227, "PsionicPointsTotalEdit", 0, K::Edit, 7, 657, 451, 42, 22, "0", 10, 0, kR, kBlack},
    {228, "PsionicPointsRemainEdit", 0, K::Edit, 7, 705, 451, 42, 22, "0", 10, 0, kR, kBlack},
    {345, "StaticText168", 0, K::Label, 7, 656, 369, 43, 20, "Spells", 12, 0, kR, 0xFF0000},
    {407, "StaticText199", 0, K::Label, 7, 705, 439, 39, 10, "Psi rem", 10, 0, kR, kBlack},
    {408, "StaticText202", 0, K::Label, 7, 658, 438, 38, 20, "Psi pts", 10, 0, kR, kBlack},
    {411, "StaticText71", 0, K::Label, 7, 698, 217, 59, 30, "Spell Level\rAdjustment", 10, 0, kR, kBlack},
};

const std::span<const ControlRow> kSpellsTab{kSpellsTabRows};

} // namespace SheetLayout
