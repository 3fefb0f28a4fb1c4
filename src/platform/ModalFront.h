#pragma once
// A dialog that blocks other windows never locks the program: it belongs to the window it was opened
// from (the window system keeps it with that window), and when the user clicks or types in a window
// it blocks, it comes back in front, restored if it was minimized (WindowFront::Raise), with any
// dialog that blocks it in turn. Without this a minimized dialog left every window refusing its
// input with nothing on screen to bring the dialog back.
//
// Every modal path (the dialog service's boxes and dialogs, its modal windows, the progress and the
// printing status) takes its owner from Owner() before it shows its window; the first call starts
// watching the whole application.
#include <cstddef>
#include <cstdint>

class QByteArray;
class QWidget;

namespace ModalFront {

// The window a dialog opened for `parent` belongs to: `parent`'s window, or with none the active
// window (the one whose command opens the dialog); null when the program has no active window.
QWidget* Owner(QWidget* parent);

// The window (its X11 id) that an event of the X window system of `size` bytes at `message`, of
// Qt's native kind `type`, says a key, button or touch was pressed in; 0 for any other event.
// Qt drops such a press on a blocked window before it becomes an event of a widget: it is seen here.
std::uint32_t PressedX11Window(const QByteArray& type, const void* message, std::size_t size);

} // namespace ModalFront
