#include "common/WindowSystemPress.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <xcb/xproto.h>

namespace WindowSystemPress {

void PressIn(QWidget* window, Kind kind)
{
    const auto id = static_cast<xcb_window_t>(window->window()->winId());
    qintptr result = 0;
    const QByteArray type = QByteArrayLiteral("xcb_generic_event_t");
    if (kind == Kind::Button) {
        xcb_button_press_event_t press{};
        press.response_type = XCB_BUTTON_PRESS;
        press.detail = 1; // the left button
        press.event = id;
        press.event_x = press.event_y = 10;
        press.same_screen = 1;
        QAbstractEventDispatcher::instance()->filterNativeEvent(type, &press, &result);
    } else {
        xcb_key_press_event_t press{};
        press.response_type = XCB_KEY_PRESS;
        press.detail = 38; // "a" on a common keyboard
        press.event = id;
        press.same_screen = 1;
        QAbstractEventDispatcher::instance()->filterNativeEvent(type, &press, &result);
    }
    QApplication::processEvents();
}

} // namespace WindowSystemPress
