#include "shell/MenuBar1.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

// BEGIN menu table
const QList<MenuItemRow> kTitles = {
    {"", "UntitledMenu9", "File", ""},
    {"", "UntitledMenu6", "Edit", ""},
    {"", "Tools", "Tools", ""},
    {"", "Generate", "Generate", ""},
    {"", "Customize", "Customize", ""},
    {"", "View", "Window", ""},
    {"", "InfoMenu", "Info", ""},
};

const QList<MenuItemRow> kItems = {
    {"UntitledMenu9", "FileNewCharacter", "New Character...", "Cmd+N"},
    {"UntitledMenu9", "FileOpenCharacter", "Open Character...", "Cmd+O"},
    {"UntitledMenu9", "FileSaveCharacter", "Save Character", "Cmd+S"},
    {"UntitledMenu9", "FileSaveCharacteras", "Save Character as...", "Cmd+Option+S"},
    {"UntitledMenu9", "UntitledMenu12", "-", ""},
    {"UntitledMenu9", "FilePrintSheet", "Print Sheet", "Cmd+P"},
    {"UntitledMenu9", "FilePageSetup", "Page Setup ...", ""},
    {"UntitledMenu9", "UntitledMenu11", "-", ""},
    {"UntitledMenu9", "FileCloseWindow", "Close Window", "Cmd+W"},
    {"UntitledMenu9", "UntitledMenu10", "-", ""},
    {"UntitledMenu9", "FileQuit", "Quit", "Cmd+Q"},

    {"UntitledMenu6", "EditUndo", "Undo", "Cmd+Z"},
    {"UntitledMenu6", "UntitledMenu8", "-", ""},
    {"UntitledMenu6", "EditCut", "Cut", "Cmd+X"},
    {"UntitledMenu6", "EditCopy", "Copy", "Cmd+C"},
    {"UntitledMenu6", "EditPaste", "Paste", "Cmd+V"},
    {"UntitledMenu6", "EditClear", "Clear", ""},
    {"UntitledMenu6", "UntitledMenu7", "-", ""},
    {"UntitledMenu6", "EditPreferences", "Preferences...", ""},

    {"Tools", "ToolsDiceRoller", "Dice Roller", ""},
    {"Tools", "ToolsCombatManager", "Combat Manager", "Cmd+B"},
    {"Tools", "ToolsExperienceCalculator", "Experience Calculator", "Cmd+Option+X"},
    {"Tools", "ToolsExperienceandWealth", "Experience and Wealth", ""},
    {"Tools", "UntitledMenu5", "-", ""},
    {"Tools", "ToolsNewCampaignFile", "New Campaign File", "Cmd+Option+I"},
    {"Tools", "ToolsOpenCampaignFile", "Open Campaign File...", "Cmd+I"},

    {"Generate", "GenerateCreateCharacter", "Create Character", "Cmd+G"},
    {"Generate", "GenerateCreateMonster", "Create Monster", "Cmd+M"},
    {"Generate", "UntitledMenu4", "-", ""},
    {"Generate", "GenerateNames", "Names", "Cmd+Shift+N"},
    {"Generate", "GenerateTreasure", "Treasure", "Cmd+T"},
    {"Generate", "GenerateExperienceCalculator", "Experience Calculator", "Cmd+L"},
    {"Generate", "UntitledMenu3", "-", ""},
    {"Generate", "GenerateStatBlockforthisCharacter", "Stat Block for this Character", "Cmd+E"},
    {"Generate", "GenerateStatBlockforAllOpenCharacters", "Stat Block for all Open Characters", "Cmd+R"},

    {"Customize", "CustomizeClassFile", "Class File", "Cmd+Option+C"},
    {"Customize", "CustomizeClassMenu", "Class Menu", "Cmd+Option+M"},
    {"Customize", "UntitledMenu2", "-", ""},
    {"Customize", "CustomizeCreatureClassFile", "Creature Class File", "Cmd+Option+V"},
    {"Customize", "CustomizeCreatureMenu", "Creature Menu", "Cmd+Option+N"},
    {"Customize", "UntitledMenu1", "-", ""},
    {"Customize", "CustomizeRaceFile", "Race File", "Cmd+Option+R"},
    {"Customize", "CustomizeRaceMenu", "Race Menu", "Cmd+Option+E"},
    {"Customize", "UntitledMenu0", "-", ""},
    {"Customize", "CustomizeSkillList", "Skill List", "Cmd+Option+K"},

    {"View", "ViewWindowName", "WindowName", ""},
    {"View", "AppleAboutOakenmirror", "About Oakenmirror", ""},
    {"View", "AppleImportData", "Import Data", "Cmd+Shift+Option+Control+I"},

    {"InfoMenu", "InfoOakenmirrorSoftWebsite", "OakenmirrorSoft Website...", ""},
    {"InfoMenu", "InfoOakenmirrorSoftMessageBoard", "OakenmirrorSoft Message Board...", ""},
};
// END menu table

