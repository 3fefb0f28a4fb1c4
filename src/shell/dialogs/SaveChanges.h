#pragma once
// The save-changes question: "Save", "Don't Save" or "Cancel". One call asks it within the
// caller's window and closes the dialog, whatever happens:
//
//     switch (SaveChanges::Ask(this, "Would you like to save changes to Bob before closing?")) {
//     case SaveChanges::Answer::Save: ...
//
// (Inside, the question goes into InfoText and the pressed button's caption into ButtonPressed.)
//
// Return presses the button that has the focus, and the default button while none has it (Save,
// which has the focus as the dialog opens, unless the caller made another one the default), Escape
// presses Cancel, the keys S and D press Save and Don't Save. Closing the
// shown dialog with its close box answers "Cancel", so a caller never closes a document unsaved by
// mistake.
#include "shell/dialogs/ModalWindow.h"

class QLabel;

class SaveChanges : public ModalWindow {
    Q_OBJECT
public:
    SaveChanges();

    enum class Answer { Save, DontSave, Cancel };
    // Asks `question` (lines separated by CR) within `owner`'s window (application-modal when
    // null) and returns the answer; the close box answers Cancel. The dialog is closed afterwards.
    // Return presses the button of `byReturn` (Save, or Don't Save where a slip must not overwrite
    // a file) until the user takes the focus to another button.
    static Answer Ask(QWidget* owner, const QString& question, Answer byReturn = Answer::Save);

    // "Save", "Don't Save" or "Cancel" once a button ended the dialog; empty before.
    QString ButtonPressed;

    QLabel* AlertIcon;
    QLabel* InfoText;
    QPushButton* DontSave;
    QPushButton* Cancel;
    QPushButton* Save;

    void DontSave_Action();
    void Cancel_Action();
    void Save_Action();

protected:
    QPushButton* CancelByEscape() const override { return Cancel; }
    void CloseBoxPressed() override { Cancel_Action(); }
    void keyPressEvent(QKeyEvent* event) override; // Event_KeyDown

private:
    void Press(const QString& button);
};
