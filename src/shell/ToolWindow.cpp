#include "shell/ToolWindow.h"

#include "core/EasyPrefs.h"
#include "platform/EasyPrefsWidgets.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

namespace {

// The frame of a window with a title bar, while the window system has not told it yet.
constexpr QMargins kUsualFrame(2, 30, 2, 6);

QMargins FrameMargins(const QWidget* w)
{
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame the window system puts around `window`: its own once it has one, else that of another
// window shown (every window of the program has the same kind of title bar).
QMargins FrameOf(const QWidget* window)
{
    if (window->frameGeometry() != window->geometry())
        return FrameMargins(window);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != window && w->isVisible() && w->windowType() == Qt::Window && w->frameGeometry() != w->geometry())
            return FrameMargins(w);
    return kUsualFrame;
}

} // namespace

ToolWindow::ToolWindow(const Frame& frame)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_frame(frame)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(frame.title));
    m_content = new QWidget(this);
    m_content->setMinimumSize(frame.minimum);
    m_content->setMaximumSize(frame.maximum);
    m_content->resize(frame.design);
    setCentralWidget(m_content);
    // A fixed window keeps the size of its content (and of the menu bar, once it has one).
    if (frame.minimum == frame.maximum)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    resize(frame.design);
    m_table = new ControlTable::Table(m_content, frame.design, frame.usualSize);
    App::SetEnableMenuItemsHandler(this, [this] { App::Guard([this] { Event_EnableMenuItems(); }); });
}

ToolWindow::~ToolWindow()
{
    // The controls go after this body; none of their last signals may reach a handler.
    m_table->Disconnect(this);
}

ControlTable::Guard ToolWindow::Guard()
{
    return &App::Guard;
}

void ToolWindow::Open()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()));
    switch (m_frame.placement) {
    case Placement::AsBuilt:
        break;
    case Placement::AtTop:
        move(x(), kWindowTop);
        break;
    case Placement::CentredAtTop:
        PlaceAtTop();
        break;
    }
    RestoreBounds();
    App::Guard([this] { RememberedControls::Restore(*m_table, m_remembered); });
    m_table->RunOpenHandlers();
    App::Guard([this] { Event_Open(); });
    if (m_frame.ownMenuEntry)
        App::AddMenu(this);
}

bool ToolWindow::Event_CancelClose(bool /*appQuitting*/)
{
    return false;
}

void ToolWindow::Event_EnableMenuItems()
{
    if (QAction* close = App::MenuItem(MenuItemId::FileCloseWindow))
        close->setEnabled(true);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    // A value typed into a list cell is part of the document the close asks about (and saves).
    ListBox::StoreOpenCells(this);
    // A question that fails keeps the window open, and the document in it.
    bool keepOpen = true;
    App::Guard([&] { keepOpen = Event_CancelClose(false); });
    if (keepOpen) {
        event->ignore();
        return;
    }
    m_closing.Run(*m_table, m_remembered, [this] { Event_Close(); }, m_frame.boundsKey);
    event->accept();
}

void CloseSequence::Run(ControlTable::Table& table, std::span<const RememberedControls::Row> remembered,
                        const std::function<void()>& eventClose, const char* boundsKey)
{
    // The closing steps run once, also when a close is asked for twice.
    if (m_ran)
        return;
    m_ran = true;
    App::Guard([&] { RememberedControls::Store(table, remembered); });
    table.RunCloseHandlers();
    App::Guard(eventClose);
    // The window's entry goes with it, whoever added it (the window or the command that showed it).
    if (AppShell::Exists())
        App::DeleteMenu(m_window);
    // The bounds kept are the content area's (a window's menu bar comes on top of it).
    if (boundsKey) {
        const auto* main = qobject_cast<const QMainWindow*>(m_window);
        const QWidget* content = main && main->centralWidget() ? main->centralWidget() : m_window;
        EasyPrefs::SetPrefBounds(QString::fromUtf8(boundsKey), QRect(m_window->geometry().topLeft(), content->size()));
    }
    // The window is deleted soon: the next opening makes a new one.
    WindowFactory::Forget(m_window);
}

void ToolWindow::RestoreBounds()
{
    if (!m_frame.boundsKey)
        return;
    const QString key = QString::fromUtf8(m_frame.boundsKey);
    // Without a stored entry the window keeps its placement: "the current bounds" would put the
    // content area, not the frame, at the top edge.
    if (EasyPrefs::GetPrefString(key, QString()).isEmpty())
        return;
    // The bounds kept are the content area's: a menu bar comes on top of it.
    const int bar = menuWidget() ? menuWidget()->height() : 0;
    const QRect content = EasyPrefs::GetPrefBounds(key, QRect(geometry().topLeft(), m_content->size()));
    setGeometry(content.adjusted(0, 0, 0, bar));
    if (m_frame.kept == KeptBounds::BelowTop) {
        // The bounds are the content's, as stored; the top is moved the same way, so what is
        // stored is what comes back.
        QRect bounds = geometry();
        if (bounds.top() < kWindowTop) {
            bounds.moveTop(kWindowTop);
            setGeometry(bounds);
        }
    }
}

void ToolWindow::showEvent(QShowEvent* event)
{
    // The first showing: the shell has put the menu bar on, so the window has its full height.
    if (!m_placed) {
        m_placed = true;
        KeepOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void ToolWindow::KeepOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const bool framed = window->frameGeometry() != window->geometry();
    const QMargins frame = FrameOf(window);
    const QSize fitted = window->size().boundedTo(area.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    if (fitted != window->size())
        window->resize(fitted);
    // Where the frame comes to lie. Before the window system has framed the window, its position
    // may yet be taken for the frame's top left corner or for the inside's: both must fit. (Moved
    // here, it is the inside's, and the frame comes around it.)
    QRect outer = window->geometry().marginsAdded(frame);
    if (!framed)
        outer |= QRect(window->pos(), window->size().grownBy(frame));
    const int dx = qMax(area.left() - outer.left(), qMin(0, area.right() - outer.right()));
    const int dy = qMax(area.top() - outer.top(), qMin(0, area.bottom() - outer.bottom()));
    if (dx != 0 || dy != 0)
        window->move(window->pos() + QPoint(dx, dy));
}

void ToolWindow::PlaceAtTop()
{
    int left = x();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        left = area.x() + qMax(0, (area.width() - width()) / 2);
    }
    move(left, kWindowTop);
}
