#pragma once
// The tool windows the menu commands show. Their classes belong to the subsystems above the shell,
// so they are only declared here; the commands ask for them by class (Show<CombatManager>()), and
// each subsystem registers its window with OAK_REGISTER_WINDOW (shell/WindowFactory.h). Until a
// subsystem registers its window, an empty stand-in with the right title is shown. A stand-in also
// keeps its Window-menu entry in step (added where the real window adds its own title when it
// opens, removed when it closes), so the menu follows the open windows.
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

struct Row {
    WindowFactory::Key (*key)();
    const char* className; // the stand-in's object name
    const char* title;
    bool addsOwnTitle; // the real window adds its title to the Window menu when it opens
};
const Row* Rows(int* count);

// Sets the stand-ins of every tool window (done once, as the program's modules load).
void RegisterPlaceholders();

// The single instance of the window of `key`, shown as an ordinary window in front of the others.
QWidget* Show(WindowFactory::Key key);
template <class T>
QWidget* Show()
{
    return Show(WindowFactory::KeyOf<T>());
}

// True when the window of `key` is still the empty stand-in.
bool IsPlaceholder(WindowFactory::Key key);

} // namespace ToolWindows
