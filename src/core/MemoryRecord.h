#pragma once
// A record held in plain maps, without a window: for building a character before any sheet exists
// (a generator, the import), for comparing characters, for applying rules files in tests, and for
// testing the file layouts. Unknown controls read as empty (no check mark, no rows) and come into
// being when written; nothing runs on a write. A row outside a list throws OutOfBoundsException,
// as a window's list does; a cell past a row's last one reads as empty and grows the row when
// written. Removing a row takes its marks with it and moves the selection as a window's list does.
#include "core/ControlRecord.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <vector>

class MemoryRecord : public ControlRecord {
public:
    using Rows = std::vector<QStringList>;

    QMap<QString, QString> texts;   // by Key(control, index)
    QMap<QString, bool> flags;      // by Key(control, index)
    QMap<QString, Rows> lists;      // by list name
    QSet<QString> bold;             // by CellKey(list, row, column)
    QSet<QString> checks;           // by CellKey(list, row, column)
    QSet<QString> italic;           // by CellKey(list, row, column)
    QMap<QString, int> selected;    // by list name: the selected row (no entry: none)
    QMap<QString, unsigned> colours; // by Key(control, index): a text colour set (no entry: black)
    QStringList styled;             // "b:" or "p:" + text, in the order appended

    static QString Key(const QString& control, int index);
    static QString CellKey(const QString& list, int row, int column);

    QString Text(const QString& control, int index = -1) const override;
    void SetText(const QString& control, const QString& text, int index = -1) override;
    bool Flag(const QString& control, int index = -1) const override;
    void SetFlag(const QString& control, bool ticked, int index = -1) override;
    int RowCount(const QString& list) const override;
    QString Cell(const QString& list, int row, int column) const override;
    void SetCell(const QString& list, int row, int column, const QString& text) override;
    bool CellCheck(const QString& list, int row, int column) const override;
    void SetCellCheck(const QString& list, int row, int column, bool checked) override;
    bool CellBold(const QString& list, int row, int column) const override;
    void SetCellBold(const QString& list, int row, int column, bool bold) override;
    bool CellItalic(const QString& list, int row, int column) const override;
    void SetCellItalic(const QString& list, int row, int column, bool italic) override;
    int AddRow(const QString& list, const QStringList& cells) override;
    void RemoveRow(const QString& list, int row) override;
    void DeleteAllRows(const QString& list) override;
    int SelectedRow(const QString& list) const override;
    void SelectRow(const QString& list, int row) override;
    unsigned TextColour(const QString& control, int index = -1) const override;
    void SetTextColour(const QString& control, unsigned rgb, int index = -1) override;
    void AppendStyled(const QString& control, const QString& text, bool bold) override;

private:
    const QStringList& Row(const QString& list, int row) const;
    // Drops the marks of `list` at `row` and moves those of the rows below it up one; a row below 0
    // drops the marks of every row.
    void RemoveMarks(QSet<QString>& marks, const QString& list, int row);
};
