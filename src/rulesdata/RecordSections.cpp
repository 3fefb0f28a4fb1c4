/*
 * Carries values between the text of a rules file and the controls behind a ControlRecord, and
 * works out the cells of the attack and save chart. Nothing is kept between calls: the record
 * passed in holds all the state. Text lines are split by Sections::Fields, whose fields count from
 * 1 while list columns count from 0. ChartRows takes the lines of ReadSavingThrowTable by
 * position, and HighSaves goes back from a finished row to the three choices.
 */
#include "rulesdata/RecordSections.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

#include <algorithm>
#include <cmath>

namespace RecordSections {

namespace {
QString Name(const RadioGroup& group)
{
    return QString::fromLatin1(group.name);
}
} // namespace

int Chosen(const ControlRecord& record, const RadioGroup& group)
{
    for (int i = group.first; i <= group.last; ++i)
        if (record.Flag(Name(group), i))
            return i;
    return -1;
}

bool Choose(ControlRecord& record, const RadioGroup& group, int index)
{
    // Tested before the first write, so a refused index leaves the old choice standing. Chosen's
    // -1 is refused too while `first` is 0 or more; emptying a group takes ClearChoice.
    if (index < group.first || index > group.last)
        return false;
    // The member first: in a window the others go off by themselves, and no moment has none on.
    record.SetFlag(Name(group), true, index);
    for (int i = group.first; i <= group.last; ++i)
        if (i != index)
            record.SetFlag(Name(group), false, i);
    return true;
}

void ClearChoice(ControlRecord& record, const RadioGroup& group)
{
    for (int i = group.first; i <= group.last; ++i)
        record.SetFlag(Name(group), false, i);
}

void ChoosePair(ControlRecord& record, const QString& on, const QString& off)
{
    record.SetFlag(on, true);
    record.SetFlag(off, false);
}

QList<QStringList> Rows(const ControlRecord& record, const QString& list, int columns)
{
    QList<QStringList> rows;
    const int count = record.RowCount(list);
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << record.Cell(list, r, c);
        rows << cells;
    }
    return rows;
}

namespace {
void AppendRows(ControlRecord& record, const QString& list, const QStringList& lines, QChar separator, int columns)
{
    for (const QString& line : lines) {
        // Field c lands in column c - 1: "Poison;2" read into two columns gives the cells "Poison"
        // and "2". Fields past `columns` are never asked for and so are dropped.
        const Sections::Fields f(line, separator);
        QStringList cells;
        for (int c = 1; c <= columns; ++c)
            cells << f(c);
        record.AddRow(list, cells);
    }
}
} // namespace

void ReadListSection(ControlRecord& record, const QStringList& fileLines, QStringView opening, QStringView closing,
                     const QString& list, QChar separator, int columns)
{
    // The step's function captures nothing, so what it needs reaches it through this struct. Its
    // references are good only during this call.
    struct Run {
        ControlRecord& record;
        const QString& list;
        QChar separator;
        int columns;
    } run{record, list, separator, columns};
    const Sections::SectionStep<Run> steps[] = {
        {opening, Sections::Shape::List, closing, 0,
         [](Run& r, const QStringList& lines) { AppendRows(r.record, r.list, lines, r.separator, r.columns); }},
    };
    // Emptied once here and not in the step, which runs for each section found and would otherwise
    // wipe the rows of an earlier one.
    record.DeleteAllRows(list);
    Sections::LineCursor in(fileLines);
    Sections::ReadSections(in, steps, run);
}

void FillRows(ControlRecord& record, const QString& list, const QStringList& lines, QChar separator, int firstColumn,
              int columns, int firstRow)
{
    const int rows = record.RowCount(list);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const qsizetype row = firstRow + n;
        if (row < 0)
            continue;
        // Rows only rise with n, so the first one past the end ends the work.
        if (row >= rows)
            break;
        QStringList cells;
        if (separator.isNull()) {
            cells << lines[n];
        } else {
            const Sections::Fields f(lines[n], separator);
            for (int c = 1; c <= columns; ++c)
                cells << f(c);
        }
        // Matters for the whole-line case, which adds one cell even when `columns` is 0.
        cells = cells.mid(0, columns);
        record.SetCells(list, int(row), firstColumn, cells);
    }
}

QStringList MarkedSkills(const ControlRecord& record, const QString& list, int column)
{
    QStringList names;
    const int count = record.RowCount(list);
    for (int r = 0; r < count; ++r)
        if (record.CellCheck(list, r, column))
            names << record.Cell(list, r, kSkillNameColumn);
    return names;
}

// MarkSkills only turns marks on, so replacing a set of marks needs this call first.
void ClearSkillMarks(ControlRecord& record, const QString& list)
{
    const int count = record.RowCount(list);
    for (int r = 0; r < count; ++r) {
        record.SetCellCheck(list, r, kClassColumn, false);
        record.SetCellCheck(list, r, kCrossClassColumn, false);
    }
}

void MarkSkills(ControlRecord& record, const QString& list, int column, const QStringList& names)
{
    const int count = record.RowCount(list);
    for (int r = 0; r < count; ++r) {
        const QString name = record.Cell(list, r, kSkillNameColumn);
        for (const QString& wanted : names) {
            if (TextEquals(name, wanted)) {
                record.SetCellCheck(list, r, column, true);
                // One match is enough for this row; the outer loop goes on, so further rows of the
                // same name are marked as well.
                break;
            }
        }
    }
}

QString SavingThrowTablePath()
{
    return QStringLiteral(":OakenmirrorData:Tables:SavingThrowTable");
}

QStringList ReadSavingThrowTable(const QString& path)
{
    QStringList levels;
    TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(Paths::Native(path), OutsideFiles::Kind::RulesData);
    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        // Only "#" lines are left out. A blank line stays and takes up a level, moving the lines
        // after it down by one in the chart.
        if (!TextBeginsWith(line, u"#"))
            levels << std::move(line);
    }
    return levels;
}

QString NumberOfAttacks(const QString& baseAttack)
{
    // Every character attacks at least once: a bonus of 0, a negative one typed into the editor's
    // column, or a cell that holds no number gives one attack.
    return NumText(std::max(1.0, std::ceil(Val(baseAttack) / 5.0)));
}

QList<QStringList> ChartRows(const QStringList& baseAttacks, const std::array<bool, 3>& high,
                             const QStringList& savingThrowTable)
{
    QList<QStringList> rows;
    rows.reserve(baseAttacks.size());
    for (qsizetype n = 0; n < baseAttacks.size(); ++n) {
        // With the line "2,0", base attack "+1" and only the first save high, the row is "1",
        // "+1", "2", "0", "0". Past the table's end the row still has five cells, the saves empty.
        const Sections::Fields saves(savingThrowTable.value(n), u',');
        QStringList row{NumberOfAttacks(baseAttacks[n]), baseAttacks[n]};
        for (bool h : high)
            row << saves(h ? 1 : 2);
        rows << row;
    }
    return rows;
}

std::array<bool, 3> HighSaves(const QString& firstChartRow)
{
    const Sections::Fields f(firstChartRow, kChartSeparator);
    // "1,+1,2,0,0" gives true, false, false. The match is on the exact text, so "+2" counts as
    // low.
    return {TextEquals(f(3), u"2"), TextEquals(f(4), u"2"), TextEquals(f(5), u"2")};
}

QString JoinNotes(const QStringList& sectionLines)
{
    QString text;
    for (const QString& line : sectionLines)
        AppendLine(text, line);
    return text;
}

} // namespace RecordSections
