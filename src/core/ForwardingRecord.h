/*
 * Hands each call unchanged to one inner record and returns that record's answer, keeping no state
 * besides the reference to it. Records can be stacked this way: a call travels inwards until a
 * layer overrides it. The calls do not go through one another, so a layer that changes single-cell
 * reads in Cell must change Cells as well, as FittedRecord does; otherwise reads of several cells
 * pass it by.
 */
#pragma once
// A record that passes every read and write on to another record. A record that only notes or
// adjusts some calls on their way (what a file reader wrote, a test's log of writes) derives from
// it and overrides just those.
#include "core/ControlRecord.h"

class ForwardingRecord : public ControlRecord {
public:
    // The inner record is not owned and must outlive this one.
    explicit ForwardingRecord(ControlRecord& inner) : m_inner(inner) {}

    // An override does not inherit default arguments, so -1 is stated again for calls made through
    // this type. It is then passed on explicitly.
    QString Text(const QString& c, int i = -1) const override { return m_inner.Text(c, i); }
    void SetText(const QString& c, const QString& t, int i = -1) override { m_inner.SetText(c, t, i); }
    // SetText, RestoreText and PutBackText stay separate calls on the way in, so the inner record
    // can still tell them apart.
    void RestoreText(const QString& c, const QString& t, int i = -1) override { m_inner.RestoreText(c, t, i); }
    void PutBackText(const QString& c, const QString& t, int i = -1) override { m_inner.PutBackText(c, t, i); }
    bool Flag(const QString& c, int i = -1) const override { return m_inner.Flag(c, i); }
    void SetFlag(const QString& c, bool v, int i = -1) override { m_inner.SetFlag(c, v, i); }
    // A writer's note passes through the layers that do not listen. FittedRecord overrides this
    // and NoteCellEndLine, and the notes stop there.
    void NoteEndLine(const QString& c, int i, const QString& w, const QString& l, const QString& wl) const override
    {
        m_inner.NoteEndLine(c, i, w, l, wl);
    }
    void NoteCellEndLine(const QString& l, int r, int c, const QString& w, const QString& line) const override
    {
        m_inner.NoteCellEndLine(l, r, c, w, line);
    }
    int RowCount(const QString& l) const override { return m_inner.RowCount(l); }
    QString Cell(const QString& l, int r, int c) const override { return m_inner.Cell(l, r, c); }
    QStringList Cells(const QString& l, int r, int first, int count) const override
    {
        return m_inner.Cells(l, r, first, count);
    }
    void SetCell(const QString& l, int r, int c, const QString& t) override { m_inner.SetCell(l, r, c, t); }
    void SetCells(const QString& l, int r, int first, const QStringList& t) override
    {
        m_inner.SetCells(l, r, first, t);
    }
    // Passed as one list, so that the inner record can treat the cells as a single change.
    void PutBackCells(const QString& l, const QList<PlacedText>& cells) override { m_inner.PutBackCells(l, cells); }
    bool CellCheck(const QString& l, int r, int c) const override { return m_inner.CellCheck(l, r, c); }
    void SetCellCheck(const QString& l, int r, int c, bool v) override { m_inner.SetCellCheck(l, r, c, v); }
    bool CellBold(const QString& l, int r, int c) const override { return m_inner.CellBold(l, r, c); }
    void SetCellBold(const QString& l, int r, int c, bool v) override { m_inner.SetCellBold(l, r, c, v); }
    bool CellItalic(const QString& l, int r, int c) const override { return m_inner.CellItalic(l, r, c); }
    void SetCellItalic(const QString& l, int r, int c, bool v) override { m_inner.SetCellItalic(l, r, c, v); }
    // The result is the inner record's own; a layer that overrides this has to return it too.
    int AddRow(const QString& l, const QStringList& cells) override { return m_inner.AddRow(l, cells); }
    void AddRows(const QString& l, const QList<QStringList>& rows) override { m_inner.AddRows(l, rows); }
    void RemoveRow(const QString& l, int r) override { m_inner.RemoveRow(l, r); }
    void DeleteAllRows(const QString& l) override { m_inner.DeleteAllRows(l); }
    int SelectedRow(const QString& l) const override { return m_inner.SelectedRow(l); }
    void SelectRow(const QString& l, int r) override { m_inner.SelectRow(l, r); }
    unsigned TextColour(const QString& c, int i = -1) const override { return m_inner.TextColour(c, i); }
    void SetTextColour(const QString& c, unsigned rgb, int i = -1) override { m_inner.SetTextColour(c, rgb, i); }
    void AppendStyled(const QString& c, const QString& t, bool bold) override { m_inner.AppendStyled(c, t, bold); }
    void AppendStyledRuns(const QString& c, const QList<StyledRun>& runs) override
    {
        m_inner.AppendStyledRuns(c, runs);
    }

protected:
    // Lets a derived record reach past its own overrides, as FittedRecord does to fetch a row's
    // name without noting it. It is const yet gives a writable record, because constness does not
    // extend through a reference member.
    ControlRecord& Inner() const { return m_inner; }

private:
    ControlRecord& m_inner;
};
