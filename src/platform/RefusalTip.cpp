#include "platform/RefusalTip.h"

#include "platform/MenuFocus.h"
#include "platform/PlainText.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

namespace {

// How long a refusal's tip stays at most when the user does not go on: long enough to read it
// at leisure (Qt's own tips go after ten seconds).
constexpr int kTipTime = 60 * 1000;
// How soon the menus give the keys back to a field whose refusal they hid (milliseconds); a focus
// coming back later is the user's own doing.
constexpr qint64 kBackWithin = 2000;
// How long the events that end a drag may take to come, and how often the tip is shown again
// meanwhile (milliseconds).
constexpr qint64 kDragEndWithin = 2000;
constexpr int kAfterDragTick = 30;

} // namespace

RefusalTip::RefusalTip(QWidget* field) : QObject(field), m_field(field)
{
    m_afterDrag.setInterval(kAfterDragTick);
    connect(&m_afterDrag, &QTimer::timeout, this, &RefusalTip::AfterDragTick);
}

void RefusalTip::Tell(const QString& message)
{
    EndDragWatch();
    EndAfterDrag();
    m_told = message;
    Show();
    // A paste from the Edit menu or from the field's own menu is refused while the menus still
    // hold the keys, or before the window has the focus back from them: Qt hides a tip as the
    // focus moves, so it is shown again once the field and its window have the focus back.
    const QWidget* top = m_field->window();
    if (QApplication::focusWidget() != m_field || QApplication::activePopupWidget()
        || QGuiApplication::focusWindow() != (top ? top->windowHandle() : nullptr))
        ShowAgainWhenBack();
}

void RefusalTip::TellWhileDragOver(const QString& message)
{
    EndAfterDrag();
    m_tellAgain = false;
    m_told = message;
    Show();
    m_dragOverField = true;
    QWindow* window = m_field->window()->windowHandle();
    if (!window || window == m_dragWindow)
        return;
    EndDragWatch();
    m_dragWindow = window;
    window->installEventFilter(this);
}

void RefusalTip::TellDropRefused(const QString& message)
{
    EndDragWatch();
    m_tellAgain = false;
    m_told = message;
    ShowAfterDrag();
}

void RefusalTip::EndDragWatch()
{
    if (m_dragWindow)
        m_dragWindow->removeEventFilter(this);
    m_dragWindow = nullptr;
}

void RefusalTip::DragEnded()
{
    EndDragWatch();
    if (m_field->rect().contains(m_field->mapFromGlobal(QCursor::pos())))
        ShowAfterDrag();
    else
        Hide();
}

void RefusalTip::ShowAfterDrag()
{
    if (!Told())
        return;
    // Qt hides a tip with the events that end a drag (the button's release, which a drag of this
    // program's own hands on after it, the pointer leaving and entering windows, a window given the
    // focus back): until they are long through, the tip is shown again every few moments, while
    // the pointer rests over the field and the user does nothing else there.
    m_dragEnded.start();
    m_afterDrag.start();
    Show();
}

void RefusalTip::AfterDragTick()
{
    const QPoint at = QCursor::pos();
    if (m_dragEnded.hasExpired(kDragEndWithin) || !m_field->rect().contains(m_field->mapFromGlobal(at))
        || QApplication::widgetAt(at) != m_field) {
        m_afterDrag.stop();
        return;
    }
    Show();
}

void RefusalTip::EndAfterDrag()
{
    m_afterDrag.stop();
}

bool RefusalTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dragWindow)
        return false;
    switch (event->type()) {
    case QEvent::DragMove: {
        // Off the field the tip goes, and it comes back with the drag.
        const QPoint at = static_cast<QDragMoveEvent*>(event)->position().toPoint();
        const bool over = m_field->rect().contains(m_field->mapFrom(m_field->window(), at));
        if (over != m_dragOverField) {
            m_dragOverField = over;
            if (over)
                Show();
            else
                HideShown();
        }
        break;
    }
    case QEvent::DragLeave:
    case QEvent::Drop:
        DragEnded();
        break;
    default:
        break;
    }
    return false;
}

void RefusalTip::ShowAgainWhenBack()
{
    m_tellAgain = true;
    m_tellSince.start();
    if (m_focusWatch)
        return;
    const auto moved = [this] {
        QWidget* focus = QApplication::focusWidget();
        if (m_tellAgain && !m_tellSince.hasExpired(kBackWithin)
            && (MenuFocus::IsMenus(focus) || QApplication::activePopupWidget()))
            return; // still the menus
        const QWidget* top = m_field->window();
        if (m_tellAgain && !m_tellSince.hasExpired(kBackWithin) && focus == m_field
            && QGuiApplication::focusWindow() != (top ? top->windowHandle() : nullptr))
            return; // the field has the focus, its window not yet
        disconnect(m_focusWatch);
        disconnect(m_windowWatch);
        m_focusWatch = m_windowWatch = {};
        // Back in the field: shown once the focus change has ended. Anywhere else, or after a
        // while, the user went on.
        if (!m_tellAgain || m_tellSince.hasExpired(kBackWithin) || focus != m_field) {
            m_tellAgain = false;
            return;
        }
        QTimer::singleShot(0, this, [this] {
            if (m_tellAgain && m_field->hasFocus())
                Show();
            m_tellAgain = false;
        });
    };
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, moved);
    m_windowWatch = connect(qApp, &QGuiApplication::focusWindowChanged, this, moved);
}

void RefusalTip::Show()
{
    if (m_told.isEmpty() || !m_field->isVisible())
        return;
    // The tip belongs to the field's rectangle, which the point under the field lies outside of:
    // Qt then takes a tip shown again for a new one, and stops a hiding it had begun.
    const QPoint under = m_field->mapToGlobal(QPoint(0, m_field->height()));
    QToolTip::showText(under, PlainText::AsHtml(m_told), m_field, m_field->rect(), kTipTime);
}

void RefusalTip::HideShown()
{
    if (!m_told.isEmpty() && QToolTip::isVisible() && QToolTip::text() == PlainText::AsHtml(m_told))
        QToolTip::hideText();
}

void RefusalTip::Hide()
{
    m_tellAgain = false;
    EndDragWatch();
    EndAfterDrag();
    HideShown();
    m_told.clear();
}
