#pragma once
// The tagged character file: three header lines, then 63 elements in a fixed order, each an open
// tag line "<Tag>", its value lines and a close tag line "</Tag>". One table describes the
// elements; the writer and the reader both walk it.
//
// Writing: every value exactly as the controls hold it, MacRoman, CR after every line. The format
// has no escapes, so nothing may shift the lines or cells after it: a one-line value or a list
// cell never carries a line break into the file (its lines are joined with a blank), a cell never
// carries a ";" (written ","), no control character but the line ends reaches the file (a tab is
// written as a blank, the others are left out), and a text block line or a spell table row's first
// cell that would be written as its element's close tag line gets a trailing blank, so what the
// writer writes the reader accepts. The writer tells the record it reads of such a line
// (ControlRecord::NoteEndLine), so a save names it before the file is written and the field shows
// the blank once it is.
//
// A text block whose text begins with a line break would lose its blank first lines on reading:
// the readers' join rule adds a CR before a line only when the text so far is not empty. The writer
// puts the mark line "<KeepBlankFirstLines/>" right before such a block's open tag line, and the
// reader joins a block so marked exactly as it was split. A file without the mark reads as it
// always did, and a reader that does not know the mark skips it as a foreign line and reads the
// block by the join rule.
//
// Reading puts each appended block's lines (the proficiencies and special properties, which are
// added to what the control holds) together over the whole file and writes the control once, so
// a file that repeats such a block thousands of times still opens in time linear in its size. The
// styled race information is put together so too, as runs of lines in one style (the four
// headings bold, the rest plain, a line break in the style of the line after it), and appended in
// one write: its cost follows its runs, not its lines; a heading on every line is one run.
//
// Reading: lenient between elements (only open tag lines start anything; any order, gaps, repeats
// and foreign lines), strict inside them (a fixed element takes its lines by count; a list or text
// element runs to its close tag line or the end of the file).
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class TextInputStream_QZ;

namespace TaggedFormat {

// What the file puts between the cells of a list's row ("Climb;DEX;..."), and what it holds in its
// place in a cell: the sheet's lists refuse it in their cells, and a save names a cell that holds it
// (ListSeparatorTable) before it is written ",".
inline constexpr QChar kCellSeparator = u';';
inline constexpr QChar kCellSeparatorStandIn = u',';

enum class Kind {
    Fixed,     // a fixed number of text and flag lines
    TextBlock, // one line per line of a multi-line text
    Rows,      // one line per list row, cells joined by ";"
    CellLines, // one line per cell, 12 per row (the spell table)
};

// How a text block is put back into its control.
enum class BlockRead {
    Append,  // added to the control's text line by line (the control is not emptied first)
    Collect, // collected from an empty text and set in one write at the close tag line
    Styled,  // appended with the race information headings in bold
};

struct Value {
    QString control;
    int index = -1; // slot 1 to 3 of a control array, -1 for a plain control
    bool flag = false; // a check box: "True" / "False"
};

struct Element {
    QString tag;
    Kind kind = Kind::Fixed;
    std::vector<Value> values; // Fixed
    QString control;           // TextBlock, Rows, CellLines
    int index = -1;            // TextBlock of a slot
    int columns = 0;           // Rows: 2 or 7; CellLines: 12
    int nameColumn = 0;        // Rows: the column that names a row to the user (a skill's name)
    bool emptyFirst = false;   // Rows: the list is emptied before its rows are read
    BlockRead blockRead = BlockRead::Collect;
    QString openLine;  // "<tag>"
    QString closeLine; // "</tag>"
};

// Whether a line of the race information is one of its four headings, the lines the reader gives
// back in bold (the file keeps no styles).
bool IsRaceHeading(QStringView line);

// The 63 elements, in file order.
const std::vector<Element>& Elements();
// The lists written row by row (the Rows elements), each with the file's cell separator and its
// stand-in.
const SeparatorTable& ListSeparatorTable();
// The line written right before a text block whose text begins with a line break.
const QString& KeepBlankFirstLinesLine();
// "Oakenmirror Character Record", "Version 3.0.8 Tagged", "QZML version 1.0".
const QStringList& HeaderLines();

// The whole file for `record`: MacRoman bytes, CR after every line. The same record always gives
// the same bytes.
QByteArray Write(const ControlRecord& record);

// Reads every element of `in` into `record`, writing through its setters.
void Read(ControlRecord& record, TextInputStream_QZ& in);

} // namespace TaggedFormat
