#include "shell/MenuBar1.h"

#include "platform/ListBox.h"
#include "shell/App.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace {

using Id = MenuItemId;
using E = MenuEnabling;

// BEGIN menu table
const QList<MenuTitleRow> kTitles = {
    {"UntitledMenu9", "&File"},
    {"UntitledMenu6", "&Edit"},
    {"Tools", "&Tools"},
    {"Generate", "&Generate"},
    {"Customize", "&Customize"},
    {"View", "&Window"},
    {"InfoMenu", "&Info"},
};

const QList<MenuItemRow> kItems = {
    {"UntitledMenu9", Id::FileNewCharacter, "FileNewCharacter", "&New Character...", "Cmd+N", &App::_FileNewCharacter_Action, E::App},
    {"UntitledMenu9", Id::FileOpenCharacter, "FileOpenCharacter", "&Open Character...", "Cmd+O", &App::_FileOpenCharacter_Action, E::App},
    {"UntitledMenu9", Id::AppleImportData, "AppleImportData", "&Import Data", "Cmd+Shift+Option+Control+I", &App::_AppleImportData_Action, E::App},
    {"UntitledMenu9", Id::FileSaveCharacter, "FileSaveCharacter", "&Save Character", "Cmd+S", nullptr, E::Window},
    {"UntitledMenu9", Id::FileSaveCharacteras, "FileSaveCharacteras", "Save Character &as...", "Cmd+Option+S", nullptr, E::Window},
    {"UntitledMenu9", Id::Separator, "UntitledMenu12", "-", "", nullptr, E::App},
    {"UntitledMenu9", Id::FilePrintSheet, "FilePrintSheet", "&Print Sheet", "Cmd+P", nullptr, E::Window},
    {"UntitledMenu9", Id::FilePageSetup, "FilePageSetup", "Page Set&up ...", "", &App::_FilePageSetup_Action, E::App},
    {"UntitledMenu9", Id::Separator, "UntitledMenu11", "-", "", nullptr, E::App},
    {"UntitledMenu9", Id::FileCloseWindow, "FileCloseWindow", "&Close Window", "Cmd+W", &App::_FileCloseWindow_Action, E::App},
    {"UntitledMenu9", Id::Separator, "UntitledMenu10", "-", "", nullptr, E::App},
    {"UntitledMenu9", Id::FileQuit, "FileQuit", "&Quit", "Cmd+Q", nullptr, E::Platform},

    {"UntitledMenu6", Id::EditUndo, "EditUndo", "&Undo", "Cmd+Z", nullptr, E::Platform},
    {"UntitledMenu6", Id::Separator, "UntitledMenu8", "-", "", nullptr, E::App},
    {"UntitledMenu6", Id::EditCut, "EditCut", "Cu&t", "Cmd+X", nullptr, E::Platform},
    {"UntitledMenu6", Id::EditCopy, "EditCopy", "&Copy", "Cmd+C", nullptr, E::Platform},
    {"UntitledMenu6", Id::EditPaste, "EditPaste", "&Paste", "Cmd+V", nullptr, E::Platform},
    {"UntitledMenu6", Id::EditClear, "EditClear", "C&lear", "", nullptr, E::Platform},
    {"UntitledMenu6", Id::Separator, "UntitledMenu7", "-", "", nullptr, E::App},
    {"UntitledMenu6", Id::EditPreferences, "EditPreferences", "P&references...", "", &App::_EditPreferences_Action, E::App},

    {"Tools", Id::ToolsDiceRoller, "ToolsDiceRoller", "&Dice Roller", "", &App::_ToolsDiceRoller_Action, E::App},
    {"Tools", Id::ToolsCombatManager, "ToolsCombatManager", "&Combat Manager", "Cmd+B", &App::_ToolsCombatManager_Action, E::App},
    {"Tools", Id::ToolsExperienceCalculator, "ToolsExperienceCalculator", "&Experience Calculator", "Cmd+Option+X", &App::_ToolsExperienceCalculator_Action, E::App},
    {"Tools", Id::ToolsExperienceandWealth, "ToolsExperienceandWealth", "Experience and &Wealth", "", &App::_ToolsExperienceandWealth_Action, E::App},
    {"Tools", Id::Separator, "UntitledMenu5", "-", "", nullptr, E::App},
    {"Tools", Id::ToolsNewCampaignFile, "ToolsNewCampaignFile", "&New Campaign File", "Cmd+Option+I", &App::_ToolsNewCampaignFile_Action, E::App},
    {"Tools", Id::ToolsOpenCampaignFile, "ToolsOpenCampaignFile", "&Open Campaign File...", "Cmd+I", &App::_ToolsOpenCampaignFile_Action, E::App},

    {"Generate", Id::GenerateCreateCharacter, "GenerateCreateCharacter", "Create &Character", "Cmd+G", &App::_GenerateCreateCharacter_Action, E::App},
    {"Generate", Id::GenerateCreateMonster, "GenerateCreateMonster", "Create &Monster", "Cmd+M", &App::_GenerateCreateMonster_Action, E::App},
    {"Generate", Id::Separator, "UntitledMenu4", "-", "", nullptr, E::App},
    {"Generate", Id::GenerateNames, "GenerateNames", "&Names", "Cmd+Shift+N", &App::_GenerateNames_Action, E::App},
    {"Generate", Id::GenerateTreasure, "GenerateTreasure", "&Treasure", "Cmd+T", &App::_GenerateTreasure_Action, E::App},
    {"Generate", Id::GenerateExperienceCalculator, "GenerateExperienceCalculator", "&Experience Calculator", "Cmd+L", &App::_GenerateExperienceCalculator_Action, E::App},
    {"Generate", Id::Separator, "UntitledMenu3", "-", "", nullptr, E::App},
    {"Generate", Id::GenerateStatBlockforthisCharacter, "GenerateStatBlockforthisCharacter", "&Stat Block for this Character", "Cmd+E", &App::_GenerateStatBlockforthisCharacter_Action, E::Window},
    {"Generate", Id::GenerateStatBlockforAllOpenCharacters, "GenerateStatBlockforAllOpenCharacters", "Stat Block for &all Open Characters", "Cmd+R", &App::_GenerateStatBlockforAllOpenCharacters_Action, E::Window},

    {"Customize", Id::CustomizeClassFile, "CustomizeClassFile", "&Class File", "Cmd+Option+C", &App::_CustomizeClassFile_Action, E::App},
    {"Customize", Id::CustomizeClassMenu, "CustomizeClassMenu", "Class &Menu", "Cmd+Option+M", &App::_CustomizeClassMenu_Action, E::App},
    {"Customize", Id::Separator, "UntitledMenu2", "-", "", nullptr, E::App},
    {"Customize", Id::CustomizeCreatureClassFile, "CustomizeCreatureClassFile", "Cr&eature Class File", "Cmd+Option+V", &App::_CustomizeCreatureClassFile_Action, E::App},
    {"Customize", Id::CustomizeCreatureMenu, "CustomizeCreatureMenu", "Crea&ture Menu", "Cmd+Option+N", &App::_CustomizeCreatureMenu_Action, E::App},
    {"Customize", Id::Separator, "UntitledMenu1", "-", "", nullptr, E::App},
    {"Customize", Id::CustomizeRaceFile, "CustomizeRaceFile", "&Race File", "Cmd+Option+R", &App::_CustomizeRaceFile_Action, E::App},
    {"Customize", Id::CustomizeRaceMenu, "CustomizeRaceMenu", "R&ace Menu", "Cmd+Option+E", &App::_CustomizeRaceMenu_Action, E::App},
    {"Customize", Id::Separator, "UntitledMenu0", "-", "", nullptr, E::App},
    {"Customize", Id::CustomizeSkillList, "CustomizeSkillList", "&Skill List", "Cmd+Option+K", &App::_CustomizeSkillList_Action, E::App},

    {"View", Id::ViewWindowName, "ViewWindowName", "WindowName", "", nullptr, E::App},
    {"View", Id::AppleAboutOakenmirror, "AppleAboutOakenmirror", "&About Oakenmirror", "", &App::_AppleAboutOakenmirror_Action, E::App},

    {"InfoMenu", Id::InfoOakenmirrorSoftWebsite, "InfoOakenmirrorSoftWebsite", "OakenmirrorSoft &Website...", "", &App::_InfoOakenmirrorSoftWebsite_Action, E::App},
    {"InfoMenu", Id::InfoOakenmirrorSoftMessageBoard, "InfoOakenmirrorSoftMessageBoard", "OakenmirrorSoft &Message Board...", "", &App::_InfoOakenmirrorSoftMessageBoard_Action, E::App},
};
// END menu table

