// The sheet's leveling buttons and its "Combat Mgr." button: each hands the sheet to the subsystem
// that owns the work (class application, the combat manager) through the shell's hooks.
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

namespace {

void RunHook(const App::CharacterHandler& hook, CharacterW* sheet)
{
    if (hook)
        hook(sheet);
}

} // namespace

void CharacterW::LevelUpButton_Action() { RunHook(App::Hooks().levelUp, this); }
void CharacterW::MultiClassButton_Action() { RunHook(App::Hooks().multiClass, this); }
void CharacterW::CombatMgrButton_Action() { RunHook(App::Hooks().addToCombat, this); }
