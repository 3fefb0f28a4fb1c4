#pragma once
// The user presses a mouse button or a key in a window, as the X window system reports it: the
// event Qt's X11 connection hands to the event dispatcher's native filters before anything else,
// and only then turns into a widget's event (or drops, on a window a dialog blocks). The offscreen
// platform the tests run on has no window system; the event goes the same way through the
// dispatcher.
class QWidget;

namespace WindowSystemPress {

// A mouse button's press reaches the program as the core protocol's event (Button) or, from a real
// X server to the windows Qt shows, as the input extension's generic event (InputButton), which
// names the extension by its number on the display; a key's press as the core protocol's event.
enum class Kind { Button, InputButton, Key };

// A press of `kind` in `window`'s own window of the window system, then the events it queued.
void PressIn(QWidget* window, Kind kind);

} // namespace WindowSystemPress
