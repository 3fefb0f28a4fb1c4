// Start-up and quit: the fixed order in which the program comes up before the user sees the first
// window, and what happens to the windows and the preferences when it closes.
#include "shell/App.h"

#include "shell/AppShell.h"
#include "shell/DocumentWindow.h"
#include "shell/InfoWindow.h"
#include "shell/ToolWindows.h"
#include "shell/dialogs/SaveChanges.h"

#include "core/EasyPrefs.h"
#include "core/MacFileType.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/WindowFront.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

// The window the preference "AutoOpenMenuSelection" names; "" for none.
WindowFactory::Key AutoOpenWindow(const QString& selection)
{
    struct Choice {
        const char* value;
        WindowFactory::Key (*key)();
    };
    static const Choice kChoices[] = {
        {"None (Do not open a window)", nullptr},
        {"Master Dice", &WindowFactory::KeyOf<DiceRollerWindow>},
        {"Character Generator", &WindowFactory::KeyOf<CharacterGenWindow>},
        {"Monster Generator", &WindowFactory::KeyOf<MonsterGenWindow>},
        {"Combat Manager", &WindowFactory::KeyOf<CombatManager>},
    };
    for (const Choice& c : kChoices)
        if (TextEquals(selection, QString::fromLatin1(c.value)))
            return c.key ? c.key() : nullptr;
    return WindowFactory::KeyOf<DiceRollerWindow>();
}

struct StartingScope {
    AppShell& shell;
    explicit StartingScope(AppShell& s) : shell(s) { shell.starting = true; }
    ~StartingScope() { shell.starting = false; }
};

} // namespace

namespace App {

int FixCreatorCodes(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir())
        return 0;
    int count = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.exists() || Paths::IsHiddenName(entry.fileName()))
            continue;
        if (entry.isDir()) {
            // A link to a folder is not followed, so a link back up the tree cannot loop.
            if (!entry.isSymLink())
                count += FixCreatorCodes(entry.absoluteFilePath());
            continue;
        }
        const QString path = entry.absoluteFilePath();
        if (QFileInfo::exists(path)) {
            MacFileType::SetTypeAndCreator(path, QStringLiteral("TEXT"), QStringLiteral("ttxt"));
            ++count;
        }
    }
    return count;
}

bool Event_Open()
{
    AppShell& shell = AppShell::Instance();
    {
        StartingScope scope(shell);
        shell.closed = false;
        shell.dirSep = QStringLiteral(":");

        QString error;
        if (!StartupItems::ReadStartupFile(&error)) {
            MsgBox(error);
            return false;
        }

        LoadPreferences();
        Load::NameFilesSetup();

        if (EasyPrefs::GetPrefBoolean(QStringLiteral("SplashScreen"), true)) {
            // Start-up waits here until the splash's timer has closed it.
            QPointer<InfoWindow> splash = InfoWindow::Instance();
            DialogService::Instance().RunModal(splash, nullptr);
            if (splash)
                splash->close();
        }

        const WindowFactory::Key autoOpen = AutoOpenWindow(
            EasyPrefs::GetPrefString(QStringLiteral("AutoOpenMenuSelection"), QStringLiteral("Master Dice")));
        if (autoOpen)
            ToolWindows::Show(autoOpen);
    }

    if (QAction* templateEntry = ViewWindowName(-1))
        templateEntry->setVisible(false);
    UpdateMenuItems();
    FixCreatorCodes(Paths::DataFolder());
    if (shell.WindowMenuBars() && Windows().isEmpty())
        shell.ScheduleMenuBarWindowCheck(); // the menu-bar window stands in when nothing opened
    return true;
}

void LoadPreferences()
{
    EasyPrefs::LoadPrefsFile();
    if (const QString refused = EasyPrefs::RefusedFileMessage(); !refused.isEmpty())
        MsgBox(refused);
}

