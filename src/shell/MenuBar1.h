#pragma once
// The one menu bar of the application: seven menus (File, Edit, Tools, Generate, Customize, Window,
// Info) built once from a table, with every item reachable by its name. Linux has no global menu
// bar, so the menus and actions here are shared: every top-level window shows them in a QMenuBar of
// its own (MakeBarFor). An action is the item: its objectName is the item's name, its text the
// caption, and the property "specShortcut" keeps the shortcut as written in the table ("Cmd+Option+S").
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QKeySequence;
#include <QMenu>
class QMenuBar;
class QWidget;

struct MenuItemRow {
    const char* menu;     // title item name of the menu holding the item
    const char* name;     // item name ("UntitledMenuN" for separators)
    const char* caption;  // "-" for a separator
    const char* shortcut; // as text, "Cmd+Option+S"; "" for none
};

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    MenuBar1();
    ~MenuBar1() override;

    // The menus left to right; each QMenu's objectName is its title item's name.
    const QList<QMenu*>& Menus() const { return m_menus; }
    QMenu* Menu(const QString& titleName) const;

    // The item of that name, or null (separators included; Window-menu entries are not here).
    QAction* Item(const QString& name) const;
    // Every item built from the table, in table order.
    const QList<QAction*>& Items() const { return m_items; }

    // A new menu bar showing the shared menus, owned by `window`.
    QMenuBar* MakeBarFor(QWidget* window) const;

    // Turns a shortcut text of the table into Qt's key sequence: Cmd -> Ctrl, Option -> Alt,
    // Control -> Meta, Shift -> Shift.
    static QKeySequence ShortcutFromText(const QString& text);

    // The rows of the menus and items, in building order.
    static const QList<MenuItemRow>& Table();
    static const QList<MenuItemRow>& MenuTitles();

private:
    QList<QMenu*> m_menus;
    QList<QPointer<QMenu>> m_owned;
    QList<QAction*> m_items;
};
