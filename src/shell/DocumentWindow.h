#pragma once
// A window holding a document the user edits and saves: a character sheet, a campaign, a rules
// file in its editor, the stat block text. Such a window asks about unsaved changes itself when it
// is closed, and may refuse to close. Quitting asks every such window its question first (CloseQuestion),
// then writes the documents the user said to save, and closes them only once every one was answered;
// a Cancel anywhere stops the quit with every window open. Only then do the other windows close and
// the preferences get written; the closing of the other windows at quit (App::Event_Close) leaves
// the document windows alone.
//
// A window class takes part by deriving from DocumentWindow beside its Qt base class:
//
//     class CampaignWindow : public ToolWindow, public DocumentWindow { ... };
//
// says what closing it would ask, asks it with AskToSave when it is closed, and closes unasked once
// the question was answered at quit:
//
//     Question CampaignWindow::CloseQuestion() {
//         if (answered) return {};
//         return {question, [this] { return Save(); }};
//     }
//     void CampaignWindow::CloseUnasked() { answered = true; }
//     bool CampaignWindow::Event_CancelClose(bool) {
//         if (answered) return false;
//         answered = AskToSave(CloseQuestion(), nullptr);
//         return !answered;
//     }
//
// The shell finds such windows by type (FromWindow), never by their titles.
#include <QString>

#include <functional>

class QWidget;

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The window as a document window, or null for any other window (and for null).
    static DocumentWindow* FromWindow(QWidget* window);
    static bool IsDocument(QWidget* window) { return FromWindow(window) != nullptr; }

    // What closing the window now would ask (Save, Don't Save, Cancel), and how "Save" writes the
    // document: true when it was written; false when the save was cancelled or failed (the user has
    // been told). No text when closing loses nothing or the question was answered already.
    struct Question {
        QString text;
        std::function<bool()> save;
    };
    virtual Question CloseQuestion() { return {}; }
    // The question was answered where the window's own close does not see it (at quit, once every
    // document was answered and the ones to keep were written): the next close asks nothing.
    virtual void CloseUnasked() {}

protected:
    // The close prompt: shows the window in front and asks `question` (Save, Don't Save, Cancel)
    // within `owner`'s window (application-modal when null). True when the window may close: the
    // answer was "Don't Save", or "Save" and `save` reported that the document was written; the
    // window is hidden then, so it leaves the screen as it closes. False keeps it open: "Cancel",
    // the dialog's close box, or a save that was cancelled or failed (`save` has told the user).
    bool AskToSave(const QString& question, const std::function<bool()>& save, QWidget* owner);
    bool AskToSave(const Question& question, QWidget* owner) { return AskToSave(question.text, question.save, owner); }
};