QAction::MenuRole RoleOf(const QString& name)
{
    if (name == QLatin1String("AppleAboutOakenmirror"))
        return QAction::AboutRole;
    if (name == QLatin1String("EditPreferences"))
        return QAction::PreferencesRole;
    if (name == QLatin1String("FileQuit"))
        return QAction::QuitRole;
    return QAction::NoRole;
}

} // namespace

const QList<MenuItemRow>& MenuBar1::Table()
{
    return kItems;
}

const QList<MenuItemRow>& MenuBar1::MenuTitles()
{
    return kTitles;
}

QKeySequence MenuBar1::ShortcutFromText(const QString& text)
{
    if (text.isEmpty())
        return QKeySequence();
    int combined = 0;
    const QStringList parts = text.split(QLatin1Char('+'));
    for (const QString& part : parts) {
        if (part == QLatin1String("Cmd"))
            combined |= Qt::CTRL;
        else if (part == QLatin1String("Option"))
            combined |= Qt::ALT;
        else if (part == QLatin1String("Control"))
            combined |= Qt::META;
        else if (part == QLatin1String("Shift"))
            combined |= Qt::SHIFT;
        else
            combined |= QKeySequence(part)[0].key();
    }
    return QKeySequence(combined);
}

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    for (const MenuItemRow& t : kTitles) {
        auto* menu = new QMenu(QString::fromLatin1(t.caption));
        menu->setObjectName(QString::fromLatin1(t.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(t.name));
        m_menus.append(menu);
        m_owned.append(menu);
    }
    for (const MenuItemRow& row : kItems) {
        QMenu* menu = Menu(QString::fromLatin1(row.menu));
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        auto* item = new QAction(this);
        item->setObjectName(name);
        if (caption == QLatin1String("-")) {
            item->setSeparator(true);
        } else {
            item->setText(caption);
            item->setProperty("specShortcut", QString::fromLatin1(row.shortcut));
            item->setShortcut(ShortcutFromText(QString::fromLatin1(row.shortcut)));
            item->setMenuRole(RoleOf(name));
        }
        if (name == QLatin1String("ViewWindowName"))
            item->setProperty("index", -1);
        menu->addAction(item);
        m_items.append(item);
    }
}

MenuBar1::~MenuBar1()
{
    for (const QPointer<QMenu>& m : std::as_const(m_owned))
        delete m.data();
}

QMenu* MenuBar1::Menu(const QString& titleName) const
{
    for (QMenu* m : m_menus)
        if (m->objectName() == titleName)
            return m;
    return nullptr;
}

QAction* MenuBar1::Item(const QString& name) const
{
    for (QAction* a : m_items)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QMenuBar* MenuBar1::MakeBarFor(QWidget* window) const
{
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    bar->setNativeMenuBar(false);
    for (QMenu* m : m_menus)
        bar->addMenu(m);
    return bar;
}
