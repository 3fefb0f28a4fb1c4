/*
 * Asks for one line of text in a dialog made for that question alone. The static call builds the
 * dialog, fills it, waits while it is shown and then reads the answer out of it. The button
 * handlers return nothing themselves: they set a flag and hide the window, and the waiting call
 * looks at the flag before it takes the text from the field.
 */
#include "shell/dialogs/UserStringInputD.h"

#include "shell/App.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using namespace ControlTable;
// name, kind, page, left, top, width, height, text, size
constexpr Row kControls[] = {
    {"UserEdit", Kind::Edit, 0, 20, 114, 323, 22},
    {"MainCaption", Kind::Label, 0, 20, 10, 213, 20, "Enter a valid custom dice roll:"},
    {"OKbutton", Kind::PushButton, 0, 274, 145, 69, 20, "OK"},
    {"CancelButton", Kind::PushButton, 0, 193, 145, 69, 20, "Cancel"},
    {"StaticText1", Kind::Label, 0, 20, 30, 150, 79,
     "Valid (Example):\r3D6\r3D6+3\r3D6+4D4+3\r3D6+4D4+6D8+3\r3+5D20+1D50", 10},
    {"StaticText2", Kind::Label, 0, 193, 30, 150, 79, "Invalid (Example):\r3(3D6)\r3D6++3\r3(3D6+2D4)\r3DA+2DY", 10},
};
constexpr Handler<UserStringInputD> kHandlers[] = {
    OnClick("OKbutton", &UserStringInputD::OKbutton_Action),
    OnClick("CancelButton", &UserStringInputD::CancelButton_Action),
};
} // namespace

UserStringInputD::UserStringInputD() : ModalWindow(QStringLiteral("User Input"), 363, 185)
{
    setObjectName(QStringLiteral("UserStringInputD"));
    ControlTable::Table* table = BuildControls(kControls);
    // The control pointers have no initial value, so each must be bound before the calls below use
    // it.
    table->Bind(UserEdit, "UserEdit");
    table->Bind(MainCaption, "MainCaption");
    table->Bind(OKbutton, "OKbutton");
    table->Bind(CancelButton, "CancelButton");
    table->Bind(StaticText1, "StaticText1");
    table->Bind(StaticText2, "StaticText2");
    SetDefaultButton(OKbutton);
    UserEdit->setFocus();
    table->Connect(this, kHandlers, &App::Guard);
}

std::optional<QString> UserStringInputD::Ask(QWidget* owner, const QString& prompt, const QString& preset,
                                             bool showExamples)
{
    auto* d = new UserStringInputD(); // each question its own dialog
    // A local object, so it covers every return below; the returned text is built before it goes
    // out of scope.
    const Retire retire(d);
    d->MainCaption->setText(prompt);
    d->UserEdit->setText(preset);
    d->StaticText1->setVisible(showExamples);
    d->StaticText2->setVisible(showExamples);
    if (!d->ShowModalWithin(owner))
        return std::nullopt; // the window that asked has closed meanwhile
    // The flag starts out false, so an ending that ran neither button handler also gives no text.
    if (!d->OkButtonPressed)
        return std::nullopt;
    // An empty field ended with OK gives an empty string, which a caller can tell from the nullopt
    // of Cancel.
    return d->UserEdit->text();
}

void UserStringInputD::OKbutton_Action()
{
    OkButtonPressed = true;
    hide();
}

void UserStringInputD::CancelButton_Action()
{
    OkButtonPressed = false;
    hide();
}

void UserStringInputD::showEvent(QShowEvent* event)
{
    ModalWindow::showEvent(event);
    UserEdit->setFocus();
}
