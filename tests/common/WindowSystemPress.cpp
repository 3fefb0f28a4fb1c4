#include "common/WindowSystemPress.h"

#include "platform/ModalFront.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QByteArray>
#include <QWidget>

#include <xcb/xinput.h>
#include <xcb/xproto.h>

#include <cstdint>

namespace WindowSystemPress {

namespace {

// The number the X.Org server gives the input extension, for a display whose number the program
// does not know (the offscreen platform has none).
constexpr std::uint8_t kCommonInputExtension = 131;

} // namespace

void PressIn(QWidget* window, Kind kind)
{
    const auto id = static_cast<xcb_window_t>(window->window()->winId());
    qintptr result = 0;
    const QByteArray type = QByteArrayLiteral("xcb_generic_event_t");
    switch (kind) {
    case Kind::Button: {
        xcb_button_press_event_t press{};
        press.response_type = XCB_BUTTON_PRESS;
        press.detail = 1; // the left button
        press.event = id;
        press.event_x = press.event_y = 10;
        press.same_screen = 1;
        QAbstractEventDispatcher::instance()->filterNativeEvent(type, &press, &result);
        break;
    }
    case Kind::InputButton: {
        const std::uint8_t known = ModalFront::InputExtension();
        xcb_input_button_press_event_t press{};
        press.response_type = XCB_GE_GENERIC;
        press.extension = known != ModalFront::kInputExtensionUnknown ? known : kCommonInputExtension;
        // The words past the 32 bytes every event has (the full sequence number is libxcb's, not
        // the server's).
        press.length = (sizeof press - sizeof press.full_sequence - 32) / 4;
        press.event_type = XCB_INPUT_BUTTON_PRESS;
        press.deviceid = press.sourceid = 2; // the core pointer
        press.detail = 1;                   // the left button
        press.event = id;
        press.event_x = press.event_y = 10 << 16; // in 16.16 fixed point
        QAbstractEventDispatcher::instance()->filterNativeEvent(type, &press, &result);
        break;
    }
    case Kind::Key: {
        xcb_key_press_event_t press{};
        press.response_type = XCB_KEY_PRESS;
        press.detail = 38; // "a" on a common keyboard
        press.event = id;
        press.same_screen = 1;
        QAbstractEventDispatcher::instance()->filterNativeEvent(type, &press, &result);
        break;
    }
    }
    QApplication::processEvents();
}

} // namespace WindowSystemPress
