#include "platform/WindowFront.h"

#include <QWidget>

namespace WindowFront {

void Raise(QWidget* window, bool activate)
{
    if (!window)
        return;
    // A window in front is one the user sees: a minimized one would stay an icon (or, without a
    // taskbar, out of reach) while the program speaks to it.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    if (activate)
        window->activateWindow();
}

} // namespace WindowFront
