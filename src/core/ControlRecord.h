#pragma once
// The values of a window's named controls, read and written by name without the window: a text
// (and its colour), a check mark, or rows of cells (with their check marks and bold style). The names are the
// controls' names ("NameEdit", "ArmorBonusEdit" slot 2, "SkillsListBox"), so a record is the one
// seam through which the file formats, class application, the generators, the combat manager, the
// stat block, printing and the import read and write a character (or any other window's values)
// without knowing the window's members.
//
// Implementations: WindowRecord (platform/WindowRecord.h) over a real window's controls, so every
// write but RestoreText runs the control's own change handling as a user's edit does, also a write
// that leaves the text as it was (a character sheet holds one: CharacterW::Record()); MemoryRecord
// (core/MemoryRecord.h), plain maps, for building or checking values without a window.
//
// A missing control is a broken contract: a window's record throws NilObjectException naming it,
// a row outside a list OutOfBoundsException. A list's selected row is part of its value, so
// commands that act on the selected row (Level+) work on a record too.
//
// Multi-line fields hold CR between lines. Two ways to add lines, both one write of the field:
// AppendLines adds lines at once; code that gathers lines over a whole section (a rules file's
// repeated rows) collects them in a QStringList and hands them over at the end.
#include <QList>
#include <QString>
#include <QStringList>

class ControlRecord {
public:
    virtual ~ControlRecord() = default;

    // The name by which the list calls below reach a list box that is a member of a control array
    // ("NaturalAttackList" member 2 is ListMember("NaturalAttackList", 2)); the list calls take no
    // index of their own.
    static QString ListMember(const QString& list, int index);

    // index -1 = a plain control, 0 and up = a member of a control array.
    virtual QString Text(const QString& control, int index = -1) const = 0;
    virtual void SetText(const QString& control, const QString& text, int index = -1) = 0;
    // Puts a value back as a file holds it, without the control's change handling: what a file's
    // reader ends with, so the values that change handling recomputed while the file was read show
    // as saved. A record without change handling writes it as SetText does.
    virtual void RestoreText(const QString& control, const QString& text, int index = -1);
    // Puts back a value the user typed as the file just written holds it ("-2" for "−2"), as an edit
    // of the user's: one more step that Undo takes back (what the user typed before it can still be
    // undone). The value reads as before, so nothing is worked out from it again: a window runs only
    // the change handling that shows what follows from the text. A record without an undo history
    // writes it as SetText does.
    virtual void PutBackText(const QString& control, const QString& text, int index = -1);
    virtual bool Flag(const QString& control, int index = -1) const = 0;
    virtual void SetFlag(const QString& control, bool ticked, int index = -1) = 0;

    // A writer reading through the record tells it that its file holds a value otherwise than the
    // record gave it, beyond its characters' plain forms: the text of `control` as `written`, for its
    // line `line` would read as the line that ends the value in the file, and is written `writtenLine`
    // ("</Feats>" in the Feats, written "</Feats> "). NoteCellEndLine tells the same of a list's cell.
    // A record that reads a window for a file (FittedRecord) names such lines before the file is
    // written and shows the value as written afterwards; any other ignores it.
    virtual void NoteEndLine(const QString& control, int index, const QString& written, const QString& line,
                             const QString& writtenLine) const;
    virtual void NoteCellEndLine(const QString& list, int row, int column, const QString& written,
                                 const QString& line) const;

    // List boxes: rows and columns from 0.
    virtual int RowCount(const QString& list) const = 0;
    virtual QString Cell(const QString& list, int row, int column) const = 0;
    // The `count` cells of `row` from `firstColumn` on, as one read (a reader comparing whole rows
    // finds the list and the row once).
    virtual QStringList Cells(const QString& list, int row, int firstColumn, int count) const;
    virtual void SetCell(const QString& list, int row, int column, const QString& text) = 0;
    // The cells of `row` from `firstColumn` on, as one change.
    virtual void SetCells(const QString& list, int row, int firstColumn, const QStringList& texts);
    // A cell's place and a text for it.
    struct PlacedText {
        int row = 0;
        int column = 0;
        QString text;
    };
    // Puts back cells of `list` as the file just written holds them, as PutBackText does a field's
    // value: in a window, one step that Undo takes back in the list (ListBox::PutBackCells). A
    // record without an undo history writes them as SetCell does.
    virtual void PutBackCells(const QString& list, const QList<PlacedText>& cells);
    virtual bool CellCheck(const QString& list, int row, int column) const = 0;
    virtual void SetCellCheck(const QString& list, int row, int column, bool checked) = 0;
    virtual bool CellBold(const QString& list, int row, int column) const = 0;
    virtual void SetCellBold(const QString& list, int row, int column, bool bold) = 0;
    // Italic cells: shown so by a window, not kept by any file.
    virtual bool CellItalic(const QString& list, int row, int column) const = 0;
    virtual void SetCellItalic(const QString& list, int row, int column, bool italic) = 0;
    virtual int AddRow(const QString& list, const QStringList& cells) = 0; // the new row's index
    // Adds `rows` at the end of `list`, in order, each as AddRow adds it, in as few changes of the
    // list as may be: a file of many rows fills its list at about what the rows themselves cost.
    virtual void AddRows(const QString& list, const QList<QStringList>& rows);
    virtual void RemoveRow(const QString& list, int row) = 0;
    virtual void DeleteAllRows(const QString& list) = 0;
    // The selected row of a list (-1 for none), and selecting one (-1, or a row the list lacks,
    // clears the selection). A window's list runs its change handling, as a click does.
    virtual int SelectedRow(const QString& list) const = 0;
    virtual void SelectRow(const QString& list, int row) = 0;

    // The colour of a field's text or a label's caption, as 0xRRGGBB (black unless set): shown by a
    // window, kept by no file.
    virtual unsigned TextColour(const QString& control, int index = -1) const = 0;
    virtual void SetTextColour(const QString& control, unsigned rgb, int index = -1) = 0;

    // Appends to a styled multi-line field, bold or plain (never italic or underlined, whatever the
    // text before it).
    virtual void AppendStyled(const QString& control, const QString& text, bool bold) = 0;
    // A piece of a styled field's text in one style (lines separated by CR).
    struct StyledRun {
        QString text;
        bool bold = false;
    };
    // Appends `runs` in order, each as AppendStyled appends it, in one write of the field: a text
    // of many lines in a few styles costs what its runs cost, not what its lines would one by one.
    virtual void AppendStyledRuns(const QString& control, const QList<StyledRun>& runs);

    // The number the control's text begins with (0 for none).
    double Number(const QString& control, int index = -1) const;
    // The control's number plus `amount`, written back as plain decimal text.
    void AddNumber(const QString& control, double amount, int index = -1);
    // Appends each of `lines` as a line of its own to a multi-line field (a CR before each line
    // when the field already holds text), in one write.
    void AppendLines(const QString& control, const QStringList& lines);
    // The row of `list` whose cell in `column` equals `text`, or -1.
    int FindRow(const QString& list, int column, const QString& text) const;
};

// Appends `line` to a multi-line text: a CR first when the text is not empty.
void AppendLine(QString& text, const QString& line);
