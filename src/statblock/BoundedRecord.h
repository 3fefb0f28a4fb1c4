#pragma once
// A sheet as the stat block reads it: every text and list cell gives the block at most
// kMostShown characters, and a longer one is cut there and says so (" [… 4194304 characters in
// all]"). A stat block is a summary; a field of megabytes (a character file may hold 16 MB) would
// otherwise fill the block with one field and hold the window for as long as Qt takes to lay it
// out. Everything else reads through unchanged; the view only reads, as the builders do.
#include "core/BoundedField.h"
#include "core/ControlRecord.h"

namespace StatBlock {

// The most characters one field or cell gives a block: the program's bound for one field.
inline constexpr qsizetype kMostShown = kMostFieldChars;

// The text, or its first kMostShown characters followed by the note of how many it holds.
inline QString Shown(const QString& text)
{
    return BoundedField(text);
}

class BoundedRecord : public ControlRecord {
public:
    explicit BoundedRecord(const ControlRecord& sheet) : m_sheet(sheet) {}

    QString Text(const QString& control, int index = -1) const override;
    bool Flag(const QString& control, int index = -1) const override;
    int RowCount(const QString& list) const override;
    QString Cell(const QString& list, int row, int column) const override;
    bool CellCheck(const QString& list, int row, int column) const override;
    bool CellBold(const QString& list, int row, int column) const override;
    bool CellItalic(const QString& list, int row, int column) const override;
    int SelectedRow(const QString& list) const override;
    unsigned TextColour(const QString& control, int index = -1) const override;

    // The stat block writes nothing: each of these throws std::logic_error.
    void SetText(const QString& control, const QString& text, int index = -1) override;
    void SetFlag(const QString& control, bool ticked, int index = -1) override;
    void SetCell(const QString& list, int row, int column, const QString& text) override;
    void SetCellCheck(const QString& list, int row, int column, bool checked) override;
    void SetCellBold(const QString& list, int row, int column, bool bold) override;
    void SetCellItalic(const QString& list, int row, int column, bool italic) override;
    void SetTextColour(const QString& control, unsigned rgb, int index = -1) override;
    int AddRow(const QString& list, const QStringList& cells) override;
    void RemoveRow(const QString& list, int row) override;
    void DeleteAllRows(const QString& list) override;
    void SelectRow(const QString& list, int row) override;
    void AppendStyled(const QString& control, const QString& text, bool bold) override;

private:
    const ControlRecord& m_sheet;
};

} // namespace StatBlock
