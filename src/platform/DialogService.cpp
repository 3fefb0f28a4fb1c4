#include "platform/DialogService.h"

#include "core/OutsideFiles.h"
#include "platform/ModalFront.h"
#include "platform/PageSettings.h"
#include "platform/PrintSurface.h"
#include "platform/WindowFront.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
QtDialogService g_qtService;
DialogService* g_current = nullptr;

// The dialogs being shown, the first shown first. Each runs its own event loop inside the loops of
// those shown before it, and a caller goes on only once every dialog shown after its own has ended.
// So a dialog shown while another waits is modal to the whole program until it is answered: the one
// waiting stays on screen as its user left it and takes input again once the later one is answered,
// and every answer reaches the window that asked at once. (Were the later one modal to its own
// window only, the user could answer the earlier one, which would vanish with its answer held back
// from its window until the later one ended.)
QList<QPointer<QWidget>> g_showing;

// How many DialogService::ModalToProgram live.
int g_modalToProgram = 0;

// Counts `dialog` among the dialogs being shown while the object lives.
class Showing {
public:
    explicit Showing(QWidget* dialog) : m_dialog(dialog) { g_showing.append(m_dialog); }
    ~Showing() { g_showing.removeAll(m_dialog); }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    QPointer<QWidget> m_dialog;
};

// A dialog of Qt's made for one asking (or one run of work, for the progress), deleted when the
// object goes. It lives on the heap and is held by a QPointer: while it waits, the whole program
// runs inside its loop, and the window it belongs to (its parent) may close meanwhile and delete it
// with it. Then it has gone, and nothing of it is read.
template <typename D>
class OneAsking {
public:
    template <typename... Args>
    explicit OneAsking(Args&&... args) : m_dialog(new D(std::forward<Args>(args)...))
    {
    }
    ~OneAsking() { delete m_dialog.data(); }
    OneAsking(const OneAsking&) = delete;
    OneAsking& operator=(const OneAsking&) = delete;

    D* get() const { return m_dialog.data(); }
    D* operator->() const { return m_dialog.data(); }
    D& operator*() const { return *m_dialog; }
    // Shows the dialog until it is answered; Rejected when it went with its window meanwhile.
    int Exec()
    {
        const Showing showing(m_dialog);
        const int result = m_dialog->exec();
        return m_dialog ? result : int(QDialog::Rejected);
    }

private:
    QPointer<D> m_dialog;
};

// The modality of a dialog about to be shown for `parent`: modal to that window alone while no other
// dialog waits and nothing asked for the whole program, else (and with no parent) to the program.
Qt::WindowModality ModalityFor(const QWidget* parent)
{
    return parent && !DialogService::Waiting() && g_modalToProgram == 0 ? Qt::WindowModal : Qt::ApplicationModal;
}

// Ends a nested event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* w, QEventLoop* loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
        return QObject::eventFilter(o, e);
    }

private:
    QEventLoop* m_loop;
};
// Qt's file dialogs have no place for a prompt: the dialog's own (not the desktop's) layout gains
// a line below its controls.
void AddPrompt(QFileDialog& dialog, const QString& prompt)
{
    if (prompt.isEmpty())
        return;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    auto* label = new QLabel(&dialog);
    label->setTextFormat(Qt::PlainText);
    label->setText(prompt);
    label->setObjectName(QStringLiteral("PromptLabel"));
    label->setWordWrap(true);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
}
// Makes the message boxes a dialog of Qt's shows of its own show their texts as they are, while the
// object lives. Qt's file dialogs tell of a typed name that is not there, or of a file the user
// would save over, in such boxes, the name in the text.
class PlainBoxesOf : public QObject {
public:
    explicit PlainBoxesOf(QWidget* dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box is polished (and its parent told) before it is laid out and shown.
        if (event->type() == QEvent::ChildPolished)
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child()))
                box->setTextFormat(Qt::PlainText);
        return QObject::eventFilter(watched, event);
    }
};
// Runs a file dialog: the chosen path, or "" when the user cancelled (or its window closed).
QString Chosen(OneAsking<QFileDialog>& dialog)
{
    const PlainBoxesOf plain(dialog.get());
    return dialog.Exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}
