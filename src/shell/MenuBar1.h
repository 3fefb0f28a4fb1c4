#pragma once
// The one menu bar of the application: seven menus (File, Edit, Tools, Generate, Customize, Window,
// Info) built once from a table, with every item reachable by its name. Linux has no global menu
// bar, so the menus and actions here are shared: every top-level window shows them in a QMenuBar of
// its own (MakeBarFor). An action is the item: its objectName is the item's name, its text the
// caption, and the property "shortcutText" keeps the shortcut as the table writes it
// ("Cmd+Option+S").
//
// The table in MenuBar1.cpp is the only place that spells an item's name, caption and shortcut,
// and it says which App command runs the item and who enables it. Code names an item by its
// MenuItemId (a misspelt item is a compile error); the name text is for the actions' object names,
// the shortcuts and tests.
//
// The menus are worked by the keyboard as on any Linux desktop: a caption marks its underlined
// letter with "&" (shell/MenuText.h), so Alt and a title's letter open its menu and an item's letter
// chooses it in the open menu; F10 opens the first menu, and Alt alone puts the bar on its first
// title, shown highlighted (MakeBarFor). An item's caption is read back through MenuText::Caption,
// which leaves the marker out; QAction::text() and QMenu::title() hold it.
// Where the keys go while the menus are worked: see platform/MenuFocus.h.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QKeySequence;
#include <QMenu>
class QMenuBar;
class QWidget;

// Every item of the menu bar that is not a separator, in table order.
enum class MenuItemId {
    FileNewCharacter,
    FileOpenCharacter,
    AppleImportData, // File > Import Data (the PCGen import)
    FileSaveCharacter,
    FileSaveCharacteras,
    FilePrintSheet,
    FilePageSetup,
    FileCloseWindow,
    FileQuit,
    EditUndo,
    EditCut,
    EditCopy,
    EditPaste,
    EditClear,
    EditPreferences,
    ToolsDiceRoller,
    ToolsCombatManager,
    ToolsExperienceCalculator,
    ToolsExperienceandWealth,
    ToolsNewCampaignFile,
    ToolsOpenCampaignFile,
    GenerateCreateCharacter,
    GenerateCreateMonster,
    GenerateNames,
    GenerateTreasure,
    GenerateExperienceCalculator,
    GenerateStatBlockforthisCharacter,
    GenerateStatBlockforAllOpenCharacters,
    CustomizeClassFile,
    CustomizeClassMenu,
    CustomizeCreatureClassFile,
    CustomizeCreatureMenu,
    CustomizeRaceFile,
    CustomizeRaceMenu,
    CustomizeSkillList,
    ViewWindowName, // the hidden template of the Window-menu entries
    AppleAboutOakenmirror,
    InfoOakenmirrorSoftWebsite,
    InfoOakenmirrorSoftMessageBoard,
    Separator, // not an item: the rows of separators carry it
};

// Who enables an item at each update of the menus.
enum class MenuEnabling {
    App,      // enabled while App has a command for it (the row's command)
    Platform, // the platform's own items (Quit, the Edit commands), run by the shell itself
    Window,   // only the frontmost window's enable handler enables it
};

struct MenuItemRow {
    const char* menu;     // title item name of the menu holding the item
    MenuItemId id;        // MenuItemId::Separator for separators
    const char* name;     // item name ("UntitledMenuN" for separators)
    const char* caption;  // "-" for a separator; "&" before the letter shown underlined
    const char* shortcut; // as text, "Cmd+Option+S"; "" for none
    bool (*command)();    // App's handler of the item; null when the platform or a window runs it
    MenuEnabling enabling;
};

struct MenuTitleRow {
    const char* name;    // title item name ("UntitledMenu9")
    const char* caption; // "&File": "&" before the letter shown underlined
};

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    MenuBar1();
    ~MenuBar1() override;

    // The menus left to right; each QMenu's objectName is its title item's name.
    const QList<QMenu*>& Menus() const { return m_menus; }
    QMenu* Menu(const QString& titleName) const;
    // The menu holding the item.
    QMenu* MenuOf(MenuItemId id) const;

    // The item of that name, or null (separators included; Window-menu entries are not here).
    QAction* Item(const QString& name) const;
    QAction* Item(MenuItemId id) const;
    // Every item built from the table, in table order.
    const QList<QAction*>& Items() const { return m_items; }

    // A new menu bar showing the shared menus, owned by `window`, worked by the keyboard as the
    // top of this file says.
    QMenuBar* MakeBarFor(QWidget* window) const;
    // A mouse button pressed on `target`, seen before `target` gets it: while one of those bars has
    // the keys, a press in its window off the bar takes it off its titles and stores the window's
    // open list cells (KeyboardMenuBar, MenuBar1.cpp). The shell's application filter calls it for
    // every press, so it is seen also on what takes no focus.
    static void MousePressed(QWidget* target);

    // Turns a shortcut text of the table into Qt's key sequence: Cmd -> Ctrl, Option -> Alt,
    // Control -> Meta, Shift -> Shift.
    static QKeySequence ShortcutFromText(const QString& text);

    // The rows of the menus and items, in building order.
    static const QList<MenuItemRow>& Table();
    static const QList<MenuTitleRow>& MenuTitles();
    // The table row of an item (never a separator's).
    static const MenuItemRow& Row(MenuItemId id);
    // The item's name ("FileSaveCharacter").
    static QString Name(MenuItemId id);
    // The row of the item of that name, or null.
    static const MenuItemRow* RowNamed(const QString& name);

private:
    QList<QMenu*> m_menus;
    QList<QPointer<QMenu>> m_owned;
    QList<QAction*> m_items;
    QList<QAction*> m_byId; // indexed by MenuItemId
};
