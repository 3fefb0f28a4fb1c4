#pragma once
// The record a file writer reads a window through. Each text and cell comes out as the file will
// hold it (MacRoman::Fit), and the record notes what that changed: the characters the file cannot
// hold, so the window can name them to the user before anything is written, and the values that
// differ from what the window shows, so that once the file was written the window shows what the
// file holds (PutBack): what the user sees is what opens.
#include "core/ForwardingRecord.h"
#include "core/MacRoman.h"

#include <QHash>
#include <QList>

class FittedRecord : public ForwardingRecord {
public:
    using ForwardingRecord::ForwardingRecord;

    QString Text(const QString& control, int index = -1) const override;
    QString Cell(const QString& list, int row, int column) const override;
    QStringList Cells(const QString& list, int row, int firstColumn, int count) const override;

    // The characters of the values read that the file cannot hold (written "?"), each once.
    const MacRoman::Unheld& Unheld() const { return m_unheld; }
    // True when a value read differs from what the file holds of it.
    bool Changed() const { return !m_texts.isEmpty() || !m_cells.isEmpty(); }
    // Writes each value read that differed into the record read, as the file holds it.
    void PutBack();

private:
    QString Noted(const QString& value, QString* fitted) const;

    struct CellPlace {
        QString list;
        int row;
        int column;
        bool operator==(const CellPlace&) const = default;
    };
    friend size_t qHash(const CellPlace& p, size_t seed) { return qHashMulti(seed, p.list, p.row, p.column); }

    mutable MacRoman::Unheld m_unheld;
    mutable QHash<std::pair<QString, int>, QString> m_texts; // (control, index) -> fitted text
    mutable QHash<CellPlace, QString> m_cells;               // -> fitted cell
    mutable QList<std::pair<QString, int>> m_textOrder;      // in the order read
    mutable QList<CellPlace> m_cellOrder;
};
