#pragma once
// The tool windows the menu commands show. Their classes belong to the subsystems above the shell,
// so they are only declared here; the commands ask for them by class (Show<CombatManager>()), and
// each subsystem registers its window with OAK_REGISTER_WINDOW (shell/WindowFactory.h). A window
// sets its own title and adds its own Window-menu entry where it takes one.
#include "shell/WindowFactory.h"

class QWidget;

class CharacterGenWindow;
class ClassMenuSelector;
class CombatManager;
class CustomChClassWindow;
class CustomCreatureClassWindow;
class CustomRaceWindow;
class DiceRollerWindow;
class ExpCalculatorWindow;
class MonsterGenWindow;
class NameGenerator;
class PlayerCharacterWindow;
class PreferencesD;
class SBWindow;
class SkillListCustomWindow;
class TreasureGenWindow;
class XPWealthWindow;

namespace ToolWindows {

// The single instance of the window of `key`, shown as an ordinary window in front of the others.
QWidget* Show(WindowFactory::Key key);
template <class T>
QWidget* Show()
{
    return Show(WindowFactory::KeyOf<T>());
}

} // namespace ToolWindows
