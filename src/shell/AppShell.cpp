#include "shell/AppShell.h"

#include "platform/ListBox.h"
#include "platform/MenuFocus.h"
#include "platform/ValueField.h"
#include "platform/WindowFront.h"
#include "shell/App.h"
#include "shell/MenuBar1.h"
#include "shell/MenuText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <type_traits>

namespace {

AppShell* g_shell = nullptr;
int g_splashMs = 1300;

const char* const kMenuBarProperty = "oakMenuBar";
const char* const kMenuBarHeightProperty = "oakMenuBarHeight";

// The small window that holds only the menu bar while no other window is open.
class MenuBarOnlyWindow : public QWidget {
public:
    MenuBarOnlyWindow()
    {
        setObjectName(QStringLiteral("MenuBarWindow"));
        setWindowTitle(QStringLiteral("Oakenmirror"));
        setAttribute(Qt::WA_QuitOnClose, false);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The user closing the last window they see means quitting, as the Quit command does. A
        // close from the program itself only hides the window.
        if (!e->spontaneous() || !AppShell::Exists()) {
            e->accept();
            return;
        }
        e->ignore();
        QTimer::singleShot(0, &AppShell::Instance(), [] { App::Guard([] { App::Quit(); }); });
    }
};

// The Edit menu acts on the text field that has the focus, as the platform's own editing does.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear };

struct EditItem {
    MenuItemId id;
    EditCommand command;
};
constexpr EditItem kEditItems[] = {
    {MenuItemId::EditUndo, EditCommand::Undo},   {MenuItemId::EditCut, EditCommand::Cut},
    {MenuItemId::EditCopy, EditCommand::Copy},   {MenuItemId::EditPaste, EditCommand::Paste},
    {MenuItemId::EditClear, EditCommand::Clear},
};

// The control that had the keyboard focus before the keys went to the menus.
QPointer<QWidget> g_beforeMenus;

// Follows the focus: `now` is the control the Edit commands act on, unless it is the menus.
void FocusMoved(QWidget* now)
{
    if (now && !MenuFocus::IsMenus(now))
        g_beforeMenus = now;
}

// The control the Edit commands act on: the one with the keyboard focus, or, while the keys work
// the menus (the menu bar takes the focus from a field after Alt, or Alt and a title's letter),
// the one in the active window that had it before and gets it back when the menus close.
QWidget* EditTarget()
{
    QWidget* f = QApplication::focusWidget();
    if (!MenuFocus::IsMenus(f))
        return f;
    QWidget* before = g_beforeMenus;
    return before && before->window() == QApplication::activeWindow() ? before : nullptr;
}

// True when the command can act on the control the Edit commands act on: it is a text field, and
// for every command but Copy the field can be changed; or it is a list and the command is Undo of
// the cells a save put back (ListBox::PutBackCells).
bool EditEnabled(EditCommand command)
{
    QWidget* f = EditTarget();
    // A list with the keys takes back what a save put back into its cells, as a field does.
    if (auto* list = qobject_cast<ListBox*>(f))
        return command == EditCommand::Undo && list->CanUndoPutBack();
    bool readOnly = false;
    if (auto* le = qobject_cast<QLineEdit*>(f))
        readOnly = le->isReadOnly();
    else if (auto* te = qobject_cast<QTextEdit*>(f))
        readOnly = te->isReadOnly();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(f))
        readOnly = pe->isReadOnly();
    else
        return false;
    return command == EditCommand::Copy || !readOnly;
}

// Runs the command on the text field. Clear removes the selection only: with nothing
// selected it changes nothing (a line edit's own "delete" would take the character after the cursor).
template <class Field>
void EditField(Field* field, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        // A program's field takes back a save's put-back as a change of form alone (ValueField).
        if constexpr (std::is_same_v<Field, QLineEdit>) {
            if (auto* value = qobject_cast<ValueField*>(field)) {
                value->Undo();
                break;
            }
        }
        field->undo();
        break;
    case EditCommand::Cut:
        field->cut();
        break;
    case EditCommand::Copy:
        field->copy();
        break;
    case EditCommand::Paste:
        // A program's field takes a paste by its own rule (ValueField).
        if constexpr (std::is_same_v<Field, QLineEdit>) {
            if (auto* value = qobject_cast<ValueField*>(field)) {
                value->Paste();
                break;
            }
        }
        field->paste();
        break;
    case EditCommand::Clear:
        if constexpr (std::is_same_v<Field, QLineEdit>) {
            if (field->hasSelectedText())
                field->del();
        } else {
            field->textCursor().removeSelectedText();
        }
        break;
    }
}

