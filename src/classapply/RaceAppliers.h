#pragma once
// The race's two passes over a new standard-class character.
//
// Before the class: the race type, racial special abilities and feats (marked " [Race Ability]"
// and " [Race Feat]"), save bonuses and conditional saves, the race information text (bold labels
// "Vision:", "Languages:", "Racial Enemies:", "Favored Class:"), size, movement modes, natural and
// miscellaneous armour class, a random height and weight between the race's bounds, racial spells,
// random powers by level, and the race notes. So the race's lines stand first in the sheet's texts.
//
// After the class: skill adjustments (a race class skill becomes "C"), the proficiencies the class
// did not give, the one-time hit-point adjustment (rolled, and handed to the generator as extra hit
// points rather than written into the hit die), natural attacks into weapon slots 3, 2, 1, and the
// race's caster-level adjustments of the class's spell group.
//
// The race file is the one named by RaceEdit, a bare name looked up in the shipped race files,
// then the user's; without one the first pass only empties the movement modes.
#include <QString>

namespace ClassApply {

class Application;

// The race file of that name, or "" (also for a name that is no bare file name).
QString FindRaceFile(const QString& raceName);

void ReadInitalRaceItems(Application& target);
void ReadFinalRaceItems(Application& target);

} // namespace ClassApply
