#include "shell/dialogs/ConfirmD.h"

#include "shell/App.h"
#include "shell/dialogs/CautionIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {
using namespace ControlTable;
// name, kind, page, left, top, width, height, text, size, flags, anchors
// The window grows for a long question: the message with it, the buttons stay at its bottom.
constexpr Row kControls[] = {
    {"Message", Kind::Label, 0, 96, 19, 198, 64, "Label:", 0, Wrap, kLTRB},
    {"OkayButton", Kind::PushButton, 0, 225, 104, 69, 20, "OK", 0, 0, kBR},
    {"CancelButton", Kind::PushButton, 0, 20, 104, 69, 20, "Cancel", 0, 0, kB},
    {"AlertIcon", Kind::Canvas, 0, 20, 19, 64, 64},
};
constexpr Handler<ConfirmD> kHandlers[] = {
    OnClick("OkayButton", &ConfirmD::OkayButton_Action),
    OnClick("CancelButton", &ConfirmD::CancelButton_Action),
};
} // namespace

// Titled with the program's name, as its messages and its save question are: the window manager
// shows the title, and a question titled "Untitled" would not say whose it is.
ConfirmD::ConfirmD() : ModalWindow(QGuiApplication::applicationDisplayName(), 316, 142)
{
    setObjectName(QStringLiteral("ConfirmD"));
    ControlTable::Table* table = BuildControls(kControls);
    table->Bind(Message, "Message");
    table->Bind(OkayButton, "OkayButton");
    table->Bind(CancelButton, "CancelButton");
    table->Bind(AlertIcon, "AlertIcon");
    CautionIcon::PaintInto(AlertIcon);
    // The window itself holds the focus as it opens, so that no button is pressed by a stray Return;
    // Tab goes on to OK, Shift+Tab to Cancel.
    setFocus();
    table->Connect(this, kHandlers, &App::Guard);
}

bool ConfirmD::Ask(QWidget* owner, const QString& message, const QString& okayCaption,
                   const QString& cancelCaption)
{
    auto* d = new ConfirmD(); // each question its own dialog
    const Retire retire(d);
    d->Message->setText(message);
    d->OkayButton->setText(okayCaption);
    d->CancelButton->setText(cancelCaption);
    if (!d->ShowModalWithin(owner))
        return false; // the window that asked has closed meanwhile: nothing is done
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
