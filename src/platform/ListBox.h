#pragma once
// The program's list box: rows and columns of text cells, an optional heading row, check-box cells
// and editable columns, one selected row (or several when allowed). It is a QTreeWidget without
// tree decoration; rows and columns count from 0; "no row" is -1.
//
// Column widths are given as text, as the windows' layouts state them: "180" (pixels), "20,155",
// "75%" (shares of the list's width), "0" (hidden). Columns without a width share the rest. The text
// can come from a list file or the preferences: a width is narrowed to kMaxColumnWidth and a share
// to 0-100 % before use.
//
// A cell too narrow for its text shows it cut with an ellipsis and the whole text as a tip. A list
// whose texts must show whole (a small table of figures) fits its columns to them
// (SetColumnsFitTexts).
//
// Typed cells cannot hold line breaks, nor what the file that keeps the list puts between the
// values of a row (SetCellSeparators, given by the window from its file's table in one call,
// RefuseSeparators): the file formats that store cells have no escapes, so the cell editor refuses
// a typed, pasted or dropped separator, naming it in a tip, and makes a text with line breaks one
// line (OneLine). What the program itself puts into a cell the save names (FittedSave).
//
// A save that put cells back as their file holds them ("2 1⁄2" for "2½") leaves one step for Undo
// in the list, as in a field (PutBackCells).
//
// The keyboard reaches every cell as the mouse does. Rows are selected whole, but one cell of the
// keyboard's row is current (the first row's first shown cell while the program left none), framed
// while the list has the focus: Left and Right move it among the row's shown cells (the selection
// stays as it is), Up and Down keep its column, a click makes the clicked cell current. F2 opens the
// current cell when it is editable, and so does Return in a list whose owner does not take Return
// as the row's action (RowReturn); Space turns over the current cell's tick, or the row's first
// tick when the current cell holds none. Tab and Shift-Tab in a cell being edited store it and open
// the next or previous editable cell, on into the next row or back into the row before; plain
// cells and ticks are passed over.
//
// Tab goes on from the record whose cell was stored, wherever the owner put it while storing the
// cell (CellAction, EditClosed), never from another record that came to stand where it stood:
//   - its row is the record, however rows added or removed around it moved it and whatever the
//     owner wrote into it, while the owner left the texts of the other rows as they were;
//   - when the owner rewrote other rows (sorted them in place) or removed the row (also to add
//     the rows anew in another order), the record is the row that holds exactly what the edited row
//     held once the cell was stored, the one nearest to where it was when several do;
//   - when no row holds that (the record went, or the owner changed it as it rewrote the others),
//     the edit ends there and no cell opens.
//
// What is typed into a cell is part of whatever comes next: the program stores the open cell of
// every list in a window (StoreOpenCells), as Return does, before a menu command runs and before the
// window is asked whether it may close. A cell whose list leaves the screen (a tab page hidden) is
// stored and closed then, so that no key goes into an editor the user cannot see.
//
// Headings that take clicks (TakeHeadingClicks) raise HeadingClick. The keyboard reaches them too:
// Up on the first row moves onto the heading of the current column (framed), Left and Right move
// among the headings, Space or Return clicks the one framed, and Down or Escape goes back to the
// first row, under that heading.
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTreeWidget>

#include <functional>

