#include "shell/dialogs/ModalWindow.h"

#include "core/TextUtil.h"
#include "platform/DialogDefault.h"
#include "platform/DialogService.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
// The usual font size of the modal windows' controls.
constexpr int kUsualSize = 12;
// Room the window system's frame takes across a window.
constexpr int kFrameAllowance = 40;
} // namespace

ModalWindow::ModalWindow(const QString& title, int width, int height)
    : QDialog(nullptr), m_designed(width, height), m_default(new DialogDefault(this))
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

ControlTable::Table* ModalWindow::BuildControls(std::span<const ControlTable::Row> rows,
                                                ControlTable::Table::CustomMaker maker)
{
    auto* table = new ControlTable::Table(this, m_designed, kUsualSize);
    if (maker)
        table->SetCustomMaker(std::move(maker));
    table->Build(rows);
    m_table = table;
    return table;
}

void ModalWindow::FitToTexts()
{
    if (!m_table)
        return;
    // A word wider than a line widens the window as far as the screen it opens on allows.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int mostAcross = screen ? qMax(0, screen->availableGeometry().width() - kFrameAllowance - m_designed.width())
                                  : 0;
    QSize more(0, 0);
    for (QWidget* w : m_table->Widgets()) {
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->isHidden())
            more = more.expandedTo(m_table->TextShortfall(label, mostAcross));
    }
    setFixedSize(m_designed + more);
    m_table->PlaceAll();
}

ModalWindow::Retire::~Retire()
{
    if (!m_window)
        return;
    // Hidden first: a close of the shown window would only count as its close box.
    m_window->hide();
    m_window->close();
}

bool ModalWindow::ShowModal()
{
    return Run(nullptr);
}

bool ModalWindow::ShowModalWithin(QWidget* parent)
{
    QWidget* owner = parent ? parent->window() : nullptr;
    if (owner && owner != this && parentWidget() != owner)
        setParent(owner, windowFlags()); // stays a separate window, modal to its owner only
    return Run(owner);
}

bool ModalWindow::Run(QWidget* owner)
{
    FitToTexts();
    // Taken before the wait: the whole program runs inside it, and the owner's close deletes this
    // window with it. Nothing of this window is touched once it has gone.
    const QPointer<ModalWindow> self(this);
    // Modal to `owner` alone unless another dialog waits (see DialogService::Waiting).
    DialogService::Instance().RunModal(this, owner);
    return !self.isNull();
}

void ModalWindow::SetDefaultButton(QPushButton* button)
{
    m_default->Set(button);
}

void ModalWindow::closeEvent(QCloseEvent* event)
{
    if (isVisible()) {
        // The close box of the shown window: it ends the modal showing; the caller still reads the
        // answer and closes the window itself. The window hides here and the close event is
        // refused, because Qt ignores a further close() of a window it has already closed, and
        // the caller's close() is what retires this instance.
        CloseBoxPressed();
        if (isVisible())
            hide();
        event->ignore();
        return;
    }
    // The caller's close after reading the answer: this instance is done.
    m_closed = true;
    event->accept();
    deleteLater();
}

void ModalWindow::reject()
{
    // QDialog's key handling presses the default button on Return and calls this on Escape; the
    // close box does not come here (see closeEvent).
    QPushButton* cancel = CancelByEscape();
    if (cancel && cancel->isEnabled() && cancel->isVisible())
        cancel->click();
}

void ModalWindow::showEvent(QShowEvent* event)
{
    // Callers write multi-line questions with CR between lines, as everywhere in the program;
    // Qt's labels break lines at LF only.
    if (m_table) {
        for (QWidget* w : m_table->Widgets()) {
            auto* label = qobject_cast<QLabel*>(w);
            if (label && label->text().contains(kCR))
                label->setText(CrToLf(label->text()));
        }
    }
    QDialog::showEvent(event);
}
