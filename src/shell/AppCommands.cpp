// The application-wide menu commands. Nearly all bring up a tool window of another subsystem, set
// what that window needs, and leave the work to it.
#include "shell/App.h"

#include "shell/AppShell.h"
#include "shell/InfoWindow.h"
#include "shell/ToolWindows.h"
#include "shell/WindowFactory.h"

#include "core/EasyPrefs.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"

#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

namespace {

const QString kSheetTitle = QStringLiteral("Character Record:");

bool IsSheet(const QWidget* w)
{
    return w && TextContains(w->windowTitle(), kSheetTitle);
}

// Shows a tool window, then adds its title (read from the window) to the Window menu.
bool ShowAndAddToWindowMenu(const char* className)
{
    QWidget* w = ToolWindows::Show(QString::fromLatin1(className));
    App::AddMenu(w->windowTitle());
    return false;
}

bool ShowOnly(const char* className)
{
    ToolWindows::Show(QString::fromLatin1(className));
    return false;
}

bool HasMethod(const QObject* o, const char* signature)
{
    return o->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}

QWidget* ShowStatBlockWindow(bool allCharacters)
{
    QWidget* sb = ToolWindows::Show(QStringLiteral("SBWindow"));
    App::AddMenu(sb->windowTitle());
    sb->setProperty("AllCharacters", allCharacters);
    return sb;
}

void GenerateStatBlock(QWidget* sb, QWidget* sheet)
{
    if (HasMethod(sb, "GenerateStatBlock(QWidget*)"))
        QMetaObject::invokeMethod(sb, "GenerateStatBlock", Q_ARG(QWidget*, sheet));
}

// The one menu-list editor, turned to one of the three list files.
bool OpenMenuListEditor(const QString& listName, const QString& title, const QStringList& headings,
                        const QString& widths)
{
    QWidget* w = WindowFactory::Instance(QStringLiteral("ClassMenuSelector"));
    if (HasMethod(w, "Retarget(QString,QString,QStringList,QString)"))
        QMetaObject::invokeMethod(w, "Retarget", Q_ARG(QString, listName), Q_ARG(QString, title),
                                  Q_ARG(QStringList, headings), Q_ARG(QString, widths));
    else
        w->setWindowTitle(title);
    ToolWindows::Show(QStringLiteral("ClassMenuSelector"));
    return false;
}

} // namespace

namespace App {

bool _AppleAboutOakenmirror_Action()
{
    InfoWindow* w = InfoWindow::Instance();
    w->show();
    w->ShowAsAbout();
    BringToFront(w);
    return false;
}

bool _FileCloseWindow_Action()
{
    if (QWidget* front = FrontWindow())
        front->close();
    return false;
}

bool _ToolsDiceRoller_Action() { return ShowOnly("DiceRollerWindow"); }
bool _GenerateNames_Action() { return ShowOnly("NameGenerator"); }
bool _GenerateTreasure_Action() { return ShowOnly("TreasureGenWindow"); }
bool _CustomizeClassFile_Action() { return ShowOnly("CustomChClassWindow"); }
bool _CustomizeSkillList_Action() { return ShowOnly("SkillListCustomWindow"); }
bool _CustomizeCreatureClassFile_Action() { return ShowOnly("CustomCreatureClassWindow"); }
bool _CustomizeRaceFile_Action() { return ShowOnly("CustomRaceWindow"); }
bool _FileNewCharacter_Action() { return ShowOnly("CharacterGenWindow"); }
bool _ToolsExperienceandWealth_Action() { return ShowOnly("XPWealthWindow"); }

bool _GenerateCreateCharacter_Action() { return ShowAndAddToWindowMenu("CharacterGenWindow"); }
bool _ToolsCombatManager_Action() { return ShowAndAddToWindowMenu("CombatManager"); }
bool _GenerateCreateMonster_Action() { return ShowAndAddToWindowMenu("MonsterGenWindow"); }
bool _ToolsNewCampaignFile_Action() { return ShowAndAddToWindowMenu("PlayerCharacterWindow"); }
bool _ToolsExperienceCalculator_Action() { return ShowAndAddToWindowMenu("ExpCalculatorWindow"); }
bool _GenerateExperienceCalculator_Action() { return ShowAndAddToWindowMenu("ExpCalculatorWindow"); }

bool _FileOpenCharacter_Action()
{
    // Character files saved by the program carry no extension, so every file is offered first.
    const QString path = DialogService::Instance().OpenFile(
        QStringLiteral("Open Character"),
        QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"), QString(), nullptr);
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
    QWidget* w = WindowFactory::Instance(QStringLiteral("PreferencesD"));
    DialogService::Instance().RunModal(w, nullptr);
    return false;
}

bool _GenerateStatBlockforthisCharacter_Action()
{
    // Only a character sheet in front has a stat block; with any other window, or none, the
    // command does nothing.
    QWidget* sheet = FrontWindow();
    if (!IsSheet(sheet))
        return false;
    QWidget* sb = ShowStatBlockWindow(false);
    GenerateStatBlock(sb, sheet);
    return false;
}

bool _GenerateStatBlockforAllOpenCharacters_Action()
{
    QWidget* sb = ShowStatBlockWindow(true);
    for (QWidget* w : Windows())
        if (IsSheet(w))
            GenerateStatBlock(sb, w);
    return false;
}

bool _CustomizeClassMenu_Action()
{
    return OpenMenuListEditor(QStringLiteral("ChClassMenuList"), QStringLiteral("Customize Class Menus"),
                              {QStringLiteral("Random"), QStringLiteral("Multi"), QStringLiteral("ClassName")},
                              QStringLiteral("14%,14%"));
}

bool _CustomizeCreatureMenu_Action()
{
    return OpenMenuListEditor(QStringLiteral("CrClassMenuList"), QStringLiteral("Customize Creature Menus"),
                              {QStringLiteral("Random"), QStringLiteral("Multi"), QStringLiteral("ClassName")},
                              QStringLiteral("14%,14%"));
}

bool _CustomizeRaceMenu_Action()
{
    return OpenMenuListEditor(QStringLiteral("RaceMenuList"), QStringLiteral("Customize Race Menus"),
                              {QStringLiteral("-"), QStringLiteral("Enable"), QStringLiteral("Race Name")},
                              QStringLiteral("0,15%"));
}

bool _ToolsOpenCampaignFile_Action()
{
    QWidget* w = ToolWindows::Show(QStringLiteral("PlayerCharacterWindow"));
    if (!ToolWindows::IsPlaceholder(QStringLiteral("PlayerCharacterWindow")))
        Control<QPushButton>(w, QStringLiteral("LoadButton"))->click();
    AddMenu(w->windowTitle());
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
    DialogService::Instance().OpenUrl(InfoWindow::kMessageBoard);
    return false;
}

bool _InfoOakenmirrorSoftWebsite_Action()
{
    DialogService::Instance().OpenUrl(InfoWindow::kWebsite);
    return false;
}

} // namespace App
