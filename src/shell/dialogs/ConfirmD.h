#pragma once
// A yes/no question whose two buttons the caller may relabel. The caller writes the question into
// Message (lines separated by CR), optionally recaptions OkayButton and CancelButton, shows the
// dialog, reads Okay and closes the dialog. Neither button is a default or cancel button: Return
// and Escape do not end the question. Closing it with its close box answers false.
#include "shell/dialogs/ModalWindow.h"

class QLabel;

class ConfirmD : public ModalWindow {
    Q_OBJECT
public:
    ConfirmD();
    static ConfirmD* Instance() { return SingleInstance<ConfirmD>(); }

    // True when OkayButton ended the dialog.
    bool Okay = false;

    QLabel* Message;
    QPushButton* OkayButton;
    QPushButton* CancelButton;
    QLabel* AlertIcon;

    void OkayButton_Action();
    void CancelButton_Action();
};
