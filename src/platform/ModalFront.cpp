#include "platform/ModalFront.h"

#include "platform/WindowFront.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xproto.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

// Whether the modal window `modal` blocks the window `window`, as Qt decides it: never its own
// windows (those it owns, at any depth); a window-modal one, the windows of its owner's family.
bool Blocks(const QWidget* modal, const QWidget* window)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == modal)
            return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    const auto owner = [](const QWidget* w) { return w->parentWidget() ? w->parentWidget()->window() : nullptr; };
    for (const QWidget* w = window; w; w = owner(w))
        for (const QWidget* m = owner(modal); m; m = owner(m))
            if (w == m)
                return true;
    return false;
}

// The major opcode of the X input extension on the display of Qt's X11 connection (one round trip
// to the X server), or kInputExtensionUnknown without such a connection or extension.
std::uint8_t AskInputExtension()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return ModalFront::kInputExtensionUnknown;
    static constexpr char kName[] = "XInputExtension";
    const xcb_query_extension_cookie_t asked = xcb_query_extension(connection, sizeof kName - 1, kName);
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, asked, nullptr), &std::free);
    return reply && reply->present ? reply->major_opcode : ModalFront::kInputExtensionUnknown;
}

class Watcher : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Watcher(std::uint8_t inputExtension) : m_inputExtension(inputExtension) {}

    std::uint8_t InputExtension() const { return m_inputExtension; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                SetBlocked(w, event->type() == QEvent::WindowBlocked);
        return false;
    }

    // Qt drops a press on a blocked window before any widget sees it: the press is read here, as
    // the window system reports it, before Qt handles it.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The X window system's events reach the program as at least 32 bytes.
        constexpr std::size_t kEventSize = 32;
        const std::uint32_t pressed = ModalFront::PressedX11Window(type, message, kEventSize, m_inputExtension);
        if (!pressed)
            return false;
        for (const QPointer<QWidget>& w : m_blocked)
            if (w && w->internalWinId() == pressed) {
                // Raised once Qt has done with the window system's event.
                QMetaObject::invokeMethod(
                    this, [this, window = w] { Used(window); }, Qt::QueuedConnection);
                break;
            }
        return false;
    }

private:
    void SetBlocked(QWidget* window, bool blocked)
    {
        m_blocked.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
        if (blocked)
            m_blocked.append(window);
    }

    bool IsBlocked(const QWidget* window) const
    {
        for (const QPointer<QWidget>& w : m_blocked)
            if (w == window)
                return true;
        return false;
    }

    // The shown modal windows the user must answer before `window` takes input again, from the one
    // that blocks `window` to the one blocked by none. A dialog blocked in its turn (Preferences
    // under the box it opened, which is modal to Preferences alone) leads on to what blocks it. One
    // blocked by none is taken first where several block the same window.
    QList<QWidget*> ChainOver(const QWidget* window) const
    {
        QList<QWidget*> chain;
        for (const QWidget* at = window; at && IsBlocked(at);) {
            QWidget* next = nullptr;
            for (QWidget* modal : QApplication::topLevelWidgets()) {
                if (modal == at || !modal->isModal() || !modal->isVisible() || chain.contains(modal) || modal == window
                    || !Blocks(modal, at))
                    continue;
                next = modal;
                if (!IsBlocked(modal))
                    break;
            }
            if (next)
                chain.append(next);
            at = next;
        }
        return chain;
    }

    // The user clicked or typed in `window`: the dialogs that block it come back, the one that
    // takes input last, in front of them all and active.
    void Used(QWidget* window)
    {
        if (!window || !IsBlocked(window))
            return;
        const QList<QWidget*> chain = ChainOver(window);
        for (qsizetype i = 0; i < chain.size(); ++i)
            WindowFront::Raise(chain[i], i == chain.size() - 1);
    }

    const std::uint8_t m_inputExtension;
    QList<QPointer<QWidget>> m_blocked;
};

QPointer<Watcher> g_watcher;

} // namespace

namespace ModalFront {

void Start()
{
    if (g_watcher || !qApp)
        return;
    g_watcher = new Watcher(AskInputExtension());
    g_watcher->setParent(qApp);
    qApp->installEventFilter(g_watcher);
    qApp->installNativeEventFilter(g_watcher);
}

std::uint8_t InputExtension()
{
    return g_watcher ? g_watcher->InputExtension() : kInputExtensionUnknown;
}

std::uint32_t PressedX11Window(const QByteArray& type, const void* message, std::size_t size,
                               std::uint8_t inputExtension)
{
    if (type != "xcb_generic_event_t" || !message || size < sizeof(xcb_generic_event_t::response_type))
        return 0;
    // The event read through its struct `Event`, as far as its first `through` bytes: none when the
    // event is shorter.
    const auto read = [message, size]<typename Event>(Event event, std::size_t through) -> std::optional<Event> {
        static_assert(std::is_trivially_copyable_v<Event>);
        if (size < through || sizeof event < through)
            return std::nullopt;
        std::memcpy(&event, message, through);
        return event;
    };
    std::uint8_t kind = 0;
    std::memcpy(&kind, message, sizeof kind);
    // The highest bit marks an event another client sent.
    switch (kind & ~0x80u) {
    case XCB_KEY_PRESS:
        if (const auto key = read(xcb_key_press_event_t{}, sizeof(xcb_key_press_event_t)))
            return key->event;
        return 0;
    case XCB_BUTTON_PRESS:
        if (const auto button = read(xcb_button_press_event_t{}, sizeof(xcb_button_press_event_t)))
            return button->event;
        return 0;
    case XCB_GE_GENERIC: {
        // A button or a touch of the input extension; a generic event of any other extension (when
        // the input extension's number is known), or of another kind, is none.
        const auto head
            = read(xcb_ge_generic_event_t{},
                   offsetof(xcb_ge_generic_event_t, event_type) + sizeof(xcb_ge_generic_event_t::event_type));
        if (!head || (inputExtension != kInputExtensionUnknown && head->extension != inputExtension))
            return 0;
        if (head->event_type != XCB_INPUT_BUTTON_PRESS && head->event_type != XCB_INPUT_TOUCH_BEGIN)
            return 0;
        // Both name their window at the same place of the device event, within the 32 bytes every
        // event has.
        static_assert(offsetof(xcb_input_button_press_event_t, event)
                      == offsetof(xcb_input_touch_begin_event_t, event));
        constexpr std::size_t kThroughWindow
            = offsetof(xcb_input_button_press_event_t, event) + sizeof(xcb_input_button_press_event_t::event);
        if (const auto press = read(xcb_input_button_press_event_t{}, kThroughWindow))
            return press->event;
        return 0;
    }
    default:
        return 0;
    }
}

QWidget* Owner(QWidget* parent)
{
    if (parent)
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

} // namespace ModalFront