void EditFocused(EditCommand command)
{
    if (!EditEnabled(command))
        return;
    QWidget* f = EditTarget();
    if (auto* list = qobject_cast<ListBox*>(f))
        list->UndoPutBack();
    else if (auto* le = qobject_cast<QLineEdit*>(f))
        EditField(le, command);
    else if (auto* te = qobject_cast<QTextEdit*>(f))
        EditField(te, command);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(f))
        EditField(pe, command);
}

// True for the items that act on the text field itself (see EditFocused).
bool IsEditItem(const QString& itemName)
{
    for (const EditItem& e : kEditItems)
        if (itemName == MenuBar1::Name(e.id))
            return true;
    return false;
}

void EnableEditItems(const MenuBar1& menuBar)
{
    for (const EditItem& e : kEditItems)
        if (QAction* item = menuBar.Item(e.id))
            item->setEnabled(EditEnabled(e.command));
}

// The longest a run waits for the window system to put a new window on screen: far above the
// few milliseconds it takes, even with a window manager framing the window first.
constexpr int kLongestExposeWaitMs = 2000;

} // namespace

// ---------------------------------------------------------------------------------------------
// Life cycle

AppShell& AppShell::Instance()
{
    if (!g_shell)
        g_shell = new AppShell();
    return *g_shell;
}

bool AppShell::Exists()
{
    return g_shell != nullptr;
}

void AppShell::Reset()
{
    delete g_shell;
    g_shell = nullptr;
}

int AppShell::SplashMilliseconds()
{
    return g_splashMs;
}

void AppShell::SetSplashMilliseconds(int ms)
{
    g_splashMs = ms;
}

AppShell::AppShell()
{
    m_menuBar = new MenuBar1();
    m_menuBar->setParent(this);
    InstallCommandTable();

    for (QMenu* m : m_menuBar->Menus())
        connect(m, &QMenu::aboutToShow, this, [this] { UpdateMenuItems(); });
    // The Edit items' shortcuts follow the focus too, not only the menus' opening.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        FocusMoved(now);
        EnableEditItems(*m_menuBar);
    });
    FocusMoved(QApplication::focusWidget());

    qApp->installEventFilter(this);
}

AppShell::~AppShell()
{
    qApp->removeEventFilter(this);
    delete m_menuBarWindow;
    // Window menu bars hold the shared menus; take them out before the menus go.
    for (const QPointer<QWidget>& w : m_order)
        if (w)
            if (auto* bar = w->property(kMenuBarProperty).value<QMenuBar*>())
                bar->clear();
    for (const WindowEntry& e : std::as_const(m_entries)) {
        disconnect(e.gone);
        delete e.item;
    }
}

// ---------------------------------------------------------------------------------------------
// Command table

void AppShell::InstallCommandTable()
{
    // App's commands come from the menu table; ViewWindowName is bound per entry (AddMenu).
    for (const MenuItemRow& row : MenuBar1::Table()) {
        if (row.command) {
            auto* command = row.command;
            m_commands.insert(QString::fromLatin1(row.name), [command] { command(); });
        }
    }
    for (QAction* item : m_menuBar->Items()) {
        if (item->isSeparator() || item == m_menuBar->Item(MenuItemId::ViewWindowName))
            continue;
        const QString name = item->objectName();
        connect(item, &QAction::triggered, this, [this, name] { Dispatch(name); });
    }
    // The items the platform handles: quitting and text editing.
    const auto platform = [this](MenuItemId id, Handler h) { m_commands.insert(MenuBar1::Name(id), std::move(h)); };
    platform(MenuItemId::FileQuit, [] { App::Quit(); });
    for (const EditItem& e : kEditItems) {
        const EditCommand command = e.command;
        platform(e.id, [command] { EditFocused(command); });
    }
}

bool AppShell::HasAppHandler(const QString& itemName) const
{
    return m_commands.contains(itemName) || itemName == MenuBar1::Name(MenuItemId::ViewWindowName);
}

