#include "print/PrintingStatusW.h"

#include "platform/ControlTable.h"
#include "shell/WindowFactory.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
using namespace ControlTable;
constexpr Row kControls[] = {
    {"StatusText", Kind::Label, 0, 20, 32, 548, 20, "Label:", 12, AlignCenter},
};
constexpr QSize kDesign(588, 85);
} // namespace

PrintingStatusW::PrintingStatusW() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(kDesign);
    auto* table = new Table(this, kDesign, 12);
    table->Build(kControls);
    table->Bind(StatusText, "StatusText");
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void PrintingStatusW::SetStatus(const QString& text)
{
    StatusText->setText(text);
    repaint();
}

void PrintingStatusW::closeEvent(QCloseEvent* event)
{
    WindowFactory::Forget(this);
    event->accept();
}

OAK_REGISTER_WINDOW(PrintingStatusW)
