#pragma once
// The state behind the shell's App functions, in one object: the menu bar, the command table, the
// Window-menu entries, our front-to-back order of the open windows and the per-window menu handlers
// (the hooks of other subsystems are App::Hooks(), App.h). Created on first use; tests destroy it
// with Reset() for a fresh one.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

#include "shell/App.h"

class MenuBar1;
class QMainWindow;
class QMenuBar;
class QKeySequence;
class QAction;
class QEventLoop;
class QWindow;

class AppShell : public QObject {
    Q_OBJECT
public:
    static AppShell& Instance();
    static bool Exists();
    // Destroys the instance (its menus, entries and window order); the next use makes a new one.
    static void Reset();

    MenuBar1& MenuBar() { return *m_menuBar; }

    // The splash's timer period in milliseconds (1300); tests shorten it.
    static int SplashMilliseconds();
    static void SetSplashMilliseconds(int ms);

    // When on, every top-level window shown gets a menu bar of its own, and a small window holding
    // only the menu bar stands in while no other window is open. The program turns it on at start;
    // tests of single windows leave it off so their windows keep their designed geometry.
    void SetWindowMenuBars(bool on);
    bool WindowMenuBars() const { return m_windowMenuBars; }
    QWidget* MenuBarWindow() const { return m_menuBarWindow; }
    // Shows the menu-bar window (soon, from the event loop) when no other window is open.
    void ScheduleMenuBarWindowCheck();

    // ---- window order ----
    QList<QWidget*> Windows() const;
    // Puts `window` first in our order (nothing else: App::BringToFront raises and activates).
    void BringToFront(QWidget* window);
    // App::BringToFront, App::ShowInFront and App::WindowRun.
    void RaiseToFront(QWidget* window);
    void ShowInFront(QWidget* window);
    void BeginWindowRun();
    void EndWindowRun();
    bool InWindowRun() const { return m_windowRuns > 0; }
    // How many times the shell has asked the window system to activate a window.
    int Activations() const { return m_activations; }

    // ---- Window menu ----
    int AddMenu(QWidget* window);
    void DeleteMenu(const QWidget* window);
    void RenameMenu(const QWidget* window);
    QAction* Entry(int index) const;
    // The window of entry `index`, or null.
    QWidget* EntryWindow(int index) const;
    // The index of the entry of `window`, or -1.
    int EntryOf(const QWidget* window) const;
    QList<QAction*> Entries() const;

    // ---- commands ----
    using Handler = std::function<void()>;
    void Dispatch(const QString& itemName, int index = -1);
    bool HasAppHandler(const QString& itemName) const;
    void AddWindowHandler(QWidget* window, MenuItemId item, Handler handler);
    void SetWindowEnableHandler(QWidget* window, Handler handler);
    void UpdateMenuItems();

    QString dirSep;
    bool starting = false;
    bool quitting = false;
    bool closed = false;

protected:
    // The shell's application filter; where keys and presses go: see platform/MenuFocus.h.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppShell();
    ~AppShell() override;

    void InstallCommandTable();
    void AttachMenuBar(QWidget* window);
    // True when `keys` is the shortcut of an enabled item of the menus (the Edit menu's aside).
    bool IsMenuShortcut(const QKeySequence& keys) const;
    // Gives a main window its menu bar above its content (see AppShell.cpp).
    static void FitAroundMenuBar(QMainWindow* window, QMenuBar* bar);
    void CheckMenuBarWindow();
    bool IsOrdinaryWindow(QWidget* w) const;
    // A window that carries the menus: an ordinary top-level window that did not opt out with the
    // property "oakNoMenuBar".
    bool ShowsMenus(QWidget* w) const;
    // Waits until the window system shows `window` (it is exposed once it is mapped, and the window
    // manager has framed it), at most kLongestExposeWaitMs, handling everything but the user's
    // input meanwhile. A window paints itself as it is exposed, so afterwards it is painted. False
    // when the wait ran out (a window manager that keeps a new window hidden, or off screen).
    bool AwaitExposed(QWidget* window);

    MenuBar1* m_menuBar = nullptr;
    QHash<QString, Handler> m_commands;
    // The Window-menu entries by index, each with the window it stands for.
    struct WindowEntry {
        QAction* item = nullptr;
        QWidget* window = nullptr;
        QMetaObject::Connection gone; // removes the entry when the window is deleted
    };
    void RemoveEntry(QMap<int, WindowEntry>::iterator it);
    QMap<int, WindowEntry> m_entries;
    mutable QList<QPointer<QWidget>> m_order;
    int m_windowRuns = 0;
    bool m_runAwaitsExposure = true;
    int m_activations = 0;
    // The window brought to the front last during the runs, activated when they end.
    QPointer<QWidget> m_runFront;
    // The window AwaitExposed waits for, and the loop that waits.
    QPointer<QWindow> m_awaited;
    QEventLoop* m_awaitLoop = nullptr;
    mutable bool m_adoptedEarlierWindows = false;
    struct WindowHandlers {
        QPointer<QWidget> window;
        QHash<QString, Handler> items;
        Handler enable;
    };
    QList<WindowHandlers> m_windowHandlers;
    bool m_windowMenuBars = false;
    bool m_checkPending = false;
    QPointer<QWidget> m_menuBarWindow;
};