void AppShell::Dispatch(const QString& itemName, int index)
{
    App::Guard([&] {
        // What the user typed into a list cell is part of the command, as if Return had ended the
        // edit: the cell is stored (and closed) first, in the window the command is for and in the
        // one the keys were in. The Edit items act on the open cell's text itself.
        if (!IsEditItem(itemName)) {
            QWidget* active = QApplication::activeWindow();
            ListBox::StoreOpenCells(App::FrontWindow());
            if (active != App::FrontWindow())
                ListBox::StoreOpenCells(active);
        }
        // The frontmost window's own handler of an item comes before App's.
        if (QWidget* front = App::FrontWindow()) {
            for (const WindowHandlers& wh : m_windowHandlers) {
                if (wh.window == front) {
                    auto it = wh.items.find(itemName);
                    if (it != wh.items.end()) {
                        Handler h = *it;
                        h();
                        return;
                    }
                }
            }
        }
        if (itemName == MenuBar1::Name(MenuItemId::ViewWindowName)) {
            App::_ViewWindowName_Action(index);
            return;
        }
        auto it = m_commands.find(itemName);
        if (it != m_commands.end()) {
            Handler h = *it;
            h();
        }
    });
}

void AppShell::AddWindowHandler(QWidget* window, MenuItemId item, Handler handler)
{
    const QString itemName = MenuBar1::Name(item);
    for (WindowHandlers& wh : m_windowHandlers) {
        if (wh.window == window) {
            wh.items.insert(itemName, std::move(handler));
            return;
        }
    }
    m_windowHandlers.removeIf([](const WindowHandlers& wh) { return wh.window.isNull(); });
    WindowHandlers wh;
    wh.window = window;
    wh.items.insert(itemName, std::move(handler));
    m_windowHandlers.append(std::move(wh));
}

void AppShell::SetWindowEnableHandler(QWidget* window, Handler handler)
{
    for (WindowHandlers& wh : m_windowHandlers) {
        if (wh.window == window) {
            wh.enable = std::move(handler);
            return;
        }
    }
    m_windowHandlers.removeIf([](const WindowHandlers& wh) { return wh.window.isNull(); });
    WindowHandlers wh;
    wh.window = window;
    wh.enable = std::move(handler);
    m_windowHandlers.append(std::move(wh));
}

