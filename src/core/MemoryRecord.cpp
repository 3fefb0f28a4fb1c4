/*
 * Keeps texts, flags and colours in maps under a string key, and each list as a vector of rows.
 * Check, bold and italic marks and the selection lie outside the rows and refer to them by number,
 * so removing a row has to renumber them as well. The calls on a cell go through Row first, whose
 * exception stops them before anything is changed.
 */
#include "core/MemoryRecord.h"

#include "core/Exceptions.h"

#include <string>

QString MemoryRecord::Key(const QString& control, int index)
{
    return index < 0 ? control : ListMember(control, index);
}

QString MemoryRecord::CellKey(const QString& list, int row, int column)
{
    // Row 2, column 0 of a list "L" gives "L:2:0"; RemoveMarks takes keys of this form apart
    // again.
    return list + QLatin1Char(':') + QString::number(row) + QLatin1Char(':') + QString::number(column);
}

QString MemoryRecord::Text(const QString& control, int index) const
{
    return texts.value(Key(control, index));
}

void MemoryRecord::SetText(const QString& control, const QString& text, int index)
{
    texts[Key(control, index)] = text;
}

bool MemoryRecord::Flag(const QString& control, int index) const
{
    return flags.value(Key(control, index));
}

void MemoryRecord::SetFlag(const QString& control, bool ticked, int index)
{
    flags[Key(control, index)] = ticked;
}

int MemoryRecord::RowCount(const QString& list) const
{
    const auto it = lists.constFind(list);
    return it == lists.constEnd() ? 0 : int(it->size());
}

const QStringList& MemoryRecord::Row(const QString& list, int row) const
{
    const auto it = lists.constFind(list);
    if (it == lists.constEnd() || row < 0 || row >= int(it->size()))
        throw OutOfBoundsException("Row " + std::to_string(row) + " of the list " + list.toStdString()
                                   + " does not exist");
    // A reference into the stored rows: adding or removing rows of the list can invalidate it.
    return (*it)[std::size_t(row)];
}

QString MemoryRecord::Cell(const QString& list, int row, int column) const
{
    return Row(list, row).value(column);
}

void MemoryRecord::SetCell(const QString& list, int row, int column, const QString& text)
{
    // Checked before lists[list], which would otherwise create an empty list under an unknown
    // name.
    Row(list, row); // the row must exist
    QStringList& cells = lists[list][std::size_t(row)];
    // Writing column 4 of a row of two cells grows it to five, with columns 2 and 3 empty.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
}

bool MemoryRecord::CellCheck(const QString& list, int row, int column) const
{
    Row(list, row);
    // Only the row is checked, so a column past the row's last cell can carry a mark too.
    return checks.contains(CellKey(list, row, column));
}

void MemoryRecord::SetCellCheck(const QString& list, int row, int column, bool checked)
{
    Row(list, row);
    if (checked)
        checks.insert(CellKey(list, row, column));
    else
        checks.remove(CellKey(list, row, column));
}

bool MemoryRecord::CellBold(const QString& list, int row, int column) const
{
    Row(list, row);
    return bold.contains(CellKey(list, row, column));
}

void MemoryRecord::SetCellBold(const QString& list, int row, int column, bool on)
{
    Row(list, row);
    if (on)
        bold.insert(CellKey(list, row, column));
    else
        bold.remove(CellKey(list, row, column));
}

bool MemoryRecord::CellItalic(const QString& list, int row, int column) const
{
    Row(list, row);
    return italic.contains(CellKey(list, row, column));
}

void MemoryRecord::SetCellItalic(const QString& list, int row, int column, bool on)
{
    Row(list, row);
    if (on)
        italic.insert(CellKey(list, row, column));
    else
        italic.remove(CellKey(list, row, column));
}

int MemoryRecord::AddRow(const QString& list, const QStringList& cells)
{
    // An unknown list comes into being here, with this as its row 0.
    Rows& rows = lists[list];
    rows.push_back(cells);
    return int(rows.size()) - 1;
}

void MemoryRecord::RemoveMarks(QSet<QString>& marks, const QString& list, int row)
{
    // The colon keeps a list "Skill" from matching the keys of a list "Skills".
    const QString prefix = list + QLatin1Char(':');
    // Gathered in a second set, since a renumbered key may equal one not yet visited. With row 1
    // removed, "L:0:2" stays, "L:1:2" goes and "L:3:2" becomes "L:2:2".
    QSet<QString> kept;
    for (const QString& key : std::as_const(marks)) {
        if (!key.startsWith(prefix)) {
            kept.insert(key);
            continue;
        }
        const QStringList parts = key.mid(prefix.size()).split(QLatin1Char(':'));
        const int r = parts.value(0).toInt();
        if (row < 0)
            continue; // every row goes
        if (r < row)
            kept.insert(key);
        else if (r > row)
            kept.insert(CellKey(list, r - 1, parts.value(1).toInt()));
    }
    marks = kept;
}

void MemoryRecord::RemoveRow(const QString& list, int row)
{
    // Throws before the erase below, which is undefined for a row outside the vector.
    Row(list, row);
    Rows& rows = lists[list];
    rows.erase(rows.begin() + row);
    RemoveMarks(bold, list, row);
    RemoveMarks(checks, list, row);
    RemoveMarks(italic, list, row);
    // The selection moves up with its row; when its row goes, the row that takes its place (the
    // one before it, for the last row) is selected, as in a window's list.
    const auto selection = selected.find(list);
    if (selection == selected.end())
        return;
    // The size is the one after the erase. Of four rows with row 3 selected, removing row 1 or row
    // 3 selects 2; with row 1 selected, removing row 1 leaves 1.
    if (*selection > row || (*selection == row && row == int(rows.size())))
        --*selection;
    // The list's only row was selected and is gone; no entry means no selection.
    if (*selection < 0)
        selected.erase(selection);
}

void MemoryRecord::DeleteAllRows(const QString& list)
{
    // The list keeps its entry, now without rows.
    lists[list].clear();
    RemoveMarks(bold, list, -1);
    RemoveMarks(checks, list, -1);
    RemoveMarks(italic, list, -1);
    selected.remove(list);
}

int MemoryRecord::SelectedRow(const QString& list) const
{
    return selected.value(list, -1);
}

void MemoryRecord::SelectRow(const QString& list, int row)
{
    // A row outside the list clears the selection instead of throwing, so -1 deselects.
    if (row < 0 || row >= RowCount(list))
        selected.remove(list);
    else
        selected[list] = row;
}

void MemoryRecord::AppendStyled(const QString& control, const QString& text, bool on)
{
    // The bare name is also Key(control, -1), so Text(control) gives back all that was appended.
    texts[control] += text;
    styled.append((on ? QStringLiteral("b:") : QStringLiteral("p:")) + text);
}

unsigned MemoryRecord::TextColour(const QString& control, int index) const
{
    return colours.value(Key(control, index), 0);
}

void MemoryRecord::SetTextColour(const QString& control, unsigned rgb, int index)
{
    // Keeps the low 24 bits: 0xFF123456 is stored as 0x123456.
    colours[Key(control, index)] = rgb & 0xFFFFFFu;
}
