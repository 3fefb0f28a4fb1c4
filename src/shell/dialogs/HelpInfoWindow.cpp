#include "shell/dialogs/HelpInfoWindow.h"

#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QCloseEvent>

namespace {
// The text field keeps these distances to the window's four edges.
constexpr int kLeft = 20, kTop = 14, kRight = 20, kBottom = 20;
constexpr int kWidth = 479, kHeight = 298;
} // namespace

OAK_REGISTER_WINDOW(HelpInfoWindow)

HelpInfoWindow::HelpInfoWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpInfoWindow"));
    setWindowTitle(QStringLiteral("Help and Info"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QFont f = font();
    f.setPixelSize(12);
    setFont(f);

    InfoTextEdit = new TextArea(this);
    InfoTextEdit->setObjectName(QStringLiteral("InfoTextEdit"));
    QFont small = InfoTextEdit->font();
    small.setPixelSize(10);
    InfoTextEdit->setFont(small);
    resize(kWidth, kHeight);
    InfoTextEdit->setGeometry(kLeft, kTop, 439, 264);
    App::SetEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
}

void HelpInfoWindow::Event_EnableMenuItems()
{
    if (QAction* close = App::MenuItem(MenuItemId::FileCloseWindow))
        close->setEnabled(true);
}

HelpInfoWindow* HelpInfoWindow::Instance()
{
    return qobject_cast<HelpInfoWindow*>(WindowFactory::Instance(QStringLiteral("HelpInfoWindow")));
}

void HelpInfoWindow::ShowInFront()
{
    show();
    raise();
    activateWindow();
}

void HelpInfoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    InfoTextEdit->setGeometry(kLeft, kTop, qMax(0, width() - kLeft - kRight), qMax(0, height() - kTop - kBottom));
}

void HelpInfoWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    InfoTextEdit->clear();
    resize(kWidth, kHeight);
}
