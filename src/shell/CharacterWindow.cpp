/*
 * Finds a window's character interface by a run-time cast across its bases.
 */
#include "shell/CharacterWindow.h"

#include <QObject>

CharacterWindow* CharacterWindow::FromWindow(QObject* window)
{
    return dynamic_cast<CharacterWindow*>(window);
}
