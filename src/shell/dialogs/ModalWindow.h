#pragma once
// Base of the program's own small modal windows (the save-changes, confirmation and input dialogs
// and the list chooser). Such a window only builds its controls from a table, records which button
// ended it and hides itself. Callers use each kind's one static call (SaveChanges::Ask, ConfirmD::Ask,
// UserStringInputD::Ask, ListBrowserWindow::Choose), which fills the window, shows it within the
// caller's window (through the dialog service, so tests can answer it), reads the answer and
// closes the window on every path. The window's own members (ShowModal, the controls, the answer
// fields) are what those calls and the tests of the window itself use.
//
// Every asking builds a window of its own, in its designed state, and the call closes it once the
// answer is read: a caption, default button or text that one caller changed never carries over to
// the next, and two windows asking the same kind at once each have their own dialog, which keeps
// what its user typed or chose until they answer it. A window built by hand (a test working one)
// is retired by closing it.
//
// Keyboard: Return presses the push button that has the focus, and the button a window names as its
// default while no push button has it (platform/DialogDefault.h); the button Return would press is
// the one drawn as the default. Escape presses only the button a window names as its cancel button
// (see CancelByEscape).
//
// The texts a caller writes into the window's word-wrapping labels (a question) are shown whole:
// as it is shown, the window grows by what they need beyond their designed boxes, down for more
// lines and across for a word too long for a line (up to the screen's width). Such a label's row
// anchors it to all four edges, and the rows below or beside it to the edges they keep their
// distance to, so the table places every control in the grown window.
#include "platform/ControlTable.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <span>

class DialogDefault;
class QPushButton;

class ModalWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the window as a modal dialog of the application; returns when a button has hidden it.
    // Both ways of showing fit the window to its labels' texts first (see above).
    // Both return true when the window is still there to be read, and false when it has gone
    // meanwhile: shown within a window, it is that window's child, and a window that closes while
    // the question waits takes it with it. The caller then reads nothing of it and does nothing, as
    // for Cancel.
    bool ShowModal();
    // Shows the window attached to `parent`'s window (modal to that window only, unless another
    // dialog waits: then to the whole program, see DialogService::Waiting); returns when a button
    // has hidden it. A null parent shows it as ShowModal does.
    bool ShowModalWithin(QWidget* parent);

    // True once the caller closed the window (it is deleted soon after).
    bool IsClosed() const { return m_closed; }

    // Makes `button` the one default button of the window: Return presses it while no push button
    // has the focus.
    void SetDefaultButton(QPushButton* button);

protected:
    explicit ModalWindow(const QString& title, int width, int height);

    // Retires a window when the scope ends, however it ends (an answer, the close box, a failure
    // thrown on the way): the single calls hold one while they show their window.
    class Retire {
    public:
        explicit Retire(ModalWindow* window) : m_window(window) {}
        ~Retire();
        Retire(const Retire&) = delete;
        Retire& operator=(const Retire&) = delete;

    private:
        QPointer<ModalWindow> m_window;
    };

    // The window's cancel button, pressed by Escape; null when Escape does nothing.
    virtual QPushButton* CancelByEscape() const { return nullptr; }
    // The user closed the shown window with its close box. By default the window hides with no
    // answer recorded.
    virtual void CloseBoxPressed() { hide(); }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    // Builds the window's controls from its table (platform/ControlTable.h), custom rows with
    // `maker`; the window's own code then binds its members through the table returned, which
    // belongs to the window.
    ControlTable::Table* BuildControls(std::span<const ControlTable::Row> rows,
                                       ControlTable::Table::CustomMaker maker = {});

private:
    // Shows the window modally, within `owner` when given (see the .cpp for when it is modal to the
    // whole program instead).
    bool Run(QWidget* owner);
    // Grows the window for the texts of its word-wrapping labels.
    void FitToTexts();

    QSize m_designed;
    DialogDefault* m_default;
    ControlTable::Table* m_table = nullptr;
    bool m_closed = false;
};
