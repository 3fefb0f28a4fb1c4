#include "shell/DocumentWindow.h"

#include <QWidget>

DocumentWindow* DocumentWindow::FromWindow(QWidget* window)
{
    return dynamic_cast<DocumentWindow*>(window);
}
