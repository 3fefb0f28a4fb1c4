#include "shell/dialogs/ConfirmD.h"

#include "shell/Wire.h"
#include "shell/dialogs/CautionIcon.h"

#include <QLabel>
#include <QPushButton>

ConfirmD::ConfirmD() : ModalWindow(QStringLiteral("Untitled"), 316, 142)
{
    setObjectName(QStringLiteral("ConfirmD"));
    Message = Place<QLabel>("Message", {96, 19, 198, 64}, QStringLiteral("Label:"));
    OkayButton = PlaceButton("OkayButton", {225, 104, 69, 20}, QStringLiteral("OK"));
    CancelButton = PlaceButton("CancelButton", {20, 104, 69, 20}, QStringLiteral("Cancel"));
    AlertIcon = Place<QLabel>("AlertIcon", {20, 19, 64, 64});

    CautionIcon::PaintInto(AlertIcon);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Wire(OkayButton, &QPushButton::clicked, this, &ConfirmD::OkayButton_Action);
    Wire(CancelButton, &QPushButton::clicked, this, &ConfirmD::CancelButton_Action);
}

bool ConfirmD::Ask(QWidget* owner, const QString& message, const QString& okayCaption,
                   const QString& cancelCaption)
{
    ConfirmD* d = Instance();
    const Retire retire(d);
    d->Message->setText(message);
    d->OkayButton->setText(okayCaption);
    d->CancelButton->setText(cancelCaption);
    d->ShowModalWithin(owner);
    return d->Okay;
}

void ConfirmD::OkayButton_Action()
{
    Okay = true;
    hide();
}

void ConfirmD::CancelButton_Action()
{
    Okay = false;
    hide();
}
