#pragma once
// The record over a window's real controls, any window's: edit fields, multi-line fields, labels,
// pop-up menus and buttons by their text, check boxes and radio buttons by their check mark, list
// boxes by their rows, cells, cell check marks and bold cells, styled fields by appended runs.
// Every write goes to the control itself, so it runs the control's own change handling as a
// user's edit does, also when it leaves the text as it was (a character sheet holds one:
// CharacterW::Record()). A handler that writes its own control again with the same text is not run
// again by that write, so none loops. RestoreText writes without change handling, and PutBackText
// runs only the handling that shows the value (the value itself is as it was).
//
// Selecting a list's row through the record runs the list's change handling (ListBox::Change).
//
// A window built from a control table gives its table, and controls are found in it by name; any
// other window's controls (and a name the table lacks) are found by one walk over the window's
// children on first use and kept, so a whole file costs one walk; a name not found is looked for
// once more (a control made after the walk) before it fails. A missing control, or one of another kind than the call needs, throws
// NilObjectException naming window, control and index.
#include "core/ControlRecord.h"

#include <QHash>

#include <functional>
#include <QPointer>

class QObject;
class QWidget;

namespace ControlTable {
class Table;
}

class WindowRecord : public ControlRecord {
public:
    explicit WindowRecord(QWidget* window, const ControlTable::Table* table = nullptr);

    QString Text(const QString& control, int index = -1) const override;
    void SetText(const QString& control, const QString& text, int index = -1) override;
    // The text, with the control's signals held back for the write, so no change handling runs; a
    // one-line field shows it from its first character, as every value the program sets.
    void RestoreText(const QString& control, const QString& text, int index = -1) override;
    // A one-line field (ValueField) or a multi-line field (TextArea) takes the value as an edit Undo
    // takes back; any other control as SetText writes it. The value reads as it did, so only the
    // control's handlers that show what follows from it run (Controls::PutBack).
    void PutBackText(const QString& control, const QString& text, int index = -1) override;
    bool Flag(const QString& control, int index = -1) const override;
    void SetFlag(const QString& control, bool ticked, int index = -1) override;
    int RowCount(const QString& list) const override;
    QString Cell(const QString& list, int row, int column) const override;
    QStringList Cells(const QString& list, int row, int firstColumn, int count) const override;
    void SetCell(const QString& list, int row, int column, const QString& text) override;
    void SetCells(const QString& list, int row, int firstColumn, const QStringList& texts) override;
    // As one step Undo takes back in the list (ListBox::PutBackCells).
    void PutBackCells(const QString& list, const QList<PlacedText>& cells) override;
    bool CellCheck(const QString& list, int row, int column) const override;
    void SetCellCheck(const QString& list, int row, int column, bool checked) override;
    bool CellBold(const QString& list, int row, int column) const override;
    void SetCellBold(const QString& list, int row, int column, bool bold) override;
    bool CellItalic(const QString& list, int row, int column) const override;
    void SetCellItalic(const QString& list, int row, int column, bool italic) override;
    int AddRow(const QString& list, const QStringList& cells) override;
    void AddRows(const QString& list, const QList<QStringList>& rows) override;
    void RemoveRow(const QString& list, int row) override;
    void DeleteAllRows(const QString& list) override;
    int SelectedRow(const QString& list) const override;
    void SelectRow(const QString& list, int row) override;
    unsigned TextColour(const QString& control, int index = -1) const override;
    void SetTextColour(const QString& control, unsigned rgb, int index = -1) override;
    void AppendStyled(const QString& control, const QString& text, bool bold) override;
    // The runs in one edit of the field (StyledTextStuff::AddRuns).
    void AppendStyledRuns(const QString& control, const QList<StyledRun>& runs) override;

private:
    // The control, or a NilObjectException naming it.
    QObject* Find(const QString& name, int index) const;
    QObject* FindAnew(const QString& name, int index) const;
    template <class T>
    T* FindAs(const QString& name, int index) const;
    void Index() const;
    // Runs `write` on control `c` with its change handling, as SetText describes.
    void Write(QObject* c, const std::function<void()>& write);

    QWidget* m_window;
    const ControlTable::Table* m_table;
    mutable QHash<QString, QPointer<QObject>> m_controls; // "name" or "name#index"
    mutable bool m_indexed = false;
    // The control found last: a writer reads a list cell after cell and a form field after field
    // by the same name, so the lookup is made once for the run.
    mutable QString m_lastName;
    mutable int m_lastIndex = -1;
    mutable QPointer<QObject> m_lastFound;
};
