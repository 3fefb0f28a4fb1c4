/*
 * Builds a resizable window around one text area and registers it with WindowFactory, which keeps
 * its single instance. Callers obtain it through Instance, then call ShowInFront and fill
 * InfoTextEdit themselves; nothing here writes or clears the text.
 */
#include "shell/dialogs/HelpInfoWindow.h"

#include "platform/ControlTable.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

namespace {
using namespace ControlTable;
constexpr int kWidth = 479, kHeight = 298;
const ToolWindow::Frame kFrame = {
    .title = "Help and Info",
    .design = {kWidth, kHeight},
    .minimum = {64, 64},
    .maximum = {32000, 32000},
    .usualSize = 12,
    .placement = ToolWindow::Placement::AsBuilt,
};
// The text field keeps its distances to the window's four edges.
constexpr Row kControls[] = {
    {"InfoTextEdit", Kind::TextArea, 0, 20, 14, 439, 264, "", 10, 0, kLTRB},
};
} // namespace

// Runs at static initialisation; without it Instance would throw NilObjectException.
OAK_REGISTER_WINDOW(HelpInfoWindow)

HelpInfoWindow::HelpInfoWindow() : ToolWindow(kFrame)
{
    Table().Build(kControls);
    Table().Bind(InfoTextEdit, "InfoTextEdit");
    Open();
}

HelpInfoWindow* HelpInfoWindow::Instance()
{
    return WindowFactory::Get<HelpInfoWindow>();
}

void HelpInfoWindow::ShowInFront()
{
    App::ShowInFront(this);
}
