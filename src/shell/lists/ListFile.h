#pragma once
// The list files that the list chooser shows: weapons, armour, equipment, spells, feats and special
// abilities, character templates. Reading only; the program never writes one. No widgets here: the
// chooser hands the rows and column layouts to its list box.
//
// Format (MacRoman, one line per item):
//   - a line beginning with "#" is a comment, skipped wherever it stands (also inside a header);
//   - "<ListHeader>" ... "</ListHeader>" (whole lines) is a header block; each of its lines is tested
//     for the keys NumColumns, ColumnWidths, ColumnTitles, ColumnSeparator, Fields (in this order,
//     as parts of the line; the first one found decides). The value is the text between the first
//     and the second ":" of the line, taken as it is (no trimming):
//       NumColumns:n        n shown columns plus the hidden raw-line column
//       ColumnWidths:w,...  widths of the shown columns (pixels or "%"); ",0" is added, which hides
//                           the column after the last width given
//       ColumnTitles:a;b    the headings
//       ColumnSeparator:x   the text between the fields of an item line
//       Fields:a;b;c        the number of entries is the number of fields shown
//     A key that a header leaves out keeps the layout that was in force before (the previous file's,
//     in the chooser); the separator and the field count start empty and 0 for every file. A header
//     without its end line runs to the end of the file. A later header changes the layout for the
//     rows after it.
//   - every other line, blank ones included, is an item row: its fields (split at the separator)
//     fill the shown columns from the left, never the last column, which holds the whole line.
#include <QList>
#include <QString>
#include <QStringList>

// The column layout of the list: what the header keys change.
struct ListColumns {
    int count = 2;      // all columns, the hidden raw-line column included
    QString widths;     // ListBox width text ("150,60,60,0"); "" = never set
    QStringList titles; // headings
    bool operator==(const ListColumns&) const = default;
};

struct ListFileRow {
    QStringList cells; // one per column of the layout in force when the row was read; the last is the raw line
    QString raw;       // the whole line, as the chooser hands it back
};

struct ListFileContent {
    struct Layout {
        int firstRow;        // the layout applies from this row on
        ListColumns columns; // the whole layout after that header block
    };
    QList<Layout> layouts; // one per header block, in file order
    QList<ListFileRow> rows;
    ListColumns columns; // the layout in force at the end of the file
};

namespace ListFile {

// More shown columns than this are taken as this many: a stray number cannot build a huge list.
inline constexpr int kMaxColumns = 100;

// Reads the lines of a list file, starting from the layout `start`.
ListFileContent Parse(const QStringList& lines, const ListColumns& start);
// Reads the list file at `path` (a native path). A path that names no file (missing, a folder, or
// unreadable) gives no rows and leaves the layout as `start`.
ListFileContent Read(const QString& path, const ListColumns& start);

} // namespace ListFile