void AppShell::UpdateMenuItems()
{
    for (const MenuItemRow& row : MenuBar1::Table()) {
        if (row.id == MenuItemId::Separator)
            continue;
        // Automatic enabling: the platform's items, and every item App has a command for, except
        // those only the frontmost window enables (the two stat block items).
        const bool on = row.enabling == MenuEnabling::Platform
                        || (row.enabling == MenuEnabling::App && HasAppHandler(QString::fromLatin1(row.name)));
        m_menuBar->Item(row.id)->setEnabled(on);
    }
    // The Edit items follow the focus: enabled only while a text field has it.
    EnableEditItems(*m_menuBar);
    for (const WindowEntry& entry : std::as_const(m_entries))
        entry.item->setEnabled(true);
    App::Guard([this] {
        App::Event_EnableMenuItems();
        if (QWidget* front = App::FrontWindow()) {
            for (const WindowHandlers& wh : m_windowHandlers)
                if (wh.window == front && wh.enable) {
                    Handler h = wh.enable;
                    h();
                    break;
                }
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Window order

bool AppShell::IsOrdinaryWindow(QWidget* w) const
{
    if (!w || !w->isWindow() || w == m_menuBarWindow)
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

bool AppShell::ShowsMenus(QWidget* w) const
{
    return IsOrdinaryWindow(w) && w->windowType() == Qt::Window && !w->property("oakNoMenuBar").toBool();
}

QList<QWidget*> AppShell::Windows() const
{
    // Windows shown before the shell was watching join at the back, in Qt's order. Looked for once:
    // the walk visits every widget of the program, and every window shown since passes through the
    // shell's event filter anyway.
    if (!m_adoptedEarlierWindows) {
        m_adoptedEarlierWindows = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && IsOrdinaryWindow(w) && !m_order.contains(w))
                m_order.append(w);
    }
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : m_order)
        if (w && w->isVisible() && IsOrdinaryWindow(w))
            out.append(w);
    return out;
}

void AppShell::BringToFront(QWidget* window)
{
    if (!IsOrdinaryWindow(window))
        return;
    for (qsizetype i = m_order.size() - 1; i >= 0; --i)
        if (m_order[i].isNull() || m_order[i] == window)
            m_order.removeAt(i);
    m_order.prepend(window);
}

void AppShell::RaiseToFront(QWidget* window)
{
    if (!window)
        return;
    // A minimized window comes back as it was before (maximized stays maximized): a window in front
    // is one the user sees.
    const bool activate = !InWindowRun();
    WindowFront::Raise(window, activate);
    if (activate)
        ++m_activations;
    else
        m_runFront = window;
    BringToFront(window);
}

void AppShell::ShowInFront(QWidget* window)
{
    if (!window)
        return;
    if (!InWindowRun()) {
        window->show();
        RaiseToFront(window);
        return;
    }
    // Shown without the window manager's activation (which it gives a new window unless asked
    // not to), then painted as soon as the window system has put it on screen.
    const bool quiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    RaiseToFront(window);
    // A window the window system did not show in time is not waited for again in this run: the
    // run goes on at the pace of its work.
    if (m_runAwaitsExposure)
        m_runAwaitsExposure = AwaitExposed(window);
}

bool AppShell::AwaitExposed(QWidget* window)
{
    const QPointer<QWindow> handle = window->windowHandle();
    if (!handle || handle->isExposed())
        return true;
    // The application's event filter (below) ends the loop on the window's expose event: it sees
    // the event before the window handles it (and paints), and the loop ends after that handling.
    QEventLoop loop;
    m_awaited = handle;
    m_awaitLoop = &loop;
    QTimer::singleShot(kLongestExposeWaitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_awaited.clear();
    m_awaitLoop = nullptr;
    return handle && handle->isExposed();
}

void AppShell::BeginWindowRun()
{
    if (m_windowRuns++ == 0) {
        m_runFront.clear();
        m_runAwaitsExposure = true;
    }
}

void AppShell::EndWindowRun()
{
    if (m_windowRuns == 0 || --m_windowRuns > 0)
        return;
    const QPointer<QWidget> front = m_runFront;
    m_runFront.clear();
    if (front && front->isVisible())
        RaiseToFront(front);
}

// ---------------------------------------------------------------------------------------------
// Window menu

QAction* AppShell::Entry(int index) const
{
    if (index == -1)
        return m_menuBar->Item(MenuItemId::ViewWindowName);
    const auto it = m_entries.constFind(index);
    return it != m_entries.cend() ? it->item : nullptr;
}

QWidget* AppShell::EntryWindow(int index) const
{
    const auto it = m_entries.constFind(index);
    return it != m_entries.cend() ? it->window : nullptr;
}

int AppShell::EntryOf(const QWidget* window) const
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (window && it->window == window)
            return it.key();
    return -1;
}

QList<QAction*> AppShell::Entries() const
{
    QList<QAction*> out;
    for (const WindowEntry& e : m_entries)
        out.append(e.item);
    return out;
}

int AppShell::AddMenu(QWidget* window)
{
    if (!window)
        return -1;
    // A window listed once is never listed twice, however it was added.
    if (const int found = EntryOf(window); found >= 0)
        return found;
    // A new entry takes the lowest free index.
    int index = 0;
    while (m_entries.contains(index))
        ++index;
    auto* entry = new QAction();
    MenuText::SetCaption(entry, window->windowTitle());
    const QString itemName = MenuBar1::Name(MenuItemId::ViewWindowName);
    entry->setObjectName(itemName);
    entry->setProperty("index", index);
    connect(entry, &QAction::triggered, this, [this, index, itemName] { Dispatch(itemName, index); });
    QMenu* menu = m_menuBar->MenuOf(MenuItemId::ViewWindowName);
    auto next = m_entries.upperBound(index);
    if (next != m_entries.end())
        menu->insertAction(next->item, entry);
    else
        menu->addAction(entry);
    // A window deleted without closing (or whose close left its entry) takes its entry with it, so
    // no entry ever stands for a window that is gone.
    const QMetaObject::Connection gone = connect(window, &QObject::destroyed, this, [this](QObject* w) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->window == w) {
                RemoveEntry(it);
                return;
            }
    });
    m_entries.insert(index, {entry, window, gone});
    return index;
}

void AppShell::RemoveEntry(QMap<int, WindowEntry>::iterator it)
{
    disconnect(it->gone);
    delete it->item;
    m_entries.erase(it);
}

void AppShell::DeleteMenu(const QWidget* window)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (window && it->window == window) {
            RemoveEntry(it);
            return;
        }
}