QAction::MenuRole RoleOf(MenuItemId id)
{
    switch (id) {
    case Id::AppleAboutOakenmirror:
        return QAction::AboutRole;
    case Id::EditPreferences:
        return QAction::PreferencesRole;
    case Id::FileQuit:
        return QAction::QuitRole;
    default:
        return QAction::NoRole;
    }
}

// The application's style, except that a menu taller than the screen scrolls. Qt's menus otherwise
// lay such a menu out in more columns, which run off the side of the screen: the Window menu of a
// game master with a hundred sheets open would leave the last ones out of reach.
class ScrollingMenuStyle : public QProxyStyle {
public:
    ScrollingMenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A window's menu bar, worked by the keyboard as on any Linux desktop. Qt's own menu bar opens a
// menu by Alt and its title's underlined letter, and Alt alone puts the bar on its first title,
// from where the arrows, Return and the titles' letters work the menus. This bar adds what Qt
// leaves out:
// - F10 opens the first menu;
// - the title the keyboard is on is drawn highlighted, also while its menu is closed (Qt's
//   styles highlight a title only while its menu is open, so after Alt alone nothing showed where
//   the keys would go);
// - a key the bar has no use for takes the bar off its title and goes to the control that had the
//   focus before Alt, so nothing typed is lost;
// - a click anywhere else in the window takes the bar off its title too, also on what takes no
//   focus (a tab, the window's background, where Qt leaves the bar on its title), and stores the
//   window's open list cells, as a click on another field does: the keys never go back to a cell
//   the click took off the screen (ClickedAt, which the shell's application filter calls at every
//   press, see MenuBar1::MousePressed).
class KeyboardMenuBar : public QMenuBar {
public:
    explicit KeyboardMenuBar(QWidget* window) : QMenuBar(window)
    {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(f10, &QShortcut::activated, this, [this] { OpenFirstMenu(); });
    }

