/*
 * Puts a reading view over another ControlRecord, so that code written for a sheet can run on it
 * without meeting an oversized text. Text and Cell pass what they fetch through Shown, while
 * flags, counts, cell styles and colours are forwarded as they are. The setters all end in
 * ReadOnly. The view holds a reference and no copy, so the sheet must outlive it.
 */
#include "statblock/BoundedRecord.h"

#include <stdexcept>

namespace StatBlock {

namespace {
// Being noreturn lets AddRow, which is declared to give an int, end in this call without a return
// statement.
[[noreturn]] void ReadOnly()
{
    throw std::logic_error("the stat block only reads the sheet");
}
} // namespace

QString BoundedRecord::Text(const QString& control, int index) const
{
    return Shown(m_sheet.Text(control, index));
}

bool BoundedRecord::Flag(const QString& control, int index) const
{
    return m_sheet.Flag(control, index);
}

int BoundedRecord::RowCount(const QString& list) const
{
    return m_sheet.RowCount(list);
}

QString BoundedRecord::Cell(const QString& list, int row, int column) const
{
    // The bound is for one cell, not for the list: many rows can still add up to far more than
    // kMostShown characters.
    return Shown(m_sheet.Cell(list, row, column));
}

bool BoundedRecord::CellCheck(const QString& list, int row, int column) const
{
    return m_sheet.CellCheck(list, row, column);
}

bool BoundedRecord::CellBold(const QString& list, int row, int column) const
{
    return m_sheet.CellBold(list, row, column);
}

bool BoundedRecord::CellItalic(const QString& list, int row, int column) const
{
    return m_sheet.CellItalic(list, row, column);
}

int BoundedRecord::SelectedRow(const QString& list) const
{
    return m_sheet.SelectedRow(list);
}

unsigned BoundedRecord::TextColour(const QString& control, int index) const
{
    return m_sheet.TextColour(control, index);
}

void BoundedRecord::SetText(const QString&, const QString&, int) { ReadOnly(); }
void BoundedRecord::SetFlag(const QString&, bool, int) { ReadOnly(); }
void BoundedRecord::SetCell(const QString&, int, int, const QString&) { ReadOnly(); }
void BoundedRecord::SetCellCheck(const QString&, int, int, bool) { ReadOnly(); }
void BoundedRecord::SetCellBold(const QString&, int, int, bool) { ReadOnly(); }
void BoundedRecord::SetCellItalic(const QString&, int, int, bool) { ReadOnly(); }
int BoundedRecord::AddRow(const QString&, const QStringList&) { ReadOnly(); }
void BoundedRecord::RemoveRow(const QString&, int) { ReadOnly(); }
void BoundedRecord::DeleteAllRows(const QString&) { ReadOnly(); }
void BoundedRecord::SelectRow(const QString&, int) { ReadOnly(); }
void BoundedRecord::SetTextColour(const QString&, unsigned, int) { ReadOnly(); }
void BoundedRecord::AppendStyled(const QString&, const QString&, bool) { ReadOnly(); }

} // namespace StatBlock
