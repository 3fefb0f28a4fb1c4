/*
 * Stands in for the program's dialogs while an object of this class lives, and answers them from a
 * queue the test fills beforehand. The Answer methods append to the queue; when the program asks
 * for a dialog, the matching override records what it was given and then has Take remove the front
 * answer. Answers are therefore used strictly in the order they were queued, and a dialog of
 * another kind fails the test. Progress windows, and messages once they are allowed, may also come
 * without an answer.
 */
#include "common/ScriptedDialogs.h"

#include "platform/PageSettings.h"
#include "platform/PrintSurface.h"

#include <QPointer>
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>

namespace {
const char* KindName(ScriptedDialogs::Kind k)
{
    switch (k) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::OpenFile: return "open dialog";
    case ScriptedDialogs::Kind::SaveFile: return "save dialog";
    case ScriptedDialogs::Kind::ChooseFolder: return "folder dialog";
    case ScriptedDialogs::Kind::PageSetup: return "page setup";
    case ScriptedDialogs::Kind::Print: return "print dialog";
    case ScriptedDialogs::Kind::OpenUrl: return "web address";
    case ScriptedDialogs::Kind::Modal: return "modal window";
    case ScriptedDialogs::Kind::Progress: return "progress window";
    }
    return "?";
}
// The innermost live ScriptedDialogs, or null. Each object remembers the one before it and puts it
// back, so nested objects must go in the reverse order of their making.
DialogService* g_installed = nullptr;

class ScriptedProgress : public Progress {
public:
    ScriptedProgress(QStringList& labels, int cancelAfter, std::unique_ptr<Progress> real = nullptr)
        : m_labels(labels), m_cancelAfter(cancelAfter), m_real(std::move(real))
    {
    }
    bool Step(qint64 step, const QString& label) override
    {
        // With a limit of 2, steps up to 2 pass and step 3 is refused; a negative limit refuses
        // none. A refused step leaves no label.
        if (m_cancelAfter >= 0 && step > m_cancelAfter)
            return false;
        if (m_real && !m_real->Step(step, label))
            return false;
        m_labels << label;
        return true;
    }

private:
    // Held by reference, so the list must outlive the progress object handed to the program.
    QStringList& m_labels;
    int m_cancelAfter;
    std::unique_ptr<Progress> m_real; // the window the user sees, when the test works it by hand
};
} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    m_previous = g_installed;
    g_installed = this;
    DialogService::Install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // A leftover answer means that an expected dialog never came. The failure does not end the
    // destructor, so the previous service is still put back.
    if (!m_answers.empty())
        ADD_FAILURE() << m_answers.size() << " scripted answer(s) never used; first: " << KindName(m_answers.front().kind);
    g_installed = m_previous;
    DialogService::Install(m_previous);
}

// A null text accepts whatever the message says; otherwise Message compares the two.
void ScriptedDialogs::AnswerMessage(const QString& expectedText) { m_answers.push_back({Kind::Message, expectedText, {}}); }
void ScriptedDialogs::AnswerOpenFile(const QString& path) { m_answers.push_back({Kind::OpenFile, path, {}}); }
void ScriptedDialogs::AnswerSaveFile(const QString& path) { m_answers.push_back({Kind::SaveFile, path, {}}); }
void ScriptedDialogs::AnswerChooseFolder(const QString& path) { m_answers.push_back({Kind::ChooseFolder, path, {}}); }
void ScriptedDialogs::AnswerPageSetup(const QString& settings) { m_answers.push_back({Kind::PageSetup, settings, {}}); }
void ScriptedDialogs::AnswerPrint(PrintSurface& surface, int firstPage, int lastPage, int copies)
{
    Answer a{Kind::Print, QString(), {}};
    // Only the address is kept, so the surface must live until the print job made from it is done.
    a.surface = &surface;
    a.firstPage = firstPage;
    a.lastPage = lastPage;
    a.copies = copies;
    m_answers.push_back(std::move(a));
}
void ScriptedDialogs::AnswerPrintToPdf(const QString& pdfPath, int firstPage, int lastPage, int copies)
{
    Answer a{Kind::Print, pdfPath, {}};
    a.firstPage = firstPage;
    a.lastPage = lastPage;
    a.copies = copies;
    m_answers.push_back(std::move(a));
}
void ScriptedDialogs::AnswerPrintCancel()
{
    Answer a{Kind::Print, QString(), {}};
    a.cancel = true;
    m_answers.push_back(std::move(a));
}
void ScriptedDialogs::AnswerOpenUrl(bool opened)
{
    Answer a{Kind::OpenUrl, QString(), {}};
    // The flag is stored the other way round: an address that is not to open counts as cancelled.
    a.cancel = !opened;
    m_answers.push_back(std::move(a));
}
void ScriptedDialogs::AnswerModal(std::function<void(QWidget*)> act) { m_answers.push_back({Kind::Modal, QString(), std::move(act)}); }
void ScriptedDialogs::CancelProgressAfter(int steps)
{
    Answer a{Kind::Progress, QString(), {}};
    a.steps = steps;
    m_answers.push_back(std::move(a));
}

