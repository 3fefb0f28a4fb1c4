#pragma once
// The application shell's share of `App`: start-up and quit, the failure net, the menu bar and its
// commands, the Window menu and page setup. Other subsystems declare their own App functions in their
// own headers (core: core/AppCore.h).
//
// How other subsystems plug in (the one way: typed hooks and typed handlers, set by the subsystem's
// own module, usually from a static initialiser of its .cpp file, so the shell never names them):
//   - App::SetOpenCharacterHandler(void(path)): File > Open Character hands the chosen file to it
//     (the sheet's file handling installs App::OpenCharacterFile here).
//   - App::SetImportDataHandler(void()): File > Import Data runs it (the PCGen import).
//   - App::SetStatBlockHandler(void(window, allCharacters, characters)): the two stat block
//     commands show the stat block window (SBWindow, registered with OAK_REGISTER_WINDOW), add
//     it to the Window menu and call the handler once with that window, whether the blocks
//     are of all open characters, and the character windows (CharacterWindow: each offers its
//     character as a record), front to back. The handler sets the window's AllCharacters and
//     appends one block per character.
//   - App::SetMenuListEditorHandler(void(listFileName)): Customize > Class / Creature / Race Menu
//     hand the list file's name ("ChClassMenuList", "CrClassMenuList", "RaceMenuList") to it; the
//     menu-list editor opens itself on that list and shows itself.
//   - App::SetOpenCampaignHandler(void(window)): Tools > Open Campaign File shows the campaign
//     window (PlayerCharacterWindow), then hands it to the handler, which asks for the file.
//   - The character sheet's commands that another subsystem carries out, each handed the sheet as
//     a CharacterWindow (its record and its recomputing):
//     App::SetLevelUpHandler and App::SetMultiClassHandler(void(sheet)): the sheet's Level+ and
//     Multi Class buttons (class application);
//     App::SetAddToCombatHandler(void(sheet)): the sheet's "Combat Mgr." button (the combat
//     manager adds the sheet's character);
//     App::SetPrintSheetHandler(void(sheet)): File > Print Sheet while a sheet is in front
//     (printing).
//   - App::AddMenuHandler(window, MenuItemId, handler): a window's own handler of a menu item (the
//     sheet's Save Character, Save Character as..., Print Sheet). It runs while that window is
//     frontmost, in place of App's handler of the item.
//   - App::SetEnableMenuItemsHandler(window, handler): the window's enable handler, run at every
//     update of the menus while the window is frontmost; it enables items through App::MenuItem.
// Until a hook is set, its command does only its own part (the dialog, the window) and
// nothing more. Tool windows are created by class through WindowFactory (OAK_REGISTER_WINDOW; the
// shell only declares their classes, shell/ToolWindows.h); PreferencesD is shown modally through
// DialogService::RunModal.
//
// Windows are recognised by type, never by title: a window holding a character by
// CharacterWindow::FromWindow, a window that asks about unsaved changes before closing by
// DocumentWindow::FromWindow.
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

#include "platform/Figures.h"
#include "shell/MenuBar1.h"

class CharacterWindow;
class QAction;
class QWidget;