class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    enum class CellType { Default, Normal, CheckBox, Editable };

    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // Most columns a list box holds: counts from files and the preferences are clamped to it, and
    // a column index beyond it is refused (OutOfBoundsException).
    static constexpr int kMaxColumns = 128;
    // Widest column, in pixels: wider given widths are narrowed to it.
    static constexpr int kMaxColumnWidth = 32767;

    int ColumnCount() const { return columnCount(); }
    // Between 1 and kMaxColumns columns; new columns have no heading text.
    void SetColumnCount(int n);
    void SetHeadings(const QStringList& headings); // also sets the column count when larger
    void SetHeading(int column, const QString& text);
    QString Heading(int column) const;
    void SetHasHeading(bool shown);
    bool HasHeading() const;
    void SetColumnWidths(const QString& widths);
    QString ColumnWidths() const { return m_widthSpec; }
    // From now on no column is narrower than its texts need (its heading and the text of each of
    // its cells, in the cell's font) while the list has room for them all: a given width is the
    // column's width while its texts fit in it, the columns without one share what the others
    // leave, none narrower than its texts, and the widths follow the changes of the rows (once the
    // change is over, from the event loop). When the list is too narrow for every text, the columns
    // give what they have beyond their texts, from the last on, and when that is not enough the list
    // scrolls sideways: no text is cut. Every cell is measured at each fitting: meant for lists of
    // figures, not of thousands of rows.
    void SetColumnsFitTexts(bool fit);
    // The width `index`'s text needs to show whole in its cell (0 for an empty cell).
    int CellTextNeed(const QModelIndex& index) const;

    int ListCount() const { return topLevelItemCount(); }
    int ListIndex() const; // the selected row (the first, with several), or -1
    void SetListIndex(int row); // -1 clears the selection
    int LastIndex() const { return m_lastIndex; } // the row added last, or -1

    // Adds a row at the end with `cells` from column 0 on; returns its index. Constant time, so a
    // list of thousands of rows fills in time linear in its rows.
    int AddRow(const QStringList& cells);
    int AddRow(const QString& first) { return AddRow(QStringList{first}); }
    // Adds `rows` at the end, as AddRow does one by one, with a notice to the view for a stretch
    // of rows rather than for each: a list of a million rows fills at about what Qt's own items
    // cost. Returns the last row's index (LastIndex).
    int AddRows(const QList<QStringList>& rows);
    void InsertRow(int row, const QStringList& cells);
    void RemoveRow(int row); // throws OutOfBoundsException for a row that does not exist
    void DeleteAllRows();

    QString Cell(int row, int column) const; // throws OutOfBoundsException outside the rows
    void SetCell(int row, int column, const QString& text);
    // Sets the cells of `row` from column `firstColumn` on to `texts` (those past the last column
    // are left out), with one change notice for the whole run: the view measures the row once, not
    // once per cell.
    void SetCells(int row, int firstColumn, const QStringList& texts);
    QStringList Cells(int row, int firstColumn, int count) const;
    QString List(int row) const { return Cell(row, 0); }
    bool CellCheck(int row, int column) const;
    void SetCellCheck(int row, int column, bool checked);
    void SetCellBold(int row, int column, bool bold);
    bool CellBold(int row, int column) const;
    void SetCellItalic(int row, int column, bool italic);
    bool CellItalic(int row, int column) const;

    // The characters the file that keeps the list puts between the values of a row (";" in a
    // character file, "∫" in a campaign file), each given by the format module that writes the
    // list: the cells refuse them as they are typed, pasted or dropped. None until set (only by
    // RefuseSeparators): a list no file keeps refuses only line breaks.
    const QString& CellSeparators() const { return m_cellSeparators; }
    // Gives each list of `table` in `window` its separators (SetCellSeparators): the one call a window
    // makes when it is built, with its file's table, so that every list the file writes row by row
    // refuses them. A list of the table the window lacks throws NilObjectException.
    static void RefuseSeparators(QWidget* window, const SeparatorTable& table);
    // The list of `window` a record names `list` (ControlRecord::ListMember for a member of an
    // array), or nullptr.
    static ListBox* Find(const QWidget* window, const QString& list);

    // Puts back cells as the file a save just wrote holds them ("2 1⁄2" for "2½"), as one step that
    // Undo takes back while the list has the keys (UndoPutBack), as a field's put-back is one. The
    // step lasts until the list's next change, by the user or the program, or the next put-back.
    void PutBackCells(const QList<ControlRecord::PlacedText>& cells);
    // True while a put-back can be taken back: there is one and no cell is open (an open cell's
    // editor has an Undo of its own).
    bool CanUndoPutBack() const;
    // Gives the cells of the put-back their texts from before it, as one change (the figures follow),
    // and forgets the step.
    void UndoPutBack();

    void SetColumnType(int column, CellType type);
    CellType ColumnType(int column) const;
    // How the cells of a column lie across it (left unless set); rows added later follow too.
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment ColumnAlignment(int column) const;
    void SetCellType(int row, int column, CellType type);
    CellType CellTypeAt(int row, int column) const; // the cell's own type, else its column's

    // Moves the selected row one place up (step -1) or down (step +1), every cell's text and check
    // mark with it, and keeps it selected; nothing without a selection or at the end it moves
    // towards.
    void MoveSelectedRow(int step);

    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    void SetMultipleSelection(bool multiple);

    // A row's whole text: its cells joined by tabs.
    QString RowText(int row) const;

    // The headings take clicks from now on, each raising HeadingClick (see above).
    void TakeHeadingClicks();

    // Stores the text of the cell being edited, as Return does, and closes its editor (EditClosed
    // follows). Nothing when no cell is open.
    void StoreOpenCell();
    // The same for every list box of `window` (not those of other windows it holds).
    static void StoreOpenCells(QWidget* window);

    // The heading the keyboard is on, or -1 while it is on the rows.
    int KeyboardHeading() const { return m_keyboardHeading; }
    // The cell the keyboard is on: the current one, else the first row's first shown cell (invalid
    // in a list without rows).
    QModelIndex KeyboardCell() const;

