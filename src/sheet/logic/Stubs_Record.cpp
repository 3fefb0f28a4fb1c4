// The "Combat Mgr." button: its body comes with the combat manager it hands the sheet to.
#include "sheet/layout/CharacterW.h"

void CharacterW::CombatMgrButton_Action()
{
}
