#pragma once
// The dialog service for tests. Each prompt the program shows takes the next scripted answer; a
// prompt with no answer waiting, or of another kind than the answer, fails the test (and is
// answered as cancelled), so no test hangs on a dialog. Everything shown is recorded.
#include "platform/DialogService.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class PrintSurface;

class ScriptedDialogs : public DialogService {
public:
    enum class Kind { Message, OpenFile, SaveFile, ChooseFolder, PageSetup, Print, OpenUrl, Modal, Progress };

    ScriptedDialogs();
    ~ScriptedDialogs() override; // fails the test when scripted answers were left unused

    // Scripting. Messages: accept the next message box (optionally checking its exact text).
    void AnswerMessage(const QString& expectedText = QString());
    // File dialogs: the path to return ("" = the user cancelled).
    void AnswerOpenFile(const QString& path);
    void AnswerSaveFile(const QString& path);
    void AnswerChooseFolder(const QString& path);
    void AnswerPageSetup(const QString& settings);
    // The print dialog: a job that draws on `surface` (a RecordingSurface, say; it must outlive
    // the job), or one that prints to the PDF file `pdfPath` as the real dialog's "Print to File
    // (PDF)" does (the pages go through the one way out when the job ends), on the page layout the
    // program handed to the dialog. Pages numbered from 1; 0 and 0 = all pages.
    void AnswerPrint(PrintSurface& surface, int firstPage = 0, int lastPage = 0, int copies = 1);
    void AnswerPrintToPdf(const QString& pdfPath, int firstPage = 0, int lastPage = 0, int copies = 1);
    void AnswerPrintCancel();
    // Opening a web or mail address: `opened` false when no program could open it.
    void AnswerOpenUrl(bool opened = true);
    // Our own modal windows: `act` works the window (sets fields, clicks buttons). If the window
    // is still visible afterwards, it is closed with its close box.
    void AnswerModal(std::function<void(QWidget*)> act);
    // Progress: the user presses Cancel once `steps` steps are done. A progress with no answer
    // waiting runs to its end (it asks nothing).
    void CancelProgressAfter(int steps);

    // When true, progress windows are the program's real ones, shown for the test to work by its
    // keys and clicks (their titles and steps are still recorded), and take no scripted answer.
    void SetRealProgress(bool real) { m_realProgress = real; }

    // When true, message boxes need no script: they are only recorded.
    void SetMessagesAllowed(bool allowed) { m_messagesAllowed = allowed; }

    int Pending() const { return int(m_answers.size()); }

    // What was shown, in order.
    QStringList messages;     // message box texts
    QStringList urls;         // addresses opened
    QStringList modalTitles;  // titles of modal windows run
    QStringList fileCaptions; // captions of file dialogs
    QStringList filePrompts;  // prompts of open and folder dialogs ("" for none)
    QStringList proposedNames; // names proposed by save dialogs
    QStringList saveFolders;   // folders save dialogs opened in
    QStringList openFolders;   // folders open dialogs opened in
    QStringList chooseFolders; // folders folder dialogs opened in
    QStringList printSettings; // page layouts print dialogs opened on
    QStringList progressTitles; // titles of progress windows, with their step counts ("Title / 12")
    QStringList progressLabels; // the steps progress windows showed
    int beeps = 0;             // alert sounds given

    // DialogService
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
    void Beep() override { ++beeps; }
    void RunModal(QWidget* window, QWidget* parent) override;
    std::unique_ptr<Progress> StartProgress(const QString& title, qint64 total, QWidget* parent) override;

private:
    struct Answer {
        Kind kind;
        QString value;
        std::function<void(QWidget*)> act;
        PrintSurface* surface = nullptr;
        int firstPage = 0;
        int lastPage = 0;
        int copies = 1;
        bool cancel = false;
        int steps = 0; // progress: the steps done before Cancel
    };
    bool Take(Kind kind, const QString& what, Answer* out);

    std::deque<Answer> m_answers;
    bool m_messagesAllowed = false;
    bool m_realProgress = false;
    DialogService* m_previous = nullptr;
};