void AppShell::RenameMenu(const QWidget* window)
{
    if (const int index = EntryOf(window); index >= 0)
        MenuText::SetCaption(m_entries[index].item, window->windowTitle());
}

// ---------------------------------------------------------------------------------------------
// Menu bars in every window

void AppShell::SetWindowMenuBars(bool on)
{
    m_windowMenuBars = on;
    if (on) {
        for (QWidget* w : Windows())
            if (ShowsMenus(w))
                AttachMenuBar(w);
        ScheduleMenuBarWindowCheck();
    } else if (m_menuBarWindow) {
        m_menuBarWindow->hide();
    }
}

void AppShell::AttachMenuBar(QWidget* window)
{
    if (window->property(kMenuBarProperty).isValid() || window->property("oakNoMenuBar").toBool())
        return;
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    if (mainWindow && mainWindow->menuWidget())
        return; // a window with a menu bar of its own keeps it
    QMenuBar* bar = m_menuBar->MakeBarFor(window);
    window->setProperty(kMenuBarProperty, QVariant::fromValue(bar));
    if (mainWindow) {
        FitAroundMenuBar(mainWindow, bar);
        return;
    }
    if (QLayout* layout = window->layout()) {
        layout->setMenuBar(bar);
        bar->show();
        return;
    }
    // Windows laid out by absolute geometry: the bar takes the top strip, the controls move down
    // by its height, and the window grows as far as needed to keep them all in view.
    const int mbh = bar->sizeHint().height();
    window->setProperty(kMenuBarHeightProperty, mbh);
    int bottom = 0;
    for (QObject* o : window->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c == bar || c->isWindow())
            continue;
        c->move(c->x(), c->y() + mbh);
        if (!c->isHidden())
            bottom = std::max(bottom, c->geometry().bottom() + 1);
    }
    const int oldHeight = window->height();
    const int oldMargin = std::max(0, oldHeight - (bottom - mbh));
    const int height = std::max(oldHeight, bottom + std::min(oldMargin, 12));
    if (height != oldHeight) {
        if (window->minimumHeight() == window->maximumHeight())
            window->setFixedHeight(height);
        else
            window->resize(window->width(), height);
    }
    // Every menu shows: the window is at least as wide as its bar.
    const int width = std::max(window->width(), bar->sizeHint().width());
    if (width != window->width()) {
        if (window->minimumWidth() == window->maximumWidth())
            window->setFixedWidth(width);
        else
            window->setMinimumWidth(width);
        window->resize(width, window->height());
    }
    bar->setGeometry(0, 0, window->width(), mbh);
    bar->show();
}

void AppShell::FitAroundMenuBar(QMainWindow* window, QMenuBar* bar)
{
    // The window's content keeps the size it was designed (or restored) at: the bar comes on top
    // of it. The window is at least as wide as the bar, so that every menu shows (a narrower bar
    // hides the last menus behind an arrow); a content that can grow takes that width.
    QWidget* content = window->centralWidget();
    const QSize inner = content ? content->size() : window->size();
    const QSize least = content ? content->minimumSize() : window->minimumSize();
    const QSize most = content ? content->maximumSize() : window->maximumSize();
    window->setMenuBar(bar);
    const int barWidth = bar->sizeHint().width();
    const int barHeight = bar->sizeHint().height();
    const auto around = [&](QSize s) {
        return QSize(std::max(s.width(), barWidth), std::min(QWIDGETSIZE_MAX, s.height() + barHeight));
    };
    // The window's least and largest sizes follow the content's (the layout would otherwise set a
    // fixed window to its content's width).
    if (QLayout* layout = window->layout())
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumSize(around(least));
    window->setMaximumSize(around(most));
    window->resize(around(inner));
}

void AppShell::ScheduleMenuBarWindowCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QTimer::singleShot(0, this, [this] { CheckMenuBarWindow(); });
}