// On a mismatch the front answer stays queued and `out` is untouched, so one stray dialog does not
// use up the answer meant for a later one. The callers then act as if the user had cancelled: a
// null string, no print job, or false.
bool ScriptedDialogs::Take(Kind kind, const QString& what, Answer* out)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected " << KindName(kind) << ": " << what.toStdString();
        return false;
    }
    if (m_answers.front().kind != kind) {
        ADD_FAILURE() << "Expected a " << KindName(m_answers.front().kind) << " but got a " << KindName(kind) << ": "
                      << what.toStdString();
        return false;
    }
    *out = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

void ScriptedDialogs::Message(const QString& text, QWidget*)
{
    messages << text;
    // Even when messages are allowed, one that is next in the queue is still taken and checked;
    // the others are only recorded.
    if (m_messagesAllowed && (m_answers.empty() || m_answers.front().kind != Kind::Message))
        return;
    Answer a;
    if (Take(Kind::Message, text, &a) && !a.value.isNull())
        EXPECT_EQ(text.toStdString(), a.value.toStdString());
}

QString ScriptedDialogs::OpenFile(const QString& caption, const QString&, const QString& startFolder, QWidget*,
                                  const QString& prompt)
{
    // Recorded before the answer is looked up, so the lists also hold dialogs that the script did
    // not expect.
    fileCaptions << caption;
    openFolders << startFolder;
    filePrompts << prompt;
    Answer a;
    return Take(Kind::OpenFile, caption, &a) ? a.value : QString();
}

QString ScriptedDialogs::SaveFile(const QString& caption, const QString& proposedName, const QString& startFolder,
                                  QWidget*)
{
    fileCaptions << caption;
    proposedNames << proposedName;
    saveFolders << startFolder;
    Answer a;
    return Take(Kind::SaveFile, caption + QStringLiteral(" / ") + proposedName, &a) ? a.value : QString();
}

QString ScriptedDialogs::ChooseFolder(const QString& caption, const QString& startFolder, QWidget*,
                                      const QString& prompt)
{
    fileCaptions << caption;
    chooseFolders << startFolder;
    filePrompts << prompt;
    Answer a;
    return Take(Kind::ChooseFolder, caption, &a) ? a.value : QString();
}

QString ScriptedDialogs::PageSetup(const QString& current, QWidget*)
{
    Answer a;
    return Take(Kind::PageSetup, current, &a) ? a.value : QString();
}

std::unique_ptr<PrintJob> ScriptedDialogs::Print(const QString& pageSettings, QWidget*)
{
    printSettings << pageSettings;
    Answer a;
    if (!Take(Kind::Print, pageSettings, &a) || a.cancel)
        return nullptr;
    // A surface answer draws into the test's own surface; without one, a real printer writes a PDF
    // to the path kept in value.
    if (a.surface)
        return std::make_unique<PrintJob>(*a.surface, a.firstPage, a.lastPage, a.copies);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(a.value);
    if (!pageSettings.isEmpty())
        printer->setPageLayout(PageSettings::FromText(pageSettings));
    printer->setFromTo(a.firstPage, a.lastPage);
    printer->setCopyCount(a.copies);
    return std::make_unique<PrintJob>(std::move(printer));
}

bool ScriptedDialogs::OpenUrl(const QString& url)
{
    urls << url;
    Answer a;
    return Take(Kind::OpenUrl, url, &a) && !a.cancel;
}

void ScriptedDialogs::RunModal(QWidget* window, QWidget*)
{
    modalTitles << window->windowTitle();
    Answer a;
    const bool ok = Take(Kind::Modal, window->windowTitle(), &a);
    // The script may close the window, and a window that deletes itself on closing is gone by
    // the time the script returns, as it is with the real modal loop.
    QPointer<QWidget> guard(window);
    if (ok && a.act)
        a.act(window);
    // Runs even when no answer matched, so a visible window does not stay open after an unexpected
    // call.
    if (guard && guard->isVisible())
        guard->close();
}

std::unique_ptr<Progress> ScriptedDialogs::StartProgress(const QString& title, qint64 total, QWidget* parent)
{
    progressTitles << title + QStringLiteral(" / ") + QString::number(total);
    // No answer is taken here, and only the real window can refuse a step. Naming DialogService
    // calls the base version; a plain call would come back into this method.
    if (m_realProgress)
        return std::make_unique<ScriptedProgress>(progressLabels, -1, DialogService::StartProgress(title, total, parent));
    Answer a;
    // The kind is checked before Take, so a progress window with no scripted cancel is no failure
    // and simply runs with the limit -1.
    const bool cancels = !m_answers.empty() && m_answers.front().kind == Kind::Progress
                         && Take(Kind::Progress, title, &a);
    return std::make_unique<ScriptedProgress>(progressLabels, cancels ? a.steps : -1);
}
