#include "shell/dialogs/HelpInfoWindow.h"

#include "platform/ControlTable.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QAction>
#include <QCloseEvent>

namespace {
using namespace ControlTable;
constexpr int kWidth = 479, kHeight = 298;
// The text field keeps its distances to the window's four edges.
constexpr Row kControls[] = {
    {"InfoTextEdit", Kind::TextArea, 0, 20, 14, 439, 264, "", 10, 0, kLTRB},
};
} // namespace

OAK_REGISTER_WINDOW(HelpInfoWindow)

HelpInfoWindow::HelpInfoWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpInfoWindow"));
    setWindowTitle(QStringLiteral("Help and Info"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    auto* table = new ControlTable::Table(this, {kWidth, kHeight}, 12);
    table->Build(kControls);
    table->Bind(InfoTextEdit, "InfoTextEdit");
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

void HelpInfoWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    InfoTextEdit->clear();
    resize(kWidth, kHeight);
}
