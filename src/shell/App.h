#pragma once
// The application shell's share of `App`: start-up and quit, the failure net, the menu bar and its
// commands, the Window menu and page setup. Other subsystems declare their own App functions in their
// own headers (core: core/AppCore.h).
//
// Hooks for subsystems built apart from the shell (each is optional; until it is set the command
// does nothing after its own dialog):
//   - App::SetOpenCharacterHandler: File > Open Character hands the chosen file to it (the character
//     file reader installs App::OpenCharacterFile here).
//   - App::SetImportDataHandler: the hidden "Import Data" command runs it (the PCGen import creates
//     an ImportPCGenData and calls StartImport).
//   - App::AddMenuHandler(window, itemName, handler): a window's own handler of a menu item ("Save
//     Character", "Save Character as...", "Print Sheet" on the sheet). It runs while that window is
//     frontmost, in place of App's handler of the item.
//   - App::SetEnableMenuItemsHandler(window, handler): the window's enable handler, run at every
//     update of the menus while the window is frontmost; it enables items through App::MenuItem.
//
// Contracts of tool windows that the commands reach through Qt's meta-object system (so the empty
// stand-in windows shown before a subsystem exists take the calls without harm):
//   - ClassMenuSelector: Q_INVOKABLE Retarget(QString listFileName, QString title, QStringList headings,
//     QString widths); the Customize > ... Menu commands call it, then show the window.
//   - SBWindow: Q_PROPERTY bool AllCharacters; Q_INVOKABLE GenerateStatBlock(QWidget* sheet).
//   - PlayerCharacterWindow: a QPushButton "LoadButton"; "Open Campaign File..." clicks it.
//   - PreferencesD: shown modally through DialogService::RunModal.
//
// Windows find character sheets by a title that contains "Character Record:".
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QAction;
class QWidget;

namespace App {

// ---- Start-up, quit and failures ----

// The path separator of App's own file routines: "" until Event_Open has run, then ":".
QString DirSep();

// Runs the start-up sequence: startup rules, preferences, name files, splash, the auto-open window,
// the hidden items, the file type pass. Returns false when the startup rules could not be read (the
// message has been shown and the application asked to quit).
bool Event_Open();

// Closes every window except the character sheets and the document windows that ask about unsaved
// changes, then writes the preferences file.
void Event_Close();

// The quit command: first closes the windows that ask about unsaved changes (a refusal stops the
// quit and returns false), then runs Event_Close and ends the event loop.
bool Quit();

// Shows the message of the failure's kind and lets the program go on. Always returns true.
// Inside a catch block: App::Event_UnhandledException(std::current_exception()).
bool Event_UnhandledException(std::exception_ptr failure);
bool Event_UnhandledException(const std::exception& failure);

// The message Event_UnhandledException shows for a failure.
QString UnhandledExceptionMessage(std::exception_ptr failure);

// Runs `work`, routing any failure it throws to Event_UnhandledException. Use it (or Wire, in
// shell/Wire.h) wherever Qt calls into our code, so no exception crosses the event loop.
void Guard(const std::function<void()>& work);

// Gives every file under `folder` the text type and creator (names beginning with "." are skipped,
// with everything inside such folders). Returns how many files it marked.
int FixCreatorCodes(const QString& folder);

// ---- Menu bar ----

// The menu item of that name anywhere in the menu bar, or null. Window-menu entries: ViewWindowName.
QAction* MenuItem(const QString& name);

// Brings every item's enabled state up to date (App's enable handler, automatic enabling and the
// frontmost window's enable handler).
void UpdateMenuItems();
void Event_EnableMenuItems();

// Runs the command of the menu item `name` as if the user had chosen it (menu or shortcut).
void ChooseMenuItem(const QString& name);

void AddMenuHandler(QWidget* window, const QString& itemName, std::function<void()> handler);
void SetEnableMenuItemsHandler(QWidget* window, std::function<void()> handler);

// ---- Window menu ----

// Makes sure the Window menu has an entry with this title; returns the entry's index (0 and up).
int AddMenu(const QString& title);
// Removes every entry whose text is the title.
void DeleteMenu(const QString& title);
// The Window-menu entry with that index (-1 is the hidden template), or null.
QAction* ViewWindowName(int index);
// Brings every open window whose title is the text of entry `index` to the front.
bool _ViewWindowName_Action(int index);

// ---- Open windows, front to back ----

// The open (visible) top-level windows, frontmost first.
QList<QWidget*> Windows();
QWidget* FrontWindow();
// Makes `window` the frontmost in our order (also raises and activates it).
void BringToFront(QWidget* window);

// ---- Page setup ----

// Shows the page-setup dialog on the default layout; when confirmed, stores the layout as the
// preference "PrinterSettings".
void DoPageSetup();

// ---- Hooks ----

void SetOpenCharacterHandler(std::function<void(const QString& path)> handler);
void SetImportDataHandler(std::function<void()> handler);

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
