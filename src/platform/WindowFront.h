#pragma once
// Bringing a window to the front as the window system sees it: a minimized window comes back as it
// was before it was minimized (a maximized one maximized again), is raised over the others and,
// when asked, activated (given the keyboard). The program brings a window forward through
// App::BringToFront / App::ShowInFront, which keep the program's own window order and use this;
// code below the shell (a modal window shown by the dialog service, the progress dialog) calls it
// directly. Nothing else raises, activates or restores a window.
class QWidget;

namespace WindowFront {

void Raise(QWidget* window, bool activate = true);

} // namespace WindowFront