    // A press of a mouse button on `target` while the bar has the keys: when it is in the bar's
    // window, off the bar, the bar leaves its titles as at Escape, the focus goes back where it was,
    // and the window's open cells are stored unless the press is in the very field the focus went
    // back to (a click into the cell being typed into goes on typing). The press then goes on to
    // where it was made.
    void ClickedAt(QWidget* target)
    {
        if (target->window() != window() || target == this || isAncestorOf(target))
            return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&escape);
        if (hasFocus())
            clearFocus(); // nothing had the focus before: the window takes the keys
        const QWidget* back = QApplication::focusWidget();
        if (back && (back == target || back->isAncestorOf(target)))
            return;
        ListBox::StoreOpenCells(window());
    }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenuBar::initStyleOption(option, action);
        // The bar has the keyboard focus only while the keys work its titles (after Alt alone, or
        // Escape from an open menu); the title they are on is drawn as an open menu's title is.
        if ((option->state & QStyle::State_Selected) && hasFocus())
            option->state |= QStyle::State_Sunken;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        QMenuBar::keyPressEvent(event);
        if (event->isAccepted() || !hasFocus() || QApplication::activePopupWidget() || IsModifier(event->key()))
            return; // a modifier comes before the key it modifies (and Alt again leaves the titles)
        // Off the titles, as Escape does; the focus goes back to where it was.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&escape);
        QWidget* back = QApplication::focusWidget();
        if (back == this) {
            clearFocus(); // nothing had the focus before: the window takes the keys
            back = window();
        }
        if (!back)
            return;
        QKeyEvent again(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                        event->nativeVirtualKey(), event->nativeModifiers(), event->text(), event->isAutoRepeat(),
                        event->count());
        QApplication::sendEvent(back, &again);
        event->accept();
    }