void AppShell::CheckMenuBarWindow()
{
    m_checkPending = false;
    if (!m_windowMenuBars || starting || quitting || closed)
        return;
    // Windows without the menus (the about window, dialogs) leave the menu-bar window up.
    bool othersOpen = false;
    for (QWidget* w : Windows())
        othersOpen = othersOpen || ShowsMenus(w);
    if (othersOpen) {
        if (m_menuBarWindow)
            m_menuBarWindow->hide();
        return;
    }
    if (!m_menuBarWindow) {
        m_menuBarWindow = new MenuBarOnlyWindow();
        QMenuBar* bar = m_menuBar->MakeBarFor(m_menuBarWindow);
        m_menuBarWindow->setProperty(kMenuBarProperty, QVariant::fromValue(bar));
        const int h = bar->sizeHint().height();
        const int w = std::max(480, bar->sizeHint().width());
        bar->setGeometry(0, 0, w, h);
        m_menuBarWindow->setFixedSize(w, h);
    }
    ShowInFront(m_menuBarWindow);
}

bool AppShell::IsMenuShortcut(const QKeySequence& keys) const
{
    for (const MenuItemRow& row : MenuBar1::Table()) {
        if (row.id == MenuItemId::Separator || row.enabling == MenuEnabling::Platform)
            continue;
        const QAction* item = m_menuBar->Item(row.id);
        if (item && item->isEnabled() && item->isVisible() && !item->shortcut().isEmpty() && item->shortcut() == keys)
            return true;
    }
    return false;
}

