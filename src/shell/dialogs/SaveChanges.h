#pragma once
// The save-changes question: "Save", "Don't Save" or "Cancel". The caller writes the question into
// InfoText, shows the dialog (ShowModalWithin its window, or ShowModal), reads ButtonPressed and
// closes the dialog:
//
//     SaveChanges* d = SaveChanges::Instance();
//     d->InfoText->setText("Would you like to save changes to Bob before closing?");
//     d->ShowModalWithin(this);
//     const QString answer = d->ButtonPressed;   // "Save", "Don't Save" or "Cancel"
//     d->close();
//
// Return presses the default button (Save, unless the caller made another one the default with
// SetDefaultButton), Escape presses Cancel, the keys S and D press Save and Don't Save. Closing the
// shown dialog with its close box answers "Cancel", so a caller never closes a document unsaved by
// mistake.
#include "shell/dialogs/ModalWindow.h"

class QLabel;

class SaveChanges : public ModalWindow {
    Q_OBJECT
public:
    SaveChanges();
    // The open dialog, or a fresh one after the last was closed.
    static SaveChanges* Instance() { return SingleInstance<SaveChanges>(); }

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
    void Answer(const QString& button);
};
