#pragma once
// A folder tree of the data folder: one bold top row per folder it is given (under the caller's
// label), already expanded, with the folder's visible files and sub-folders below it. Sub-folders
// are bold and collapsed; they are listed afresh each time they are expanded (so files added
// meanwhile show) and emptied when collapsed. Hidden column 1 keeps each row's absolute path: a
// window learns from a row which file or folder the user means; reading the file is its business.
//
// Items are listed sorted by name (letter case ignored), files and folders mixed. Items whose name
// begins with "." are left out, and so are links that lead nowhere. A folder reached through a
// symbolic link is listed like any folder: the tree opens one level per click, so a link that leads
// back up (a loop) only makes the tree as deep as the user clicks. Walks that go to the full depth
// by themselves (the searches of Orlek, SelectCategory of the list chooser) do not follow such links.
//
// The keys work the folder rows as a user of any tree expects: Return (or Enter) on a folder row
// opens or closes it, as a double-click does; Right opens a closed folder row, Left closes an open
// one, and Left on any other row goes up to the row of the folder holding it. Return on a file row
// is left to the window (its default button). A row is worked as it was listed: a file row stays
// one when a folder is put in the file's place. Whatever key moves the current row (an arrow, Home,
// End, Page Up, Page Down, a typed letter that finds a row), the tree tells its window afterwards
// (KeyMovedRow), so the window shows what the row the keyboard reached stands for.
//
// It is a tree widget of its own, not a ListBox: its rows are counted as the user sees them, from 0
// at the top, children right below their folder row, which a flat list's row numbering is not.
#include <QTreeWidget>

#include <functional>

class HFileListBoxCustom : public QTreeWidget {
    Q_OBJECT
public:
    explicit HFileListBoxCustom(QWidget* parent = nullptr);

    // Empties the list and fills it. `paths` and `labels` are tab-separated lists. With two or more
    // paths, each existing folder gets a bold, expanded top row labelled with the label of the same
    // position (when there are exactly as many labels as paths, else the folder's name), and each
    // existing file a file row; a path that names nothing gets no row. A single folder path lists
    // that folder's items at the top level. When `fileShown` is given, a file whose name it refuses
    // gets no row, here and whenever a folder is listed afresh, until the list is filled again.
    void PopulateFileList(const QString& paths, const QString& labels,
                          std::function<bool(const QString& fileName)> fileShown = {});
    // Adds one row per listed item of `folder`, below `under` (null: at the end of the list).
    void F_Lister(const QString& folder, QTreeWidgetItem* under = nullptr);
    // Lists the folder of `row` as its children, afresh.
    void Event_ExpandRow(int row);
    // Opens or closes the selected folder row.
    void Event_DoubleClick();

    // The heading row: shown or not, and the text over the names.
    void SetHasHeading(bool shown) { setHeaderHidden(!shown); }
    bool HasHeading() const { return !isHeaderHidden(); }
    void SetHeading(const QString& text) { headerItem()->setText(0, text); }
    QString Heading() const { return headerItem()->text(0); }
    void DeleteAllRows() { clear(); }

    int ListCount() const;
    int ListIndex() const; // the selected row, or -1
    int CurrentRow() const; // the row the keyboard is on, or -1
    void SetListIndex(int row);
    QString Cell(int row, int column) const; // "" outside the rows
    QString RowPath(int row) const { return Cell(row, 1); }
    bool IsFolderRow(int row) const;
    // True when the row was listed as a folder (bold, with a disclosure mark), whatever stands at its
    // path now: a file row stays a file row when a folder is put in the file's place.
    bool ListedAsFolder(int row) const;
    bool RowExpanded(int row) const;
    void SetRowExpanded(int row, bool expanded);
    bool RowBold(int row) const;
    int RowDepth(int row) const; // 0 for top rows
    // True when the row's item is reached through a symbolic link (the row's own name is a link).
    bool RowIsLink(int row) const;

    QTreeWidgetItem* ItemAtRow(int row) const;
    int RowOfItem(const QTreeWidgetItem* item) const;

signals:
    // A key moved the current row (to CurrentRow()); raised after the tree has moved.
    void KeyMovedRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeyPress(QKeyEvent* event);
    QList<QTreeWidgetItem*> VisibleItems() const;
    QTreeWidgetItem* AddItem(QTreeWidgetItem* under, const QString& text, const QString& path, bool folder);
    void ListChildren(QTreeWidgetItem* item);
    void RemoveChildren(QTreeWidgetItem* item);
    void Disclose(QTreeWidgetItem* item, bool expanded);

    bool m_disclosing = false;
    std::function<bool(const QString& fileName)> m_fileShown;
};