namespace App {

// ---- Start-up, quit and failures ----

// The path separator of App's own file routines: "" until Event_Open has run, then ":".
QString DirSep();

// Runs the start-up sequence: startup rules, preferences, name files, splash, the auto-open window,
// the hidden Window-menu template, the file type pass. Returns false when the startup rules could
// not be read (the message has been shown and the application asked to quit).
bool Event_Open();

// The preferences step of Event_Open: loads the preferences file and tells the user when it was
// refused (and so kept aside, or left alone and never written over).
void LoadPreferences();

// Closes every window except the document windows (DocumentWindow: the character sheets and the
// other windows that ask about unsaved changes), then writes the preferences file. A failed write
// is told to the user; the result says whether the preferences were written.
bool Event_Close();

// The quit command: first closes the windows that ask about unsaved changes (a refusal stops the
// quit and returns false), then runs Event_Close and ends the event loop.
bool Quit();

// Shows the message of the failure's kind and lets the program go on. Always returns true.
// Inside a catch block: App::Event_UnhandledException(std::current_exception()). The failure's own
// text goes to standard error; within one action (ActionScope) the message is shown once.
bool Event_UnhandledException(std::exception_ptr failure);
bool Event_UnhandledException(const std::exception& failure);

// The message Event_UnhandledException shows for a failure.
QString UnhandledExceptionMessage(std::exception_ptr failure);

// Runs `work`, routing any failure it throws to Event_UnhandledException. Use it (or Wire, in
// shell/Wire.h) wherever Qt calls into our code, so no exception crosses the event loop. The work
// is one user action (ActionScope), unless it runs inside one already.
void Guard(const std::function<void()>& work);

// One user action while it lives: the outermost scope in an event loop starts the action, scopes
// made inside it belong to it. However many of its handlers fail, the failure message is shown once
// (each failure's text still goes to standard error). An action is a change of what the figures are
// worked out from (platform/Figures.h): the figures it left stale are worked out before it ends.
// Guard makes one; code that starts an action without Guard can make its own.
class ActionScope {
public:
    ActionScope();
    ~ActionScope();
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

private:
    // Whether this scope starts the action is the change's to say: the outermost change of its
    // event loop.
    Figures::Change m_change;
};

// Gives every file under `folder` the text type and creator (names beginning with "." are skipped,
// with everything inside such folders). Returns how many files it marked.
int FixCreatorCodes(const QString& folder);

// ---- Menu bar ----

// The menu item of that name anywhere in the menu bar, or null. Window-menu entries: ViewWindowName.
QAction* MenuItem(const QString& name);
QAction* MenuItem(MenuItemId id);

// Brings every item's enabled state up to date (App's enable handler, automatic enabling and the
// frontmost window's enable handler).
void UpdateMenuItems();
void Event_EnableMenuItems();

// Runs the command of the menu item `name` as if the user had chosen it (menu or shortcut).
void ChooseMenuItem(const QString& name);
void ChooseMenuItem(MenuItemId id);

void AddMenuHandler(QWidget* window, MenuItemId item, std::function<void()> handler);
void SetEnableMenuItemsHandler(QWidget* window, std::function<void()> handler);

// ---- Window menu ----

// Every window in the Window menu has an entry of its own, tied to the window, never found by its
// title: two windows of one title (two sheets of characters of one name) have two entries, and each
// entry is renamed and removed with its own window only.
//
// Makes sure `window` has its entry, captioned with the window's title; returns the entry's index
// (0 and up). A window that has one keeps it.
int AddMenu(QWidget* window);
// Removes the entry of `window`, if it has one. A window deleted without it loses its entry too.
void DeleteMenu(QWidget* window);
// Gives the entry of `window`, if it has one, the window's present title.
void RenameMenu(QWidget* window);
// The index of the entry of `window`, or -1 when it has none.
int WindowEntry(const QWidget* window);
// The Window-menu entry with that index (-1 is the hidden template), or null.
QAction* ViewWindowName(int index);
// Shows the window of entry `index` and brings it to the front.
bool _ViewWindowName_Action(int index);

// ---- Open windows, front to back ----

// The open (visible) top-level windows, frontmost first.
QList<QWidget*> Windows();
QWidget* FrontWindow();
// Makes `window` the frontmost in our order (also raises and activates it; during a WindowRun it
// is raised only). A minimized window is restored first, maximized again when it was. Every way a
// window comes forward goes through here or ShowInFront (code below the shell: WindowFront::Raise,
// which these use); nothing else raises or activates a window.
void BringToFront(QWidget* window);
// Shows `window` and brings it to the front. During a WindowRun it is shown without being
// activated, and it is painted before this returns.
void ShowInFront(QWidget* window);

// Held by a run that opens many windows one after another (the PCGen import, a generator's group).
// While one lives, a window brought to the front is raised and put first in our order without
// being activated, and a window shown in front is shown without asking the window manager to
// activate it: each activation makes Qt visit every widget of every window, so activating each of
// hundreds of new windows would cost the square of their number. Each such window is painted
// before the run goes on (the run waits, a bounded while, for the window system to put it on
// screen, handling everything but the user's input meanwhile), so the user sees every window as
// it is made. When the outermost run ends, the window brought to the front last is activated.
class WindowRun {
public:
    WindowRun();
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
};

// ---- Page setup ----

// Shows the page-setup dialog on the default layout; when confirmed, stores the layout as the
// preference "PrinterSettings".
void DoPageSetup();

// ---- Hooks (see the top of this file; null removes a hook) ----

using OpenCharacterHandler = std::function<void(const QString& path)>;
using ImportDataHandler = std::function<void()>;
using StatBlockHandler =
    std::function<void(QWidget* statBlockWindow, bool allCharacters, const QList<CharacterWindow*>& characters)>;
using MenuListEditorHandler = std::function<void(const QString& listFileName)>;
using OpenCampaignHandler = std::function<void(QWidget* campaignWindow)>;
using CharacterHandler = std::function<void(CharacterWindow* sheet)>;

void SetOpenCharacterHandler(OpenCharacterHandler handler);
void SetImportDataHandler(ImportDataHandler handler);
void SetStatBlockHandler(StatBlockHandler handler);
void SetMenuListEditorHandler(MenuListEditorHandler handler);
void SetOpenCampaignHandler(OpenCampaignHandler handler);
void SetLevelUpHandler(CharacterHandler handler);
void SetMultiClassHandler(CharacterHandler handler);
void SetAddToCombatHandler(CharacterHandler handler);
void SetPrintSheetHandler(CharacterHandler handler);

// The hooks as set, for the code that runs them (a hook not set is empty). Plain static storage:
// they are set while static objects are built and outlive AppShell::Reset; a test may copy them
// and put them back.
struct ShellHooks {
    OpenCharacterHandler openCharacter;
    ImportDataHandler importData;
    StatBlockHandler statBlock;
    MenuListEditorHandler menuListEditor;
    OpenCampaignHandler openCampaign;
    CharacterHandler levelUp;
    CharacterHandler multiClass;
    CharacterHandler addToCombat;
    CharacterHandler printSheet;
};
ShellHooks& Hooks();

// ---- Command handlers ----
bool _AppleAboutOakenmirror_Action();
bool _FileCloseWindow_Action();
bool _ToolsDiceRoller_Action();
bool _GenerateCreateCharacter_Action();
bool _FileOpenCharacter_Action();
bool _ToolsCombatManager_Action();
bool _GenerateCreateMonster_Action();
bool _GenerateNames_Action();
bool _ToolsNewCampaignFile_Action();
bool _GenerateStatBlockforthisCharacter_Action();
bool _GenerateStatBlockforAllOpenCharacters_Action();
bool _GenerateTreasure_Action();
bool _ToolsExperienceCalculator_Action();
bool _FilePageSetup_Action();
bool _CustomizeClassFile_Action();
bool _CustomizeClassMenu_Action();
bool _CustomizeCreatureMenu_Action();
bool _CustomizeSkillList_Action();
bool _EditPreferences_Action();
bool _CustomizeCreatureClassFile_Action();
bool _CustomizeRaceFile_Action();
bool _GenerateExperienceCalculator_Action();
bool _CustomizeRaceMenu_Action();
bool _FileNewCharacter_Action();
bool _ToolsOpenCampaignFile_Action();
bool _ToolsExperienceandWealth_Action();
bool _AppleImportData_Action();
bool _InfoOakenmirrorSoftMessageBoard_Action();
bool _InfoOakenmirrorSoftWebsite_Action();

} // namespace App
