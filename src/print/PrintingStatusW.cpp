/*
 * Builds a frameless box from a control table and carries messages both ways between a running
 * print job and the user. Text and bar position come in through SetStatus and SetProgress; the
 * wish to stop goes out through one flag, which the button, Escape and closing all set and nothing
 * clears. The job must poll that flag, because no call here interrupts it. The first SetProgress
 * call switches the box, once, to its larger form.
 */
#include "print/PrintingStatusW.h"

#include "platform/ControlTable.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
using namespace ControlTable;
// The bar and Cancel keep their distance to the bottom edge: they come into view as the box grows
// from its designed 85 pixels to kWithProgress.
constexpr Row kControls[] = {
    {"StatusText", Kind::Label, 0, 20, 32, 548, 20, "Label:", 12, AlignCenter},
    {"PrintProgress", Kind::Custom, 0, 20, 19, 548, 18, "", 0, Hidden, kL | kB},
    {"CancelButton", Kind::PushButton, 0, 478, 47, 90, 24, "Cancel", 0, Hidden, kR | kB},
};
constexpr Handler<PrintingStatusW> kHandlers[] = {
    OnClick("CancelButton", &PrintingStatusW::CancelButton_Action),
    OnKeyDown(kWindow, &PrintingStatusW::Window_KeyDown),
};
constexpr QSize kDesign(588, 85);
constexpr QSize kWithProgress(588, 130);
constexpr int kBarSteps = 1000;

// Uses the window's current size, so any resize must come first: 588 by 130 on a 1920 by 1080 area
// at the origin lands at (666, 475).
void Centre(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window->move(area.center() - window->rect().center());
    }
}
} // namespace

PrintingStatusW::PrintingStatusW() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal from the start (Qt takes a change of modality only while a window is hidden): once the
    // run lets the program paint, the user's input goes to this box alone.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(kDesign);
    auto* table = new Table(this, kDesign, 12);
    table->SetCustomMaker([](const Row&, QWidget* parent) -> QWidget* {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, kBarSteps);
        bar->setTextVisible(false);
        return bar;
    });
    table->Build(kControls);
    table->Bind(StatusText, "StatusText");
    table->Bind(PrintProgress, "PrintProgress");
    table->Bind(CancelButton, "CancelButton");
    table->Connect(this, kHandlers, &App::Guard);
    Centre(this);
}

void PrintingStatusW::SetStatus(const QString& text)
{
    StatusText->setText(text);
    repaint();
}

bool PrintingStatusW::ShowsProgress() const
{
    // Asks for the bar's own hidden flag; isVisible() would also be false while the box itself is
    // not shown, and the growing step would repeat.
    return !PrintProgress->isHidden();
}

void PrintingStatusW::SetProgress(double fraction, const QString& text)
{
    if (!text.isEmpty())
        StatusText->setText(text);
    if (!ShowsProgress()) {
        setFixedSize(kWithProgress);
        Centre(this);
        PrintProgress->show();
        CancelButton->show();
        App::BringToFront(this);
        CancelButton->setFocus();
    }
    // Out-of-range fractions stop at the ends: 0.5 gives 500, 1.7 gives 1000.
    PrintProgress->setValue(int(std::clamp(fraction, 0.0, 1.0) * kBarSteps));
    repaint();
    // Clicks and keys are delivered here, so the cancel flag may have changed by the time this
    // returns.
    QCoreApplication::processEvents();
}

void PrintingStatusW::CancelButton_Action()
{
    m_cancelled = true;
    CancelButton->setEnabled(false);
}

bool PrintingStatusW::Window_KeyDown(const QString& key)
{
    if (key != QString(QChar(27)) || !ShowsProgress() || m_cancelled)
        return false;
    CancelButton_Action();
    return true;
}

void PrintingStatusW::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Shadow));
    // A one-pixel outline covers one pixel more than the rectangle's size, so without the -1 the
    // right and bottom edges would fall outside the box.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PrintingStatusW::closeEvent(QCloseEvent* event)
{
    m_cancelled = true;
    WindowFactory::Forget(this);
    event->accept();
}

OAK_REGISTER_WINDOW(PrintingStatusW)
