#include "shell/dialogs/UserStringInputD.h"

#include "shell/Wire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

UserStringInputD::UserStringInputD() : ModalWindow(QStringLiteral("User Input"), 363, 185)
{
    setObjectName(QStringLiteral("UserStringInputD"));
    UserEdit = Place<QLineEdit>("UserEdit", {20, 114, 323, 22});
    MainCaption = Place<QLabel>("MainCaption", {20, 10, 213, 20}, QStringLiteral("Enter a valid custom dice roll:"));
    OKbutton = PlaceButton("OKbutton", {274, 145, 69, 20}, QStringLiteral("OK"));
    CancelButton = PlaceButton("CancelButton", {193, 145, 69, 20}, QStringLiteral("Cancel"));
    StaticText1 = Place<QLabel>("StaticText1", {20, 30, 150, 79},
                                QStringLiteral("Valid (Example):\r3D6\r3D6+3\r3D6+4D4+3\r3D6+4D4+6D8+3\r3+5D20+1D50"));
    StaticText2 = Place<QLabel>("StaticText2", {193, 30, 150, 79},
                                QStringLiteral("Invalid (Example):\r3(3D6)\r3D6++3\r3(3D6+2D4)\r3DA+2DY"));

    for (QLabel* small : {StaticText1, StaticText2}) {
        QFont f = small->font();
        f.setPixelSize(10);
        small->setFont(f);
        small->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    SetDefaultButton(OKbutton);
    UserEdit->setFocus();

    Wire(OKbutton, &QPushButton::clicked, this, &UserStringInputD::OKbutton_Action);
    Wire(CancelButton, &QPushButton::clicked, this, &UserStringInputD::CancelButton_Action);
}

std::optional<QString> UserStringInputD::Ask(QWidget* owner, const QString& prompt, const QString& preset,
                                             bool showExamples)
{
    UserStringInputD* d = Instance();
    const Retire retire(d);
    d->MainCaption->setText(prompt);
    d->UserEdit->setText(preset);
    d->StaticText1->setVisible(showExamples);
    d->StaticText2->setVisible(showExamples);
    d->ShowModalWithin(owner);
    if (!d->OkButtonPressed)
        return std::nullopt;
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
