/*
 * Settles what becomes of a list editor's rows when they have to be written. WriteOrAsk runs the
 * steps in a fixed order: MayWrite decides about a file refused at opening, the caller's `write`
 * does the saving, and after a failure NothingLost decides whether the user hears of it. Nothing
 * is kept between calls, so the caller passes the refusal and the changed flag each time.
 */
#include "editors/lists/ListEditorSupport.h"

#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "shell/App.h"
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

bool WriteOrAsk(QWidget* window, const QString& file, OutsideFiles::Refusal refused, bool changed,
                const std::function<bool(OutsideFiles::Refusal*)>& write, Leaving leaving, const QString& goOnQuestion)
{
    const bool quitting = leaving == Leaving::Quitting;
    if (quitting && OutsideFiles::Refused(refused) && changed)
        App::ShowInFront(window); // the question whether to replace the file is about this window
    // A refused file left alone, unchanged list or "Don't Replace", returns true: the window goes
    // on and the rows are given up.
    if (!MayWrite(window, file, refused, changed))
        return true;
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    // `write` runs first, so `why` is filled before the message below is built from it.
    if (write(&why) || NothingLost(file, changed))
        return true;
    const QString notSaved = OutsideFiles::NotSavedMessage(file, OutsideFiles::Kind::RulesData, why);
    if (quitting) {
        App::ShowInFront(window);
        MsgBox(notSaved + QStringLiteral(" The program goes on running, with the window open and your changes in it."),
               window);
        return false;
    }
    return ConfirmD::Ask(window, notSaved + QLatin1Char(' ') + goOnQuestion, QStringLiteral("Discard"),
                         QStringLiteral("Keep Open"));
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
    // The file is checked afresh, and only None passes: one now missing cannot hold the rows.
    return !changed && OutsideFiles::Check(file, OutsideFiles::Kind::RulesData) == OutsideFiles::Refusal::None;
}

} // namespace ListEditorSupport
