#pragma once
// Which push button of a dialog Return presses: the one that has the keyboard focus, and the
// dialog's default button while no push button has it (nothing, where the dialog has none). The
// button Return would press is the one drawn as the default, so the frame the user sees on a
// button is the answer Return gives: Tab to "Don't Save" and Return does not save. Escape is left
// to the dialog.
//
// The program's push buttons are never automatic defaults (platform/ControlTable.h), because Qt's
// own way makes a dialog without a default button take its first button as one when it is shown,
// and a question that a stray Return must not end has none. A dialog of the program's that asks or
// chooses makes one of these and names its default button through it.
#include <QObject>
#include <QPointer>

class QDialog;
class QPushButton;
class QWidget;

class DialogDefault : public QObject {
public:
    // Follows the keyboard focus in `dialog` from now on, with no default button; the object
    // belongs to the dialog.
    explicit DialogDefault(QDialog* dialog);

    // Makes `button` (one of the dialog's, or null for none) the button Return presses while no
    // push button has the focus.
    void Set(QPushButton* button);

private:
    // Draws as the default, and so lets Return press, the push button `focus` is, else the
    // default button.
    void Show(QWidget* focus);

    QDialog* m_dialog;
    QPointer<QPushButton> m_default;
};
