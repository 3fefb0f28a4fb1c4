// A dialog that blocks the program's windows belongs to the window it was opened from and never
// locks the program: minimized, it comes back in front when the user clicks or types in a window it
// blocks, as the window system reports the press. One dialog of each kind the dialog service shows,
// and a box opened over a dialog, which blocks that dialog only.
#include "platform/DialogService.h"
#include "platform/ModalFront.h"
#include "platform/PrintSurface.h"
#include "common/DialogRescue.h"
#include "common/TestEnv.h"
#include "common/WindowSystemPress.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xinput.h>
#include <xcb/xproto.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr auto Button = WindowSystemPress::Kind::Button;
constexpr auto InputButton = WindowSystemPress::Kind::InputButton;
constexpr auto Key = WindowSystemPress::Kind::Key;

// A click as the window system reports it: by the core protocol, and by the input extension, as a
// real X server does.
struct Click {
    WindowSystemPress::Kind kind;
    const char* what;
};
constexpr Click kClicks[] = {{Button, "core click"}, {InputButton, "input extension click"}};

// Two windows of the program, the first active: the one a command opens a dialog from.
struct TwoWindows {
    QWidget dice;
    QWidget other;
    TwoWindows()
    {
        dice.setWindowTitle(QStringLiteral("Master Dice"));
        other.setWindowTitle(QStringLiteral("Character Generator"));
        dice.resize(300, 200);
        other.resize(300, 200);
        other.show();
        dice.show();
        dice.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dice));
    }
};

// The shown modal window, once the service has shown it.
QWidget* ShownModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// The user minimizes the dialog (the window manager's doing: here the test's set-up), then works a
// window it blocks by `press`: the dialog is on screen again.
void MinimizeThenPress(QWidget* dialog, const std::function<void()>& press, const char* what)
{
    dialog->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(dialog->isMinimized()) << what;
    press();
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isMinimized()) << what;
    EXPECT_TRUE(dialog->isVisible()) << what;
}

// While `open` runs a dialog of the real service with no parent, checks it belongs to the active
// window, comes back after a click and after a key in the windows it blocks, then ends it by Escape
// (or hides it, for a window Escape does not end).
void CheckDialog(const char* kind, const std::function<void(QtDialogService&)>& open)
{
    SCOPED_TRACE(kind);
    TwoWindows windows;
    QtDialogService real;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ShownModal();
        ASSERT_TRUE(dialog);
        seen = true;
        EXPECT_EQ(dialog->parentWidget(), &windows.dice);
        for (const Click& click : kClicks) {
            SCOPED_TRACE(click.what);
            MinimizeThenPress(
                dialog, [&] { WindowSystemPress::PressIn(&windows.other, click.kind); }, "click on another window");
            MinimizeThenPress(
                dialog, [&] { WindowSystemPress::PressIn(&windows.dice, click.kind); }, "click on its owner");
        }
        MinimizeThenPress(dialog, [&] { WindowSystemPress::PressIn(&windows.other, Key); }, "key in another window");
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->hide();
    });
    const DialogRescue rescue(20000); // should the dialog fail to end, the test fails rather than hangs
    open(real);
    EXPECT_TRUE(seen);
}

} // namespace

TEST(ModalFront, EveryKindOfDialogComesBackWhenTheWindowsItBlocksAreUsed)
{
    CheckDialog("message box", [](QtDialogService& s) { s.Message(QStringLiteral("Done."), nullptr); });
    CheckDialog("open dialog", [](QtDialogService& s) {
        s.OpenFile(QStringLiteral("Open Character"), QStringLiteral("All files (*)"), QDir::tempPath(), nullptr,
                   QString());
    });
    CheckDialog("folder dialog", [](QtDialogService& s) {
        s.ChooseFolder(QStringLiteral("Choose"), QDir::tempPath(), nullptr, QStringLiteral("Pick a folder"));
    });
    CheckDialog("page setup", [](QtDialogService& s) { s.PageSetup(QString(), nullptr); });
    CheckDialog("print dialog", [](QtDialogService& s) { s.Print(QString(), nullptr); });
    CheckDialog("our dialog", [](QtDialogService& s) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Oakenmirror Preference"));
        s.RunModal(&dialog, nullptr);
        EXPECT_EQ(dialog.parentWidget(), nullptr); // it is the window's again, once shown
    });
    CheckDialog("our window", [](QtDialogService& s) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Listless List Lister"));
        s.RunModal(&window, nullptr);
    });
}

