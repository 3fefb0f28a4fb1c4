// The application-wide menu commands. Nearly all bring up a tool window of another subsystem, set
// what that window needs, and leave the work to it.
#include "shell/App.h"

#include "shell/AppShell.h"
#include "shell/CharacterWindow.h"
#include "shell/InfoWindow.h"
#include "shell/ToolWindows.h"
#include "shell/WindowFactory.h"

#include "core/EasyPrefs.h"
#include "platform/DialogService.h"
#include "platform/UserFiles.h"

#include <QWidget>

namespace {

// Shows a tool window, then adds it to the Window menu.
template <class T>
bool ShowAndAddToWindowMenu()
{
    QWidget* w = ToolWindows::Show<T>();
    App::AddMenu(w);
    return false;
}

template <class T>
bool ShowOnly()
{
    ToolWindows::Show<T>();
    return false;
}

// Shows the stat block window and adds it to the Window menu.
QWidget* ShowStatBlockWindow()
{
    QWidget* sb = ToolWindows::Show<SBWindow>();
    App::AddMenu(sb);
    return sb;
}

void MakeStatBlocks(QWidget* sb, bool allCharacters, const QList<CharacterWindow*>& characters)
{
    if (const auto& statBlock = App::Hooks().statBlock)
        statBlock(sb, allCharacters, characters);
}

// The one menu-list editor, turned to one of the three list files.
bool OpenMenuListEditor(const char* listName)
{
    if (const auto& open = App::Hooks().menuListEditor)
        open(QString::fromLatin1(listName));
    return false;
}

} // namespace

namespace App {

bool _AppleAboutOakenmirror_Action()
{
    InfoWindow* w = InfoWindow::Instance();
    w->ShowAsAbout();
    ShowInFront(w);
    return false;
}

bool _FileCloseWindow_Action()
{
    if (QWidget* front = FrontWindow())
        front->close();
    return false;
}

bool _ToolsDiceRoller_Action() { return ShowOnly<DiceRollerWindow>(); }
bool _GenerateNames_Action() { return ShowOnly<NameGenerator>(); }
bool _GenerateTreasure_Action() { return ShowOnly<TreasureGenWindow>(); }
bool _CustomizeClassFile_Action() { return ShowOnly<CustomChClassWindow>(); }
bool _CustomizeSkillList_Action() { return ShowOnly<SkillListCustomWindow>(); }
bool _CustomizeCreatureClassFile_Action() { return ShowOnly<CustomCreatureClassWindow>(); }
bool _CustomizeRaceFile_Action() { return ShowOnly<CustomRaceWindow>(); }
bool _FileNewCharacter_Action() { return ShowOnly<CharacterGenWindow>(); }
bool _ToolsExperienceandWealth_Action() { return ShowOnly<XPWealthWindow>(); }

bool _GenerateCreateCharacter_Action() { return ShowAndAddToWindowMenu<CharacterGenWindow>(); }
bool _ToolsCombatManager_Action() { return ShowAndAddToWindowMenu<CombatManager>(); }
bool _GenerateCreateMonster_Action() { return ShowAndAddToWindowMenu<MonsterGenWindow>(); }
bool _ToolsNewCampaignFile_Action() { return ShowAndAddToWindowMenu<PlayerCharacterWindow>(); }
bool _ToolsExperienceCalculator_Action() { return ShowAndAddToWindowMenu<ExpCalculatorWindow>(); }
bool _GenerateExperienceCalculator_Action() { return ShowAndAddToWindowMenu<ExpCalculatorWindow>(); }

bool _FileOpenCharacter_Action()
{
    // Character files saved by the program carry no extension, so every file is offered first.
    const QString path = UserFiles::OpenFile(UserFiles::Kind::Character, QStringLiteral("Open Character"),
                                             QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"));
    if (path.isEmpty())
        return false;
    if (const auto& open = Hooks().openCharacter)
        open(path);
    return false;
}

bool _FilePageSetup_Action()
{
    DoPageSetup();
    return false;
}

void DoPageSetup()
{
    // The dialog starts from the default page layout, not from the stored one.
    const QString settings = DialogService::Instance().PageSetup(QString(), nullptr);
    if (!settings.isEmpty())
        EasyPrefs::SetPrefString(QStringLiteral("PrinterSettings"), settings);
}

bool _EditPreferences_Action()
{
    QWidget* w = WindowFactory::Instance(WindowFactory::KeyOf<PreferencesD>());
    DialogService::Instance().RunModal(w, nullptr);
    return false;
}

bool _GenerateStatBlockforthisCharacter_Action()
{
    // Only a character sheet in front has a stat block; with any other window, or none, the
    // command does nothing.
    CharacterWindow* character = CharacterWindow::FromWindow(FrontWindow());
    if (!character)
        return false;
    MakeStatBlocks(ShowStatBlockWindow(), false, {character});
    return false;
}

bool _GenerateStatBlockforAllOpenCharacters_Action()
{
    // The sheets front to back, taken once the stat block window is in front.
    QWidget* sb = ShowStatBlockWindow();
    QList<CharacterWindow*> characters;
    for (QWidget* w : Windows())
        if (CharacterWindow* character = CharacterWindow::FromWindow(w))
            characters.append(character);
    MakeStatBlocks(sb, true, characters);
    return false;
}

bool _CustomizeClassMenu_Action() { return OpenMenuListEditor("ChClassMenuList"); }
bool _CustomizeCreatureMenu_Action() { return OpenMenuListEditor("CrClassMenuList"); }
bool _CustomizeRaceMenu_Action() { return OpenMenuListEditor("RaceMenuList"); }

bool _ToolsOpenCampaignFile_Action()
{
    QWidget* w = ToolWindows::Show<PlayerCharacterWindow>();
    if (const auto& open = Hooks().openCampaign)
        open(w);
    AddMenu(w);
    return false;
}

bool _AppleImportData_Action()
{
    if (const auto& import = Hooks().importData)
        import();
    return false;
}

bool _InfoOakenmirrorSoftMessageBoard_Action()
{
    InfoWindow::OpenAddress(InfoWindow::kMessageBoard);
    return false;
}

bool _InfoOakenmirrorSoftWebsite_Action()
{
    InfoWindow::OpenAddress(InfoWindow::kWebsite);
    return false;
}

} // namespace App
