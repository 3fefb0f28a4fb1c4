/*
 * Asks whether to save and reduces the ways the dialog can end to three answers. The buttons, the
 * S and D keys, Escape and the close box all end in Press, which records a string and hides the
 * window. Hiding ends the modal wait inside Ask, which then turns that string into an Answer.
 */
#include "shell/dialogs/SaveChanges.h"

#include "shell/App.h"
#include "shell/dialogs/CautionIcon.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
using namespace ControlTable;
// name, kind, page, left, top, width, height, text, size, flags, anchors
// The window grows for a long question: the question with it, the buttons stay at its bottom.
constexpr Row kControls[] = {
    {"AlertIcon", Kind::Canvas, 0, 13, 13, 46, 46},
    {"InfoText", Kind::Label, 0, 71, 13, 221, 80, "", 0, Wrap, kLTRB},
    {"DontSave", Kind::PushButton, 0, 13, 114, 92, 20, "Don't Save", 0, 0, kB},
    {"Cancel", Kind::PushButton, 0, 170, 114, 60, 20, "Cancel", 0, 0, kBR},
    {"Save", Kind::PushButton, 0, 251, 114, 60, 20, "Save", 0, 0, kBR},
};
constexpr Handler<SaveChanges> kHandlers[] = {
    OnClick("DontSave", &SaveChanges::DontSave_Action),
    OnClick("Cancel", &SaveChanges::Cancel_Action),
    OnClick("Save", &SaveChanges::Save_Action),
};
} // namespace

SaveChanges::SaveChanges() : ModalWindow(QString(), 330, 152)
{
    setObjectName(QStringLiteral("SaveChanges"));
    ControlTable::Table* table = BuildControls(kControls);
    table->Bind(AlertIcon, "AlertIcon");
    table->Bind(InfoText, "InfoText");
    table->Bind(DontSave, "DontSave");
    table->Bind(Cancel, "Cancel");
    table->Bind(Save, "Save");
    CautionIcon::PaintInto(AlertIcon);
    SetDefaultButton(Save);
    table->Connect(this, kHandlers, &App::Guard);
}

SaveChanges::Answer SaveChanges::Ask(QWidget* owner, const QString& question, Answer byReturn)
{
    auto* d = new SaveChanges(); // each question its own dialog
    // Closes the dialog on each return path or exception, after the answer has been read.
    const Retire retire(d);
    d->InfoText->setText(question);
    // Save needs no branch, since the constructor already made it the default.
    if (byReturn == Answer::DontSave)
        d->SetDefaultButton(d->DontSave);
    else if (byReturn == Answer::Cancel)
        d->SetDefaultButton(d->Cancel);
    // On false, d may already be deleted with its owner, so ButtonPressed must not be read.
    if (!d->ShowModalWithin(owner))
        return Answer::Cancel; // the window that asked has closed meanwhile
    // These strings must match those given to Press, not the button captions; an unset value falls
    // through to Cancel.
    if (d->ButtonPressed == QLatin1String("Save"))
        return Answer::Save;
    if (d->ButtonPressed == QLatin1String("Don't Save"))
        return Answer::DontSave;
    return Answer::Cancel;
}

void SaveChanges::Press(const QString& button)
{
    // Set before hiding, because hiding lets Ask go on to read it.
    ButtonPressed = button;
    hide();
}

void SaveChanges::DontSave_Action() { Press(QStringLiteral("Don't Save")); }
void SaveChanges::Cancel_Action() { Press(QStringLiteral("Cancel")); }
void SaveChanges::Save_Action() { Press(QStringLiteral("Save")); }

void SaveChanges::keyPressEvent(QKeyEvent* event)
{
    const QString key = event->text();
    // Shift is left out of the mask, so Shift+S still saves while Ctrl+S goes to the base class.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        ModalWindow::keyPressEvent(event);
        return;
    }
    if (key == QLatin1String("s") || key == QLatin1String("S"))
        Save_Action();
    else if (key == QLatin1String("d") || key == QLatin1String("D"))
        DontSave_Action();
    else
        ModalWindow::keyPressEvent(event); // Return and Escape reach the default and cancel buttons
}