// A dialog of ours that the user minimized, shown again, comes back: it is the one window that
// takes the user's input.
TEST(ModalFront, AMinimizedDialogShownAgainComesBack)
{
    QtDialogService real;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Oakenmirror Preference"));
    dialog.resize(300, 200);
    dialog.show();
    dialog.setWindowState(Qt::WindowMinimized); // as the title bar's button did, last time
    dialog.hide();
    bool minimizedWhileShown = true;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = dialog.isVisible();
        minimizedWhileShown = dialog.isMinimized();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        if (dialog.isVisible())
            dialog.hide();
    });
    real.RunModal(&dialog, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(minimizedWhileShown);
}

// The progress of long work belongs to the active window, and comes back when a window it blocks
// is clicked, between two steps of the work.
TEST(ModalFront, TheProgressComesBackWhenABlockedWindowIsClicked)
{
    TwoWindows windows;
    QtDialogService real;
    const std::unique_ptr<Progress> progress = real.StartProgress(QStringLiteral("Import Data"), 3, nullptr);
    auto* dialog = qobject_cast<QProgressDialog*>(ShownModal());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), &windows.dice);
    EXPECT_TRUE(progress->Step(1, QStringLiteral("Dwarf")));
    for (const Click& click : kClicks)
        MinimizeThenPress(dialog, [&] { WindowSystemPress::PressIn(&windows.other, click.kind); }, click.what);
}

namespace {

// While `open` runs a dialog of the real service with no parent, a box opened over that dialog
// (modal to it alone, as the dialogs' own boxes are) is minimized: a press in any window under it,
// blocked by the box or by the dialog the box blocks, brings the box back, the one window that
// takes input; the dialog under it stays on screen. Escape ends the box, then the dialog.
void CheckBoxOverDialog(const char* kind, const std::function<void(QtDialogService&)>& open)
{
    SCOPED_TRACE(kind);
    TwoWindows windows;
    QtDialogService real;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ShownModal();
        ASSERT_TRUE(dialog);
        QTimer::singleShot(0, [&, dialog] {
            QWidget* box = ShownModal();
            ASSERT_TRUE(box);
            ASSERT_NE(box, dialog);
            seen = true;
            EXPECT_EQ(box->parentWidget(), dialog);
            for (const Click& click : kClicks) {
                SCOPED_TRACE(click.what);
                MinimizeThenPress(box, [&] { WindowSystemPress::PressIn(&windows.other, click.kind); },
                    "click on a window the dialog blocks");
                MinimizeThenPress(
                    box, [&] { WindowSystemPress::PressIn(&windows.dice, click.kind); }, "click on the dialog's owner");
                MinimizeThenPress(box, [&] { WindowSystemPress::PressIn(dialog, click.kind); }, "click on the dialog");
            }
            MinimizeThenPress(
                box, [&] { WindowSystemPress::PressIn(&windows.other, Key); }, "key in a window the dialog blocks");
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_FALSE(dialog->isMinimized());
            QTest::keyClick(box, Qt::Key_Escape);
            if (box->isVisible())
                box->hide();
        });
        real.Message(QStringLiteral("This is not a valid file!"), dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->hide();
    });
    const DialogRescue rescue(20000); // dialogs left open fail the test rather than hang it
    open(real);
    EXPECT_TRUE(seen);
}

} // namespace

TEST(ModalFront, ABoxOverADialogComesBackWhenAnyWindowUnderItIsUsed)
{
    CheckBoxOverDialog("our dialog", [](QtDialogService& s) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Oakenmirror Preference"));
        dialog.resize(300, 200);
        s.RunModal(&dialog, nullptr);
    });
    CheckBoxOverDialog("print dialog", [](QtDialogService& s) { s.Print(QString(), nullptr); });
    CheckBoxOverDialog("page setup", [](QtDialogService& s) { s.PageSetup(QString(), nullptr); });
}

