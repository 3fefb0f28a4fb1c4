/*
 * Gives a record working defaults built on the calls it must implement. The bulk calls for cells,
 * rows and styled runs repeat the single-item call, one change per item, until a record overrides
 * them. The number, line and search helpers are not virtual: they go through Text, SetText,
 * RowCount and Cell, so a record's own handling of those applies here too.
 */
#include "core/ControlRecord.h"

#include "core/TextUtil.h"

QString ControlRecord::ListMember(const QString& list, int index)
{
    return list + QLatin1Char('#') + QString::number(index);
}

void ControlRecord::RestoreText(const QString& control, const QString& text, int index)
{
    SetText(control, text, index);
}

void ControlRecord::PutBackText(const QString& control, const QString& text, int index)
{
    SetText(control, text, index);
}

void ControlRecord::NoteEndLine(const QString&, int, const QString&, const QString&, const QString&) const {}

void ControlRecord::NoteCellEndLine(const QString&, int, int, const QString&, const QString&) const {}

QStringList ControlRecord::Cells(const QString& list, int row, int firstColumn, int count) const
{
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(Cell(list, row, firstColumn + i));
    return texts;
}

void ControlRecord::SetCells(const QString& list, int row, int firstColumn, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        SetCell(list, row, firstColumn + i, texts[i]);
}

void ControlRecord::PutBackCells(const QString& list, const QList<PlacedText>& cells)
{
    for (const PlacedText& cell : cells)
        SetCell(list, cell.row, cell.column, cell.text);
}

void ControlRecord::AddRows(const QString& list, const QList<QStringList>& rows)
{
    for (const QStringList& cells : rows)
        AddRow(list, cells);
}

void ControlRecord::AppendStyledRuns(const QString& control, const QList<StyledRun>& runs)
{
    for (const StyledRun& run : runs)
        AppendStyled(control, run.text, run.bold);
}

double ControlRecord::Number(const QString& control, int index) const
{
    return Val(Text(control, index));
}

void ControlRecord::AddNumber(const QString& control, double amount, int index)
{
    // The whole text is replaced, so "12 lb" plus 3 becomes "15" and the words after the number
    // are lost.
    SetText(control, NumText(Number(control, index) + amount), index);
}

void ControlRecord::AppendLines(const QString& control, const QStringList& lines)
{
    // Without lines nothing is written, since even an unchanged write can run a control's change
    // handling.
    if (lines.isEmpty())
        return;
    QString text = Text(control);
    for (const QString& line : lines)
        AppendLine(text, line);
    SetText(control, text);
}

int ControlRecord::FindRow(const QString& list, int column, const QString& text) const
{
    const int rows = RowCount(list);
    // Searches from the top, so the first of several equal rows wins.
    for (int row = 0; row < rows; ++row)
        if (TextEquals(Cell(list, row, column), text))
            return row;
    return -1;
}

void AppendLine(QString& text, const QString& line)
{
    // An empty line added to empty text leaves no trace: the next line still gets no CR before it.
    if (!text.isEmpty())
        text += kCR;
    text += line;
}
