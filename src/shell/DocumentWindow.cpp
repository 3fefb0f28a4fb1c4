/*
 * Runs the save prompt of a closing document window: KeepOpenAfterAsking gets the question from
 * CloseQuestion, AskToSave shows it and runs the save, and the answered state stops a second
 * prompt.
 */
#include "shell/DocumentWindow.h"

#include "shell/App.h"
#include "shell/dialogs/SaveChanges.h"

#include <QWidget>

DocumentWindow* DocumentWindow::FromWindow(QWidget* window)
{
    return dynamic_cast<DocumentWindow*>(window);
}

QWidget* DocumentWindow::Widget()
{
    return dynamic_cast<QWidget*>(this);
}

DocumentWindow::Question DocumentWindow::CloseQuestion()
{
    if (IsAnswered())
        return {};
    Question question = UnsavedQuestion();
    // Without its window Save() returns false, so the document would never be written.
    question.m_window = Widget();
    return question;
}

bool DocumentWindow::AskToSave(Question question, QWidget* owner)
{
    question.m_window = Widget();
    App::ShowInFront(question.Window());
    switch (SaveChanges::Ask(owner, question.Text())) {
    case SaveChanges::Answer::DontSave:
        break;
    case SaveChanges::Answer::Save:
        if (!question.Save())
            return false;
        break;
    case SaveChanges::Answer::Cancel: // also the dialog's close box
        return false;
    }
    // Read anew: the whole program ran while the question waited.
    if (QWidget* window = question.Window())
        window->hide();
    return true;
}

bool DocumentWindow::KeepOpenAfterAsking(QWidget* owner)
{
    const Question question = CloseQuestion();
    if (!question.Asks())
        return false;
    if (!AskToSave(question, owner))
        return true;
    // Reached only when the window may close; after a Cancel or a failed save the next close asks
    // again.
    SetAnswered(true);
    return false;
}
