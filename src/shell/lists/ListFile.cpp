/*
 * Turns the lines of a list file into rows of cells and the column layouts that go with them. Read
 * fetches the lines and hands them to Parse, which walks them once: header lines go through
 * ApplyHeaderLine and change the layout and the field rule, and other lines go through ItemRow,
 * which cuts them up by what is in force at that moment. A row therefore depends on the start
 * layout and the headers above it, not on later ones.
 */
#include "shell/lists/ListFile.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QFileInfo>

namespace {

const QString kHeaderStart = QStringLiteral("<ListHeader>");
const QString kHeaderEnd = QStringLiteral("</ListHeader>");

// The parse state that lasts for one file only.
struct FieldRule {
    QString separator;
    int shown = 0; // fields shown
};

// The second ":"-separated field of the line.
QString KeyValue(const QString& line)
{
    const QStringList parts = line.split(QLatin1Char(':'));
    // The split is at every ":", so ":" itself cannot be given as a separator: "ColumnSeparator::"
    // yields an empty value, and ItemRow then takes the whole line as one field.
    return parts.size() >= 2 ? parts[1] : QString();
}

int CountFields(const QString& text, QChar separator)
{
    return text.isEmpty() ? 0 : int(text.count(separator)) + 1;
}

void ApplyHeaderLine(const QString& line, ListColumns& columns, FieldRule& rule)
{
    const QString value = KeyValue(line);
    if (TextContains(line, u"NumColumns")) {
        // The bound is applied before the raw-line column is added: 3 gives 4 columns, 500 gives
        // 101.
        columns.count = qBound(0, IntVal(value), ListFile::kMaxColumns) + 1;
    } else if (TextContains(line, u"ColumnWidths")) {
        columns.widths = value + QStringLiteral(",0");
    } else if (TextContains(line, u"ColumnTitles")) {
        columns.titles = value.split(QLatin1Char(';'));
    } else if (TextContains(line, u"ColumnSeparator")) {
        rule.separator = value;
    } else if (TextContains(line, u"Fields")) {
        rule.shown = CountFields(value, QLatin1Char(';'));
    }
}

ListFileRow ItemRow(const QString& line, const ListColumns& columns, const FieldRule& rule)
{
    ListFileRow row;
    row.raw = line;
    // The start layout comes from the caller and may hold a count of 0; at least one cell keeps
    // last() below valid.
    row.cells = QStringList(qMax(1, columns.count), QString());
    const QStringList fields =
        rule.separator.isEmpty() ? QStringList{line} : line.split(rule.separator, Qt::KeepEmptyParts);
    // Keeps fields out of the last cell: with 4 columns and 5 entries under Fields, 3 are filled.
    // With no Fields key, the raw line alone is.
    const int lastShown = qMin(rule.shown, int(row.cells.size()) - 1);
    for (int k = 0; k < lastShown && k < fields.size(); ++k)
        row.cells[k] = fields[k];
    row.cells.last() = line;
    return row;
}

} // namespace

namespace ListFile {

ListFileContent Parse(const QStringList& lines, const ListColumns& start)
{
    ListFileContent out;
    out.columns = start;
    FieldRule rule;
    // Shared by both loops below through next(), so the outer loop resumes just after the header
    // block that the inner one used up.
    qsizetype at = 0;
    // The next line that is not a comment; false at the end of the lines.
    auto next = [&](QString* line) {
        while (at < lines.size()) {
            const QString& l = lines[at++];
            if (!TextBeginsWith(l, u"#")) {
                *line = l;
                return true;
            }
        }
        return false;
    };

    QString line;
    while (next(&line)) {
        if (TextEquals(line, kHeaderStart)) {
            QString headerLine;
            while (next(&headerLine) && !TextEquals(headerLine, kHeaderEnd))
                ApplyHeaderLine(headerLine, out.columns, rule);
            // The current row count is the index the next row will get. A header after the last
            // row thus records an index that no row has.
            out.layouts.append({int(out.rows.size()), out.columns});
            continue;
        }
        out.rows.append(ItemRow(line, out.columns, rule));
    }
    return out;
}

ListFileContent Read(const QString& path, const ListColumns& start)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || info.isDir()) {
        ListFileContent none;
        none.columns = start;
        return none;
    }
    TextInputStream_QZ stream = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::List);
    QStringList lines;
    while (!stream.AtEOF())
        lines << stream.ReadLine();
    stream.Close();
    return Parse(lines, start);
}

} // namespace ListFile
