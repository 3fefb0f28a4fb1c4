#pragma once
// The sheet's "Combat Mgr." button (CharacterW::CombatMgrButton_Action calls this): shows the
// combat manager, adds its title to the Window menu and adds the sheet's character to it as many
// times as the sheet's CombatTrackerEdit says.
//
// The combat manager fills this body; until then the button does nothing.
class CharacterW;

namespace Combat {

void AddSheetToCombatManager(CharacterW& sheet);

} // namespace Combat