// A box of Qt's with `text` and `buttons`, modal to `parent` (or to the application): its answer.
// The text is shown as it is, never read as HTML (a file name or a name from a file is part of
// many a message). NoButton when the box went with its window unanswered.
QMessageBox::StandardButton AskInBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton byReturn)
{
    OneAsking<QMessageBox> box(icon, title, text, buttons, ModalFront::Owner(parent));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(byReturn);
    box->setWindowModality(ModalityFor(parent));
    const int answer = box.Exec();
    return box.get() ? QMessageBox::StandardButton(answer) : QMessageBox::NoButton;
}
// Qt's print dialog checks the file of its "Print to File (PDF)" entry by opening it for writing
// before it closes: it waits for ever on a named pipe nobody reads, and writes to a device. Here its
// Print button goes through the program's own check instead: the file is judged by the one way out
// without being opened, a refusal is told with the dialog still open, a file that is there is
// replaced only when the user says so, and the job the dialog gives draws the pages into memory
// (PrintJob). A printer keeps Qt's own check of its options, a private slot reached by its name since
// Qt offers no public call for it. Where the dialog is not made as this expects (another Qt), it
// offers no file entry rather than one that Qt opens.
void CheckPrintToFileOurselves(QPrintDialog& dialog)
{
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    const bool qtCheck = dialog.metaObject()->indexOfMethod("_q_checkFields()") >= 0;
    if (!file || !buttons || !qtCheck || !QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr)) {
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
        if (!file->isEnabled()) {
            QMetaObject::invokeMethod(&dialog, "_q_checkFields");
            return;
        }
        // The path as the dialog makes it the printer's file: a relative name lies in the home folder.
        QString path = file->text();
        if (QDir::isRelativePath(path))
            path = QDir::homePath() + QLatin1Char('/') + path;
        if (const OutsideFiles::Refusal refusal = OutsideFiles::CheckWrite(path); refusal != OutsideFiles::Refusal::None) {
            DialogService::Instance().Message(OutsideFiles::NotSavedMessage(path, OutsideFiles::Kind::Output, refusal),
                                              &dialog);
            return;
        }
        if (QFileInfo::exists(path)
            && AskInBox(&dialog, QMessageBox::Question, dialog.windowTitle(),
                        QStringLiteral("The file \"%1\" already exists. Do you want to replace it?")
                            .arg(OutsideFiles::ShownName(path)),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   != QMessageBox::Yes)
            return;
        dialog.accept();
    });
}

class QtProgress : public Progress {
public:
    QtProgress(const QString& title, qint64 total, QWidget* parent)
        : m_dialog(QString(), QStringLiteral("Cancel"), 0, int(std::min<qint64>(total, kMostBarSteps)),
                   ModalFront::Owner(parent)),
          m_total(std::max<qint64>(total, 1)),
          m_label(new QLabel(m_dialog.get()))
    {
        // A step may name what it reads (a race of an imported file): shown as it is.
        m_label->setTextFormat(Qt::PlainText);
        m_dialog->setLabel(m_label);
        m_dialog->setWindowTitle(title);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumWidth(360);
        // Escape rejects the dialog as it does every dialog's: that is Cancel too, not a window
        // hidden while the work goes on.
        QObject::connect(m_dialog.get(), &QDialog::rejected, m_dialog.get(), &QProgressDialog::cancel);
        m_dialog->show();
    }
    bool Step(qint64 step, const QString& label) override
    {
        // The program runs while the work shows its progress: the window it belongs to may close,
        // and the dialog with it. The work then stops, as for Cancel.
        if (!m_dialog.get())
            return false;
        if (!m_dialog->wasCanceled()) {
            m_dialog->setLabelText(Fitted(label));
            KeepOnScreen();
            m_dialog->setValue(BarValue(step - 1));
            // Windows the work opened come forward over the dialog: it goes back in front (back
            // from minimized too: it is the one window that takes input) and is painted at once (the work goes on before the window system would ask for it), and
            // everything else waiting is painted. The dialog takes the user's input, so nothing
            // else can start meanwhile.
            WindowFront::Raise(m_dialog.get(), false);
            m_dialog->repaint();
            QCoreApplication::processEvents();
        }
        return m_dialog.get() && !m_dialog->wasCanceled();
    }

private:
    // The bar counts steps up to this many; a larger total shows its share of the steps done.
    static constexpr qint64 kMostBarSteps = std::numeric_limits<int>::max();

    int BarValue(qint64 done) const
    {
        const qint64 within = std::clamp<qint64>(done, 0, m_total);
        if (m_total <= kMostBarSteps)
            return int(within);
        return int(double(within) / double(m_total) * double(kMostBarSteps));
    }

    // The dialog grows to its label's width and never shrinks: a label wider than the screen leaves
    // room for loses its middle (where the import names the race), so the step's start and count
    // stay in view.
    QString Fitted(const QString& label) const
    {
        // What the dialog's margins and a window manager's frame take beside the label.
        constexpr int kBesideLabel = 64;
        const int room = m_dialog->screen()->availableGeometry().width() - kBesideLabel;
        return m_label->fontMetrics().elidedText(label, Qt::ElideMiddle, room);
    }

