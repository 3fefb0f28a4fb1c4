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

QString NotReadMessage(const QString& file, OutsideFiles::Refusal why)
{
    return OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::RulesData, why)
           + QStringLiteral(" It stays as it is unless you change the list and agree to replace the file.");
}

bool MayWrite(QWidget* parent, const QString& file, OutsideFiles::Refusal refused, bool changed)
{
    if (!OutsideFiles::Refused(refused))
        return true;
    if (!changed)
        return false;
    return ConfirmD::Ask(parent,
                         OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::RulesData, refused)
                             + QStringLiteral(" Replace it with the list shown?"),
                         QStringLiteral("Replace"), QStringLiteral("Don't Replace"));
}

bool NothingLost(const QString& file, bool changed)
{
    return !changed && OutsideFiles::Check(file, OutsideFiles::Kind::RulesData) == OutsideFiles::Refusal::None;
}

} // namespace ListEditorSupport