private:
    static bool IsModifier(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return true;
        default:
            return false;
        }
    }

    void OpenFirstMenu()
    {
        QAction* first = nullptr;
        for (QAction* title : actions())
            if (title->isVisible() && title->isEnabled()) {
                first = title;
                break;
            }
        if (!first)
            return;
        setActiveAction(first);
        // The menu opens with its first item chosen, as Alt and the title's letter open it.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(menu, &down);
        }
    }
};

// Each item's row, indexed by its MenuItemId.
const QList<const MenuItemRow*>& RowsById()
{
    static const QList<const MenuItemRow*> rows = [] {
        QList<const MenuItemRow*> byId(int(Id::Separator), nullptr);
        for (const MenuItemRow& row : kItems)
            if (row.id != Id::Separator)
                byId[int(row.id)] = &row;
        return byId;
    }();
    return rows;
}

} // namespace

const QList<MenuItemRow>& MenuBar1::Table()
{
    return kItems;
}

const QList<MenuTitleRow>& MenuBar1::MenuTitles()
{
    return kTitles;
}

const MenuItemRow& MenuBar1::Row(MenuItemId id)
{
    const MenuItemRow* row = RowsById().value(int(id), nullptr);
    Q_ASSERT(row);
    return *row;
}

QString MenuBar1::Name(MenuItemId id)
{
    return QString::fromLatin1(Row(id).name);
}

const MenuItemRow* MenuBar1::RowNamed(const QString& name)
{
    for (const MenuItemRow& row : kItems)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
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
    for (const MenuTitleRow& t : kTitles) {
        auto* menu = new QMenu(QString::fromLatin1(t.caption));
        menu->setObjectName(QString::fromLatin1(t.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(t.name));
        // A shortened caption shows whole as the item's tip.
        menu->setToolTipsVisible(true);
        m_menus.append(menu);
        m_owned.append(menu);
    }
    // The Window menu grows with the open windows.
    auto* scrolling = new ScrollingMenuStyle();
    scrolling->setParent(this);
    MenuOf(Id::ViewWindowName)->setStyle(scrolling);
    m_byId.resize(int(Id::Separator), nullptr);
    for (const MenuItemRow& row : kItems) {
        QMenu* menu = Menu(QString::fromLatin1(row.menu));
        const QString name = QString::fromLatin1(row.name);
        auto* item = new QAction(this);
        item->setObjectName(name);
        if (row.id == Id::Separator) {
            item->setSeparator(true);
        } else {
            item->setText(QString::fromUtf8(row.caption));
            item->setProperty("shortcutText", QString::fromLatin1(row.shortcut));
            item->setShortcut(ShortcutFromText(QString::fromLatin1(row.shortcut)));
            item->setMenuRole(RoleOf(row.id));
            m_byId[int(row.id)] = item;
        }
        if (row.id == Id::ViewWindowName)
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

QMenu* MenuBar1::MenuOf(MenuItemId id) const
{
    return Menu(QString::fromLatin1(Row(id).menu));
}

QAction* MenuBar1::Item(const QString& name) const
{
    for (QAction* a : m_items)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QAction* MenuBar1::Item(MenuItemId id) const
{
    return m_byId.value(int(id), nullptr);
}

void MenuBar1::MousePressed(QWidget* target)
{
    // The bar has the keys while it has the focus (it takes no focus proxy).
    if (auto* bar = dynamic_cast<KeyboardMenuBar*>(QApplication::focusWidget()))
        bar->ClickedAt(target);
}

QMenuBar* MenuBar1::MakeBarFor(QWidget* window) const
{
    auto* bar = new KeyboardMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    bar->setNativeMenuBar(false);
    for (QMenu* m : m_menus)
        bar->addMenu(m);
    return bar;
}
