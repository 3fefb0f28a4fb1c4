#pragma once
// The character sheets as the combat manager takes its combatants from them: the open sheets, front
// to back, and the sheet's "Combat Mgr." button, which reaches AddSheetToCombatManager through the
// shell's hook (registered in SheetToCombat.cpp).
#include "combat/roster/CombatSources.h"

#include <vector>

class CharacterW;

namespace Combat {

// Most combatants one press of "Combat Mgr." adds, whatever "Number to Add" says.
inline constexpr int kMostCopies = 1000;

// The open (shown) character sheets, frontmost first.
std::vector<CombatSources::OpenSheet> OpenSheets();

// Shows the combat manager, adds it to the Window menu and adds this sheet's character to it
// as many times as the sheet's "Number to Add" (CombatTrackerEdit) says (at most kMostCopies), with
// running numbers in order; then points the group and detail views at the first of them and, when
// the manager shows its "Add Character(s)" page, switches to its list view. Only this sheet is
// added, never another whose name merely contains this one's.
void AddSheetToCombatManager(CharacterW& sheet);

} // namespace Combat