signals:
    // The selection changed (by the user or by code).
    void Change();
    // The text or check mark of a cell changed by the user.
    void CellAction(int row, int column);
    // Return or Enter was pressed on the selected row `row` (the list's first selected row; the
    // row the keyboard is on, selected now, when none was), at its current cell, or at the row's
    // first cell without a tick when the current one holds a tick. Only a list whose owner listens
    // takes the key; while a cell of such a list is being edited, Return only ends the edit. Once
    // the owner has acted, the cell opens for editing when it has become editable, as after a
    // double click.
    void RowReturn(int row, int column);
    // A heading was clicked, or Space or Return was pressed on it (only once TakeHeadingClicks).
    void HeadingClick(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The list leaving the screen while its window stays (its tab page hidden) stores the open cell.
    void hideEvent(QHideEvent* event) override;
    // Left and Right step the current cell to the row's previous or next shown cell (at either end
    // the view scrolls, as Qt's does); the other moves are Qt's, which keep the current column.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Opens an editor only on an Editable cell; a tick turns over by a click on it, by a double-click
    // on it (once, as a click) and by Space on its row (see TurnTick).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    // Tab and Shift-Tab go on to the next or previous editable cell once the edit has ended, and
    // once EditClosed has let a subclass act on it (the owner may rewrite the rows then).
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // The edit of `cell` has ended (its text stored, changed or not). `cell` is no longer valid when
    // the row went while its text was stored.
    virtual void EditClosed(const QPersistentModelIndex& cell) { Q_UNUSED(cell); }
    // The cell being edited, or an invalid index.
    QPersistentModelIndex EditedCell() const { return m_editedCell; }
    // Keeps what the edited row holds once the editor's text is stored, before the owner hears of
    // it: the record Tab goes on from.
    void commitData(QWidget* editor) override;

private:
    // Set only from a format's table, by RefuseSeparators, so no list a file writes is left out.
    void SetCellSeparators(const QString& separators);
    QTreeWidgetItem* Row(int row) const;
    QTreeWidgetItem* NewRow(const QStringList& cells);
    void ApplyWidths();
    // The widths of ApplyWidths made to fit the texts (see SetColumnsFitTexts) within `total`.
    void FitToTexts(QList<qint64>& widths, qint64 total) const;
    void ApplyCellType(QTreeWidgetItem* item, int column);
    // Hands a click or Space on a cell that is not Editable to the delegate's tick handling; true
    // when the event was taken.
    bool TurnTick(const QModelIndex& index, QEvent* event);
    // The shown column next to `column` in the direction of `step` (+1 or -1), or -1.
    int ShownColumn(int column, int step) const;
    // The column the keyboard's cell keeps when the program moves it to another row: the current
    // one while it is shown, else the first shown column.
    int KeyboardColumn() const;
    // The first editable cell after (step +1) or before (step -1) the cell at `row`, `column`, in
    // reading order over the shown columns; invalid when there is none.
    QModelIndex NextEditable(int row, int column, int step) const;
    // The row of the record whose cell was stored last (see Tab above), or -1 when it went.
    int StoredRow() const;
    // The keys while the keyboard is on a heading; true when the key was taken.
    bool HeadingKey(QKeyEvent* event);
    void SetKeyboardHeading(int column);

    // The cells of the last put-back: where, what it wrote, what they held before.
    struct PutBackCell {
        QPersistentModelIndex cell;
        QString before;
        QString after;
    };
    void ForgetPutBack();
    // Runs `f` after every change of the cells' texts or of the rows, whoever made it.
    void OnCellsOrRowsChanged(const std::function<void()>& f);

    QString m_widthSpec;
    QString m_cellSeparators;
    QList<PutBackCell> m_putBack;
    bool m_puttingBack = false; // the list's own writes of a put-back or its undo
    bool m_fitTexts = false;
    bool m_refitPosted = false; // a fitting of the columns to their texts is on its way
    QList<CellType> m_columnTypes;
    QList<Qt::Alignment> m_columnAlignments;
    int m_lastIndex = -1;
    bool m_updating = false;
    QPersistentModelIndex m_doubleClickedTick; // a double-click's tick, until its release
    // The editor opened last and its cell while it is open; where the cell was when the editor
    // closed (near which Tab looks for the record when its row went while its text was stored).
    QPointer<QWidget> m_editor;
    bool m_editorClosed = false;
    QPersistentModelIndex m_editedCell;
    int m_editedRow = -1;
    int m_editedColumn = -1;
    // The record of the edit opened last: its row, what the row held once the cell was stored, and
    // whether the texts of other rows were rewritten since the edit opened.
    QPersistentModelIndex m_storedRow;
    QStringList m_storedTexts;
    bool m_othersRewritten = false;
    int m_keyboardHeading = -1;
};

// An up/down arrow pair (the "little arrows" control).
class QToolButton;
class LittleArrows : public QWidget {
    Q_OBJECT
public:
    explicit LittleArrows(QWidget* parent = nullptr);
    // Act as if the user clicked an arrow.
    void ClickUp() { emit Up(); }
    void ClickDown() { emit Down(); }
signals:
    void Up();
    void Down();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
