#pragma once
// The record a file writer reads a window through. Each text and cell comes out as the file will
// hold it (MacRoman::Fit), and the record notes what that changed: the characters the file cannot
// hold, so the window can name them to the user before anything is written, and the values that
// differ from what the window shows, so that once the file was written the window shows what the
// file holds (PutBack): what the user sees is what opens.
//
// Given the table of the lists the file writes row by row (ListSeparators.h), it also notes every
// cell of those lists that holds what the file puts between a row's values, once its characters are
// in their plain forms (a Greek question mark is a ";" then). Where the file has a stand-in for the
// separator, the cell comes out with it (a character file's "4;2" as "4,2"), as the writer would
// write it anyway, and is put back so; where it has none, the cell comes out as it is, and the save
// refuses it (Refused).
//
// A writer that holds a value otherwise for a line of it would read as the line ending the value in
// its file (ControlRecord::NoteEndLine) is heard too: the line is named with the characters, and the
// value is put back as the file holds it.
#include "core/ForwardingRecord.h"
#include "core/ListSeparators.h"
#include "core/MacRoman.h"

#include <QHash>
#include <QList>

class FittedRecord : public ForwardingRecord {
public:
    explicit FittedRecord(ControlRecord& inner, SeparatorTable separators = {});

    QString Text(const QString& control, int index = -1) const override;
    QString Cell(const QString& list, int row, int column) const override;
    QStringList Cells(const QString& list, int row, int firstColumn, int count) const override;

    // The characters of the values read that the file cannot hold (written "?"), each once.
    const MacRoman::Unheld& Unheld() const { return m_unheld; }

    // A cell read that holds a separator of its list's file.
    struct SplitCell {
        QString list;
        int row = 0;
        int column = 0;
        QString character; // the first character that is or became a separator, as the cell holds it
        QChar separator;   // what the file takes it for
        QChar standIn;     // what the file holds in its place; null when it has none
        QString written;   // the cell as the file will hold it
        QString rowName;   // the text of the row's name column as the file holds it ("" for none)
    };
    // Those cells, in the order read, each once.
    const QList<SplitCell>& SplitCells() const { return m_split; }
    // True when a cell read holds a separator its file has no stand-in for.
    bool Refused() const;

    void NoteEndLine(const QString& control, int index, const QString& written, const QString& line,
                     const QString& writtenLine) const override;
    void NoteCellEndLine(const QString& list, int row, int column, const QString& written,
                         const QString& line) const override;
    // A line of a value that its file would take for the line ending the value, and how the file
    // holds it instead.
    struct EndLine {
        QString line;
        QString written;
    };
    // Those lines, in the order the writer told them, each once.
    const QList<EndLine>& EndLines() const { return m_endLines; }

    // True when a value read differs from what the file holds of it.
    bool Changed() const { return !m_texts.isEmpty() || !m_cells.isEmpty(); }
    // Writes each value read that differed into the record read, as the file holds it: the fields
    // one by one, the cells of each list as one change (ControlRecord::PutBackCells).
    void PutBack();

private:
    QString Noted(const QString& value, QString* fitted) const;
    // `value` of a cell as the file holds it, noted as Cell notes it; `fitted` is that text when it
    // differs from `value`.
    QString NotedCell(const QString& list, int row, int column, const QString& value, QString* fitted) const;
    const ListSeparators* SeparatorsOf(const QString& list) const;
    void NoteCell(const QString& list, int row, int column, const QString& fitted) const;
    void NoteText(const QString& control, int index, const QString& fitted) const;
    void AddEndLine(const QString& line, const QString& written) const;

    struct CellPlace {
        QString list;
        int row;
        int column;
        bool operator==(const CellPlace&) const = default;
    };
    friend size_t qHash(const CellPlace& p, size_t seed) { return qHashMulti(seed, p.list, p.row, p.column); }

    SeparatorTable m_separators;
    mutable QString m_lastList;                     // the list looked up last, and its entry
    mutable const ListSeparators* m_lastEntry = nullptr;
    mutable MacRoman::Unheld m_unheld;
    mutable QList<SplitCell> m_split;
    mutable QHash<CellPlace, qsizetype> m_splitAt;  // -> index in m_split
    mutable QHash<std::pair<QString, int>, QString> m_texts; // (control, index) -> fitted text
    mutable QHash<CellPlace, QString> m_cells;               // -> fitted cell
    mutable QList<std::pair<QString, int>> m_textOrder;      // in the order read
    mutable QList<CellPlace> m_cellOrder;
    mutable QList<EndLine> m_endLines;
};
