#pragma once
// One line of text under a prompt. The caller writes the prompt into MainCaption, optionally
// presets UserEdit (or hides the two example texts), shows the dialog, reads OkButtonPressed and
// UserEdit, and closes the dialog. OK is the default button (Return); Escape does nothing. What was
// typed is not checked here: that is the caller's task. Closing it with its close box answers as
// Cancel does.
#include "shell/dialogs/ModalWindow.h"

class QLabel;
class QLineEdit;

class UserStringInputD : public ModalWindow {
    Q_OBJECT
public:
    UserStringInputD();
    static UserStringInputD* Instance() { return SingleInstance<UserStringInputD>(); }

    // True when OKbutton ended the dialog.
    bool OkButtonPressed = false;

    QLineEdit* UserEdit;
    QLabel* MainCaption;
    QPushButton* OKbutton;
    QPushButton* CancelButton;
    QLabel* StaticText1;
    QLabel* StaticText2;

    void OKbutton_Action();
    void CancelButton_Action();

protected:
    void showEvent(QShowEvent* event) override; // Event_Open: the focus goes to UserEdit
};
