#include "editors/lists/ListEditorSupport.h"

#include "platform/ListBox.h"
#include "shell/ToolWindow.h"
#include "shell/AppShell.h"
#include "shell/dialogs/ConfirmD.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace ListEditorSupport {

void PlaceAtTop(QWidget* window)
{
    int left = window->x();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        left = area.x() + qMax(0, (area.width() - window->width()) / 2);
    }
    window->move(left, ToolWindow::kWindowTop);
}

void MoveSelectedRow(ListBox* list, int step)
{
    const int from = list->ListIndex();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= list->ListCount())
        return;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        const QString text = list->Cell(from, c);
        list->SetCell(from, c, list->Cell(to, c));
        list->SetCell(to, c, text);
        if (list->CellTypeAt(from, c) == ListBox::CellType::CheckBox
            || list->CellTypeAt(to, c) == ListBox::CellType::CheckBox) {
            const bool check = list->CellCheck(from, c);
            list->SetCellCheck(from, c, list->CellCheck(to, c));
            list->SetCellCheck(to, c, check);
        }
    }
    list->SetListIndex(to);
}

void DeleteSelectedRow(ListBox* list)
{
    const int row = list->ListIndex();
    if (row >= 0)
        list->RemoveRow(row);
}

bool Quitting()
{
    return AppShell::Exists() && AppShell::Instance().quitting;
}

bool AskToGoOnWithoutSaving(QWidget* parent, const QString& message, const QString& goOnCaption,
                            const QString& keepCaption)
{
    return ConfirmD::Ask(parent, message, goOnCaption, keepCaption);
}

} // namespace ListEditorSupport
