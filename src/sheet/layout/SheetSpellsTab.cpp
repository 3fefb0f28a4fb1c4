// The "Spells/Powers" tab: spell table, spell level adjustment, spell list and psionic points.
// One row per control: name, kind, page, left, top, width, height, text, font size, flags, anchors,
// index, parent, text colour, place in the creation order. Positions are pixels of the content area.
#include "sheet/layout/SheetLayout.h"

namespace SheetLayout {

const Row kSpellsTabRows[] = {
    {"SpellListBox", K::ListBox, 7, 210, 218, 491, 144, "", 10, 0, kLR, kNoIndex, nullptr, kUsual, 221},
    {"SpellAdjustmentEdit", K::Edit, 7, 706, 249, 42, 22, "0", 10, 0, kR, kNoIndex, nullptr, kUsual, 222},
    {"SLAarrows", K::LittleArrows, 7, 752, 249, 13, 23, "", 0, 0, kR, kNoIndex, nullptr, kUsual, 223},
    {"SLAapply", K::BevelButton, 7, 705, 276, 60, 22, "Apply", 10, 0, kR, kNoIndex, nullptr, kUsual, 224},
    {"SpellListEdit", K::TextArea, 7, 210, 374, 439, 145, "", 10, 0, kLTRB, kNoIndex, nullptr, kUsual, 225},
    {"BevelButton1", K::BevelButton, 7, 656, 390, 91, 20, "Choose Spells", 10, 0, kR, kNoIndex, nullptr, kUsual, 226},
    {"PsionicPointsTotalEdit", K::Edit, 7, 657, 451, 42, 22, "0", 10, 0, kR, kNoIndex, nullptr, kUsual, 227},
    {"PsionicPointsRemainEdit", K::Edit, 7, 705, 451, 42, 22, "0", 10, 0, kR, kNoIndex, nullptr, kUsual, 228},
    {"StaticText168", K::Label, 7, 656, 369, 43, 20, "Spells", 12, 0, kR, kNoIndex, nullptr, 0xFF0000, 345},
    {"StaticText199", K::Label, 7, 705, 439, 39, 10, "Psi rem", 10, 0, kR, kNoIndex, nullptr, kUsual, 407},
    {"StaticText202", K::Label, 7, 658, 438, 38, 20, "Psi pts", 10, 0, kR, kNoIndex, nullptr, kUsual, 408},
    {"StaticText71", K::Label, 7, 707, 217, 59, 30, "Spell Level\rAdjustment", 10, 0, kR, kNoIndex, nullptr, kUsual, 411},
};

const std::span<const Row> kSpellsTab{kSpellsTabRows};

} // namespace SheetLayout
