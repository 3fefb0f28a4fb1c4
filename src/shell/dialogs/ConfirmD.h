#pragma once
// A yes/no question whose two buttons the caller may relabel, asked with one call that closes the
// dialog afterwards:
//
//     if (ConfirmD::Ask(this, "Replace the file?", "Replace", "Save As...")) ...
//
// Neither button is a default or cancel button, and neither has the focus when the question opens:
// Return and Escape do not end it until the user takes the focus to a button (Tab, Shift+Tab), which
// Return and Space then press. Closing it with its close box answers false.
#include "shell/dialogs/ModalWindow.h"

class QLabel;

class ConfirmD : public ModalWindow {
    Q_OBJECT
public:
    ConfirmD();

    // Asks `message` (lines separated by CR) within `owner`'s window (application-modal when null),
    // its buttons captioned as given; true when the Okay button ended it.
    static bool Ask(QWidget* owner, const QString& message, const QString& okayCaption = QStringLiteral("OK"),
                    const QString& cancelCaption = QStringLiteral("Cancel"));

    // True when OkayButton ended the dialog.
    bool Okay = false;

    QLabel* Message;
    QPushButton* OkayButton;
    QPushButton* CancelButton;
    QLabel* AlertIcon;

    void OkayButton_Action();
    void CancelButton_Action();
};
