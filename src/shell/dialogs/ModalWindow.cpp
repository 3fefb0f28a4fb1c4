#include "shell/dialogs/ModalWindow.h"

#include "core/TextUtil.h"
#include "platform/DialogService.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// The usual font size of the modal windows' controls.
constexpr int kUsualSize = 12;
} // namespace

ModalWindow::ModalWindow(const QString& title, int width, int height) : QDialog(nullptr)
{
    setWindowTitle(title);
    setFixedSize(width, height);
}

ControlTable::Table* ModalWindow::BuildControls(std::span<const ControlTable::Row> rows,
                                                ControlTable::Table::CustomMaker maker)
{
    auto* table = new ControlTable::Table(this, size(), kUsualSize);
    if (maker)
        table->SetCustomMaker(std::move(maker));
    table->Build(rows);
    return table;
}

ModalWindow::Retire::~Retire()
{
    if (!m_window)
        return;
    // Hidden first: a close of the shown window would only count as its close box.
    m_window->hide();
    m_window->close();
}

void ModalWindow::ShowModal()
{
    DialogService::Instance().RunModal(this, nullptr);
}

void ModalWindow::ShowModalWithin(QWidget* parent)
{
    QWidget* owner = parent ? parent->window() : nullptr;
    if (owner && owner != this && parentWidget() != owner)
        setParent(owner, windowFlags()); // stays a separate window, modal to its owner only
    DialogService::Instance().RunModal(this, owner);
}

void ModalWindow::SetDefaultButton(QPushButton* button)
{
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setDefault(b == button);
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
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->text().contains(kCR))
            label->setText(CrToLf(label->text()));
    }
    QDialog::showEvent(event);
}
