#pragma once
// Every prompt the program shows goes through this one service: message boxes, the open, save and
// folder dialogs, page setup, the print dialog, opening a web or mail address, and our own modal
// windows. The real service shows Qt dialogs, every text in them as it is (a name that looks like
// HTML is not read as HTML, also in the boxes Qt's own dialogs show); tests install a scripted one
// that answers from a script and fails the test on any prompt it was not told about, so no test can
// hang on a dialog.
#include <QString>
#include <QtGlobal>

#include <memory>

class PrintJob;
class QWidget;

// The progress of long work, shown while the object lives: a window naming the work and the step
// under way, with a Cancel button.
class Progress {
public:
    // Work of more steps than this shows its progress (fewer end before the window would be read).
    static constexpr int kFewSteps = 5;

    virtual ~Progress() = default;
    // Step `step` (1 to the total) begins; `label` names it (one line; a line wider than the screen
    // loses its middle). Shows it and lets the program paint
    // (the user can do nothing else meanwhile but press Cancel). False once the user has pressed
    // Cancel: the work stops before this step, keeping what is done. A total may be as large as a
    // user can ask for (a group of 99999999999); the bar shows the share done.
    virtual bool Step(qint64 step, const QString& label) = 0;
};

class DialogService {
public:
    virtual ~DialogService() = default;

    // A message box with one OK button. `parent` may be null (application-modal). The text is shown
    // as it is, also where it looks like HTML.
    virtual void Message(const QString& text, QWidget* parent = nullptr) = 0;

    // File dialogs; each returns the chosen absolute path, or "" when the user cancelled.
    // `filter` uses Qt's filter syntax ("Text files (*.txt);;All files (*)"). `prompt`, when given,
    // is a line inside the dialog that tells the user what to choose.
    virtual QString OpenFile(const QString& caption, const QString& filter, const QString& startFolder,
                             QWidget* parent = nullptr, const QString& prompt = QString()) = 0;
    virtual QString SaveFile(const QString& caption, const QString& proposedName, const QString& startFolder,
                             QWidget* parent = nullptr) = 0;
    // The folder dialog's action button reads "Select".
    virtual QString ChooseFolder(const QString& caption, const QString& startFolder, QWidget* parent = nullptr,
                                 const QString& prompt = QString()) = 0;

    // Page setup: shows the dialog on the page layout `current` (our one-line settings text, "" for
    // the default) and returns the new settings text, or "" when cancelled.
    virtual QString PageSetup(const QString& current, QWidget* parent = nullptr) = 0;

    // The print dialog, on the page layout `pageSettings` (as PageSetup gives it, "" for the
    // default): the job the user started (printer, page range, copies, the surface to draw on), or
    // null when cancelled. A file named for "Print to File (PDF)" is judged by the one way out
    // before the dialog closes and never opened by Qt: the job writes it when it ends (PrintJob).
    virtual std::unique_ptr<PrintJob> Print(const QString& pageSettings, QWidget* parent = nullptr) = 0;

    // The system alert sound, given before some messages. Tests count it.
    virtual void Beep();

    // The progress of work of `total` steps, in a window titled `title` (Qt's progress dialog,
    // modal to the application), shown at once and while the returned object lives.
    virtual std::unique_ptr<Progress> StartProgress(const QString& title, qint64 total, QWidget* parent = nullptr);

    // Opens a web or mail address (http:, https:, mailto:) in the user's programs. False when none
    // opened it, and for any other address, which is not opened.
    virtual bool OpenUrl(const QString& url) = 0;

    // Shows one of our own windows modally and returns when it is hidden or closed. With a parent
    // it is modal to that window, otherwise to the application. The window keeps its result in its
    // own properties (ButtonPressed, ...), which the caller reads afterwards if the window is still
    // there: one with an owner goes with it when the owner closes meanwhile.
    virtual void RunModal(QWidget* window, QWidget* parent = nullptr) = 0;

    // A box or window shown "modal to `parent`" by the real service (Message, RunModal) is so only
    // while no other of its dialogs waits for an answer and no ModalToProgram lives: shown while
    // one waits, it is modal to the whole program until it is answered (each dialog's loop runs
    // inside the loops of those shown before it, so an earlier one answered first would vanish with
    // its answer held back from its window). Qt's file, page setup and print dialogs and the
    // progress are modal to the whole program whatever their parent: no window takes input while
    // one is shown. A dialog with a parent sits on the parent's window either way.
    // The dialog of the real service that takes the input now (the one shown last of those waiting
    // for an answer), or null when none waits.
    // While a dialog waits, the whole program runs inside its loop, so any window may close or open
    // meanwhile: nothing held across a question (a window, a widget, a list of them, the dialog
    // itself) is read after it without a QPointer taken before it.
    static QWidget* Waiting();

    // While an object of this class lives, every dialog the real service shows is modal to the
    // whole program, still sitting on the window it is shown for: no window takes a key or a click
    // until it is answered. Held where work that others have answered goes on across questions (Quit
    // writing the documents once every one was answered), so nothing changes under an answer.
    class ModalToProgram {
    public:
        ModalToProgram();
        ~ModalToProgram();
        ModalToProgram(const ModalToProgram&) = delete;
        ModalToProgram& operator=(const ModalToProgram&) = delete;
    };

    // The service in force; the real Qt one unless a test installed another.
    static DialogService& Instance();
    // Installs `service` (not owned) in place of the current one; null restores the real service.
    static void Install(DialogService* service);
};

// Shorthand for the most common prompt.
inline void MsgBox(const QString& text, QWidget* parent = nullptr)
{
    DialogService::Instance().Message(text, parent);
}

// The Qt implementation.
class QtDialogService : public DialogService {
public:
    void Message(const QString& text, QWidget* parent) override;
    QString OpenFile(const QString& caption, const QString& filter, const QString& startFolder, QWidget* parent,
                     const QString& prompt) override;
    QString SaveFile(const QString& caption, const QString& proposedName, const QString& startFolder,
                     QWidget* parent) override;
    QString ChooseFolder(const QString& caption, const QString& startFolder, QWidget* parent,
                         const QString& prompt) override;
    QString PageSetup(const QString& current, QWidget* parent) override;
    std::unique_ptr<PrintJob> Print(const QString& pageSettings, QWidget* parent) override;
    bool OpenUrl(const QString& url) override;
    void RunModal(QWidget* window, QWidget* parent) override;
};
