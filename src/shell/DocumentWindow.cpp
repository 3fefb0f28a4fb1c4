#include "shell/DocumentWindow.h"

#include "shell/App.h"
#include "shell/dialogs/SaveChanges.h"

#include <QWidget>

DocumentWindow* DocumentWindow::FromWindow(QWidget* window)
{
    return dynamic_cast<DocumentWindow*>(window);
}

bool DocumentWindow::AskToSave(const QString& question, const std::function<bool()>& save, QWidget* owner)
{
    auto* window = dynamic_cast<QWidget*>(this);
    App::ShowInFront(window);
    switch (SaveChanges::Ask(owner, question)) {
    case SaveChanges::Answer::DontSave:
        break;
    case SaveChanges::Answer::Save:
        if (!save())
            return false;
        break;
    case SaveChanges::Answer::Cancel: // also the dialog's close box
        return false;
    }
    if (window)
        window->hide();
    return true;
}
