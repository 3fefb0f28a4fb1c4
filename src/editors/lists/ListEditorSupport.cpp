#include "editors/lists/ListEditorSupport.h"

#include "platform/ListBox.h"
#include "shell/AppShell.h"
#include "shell/dialogs/ConfirmD.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace ListEditorSupport {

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