bool Event_Close()
{
    AppShell& shell = AppShell::Instance();
    // Front to back; a closed window leaves the list, so the same position is looked at again.
    int index = 0;
    while (true) {
        const QList<QWidget*> windows = Windows();
        if (index >= windows.size())
            break;
        QWidget* w = windows[index];
        if (const DocumentWindow* document = DocumentWindow::FromWindow(w); document && document->AsksBeforeClosing()) {
            ++index;
            continue;
        }
        QPointer<QWidget> guard(w);
        w->close();
        if (guard && guard->isVisible())
            ++index; // a window that refused to close is passed over, so the walk always ends
    }
    // The windows closed above have stored their positions and options by now.
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    const bool written = EasyPrefs::WritePrefsFile(&why);
    shell.closed = true;
    if (!written)
        MsgBox(EasyPrefs::NotSavedMessage(why));
    return written;
}

namespace {

// A document window on screen that has not been answered yet, front to back; null when none is left.
// Taken anew after every question: while one waits, any window may have opened or closed.
QWidget* NextUnanswered(const QList<QPointer<QWidget>>& answered)
{
    for (QWidget* w : Windows())
        if (w->isVisible() && DocumentWindow::IsDocument(w) && !answered.contains(w))
            return w;
    return nullptr;
}

// Asks every document window on screen about its unsaved changes, the ones opened while a question
// waits too, each question on the window it names; then writes the documents the user said to save,
// then the lists of the windows that write without asking (a save may have opened one, or changed
// what one shows), and closes them only once every one was answered and written. False, with every
// document window open, on a Cancel or a save or write that did not happen (the user was told).
// Quit holds every dialog modal to the whole program meanwhile (DialogService::ModalToProgram):
// while a question or a save's own question waits, no window takes input, so nothing changes after
// its answer and each window's answer still holds when it closes.
bool CloseEveryDocument()
{
    QList<QPointer<QWidget>> answered;
    QList<DocumentWindow::Question> toSave;
    QList<DocumentWindow::Question> toWrite;
    for (;;) {
        while (QWidget* w = NextUnanswered(answered)) {
            answered.append(w);
            ListBox::StoreOpenCells(w); // a value typed into a list cell is part of the document
            const DocumentWindow::Question question = DocumentWindow::FromWindow(w)->CloseQuestion();
            if (!question.Asks()) {
                if (question.Writes())
                    toWrite.append(question);
                continue;
            }
            ShowInFront(w);
            const SaveChanges::Answer answer = SaveChanges::Ask(w, question.Text());
            if (answer == SaveChanges::Answer::Cancel)
                return false;
            if (answer == SaveChanges::Answer::Save)
                toSave.append(question);
        }
        while (!toSave.isEmpty()) {
            const DocumentWindow::Question question = toSave.takeFirst();
            if (!question.Window())
                continue;
            ShowInFront(question.Window());
            if (!question.Save())
                return false;
        }
        // A save dialog is a nested loop too: a document opened meanwhile is asked about as well.
        if (!NextUnanswered(answered))
            break;
    }
    for (const DocumentWindow::Question& question : toWrite)
        if (question.Window() && !question.Save())
            return false;
    for (const QPointer<QWidget>& window : answered) {
        if (!window || !window->isVisible())
            continue;
        DocumentWindow::FromWindow(window)->CloseUnasked();
        window->close();
        if (window && window->isVisible())
            return false; // a window that still refuses keeps the program running with it
    }
    return true;
}

} // namespace

bool Quit()
{
    AppShell& shell = AppShell::Instance();
    // A dialog waits for its user's answer (another window's, or one the quit came in under):
    // quitting would close it, and the window that asked, unanswered. It comes forward instead,
    // as it is, and nothing closes.
    if (QWidget* waiting = DialogService::Waiting()) {
        WindowFront::Raise(waiting);
        return false;
    }
    shell.quitting = true;
    // From the first question to the last window closed, no window but the question takes input.
    const DialogService::ModalToProgram wholeProgram;
    // The windows that ask about unsaved changes go first: a Cancel in any of them stops the quit
    // before anything else has closed or been written.
    if (!CloseEveryDocument()) {
        shell.quitting = false;
        return false;
    }
    Event_Close();
    QCoreApplication::quit();
    return true;
}

} // namespace App
