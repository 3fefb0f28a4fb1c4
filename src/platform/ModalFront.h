#pragma once
// A dialog that blocks other windows never locks the program: it belongs to the window it was
// opened from (the window system keeps it with that window), and when the user clicks or types in a
// window it blocks, the dialog the user must answer comes back in front, restored if it was
// minimized (WindowFront::Raise). Dialogs stack: a box opened over a dialog blocks that dialog,
// which blocks the windows under it in turn, so a press in any of them brings forward the deepest
// dialog of that chain, the one that takes input, with the dialogs between. Without this a
// minimized dialog left every window refusing its input with nothing on screen to bring the dialog
// back.
//
// The watching starts once, where the program starts (Start). Every modal path (the dialog
// service's boxes and dialogs, its modal windows, the progress and the printing status) takes its
// owner from Owner() before it shows its window.
#include <cstddef>
#include <cstdint>

class QByteArray;
class QWidget;

namespace ModalFront {

// Starts watching the whole application's windows and the window system's presses. Called once the
// application object exists; a second call does nothing.
void Start();

// The window a dialog opened for `parent` belongs to: `parent`'s window, or with none the active
// window (the one whose command opens the dialog); null when the program has no active window.
QWidget* Owner(QWidget* parent);

// The window (its X11 id) that an event of the X window system of `size` bytes at `message`, of
// Qt's native kind `type`, says a key, button or touch was pressed in; 0 for any other event.
// `inputExtension` is the major opcode of the X input extension on the program's display, which
// sends the pointer's and the touch screen's presses as generic events (a real X server does so
// for the windows Qt shows): a generic event of another extension is then no press. With the
// number kInputExtensionUnknown, a generic event of the input extension's press kinds counts
// whatever its extension; the window it names must still be one a dialog blocks for anything to
// follow. Qt drops a press on a blocked window before it becomes an event of a widget: it is seen
// here, as the window system reports it.
constexpr std::uint8_t kInputExtensionUnknown = 0;
std::uint32_t PressedX11Window(const QByteArray& type, const void* message, std::size_t size,
                               std::uint8_t inputExtension);

// The input extension's number on the program's display, which the watching reads presses by: the
// display's answer, asked once by Start over Qt's connection to the X server. It stays
// kInputExtensionUnknown before Start, where the program has no X11 connection (the offscreen
// platform, Wayland) and on a display without the extension.
std::uint8_t InputExtension();

} // namespace ModalFront