bool AppShell::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !w->isWindow())
            break;
        if (IsOrdinaryWindow(w)) {
            BringToFront(w);
            if (event->type() == QEvent::Show) {
                if (m_windowMenuBars && ShowsMenus(w))
                    AttachMenuBar(w);
                if (m_menuBarWindow && m_menuBarWindow->isVisible() && ShowsMenus(w))
                    m_menuBarWindow->hide();
            }
        }
        break;
    }
    case QEvent::Hide: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && IsOrdinaryWindow(w) && m_windowMenuBars)
            ScheduleMenuBarWindowCheck();
        break;
    }
    case QEvent::Resize: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->isWindow() && !w->layout())
            if (auto* bar = w->property(kMenuBarProperty).value<QMenuBar*>())
                bar->resize(w->width(), bar->height());
        break;
    }
    case QEvent::Expose:
        if (m_awaitLoop && watched == m_awaited)
            m_awaitLoop->quit();
        break;
    case QEvent::FocusOut: {
        // The keys going to the menu bar (Alt alone, or Alt and a title's letter) are, for the
        // control that had them, a menu opening, as a click on a title is: a text field keeps its
        // selection for the Edit menu to act on, where the menu bar's own reason would clear it.
        auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() == Qt::MenuBarFocusReason && watched->isWidgetType()
            && qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
            QFocusEvent asMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &asMenu);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // A click in a window while its menu bar has the keys takes them off the titles. Every
        // press comes here before its widget gets it, also one on what takes no focus (a tab,
        // the background), which leaves the focus on the bar.
        if (watched->isWidgetType())
            MenuBar1::MousePressed(static_cast<QWidget*>(watched));
        break;
    case QEvent::KeyPress: {
        // Alt and a key that no title, item or control answers changes nothing in any control, as
        // on any Linux desktop: a menu title's letter and a control's own underlined letter are
        // shortcuts, matched before the key is delivered, so a key that gets here was answered by
        // none. Qt would type the letter into a field and turn a pop-up menu to the item the letter
        // starts: a change the user never meant. An open menu and the bar the keys are on take Alt
        // and an item's letter as the letter. AltGr (the third level of a keyboard) is no Alt and
        // still types.
        auto* k = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        auto* w = qobject_cast<QWidget*>(watched);
        if (held == Qt::AltModifier && !k->text().isEmpty() && k->text().front().isPrint() && w
            && !MenuFocus::IsMenus(w))
            return true;
        break;
    }
    case QEvent::ShortcutOverride: {
        // Menus are brought up to date before a shortcut is matched.
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            UpdateMenuItems();
            // The program's own menu shortcuts come before a text field's key bindings (X11's
            // bindings give Ctrl+E to the line edit as "end of line"): the field does not get to
            // claim the key, so the menu item runs. The Edit menu's items are the field's own
            // commands and stay with it.
            if (IsMenuShortcut(QKeySequence(k->keyCombination()))) {
                event->ignore();
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// App functions kept here

namespace App {

QString DirSep()
{
    return AppShell::Instance().dirSep;
}

void Guard(const std::function<void()>& work)
{
    const ActionScope action;
    try {
        work();
    } catch (...) {
        Event_UnhandledException(std::current_exception());
    }
}

QAction* MenuItem(const QString& name)
{
    return AppShell::Instance().MenuBar().Item(name);
}

QAction* MenuItem(MenuItemId id)
{
    return AppShell::Instance().MenuBar().Item(id);
}

void UpdateMenuItems()
{
    AppShell::Instance().UpdateMenuItems();
}

void Event_EnableMenuItems()
{
    // App's enable handler: every item App runs, except those only a window enables, and every
    // Window-menu entry.
    for (const MenuItemRow& row : MenuBar1::Table())
        if (row.command && row.enabling == MenuEnabling::App)
            MenuItem(row.id)->setEnabled(true);
    for (QAction* e : AppShell::Instance().Entries())
        e->setEnabled(true);
}

void ChooseMenuItem(const QString& name)
{
    AppShell& shell = AppShell::Instance();
    shell.UpdateMenuItems();
    QAction* item = MenuItem(name);
    if (item && !item->isEnabled())
        return;
    shell.Dispatch(name);
}

void ChooseMenuItem(MenuItemId id)
{
    ChooseMenuItem(MenuBar1::Name(id));
}

void AddMenuHandler(QWidget* window, MenuItemId item, std::function<void()> handler)
{
    AppShell::Instance().AddWindowHandler(window, item, std::move(handler));
}

void SetEnableMenuItemsHandler(QWidget* window, std::function<void()> handler)
{
    AppShell::Instance().SetWindowEnableHandler(window, std::move(handler));
}

int AddMenu(QWidget* window)
{
    return AppShell::Instance().AddMenu(window);
}

void DeleteMenu(QWidget* window)
{
    AppShell::Instance().DeleteMenu(window);
}

void RenameMenu(QWidget* window)
{
    AppShell::Instance().RenameMenu(window);
}

int WindowEntry(const QWidget* window)
{
    return AppShell::Instance().EntryOf(window);
}

QAction* ViewWindowName(int index)
{
    return AppShell::Instance().Entry(index);
}

bool _ViewWindowName_Action(int index)
{
    // The entry's own window comes to the front, also a tool window hidden without closing (the
    // stat block window after a refused close), which keeps its entry.
    if (index < 0)
        return false;
    ShowInFront(AppShell::Instance().EntryWindow(index));
    return false;
}

QList<QWidget*> Windows()
{
    return AppShell::Instance().Windows();
}

QWidget* FrontWindow()
{
    const QList<QWidget*> w = Windows();
    return w.isEmpty() ? nullptr : w.first();
}

void BringToFront(QWidget* window)
{
    AppShell::Instance().RaiseToFront(window);
}

void ShowInFront(QWidget* window)
{
    AppShell::Instance().ShowInFront(window);
}

WindowRun::WindowRun()
{
    AppShell::Instance().BeginWindowRun();
}

WindowRun::~WindowRun()
{
    if (AppShell::Exists())
        AppShell::Instance().EndWindowRun();
}

ShellHooks& Hooks()
{
    // Plain static storage: subsystems may set their hooks while static objects are built, before
    // the application object exists, and the hooks outlive AppShell::Reset.
    static ShellHooks hooks;
    return hooks;
}

void SetOpenCharacterHandler(OpenCharacterHandler handler)
{
    Hooks().openCharacter = std::move(handler);
}

void SetImportDataHandler(ImportDataHandler handler)
{
    Hooks().importData = std::move(handler);
}

void SetStatBlockHandler(StatBlockHandler handler)
{
    Hooks().statBlock = std::move(handler);
}

void SetMenuListEditorHandler(MenuListEditorHandler handler)
{
    Hooks().menuListEditor = std::move(handler);
}

void SetOpenCampaignHandler(OpenCampaignHandler handler)
{
    Hooks().openCampaign = std::move(handler);
}

void SetLevelUpHandler(CharacterHandler handler)
{
    Hooks().levelUp = std::move(handler);
}

void SetMultiClassHandler(CharacterHandler handler)
{
    Hooks().multiClass = std::move(handler);
}

void SetAddToCombatHandler(CharacterHandler handler)
{
    Hooks().addToCombat = std::move(handler);
}

void SetPrintSheetHandler(CharacterHandler handler)
{
    Hooks().printSheet = std::move(handler);
}

} // namespace App
