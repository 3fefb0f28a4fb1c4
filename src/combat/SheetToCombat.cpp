// Empty until the combat manager is built; see SheetToCombat.h.
#include "combat/SheetToCombat.h"

namespace Combat {

void AddSheetToCombatManager(CharacterW& /*sheet*/)
{
}

} // namespace Combat
