/*
 * Finds or creates a window by its key and brings it forward.
 */
#include "shell/ToolWindows.h"

#include "shell/App.h"

#include <QWidget>

namespace ToolWindows {

QWidget* Show(WindowFactory::Key key)
{
    QWidget* w = WindowFactory::Instance(key);
    App::ShowInFront(w);
    return w;
}

} // namespace ToolWindows
