#pragma once
// One line of text under a prompt, asked with one call that closes the dialog afterwards:
//
//     if (const auto roll = UserStringInputD::Ask(this, "Enter a valid custom dice roll:")) use(*roll);
//
// OK is the default button: Return in the field presses it, and on a button Tab reached presses that
// button. Escape does nothing. What was typed is not checked here: that
// is the caller's task. Closing it with its close box answers as Cancel does.
#include "shell/dialogs/ModalWindow.h"

#include <optional>

class QLabel;
class QLineEdit;

class UserStringInputD : public ModalWindow {
    Q_OBJECT
public:
    UserStringInputD();

    // Shows `prompt` over a field holding `preset`, within `owner`'s window (application-modal when
    // null); the example texts only when `showExamples`. The typed text when OK ended it, none when
    // Cancel or the close box did.
    static std::optional<QString> Ask(QWidget* owner, const QString& prompt, const QString& preset = QString(),
                                      bool showExamples = true);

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
