#pragma once
// A window holding a document the user edits and saves: a character sheet, a campaign, a rules
// file in its editor, the stat block text. Such a window asks about unsaved changes itself when it
// is closed, and may refuse to close. Quitting closes these windows first, one by one, and stops at
// the first that stays open, before any other window closes or the preferences are written; the
// closing of the other windows at quit (App::Event_Close) leaves them alone.
//
// A window class takes part by deriving from DocumentWindow beside its Qt base class:
//
//     class CampaignWindow : public ToolWindow, public DocumentWindow { ... };
//
// and asks its question with AskToSave when it is closed:
//
//     bool CampaignWindow::Event_CancelClose(bool) {
//         if (answered) return false;
//         answered = AskToSave(question, [this] { return Save(); }, nullptr);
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

protected:
    // The close prompt: shows the window in front and asks `question` (Save, Don't Save, Cancel)
    // within `owner`'s window (application-modal when null). True when the window may close: the
    // answer was "Don't Save", or "Save" and `save` reported that the document was written; the
    // window is hidden then, so it leaves the screen as it closes. False keeps it open: "Cancel",
    // the dialog's close box, or a save that was cancelled or failed (`save` has told the user).
    bool AskToSave(const QString& question, const std::function<bool()>& save, QWidget* owner);
};
