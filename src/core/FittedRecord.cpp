/*
 * Stands between a file writer and the window's record, turning each value into its file form as
 * it is read and remembering what that changed. Text, Cell and Cells fetch from the inner record,
 * pass the value through Noted or NotedCell, and store a differing result under its control or
 * cell place. The reads are const, so the notes sit in mutable members. PutBack comes last, after
 * the file was written: it sends the stored values to the inner record and empties them.
 */
#include "core/FittedRecord.h"

#include <algorithm>

namespace {
// The first character of `value` that is one of `separators` or whose form in the file holds one,
// and that separator.
std::pair<QString, QChar> FirstSeparator(const QString& value, const QString& separators)
{
    // Walks by whole characters: a high surrogate and the unit after it are looked at together,
    // since half a pair is no character. A Greek question mark that Fit turns into ";" is returned
    // as itself, beside the separator ";".
    for (qsizetype i = 0; i < value.size(); ++i) {
        const qsizetype length = value[i].isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
        const QStringView character = QStringView(value).mid(i, length);
        const QString held = MacRoman::Holds(character) ? character.toString() : MacRoman::Fit(character);
        for (QChar s : separators)
            if (held.contains(s))
                return {character.toString(), s};
        i += length - 1;
    }
    return {};
}
// True when the file holds `value` as it is and it holds none of `separators`.
bool HeldWithoutSeparators(QStringView value, QStringView separators)
{
    // A "no" here costs only time: the caller then goes through NotedCell, which decides for
    // itself. An empty value passes.
    return std::all_of(value.begin(), value.end(), [separators](QChar c) {
        for (QChar s : separators)
            if (c == s)
                return false;
        return c.unicode() < 0x80 || MacRoman::Holds(QStringView(&c, 1));
    });
}
} // namespace

FittedRecord::FittedRecord(ControlRecord& inner, SeparatorTable separators)
    : ForwardingRecord(inner), m_separators(std::move(separators))
{
}

bool FittedRecord::Refused() const
{
    return std::any_of(m_split.cbegin(), m_split.cend(), [](const SplitCell& s) { return s.standIn.isNull(); });
}

QString FittedRecord::Noted(const QString& value, QString* fitted) const
{
    // A held value leaves `fitted` null, which the callers take for "nothing changed", so they
    // must pass in a null string.
    if (MacRoman::Holds(value))
        return value;
    m_unheld.Add(value);
    *fitted = MacRoman::Fit(value);
    return *fitted;
}

const ListSeparators* FittedRecord::SeparatorsOf(const QString& list) const
{
    if (m_separators.isEmpty())
        return nullptr;
    // A writer reads a list row after row: the entry found last is nearly always the one.
    if (list != m_lastList) {
        // Name and entry are replaced together, also when nothing was found: a null entry is
        // remembered too, so a run of reads from a list without separators costs one lookup.
        m_lastList = list;
        m_lastEntry = FindSeparators(m_separators, list);
    }
    return m_lastEntry;
}

QString FittedRecord::NotedCell(const QString& list, int row, int column, const QString& value, QString* fitted) const
{
    // Separators are looked for in the fitted text, because fitting can itself produce one.
    QString written = Noted(value, fitted);
    const ListSeparators* entry = SeparatorsOf(list);
    if (!entry || !HoldsSeparator(written, entry->separators))
        return written;
    const CellPlace place{list, row, column};
    if (!entry->standIn.isNull()) {
        for (QChar s : entry->separators)
            written.replace(s, entry->standIn);
        *fitted = written;
    }
    // A cell read again keeps its first record.
    if (!m_splitAt.contains(place)) {
        SplitCell split;
        split.list = list;
        split.row = row;
        split.column = column;
        std::tie(split.character, split.separator) = FirstSeparator(value, entry->separators);
        split.standIn = entry->standIn;
        split.written = written;
        // The name is asked of the inner record, so fetching it adds no notes here. When the cell
        // is itself in the name column, rowName stays empty.
        if (entry->nameColumn >= 0 && entry->nameColumn != column)
            split.rowName = MacRoman::Fit(Inner().Cell(list, row, entry->nameColumn));
        // Must come before the append: the size is then the index the new record will get.
        m_splitAt.insert(place, m_split.size());
        m_split.append(split);
    }
    return written;
}

void FittedRecord::NoteCell(const QString& list, int row, int column, const QString& fitted) const
{
    const CellPlace place{list, row, column};
    // A place noted again gets the newer text but keeps its first position, so PutBack meets it
    // once.
    if (!m_cells.contains(place))
        m_cellOrder.append(place);
    m_cells.insert(place, fitted);
}

