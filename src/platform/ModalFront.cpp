#include "platform/ModalFront.h"

#include "platform/WindowFront.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <cstring>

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

class Watcher : public QObject, public QAbstractNativeEventFilter {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowUnblocked:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                SetBlocked(w, event->type() == QEvent::WindowBlocked);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
            if (auto* w = qobject_cast<QWidget*>(watched))
                Used(w->window());
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        // The X window system's events reach the program as at least 32 bytes.
        constexpr std::size_t kEventSize = 32;
        const std::uint32_t pressed = ModalFront::PressedX11Window(type, message, kEventSize);
        if (!pressed)
            return false;
        for (const QPointer<QWidget>& w : m_blocked)
            if (w && w->internalWinId() == pressed) {
                // Raised once Qt has done with the window system's event.
                QMetaObject::invokeMethod(this, [this, window = w] { Used(window); }, Qt::QueuedConnection);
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

    // The shown modal window, itself blocked by none, that blocks `window`.
    QWidget* BlockerOf(const QWidget* window) const
    {
        for (QWidget* modal : QApplication::topLevelWidgets())
            if (modal != window && modal->isModal() && modal->isVisible() && !IsBlocked(modal)
                && Blocks(modal, window))
                return modal;
        return nullptr;
    }

    // The user clicked or typed in `window`: the dialog that blocks it comes back in front.
    void Used(QWidget* window)
    {
        if (!window || !IsBlocked(window))
            return;
        if (QWidget* blocker = BlockerOf(window))
            WindowFront::Raise(blocker);
    }

    QList<QPointer<QWidget>> m_blocked;
};

void Watch()
{
    static QPointer<Watcher> watcher;
    if (watcher || !qApp)
        return;
    watcher = new Watcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
    qApp->installNativeEventFilter(watcher);
}

} // namespace

namespace ModalFront {

std::uint32_t PressedX11Window(const QByteArray& type, const void* message, std::size_t size)
{
    if (type != "xcb_generic_event_t" || !message)
        return 0;
    const auto* bytes = static_cast<const unsigned char*>(message);
    // A press of a key or a button in the core protocol; a button or touch of the input extension,
    // which Qt takes the pointer from, in an event of the generic kind.
    constexpr unsigned kKeyPress = 2, kButtonPress = 4, kGeneric = 35;
    constexpr unsigned kInputButtonPress = 4, kInputTouchBegin = 18;
    // Where each names its window.
    constexpr std::size_t kCoreWindowAt = 12, kGenericKindAt = 8, kGenericWindowAt = 24;
    std::uint32_t window = 0;
    std::size_t at = 0;
    if (size < 1)
        return 0;
    switch (bytes[0] & 0x7f) {
    case kKeyPress:
    case kButtonPress:
        at = kCoreWindowAt;
        break;
    case kGeneric: {
        std::uint16_t kind = 0;
        if (size < kGenericKindAt + sizeof kind)
            return 0;
        std::memcpy(&kind, bytes + kGenericKindAt, sizeof kind);
        if (kind != kInputButtonPress && kind != kInputTouchBegin)
            return 0;
        at = kGenericWindowAt;
        break;
    }
    default:
        return 0;
    }
    if (size < at + sizeof window)
        return 0;
    std::memcpy(&window, bytes + at, sizeof window);
    return window;
}

QWidget* Owner(QWidget* parent)
{
    Watch();
    if (parent)
        return parent->window();
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

} // namespace ModalFront