    // A dialog that grew to the right past the screen's edge moves back within it.
    void KeepOnScreen()
    {
        const QRect screen = m_dialog->screen()->availableGeometry();
        const QRect frame = m_dialog->frameGeometry();
        if (screen.contains(frame))
            return;
        m_dialog->move(std::clamp(frame.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())),
                       std::clamp(frame.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    }

    // Shown, not run: the work steps it.
    OneAsking<QProgressDialog> m_dialog;
    qint64 m_total;
    QLabel* m_label; // owned by the dialog
};
} // namespace

DialogService& DialogService::Instance()
{
    return g_current ? *g_current : static_cast<DialogService&>(g_qtService);
}

void DialogService::Install(DialogService* service)
{
    g_current = service;
}

DialogService::ModalToProgram::ModalToProgram()
{
    ++g_modalToProgram;
}

DialogService::ModalToProgram::~ModalToProgram()
{
    --g_modalToProgram;
}

QWidget* DialogService::Waiting()
{
    for (qsizetype i = g_showing.size() - 1; i >= 0; --i)
        if (g_showing[i])
            return g_showing[i];
    return nullptr;
}

void QtDialogService::Message(const QString& text, QWidget* parent)
{
    AskInBox(parent, QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
             QMessageBox::Ok);
}

QString QtDialogService::OpenFile(const QString& caption, const QString& filter, const QString& startFolder,
                                  QWidget* parent, const QString& prompt)
{
    OneAsking<QFileDialog> dialog(ModalFront::Owner(parent), caption, startFolder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    AddPrompt(*dialog, prompt);
    return Chosen(dialog);
}

QString QtDialogService::SaveFile(const QString& caption, const QString& proposedName, const QString& startFolder,
                                  QWidget* parent)
{
    OneAsking<QFileDialog> dialog(ModalFront::Owner(parent), caption, startFolder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(proposedName);
    return Chosen(dialog);
}

QString QtDialogService::ChooseFolder(const QString& caption, const QString& startFolder, QWidget* parent,
                                      const QString& prompt)
{
    OneAsking<QFileDialog> dialog(ModalFront::Owner(parent), caption, startFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    AddPrompt(*dialog, prompt);
    return Chosen(dialog);
}

QString QtDialogService::PageSetup(const QString& current, QWidget* parent)
{
    QPrinter printer;
    if (!current.isEmpty())
        printer.setPageLayout(PageSettings::FromText(current));
    OneAsking<QPageSetupDialog> dlg(&printer, ModalFront::Owner(parent));
    const PlainBoxesOf plain(dlg.get());
    if (dlg.Exec() != QDialog::Accepted)
        return QString();
    return PageSettings::ToText(printer.pageLayout());
}

std::unique_ptr<PrintJob> QtDialogService::Print(const QString& pageSettings, QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pageSettings.isEmpty())
        printer->setPageLayout(PageSettings::FromText(pageSettings));
    OneAsking<QPrintDialog> dlg(printer.get(), ModalFront::Owner(parent));
    dlg->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                   QAbstractPrintDialog::PrintShowPageSize);
    // The number of pages is known only while printing: any range may be asked for, the printing
    // code keeps it to the pages there are.
    dlg->setMinMax(1, 9999);
    CheckPrintToFileOurselves(*dlg);
    const PlainBoxesOf plain(dlg.get());
    if (dlg.Exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrintJob>(std::move(printer));
}

void DialogService::Beep()
{
    QApplication::beep();
}

std::unique_ptr<Progress> DialogService::StartProgress(const QString& title, qint64 total, QWidget* parent)
{
    return std::make_unique<QtProgress>(title, total, parent);
}

bool QtDialogService::OpenUrl(const QString& url)
{
    // The desktop opens any other address (a file's among them) in whatever program opens its kind,
    // which may run it.
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return false;
    return QDesktopServices::openUrl(address);
}

void QtDialogService::RunModal(QWidget* window, QWidget* parent)
{
    QPointer<QWidget> guard(window);
    window->setWindowModality(ModalityFor(parent));
    const Showing showing(window);
    // A window of no one's belongs, while it is shown, to the window it was opened from.
    QWidget* owner = window->parentWidget() ? nullptr : ModalFront::Owner(parent);
    if (owner == window)
        owner = nullptr;
    if (owner)
        window->setParent(owner, window->windowFlags() | Qt::Window);
    window->show();
    WindowFront::Raise(window);
    if (auto* dlg = qobject_cast<QDialog*>(window)) {
        if (dlg->isVisible())
            dlg->exec();
    } else {
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        // A window deleted while it waits (its owner closed) ends the wait too.
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        if (guard && guard->isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard)
            guard->setWindowModality(Qt::NonModal);
    }
    if (guard && owner && guard->parentWidget() == owner)
        guard->setParent(nullptr, guard->windowFlags());
}