void FittedRecord::NoteText(const QString& control, int index, const QString& fitted) const
{
    const std::pair<QString, int> key{control, index};
    if (!m_texts.contains(key))
        m_textOrder.append(key);
    // Replaces an earlier note, which NoteEndLine relies on: the form the writer reports takes
    // over from the one Text noted when the value was read.
    m_texts.insert(key, fitted);
}

QString FittedRecord::Text(const QString& control, int index) const
{
    const QString value = Inner().Text(control, index);
    QString fitted;
    const QString written = Noted(value, &fitted);
    if (!fitted.isNull() && fitted != value)
        NoteText(control, index, fitted);
    return written;
}

void FittedRecord::AddEndLine(const QString& line, const QString& written) const
{
    // Line and written form are compared together, so the same line held in two ways is listed
    // twice.
    const bool told = std::any_of(m_endLines.cbegin(), m_endLines.cend(),
                                  [&](const EndLine& e) { return e.line == line && e.written == written; });
    if (!told)
        m_endLines.append(EndLine{line, written});
}

void FittedRecord::NoteEndLine(const QString& control, int index, const QString& written, const QString& line,
                               const QString& writtenLine) const
{
    // The whole value is noted for PutBack, the single line for telling the user. The call ends
    // here and is not passed to the inner record.
    NoteText(control, index, written);
    AddEndLine(line, writtenLine);
}

void FittedRecord::NoteCellEndLine(const QString& list, int row, int column, const QString& written,
                                   const QString& line) const
{
    // One text serves for both notes: what the file holds for the line is also what goes back into
    // the cell.
    NoteCell(list, row, column, written);
    AddEndLine(line, written);
}

QString FittedRecord::Cell(const QString& list, int row, int column) const
{
    const QString value = Inner().Cell(list, row, column);
    const ListSeparators* entry = SeparatorsOf(list);
    // A list without an entry gives an empty view, which leaves only the MacRoman test.
    if (HeldWithoutSeparators(value, entry ? QStringView(entry->separators) : QStringView()))
        return value; // nearly every cell, told in one pass
    QString fitted;
    const QString written = NotedCell(list, row, column, value, &fitted);
    if (!fitted.isNull() && fitted != value)
        NoteCell(list, row, column, fitted);
    return written;
}

QStringList FittedRecord::Cells(const QString& list, int row, int firstColumn, int count) const
{
    QStringList cells = Inner().Cells(list, row, firstColumn, count);
    const ListSeparators* entry = SeparatorsOf(list);
    const QStringView separators = entry ? QStringView(entry->separators) : QStringView();
    for (int c = 0; c < cells.size(); ++c) {
        if (HeldWithoutSeparators(cells[c], separators))
            continue;
        QString fitted;
        // Copied before the slot is overwritten, because the comparison below needs the text the
        // window has.
        const QString value = cells[c];
        // `c` counts within the slice, while notes use the list's own columns: with firstColumn 3,
        // c = 2 is column 5.
        cells[c] = NotedCell(list, row, firstColumn + c, value, &fitted);
        if (!fitted.isNull() && fitted != value)
            NoteCell(list, row, firstColumn + c, fitted);
    }
    return cells;
}

void FittedRecord::PutBack()
{
    for (const auto& key : m_textOrder)
        Inner().PutBackText(key.first, m_texts.value(key), key.second);
    // The cells of each list together, in the order their lists were first read.
    QList<QString> lists;
    QHash<QString, QList<ControlRecord::PlacedText>> cells;
    for (const CellPlace& place : m_cellOrder) {
        // Places A(0,1), B(2,0), A(3,1) give the lists A, B and two calls below, the first with
        // both cells of A. The separate `lists` is needed because a QHash keeps no order.
        auto it = cells.find(place.list);
        if (it == cells.end()) {
            lists.append(place.list);
            it = cells.insert(place.list, {});
        }
        it->append(ControlRecord::PlacedText{place.row, place.column, m_cells.value(place)});
    }
    for (const QString& list : lists)
        Inner().PutBackCells(list, cells.value(list));
    // From here Changed is false and a second PutBack writes nothing. Unheld, SplitCells and
    // EndLines keep their notes.
    m_texts.clear();
    m_cells.clear();
    m_textOrder.clear();
    m_cellOrder.clear();
}