// The watching reads the input extension's presses by the number the program's display gives the
// extension, asked once at the start over Qt's connection to the X server; with no X11 connection
// (the offscreen platform the tests run on, Wayland) the number is not known.
TEST(ModalFront, TheInputExtensionsNumberIsTheDisplays)
{
    // The offscreen platform answers for X11, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        EXPECT_EQ(ModalFront::InputExtension(), ModalFront::kInputExtensionUnknown);
        return;
    }
    static constexpr char kName[] = "XInputExtension";
    const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
        xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof kName - 1, kName), nullptr),
        &std::free);
    ASSERT_TRUE(reply && reply->present);
    EXPECT_NE(ModalFront::InputExtension(), ModalFront::kInputExtensionUnknown);
    EXPECT_EQ(ModalFront::InputExtension(), reply->major_opcode);
}

// The window system's events as the watcher reads them: a key, a button or a touch pressed gives
// the window it names; a release, a motion, an event too short for its kind, or a generic event of
// another extension than the input extension (or with its number unknown) gives none.
TEST(ModalFront, OnlyAPressOfTheWindowSystemNamesAWindow)
{
    constexpr std::uint8_t kInput = 131; // the input extension's number on the display
    constexpr xcb_window_t kWindow = 0x1c00007;
    const auto core = [](std::uint8_t type) {
        xcb_button_press_event_t e{};
        e.response_type = type;
        e.event = kWindow;
        return e;
    };
    const auto input = [](std::uint8_t extension, std::uint16_t type) {
        xcb_input_button_press_event_t e{};
        e.response_type = XCB_GE_GENERIC;
        e.extension = extension;
        e.event_type = type;
        e.event = kWindow;
        return e;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        std::size_t size;
        std::uint32_t window;
    };
    const auto bytesOf = [](const auto& e) { return QByteArray(reinterpret_cast<const char*>(&e), sizeof e); };
    const Case cases[] = {
        {"key press", bytesOf(core(XCB_KEY_PRESS)), 32, kWindow},
        {"button press", bytesOf(core(XCB_BUTTON_PRESS)), 32, kWindow},
        {"button press sent by a client", bytesOf(core(XCB_BUTTON_PRESS | 0x80)), 32, kWindow},
        {"key release", bytesOf(core(XCB_KEY_RELEASE)), 32, 0},
        {"button release", bytesOf(core(XCB_BUTTON_RELEASE)), 32, 0},
        {"button press cut short", bytesOf(core(XCB_BUTTON_PRESS)), 15, 0},
        {"input button press", bytesOf(input(kInput, XCB_INPUT_BUTTON_PRESS)), 32, kWindow},
        {"input touch begin", bytesOf(input(kInput, XCB_INPUT_TOUCH_BEGIN)), 32, kWindow},
        {"input motion", bytesOf(input(kInput, XCB_INPUT_MOTION)), 32, 0},
        {"input button release", bytesOf(input(kInput, XCB_INPUT_BUTTON_RELEASE)), 32, 0},
        {"another extension's event 4", bytesOf(input(kInput + 1, XCB_INPUT_BUTTON_PRESS)), 32, 0},
        {"another extension's event 18", bytesOf(input(kInput - 1, XCB_INPUT_TOUCH_BEGIN)), 32, 0},
        {"input button press cut short", bytesOf(input(kInput, XCB_INPUT_BUTTON_PRESS)), 27, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModalFront::PressedX11Window("xcb_generic_event_t", c.bytes.constData(), c.size, kInput), c.window);
        EXPECT_EQ(ModalFront::PressedX11Window("windows_generic_MSG", c.bytes.constData(), c.size, kInput), 0u);
    }
    // With the input extension's number unknown, a press of its kinds counts from any extension;
    // its other kinds still do not.
    const struct {
        const char* what;
        QByteArray bytes;
        std::uint32_t window;
    } unknown[] = {
        {"button press", bytesOf(input(kInput + 1, XCB_INPUT_BUTTON_PRESS)), kWindow},
        {"touch begin", bytesOf(input(kInput - 1, XCB_INPUT_TOUCH_BEGIN)), kWindow},
        {"motion", bytesOf(input(kInput, XCB_INPUT_MOTION)), 0},
    };
    for (const auto& c : unknown) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModalFront::PressedX11Window("xcb_generic_event_t", c.bytes.constData(), 32,
                                               ModalFront::kInputExtensionUnknown),
                  c.window);
    }
}
