#pragma once
// A window holding a document the user edits and saves: a character sheet, a campaign, a rules
// file in its editor, the stat block text, a list in a list editor. Such a window asks about
// unsaved changes itself when it is closed (a list editor writes its list without asking), and may
// refuse to close. Quitting asks every such window its question first (CloseQuestion), then writes
// the documents the user said to save and the lists, and closes them only once every one was
// answered and written; a Cancel or a failed write anywhere stops the quit with every window open.
// Only then do the other windows close and the preferences get written; the closing of the other
// windows at quit (App::Event_Close) leaves the windows that ask alone.
//
// A window class takes part by deriving from DocumentWindow beside its Qt base class:
//
//     class CampaignWindow : public ToolWindow, public DocumentWindow { ... };
//
// says what closing it would ask and how "Save" writes the document, and asks it when it is closed:
//
//     Question CampaignWindow::UnsavedQuestion() { return {question, [this] { return Save(); }}; }
//     bool CampaignWindow::Event_CancelClose(bool) { return KeepOpenAfterAsking(nullptr); }
//
// Once the question was answered (at its close, or at quit for every document at once) it is not
// asked again: CloseQuestion gives none. A window whose answer is a property of its own (a sheet's
// CcloseWin) keeps it there through IsAnswered and SetAnswered.
//
// The shell finds such windows by type (FromWindow), never by their titles.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    // The window as a document window, or null for any other window (and for null).
    static DocumentWindow* FromWindow(QWidget* window);
    static bool IsDocument(QWidget* window) { return FromWindow(window) != nullptr; }

    // What closing the window now would ask (Save, Don't Save, Cancel), and how "Save" writes the
    // document; held with the window it is about, so a save asked for while other questions waited
    // is never run for a window that has gone meanwhile. A question without a text asks nothing:
    // with a save, the window writes its document without asking as it closes (a list editor).
    class Question {
    public:
        Question() = default;
        Question(QString text, std::function<bool()> save) : m_text(std::move(text)), m_save(std::move(save)) {}

        const QString& Text() const { return m_text; }
        bool Asks() const { return !m_text.isEmpty(); }
        bool Writes() const { return bool(m_save); }
        // The window asked about; null once it has gone.
        QWidget* Window() const { return m_window; }
        // Writes the document: true when it was written; false when the save was cancelled or
        // failed (the user has been told), and when the window has gone.
        bool Save() const { return m_window && m_save && m_save(); }

    private:
        friend class DocumentWindow;
        QString m_text;
        std::function<bool()> m_save;
        QPointer<QWidget> m_window;
    };
    // The question closing the window would ask now; none when closing loses nothing or the
    // question was answered already.
    Question CloseQuestion();
    // The question was answered where the window's own close does not see it (at quit, once every
    // document was answered and the ones to keep were written): the next close asks nothing.
    void CloseUnasked() { SetAnswered(true); }

    // Whether closing the window asks the user first; false for a window that writes its document
    // without asking (the list editors). App::Event_Close closes those with the other windows when
    // the program ends by any other way than Quit (the session ends), so their lists are written.
    virtual bool AsksBeforeClosing() const { return true; }

protected:
    // What closing would ask were it not answered yet; none when closing loses nothing.
    virtual Question UnsavedQuestion() { return {}; }
    // Where the answer is kept: here, unless the window keeps it in a property of its own.
    virtual bool IsAnswered() const { return m_answered; }
    virtual void SetAnswered(bool answered) { m_answered = answered; }

    // The close prompt: shows the window in front and asks `question` (Save, Don't Save, Cancel)
    // within `owner`'s window (application-modal when null). True when the window may close: the
    // answer was "Don't Save", or "Save" and the document was written; the window is hidden then,
    // so it leaves the screen as it closes. False keeps it open: "Cancel", the dialog's close box,
    // or a save that was cancelled or failed (the save has told the user).
    bool AskToSave(Question question, QWidget* owner);
    // A window's close as most document windows do it (their Event_CancelClose): asks CloseQuestion
    // within `owner`'s window when there is one; true keeps the window open. Once the window may
    // close, the question counts as answered.
    bool KeepOpenAfterAsking(QWidget* owner);

private:
    QWidget* Widget();

    bool m_answered = false;
};
