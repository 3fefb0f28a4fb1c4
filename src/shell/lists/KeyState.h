#pragma once
// Which keys are held down right now, for handlers that behave differently while an arrow key or
// the Option (Alt) key is held: the list chooser passing over blank rows in the direction of
// travel, the combat manager's double click.
//
// Keys are named by the Mac virtual key codes the handlers were designed with (125 down arrow,
// 126 up arrow, 123 left, 124 right). An application-wide event filter notes key presses and
// releases; Watch() installs it (the windows that ask call it when they are built).
//
// Tests cannot hold a key under the offscreen platform, so they simulate one: SimulateHeld and
// SimulateOption stay in force until Reset().
namespace KeyState {

inline constexpr int kLeftArrow = 123;
inline constexpr int kRightArrow = 124;
inline constexpr int kDownArrow = 125;
inline constexpr int kUpArrow = 126;

// Installs the keyboard watcher once (needs the QApplication).
void Watch();

// True while the key with Mac virtual key code `keyCode` is held down.
bool AsyncKeyDown(int keyCode);
// True while the Option (Alt) key is held down.
bool OptionKeyDown();

void SimulateHeld(int keyCode, bool held);
void SimulateOption(bool held);
void Reset();

} // namespace KeyState
