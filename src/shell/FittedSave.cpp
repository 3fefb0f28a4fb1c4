#include "shell/FittedSave.h"

#include "core/FittedRecord.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/dialogs/UnheldCharacters.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace FittedSave {

namespace {
// Where a cell is, as a message names it: "Appraise's Ranks" by the row's name and the column's
// heading, "Character Name in row 3" when the row has no name of its own there.
QString CellPlace(const QWidget* owner, const FittedRecord::SplitCell& cell)
{
    const ListBox* list = owner ? ListBox::Find(owner, cell.list) : nullptr;
    QString heading = list ? list->Heading(cell.column).trimmed() : QString();
    if (heading.isEmpty())
        heading = QStringLiteral("column %1").arg(cell.column + 1);
    if (!cell.rowName.trimmed().isEmpty())
        return QStringLiteral("%1's %2").arg(cell.rowName.trimmed(), heading);
    return QStringLiteral("%1 in row %2").arg(heading).arg(cell.row + 1);
}

// The message refusing a save whose cells hold a separator the file has no stand-in for, naming the
// first.
QString Refusal(const QWidget* owner, const FittedRecord& fitted)
{
    const QList<FittedRecord::SplitCell>& split = fitted.SplitCells();
    const auto refused = std::find_if(split.cbegin(), split.cend(),
                                      [](const FittedRecord::SplitCell& s) { return s.standIn.isNull(); });
    return QStringLiteral("The text \"%1\" in %2 cannot be saved: %3 separates the values of a row in this file. "
                          "Please remove it.")
        .arg(refused->written, CellPlace(owner, *refused), CharacterNamed(refused->character));
}

QList<UnheldCharacters::SplitCell> Named(const QWidget* owner, const FittedRecord& fitted)
{
    QList<UnheldCharacters::SplitCell> cells;
    for (const FittedRecord::SplitCell& s : fitted.SplitCells())
        cells.append({CharacterNamed(s.character), CellPlace(owner, s), QString(s.standIn), s.written});
    return cells;
}

QList<UnheldCharacters::EndLine> EndLines(const FittedRecord& fitted)
{
    QList<UnheldCharacters::EndLine> lines;
    for (const FittedRecord::EndLine& e : fitted.EndLines())
        lines.append({e.line, e.written});
    return lines;
}
} // namespace

bool Save(QWidget* owner, ControlRecord& window, const SeparatorTable& lists, const Build& build, const Write& write)
{
    std::optional<FittedRecord> fitted;
    for (bool asked = false;;) {
        fitted.emplace(window, lists);
        if (!build(*fitted))
            return false;
        if (fitted->Refused()) {
            MsgBox(Refusal(owner, *fitted), owner);
            return false;
        }
        if (asked || (fitted->Unheld().IsEmpty() && fitted->SplitCells().isEmpty() && fitted->EndLines().isEmpty()))
            break;
        const QPointer<QWidget> alive(owner);
        if (!UnheldCharacters::AskToSave(owner, fitted->Unheld(), Named(owner, *fitted), EndLines(*fitted))
            || (owner && !alive))
            return false;
        asked = true;
    }
    if (!write())
        return false;
    if (fitted->Changed()) {
        // One change of the window's values: its figures are worked out once, after them all.
        const App::ActionScope shown;
        fitted->PutBack();
    }
    return true;
}

} // namespace FittedSave
