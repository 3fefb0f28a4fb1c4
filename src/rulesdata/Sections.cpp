/*
 * Looks up single sections in lines already read, and collects the lines of a file to be written.
 * FindSection and ValueLines each run ReadSections over a table of one step, and their optional
 * result tells a missing section from an empty one. A Writer appends lines in the order of the
 * calls and notes on the way the first row field that would split and the first text line that
 * would tick a box. Unreadable turns these notes and a last look at the lines into one message.
 * Bytes and Save do not ask it, so a caller that wants the answer asks first.
 */
#include "rulesdata/Sections.h"

#include "core/BoundedField.h"
#include "core/MacRoman.h"
#include "core/Paths.h"

#include <QSet>

#include <algorithm>

namespace Sections {

std::optional<QStringList> FindSection(const QStringList& lines, QStringView opening, QStringView closing)
{
    // A step is a plain function pointer, so its lambda can capture nothing; the result travels
    // through this struct instead.
    struct Run {
        std::optional<QStringList> found;
    } run;
    const SectionStep<Run> steps[] = {
        {opening, Shape::List, closing, 0, [](Run& r, const QStringList& section) { r.found = section; }},
    };
    LineCursor in(lines);
    // Stopping once a result is set makes the first section win; without it a second section with
    // the same opening line would replace the first. An empty section counts as found too.
    ReadSections(in, steps, run, [](const Run& r) { return r.found.has_value(); });
    return run.found;
}

std::optional<QStringList> ValueLines(const QStringList& lines, QStringView opening, int count)
{
    struct Run {
        std::optional<QStringList> found;
    } run;
    // The closing line stays empty because Shape::Values never looks at one. With the lines
    // "HitDieStart", "8" and a count of 3 the result is "8", "", "".
    const SectionStep<Run> steps[] = {
        {opening, Shape::Values, {}, count, [](Run& r, const QStringList& values) { r.found = values; }},
    };
    LineCursor in(lines);
    ReadSections(in, steps, run, [](const Run& r) { return r.found.has_value(); });
    return run.found;
}

bool HasLine(const QStringList& lines, QStringView line)
{
    return std::any_of(lines.begin(), lines.end(), [line](const QString& l) { return TextEquals(l, line); });
}

QStringList TextToLines(const QString& text)
{
    // Splitting an empty string with KeepEmptyParts gives one empty part, so without this test an
    // empty text would become a blank line in the file. Blank lines inside a text do stay: "a",
    // CR, CR, "b" gives "a", "", "b".
    if (text.isEmpty())
        return {};
    return LfToCr(text).split(kCR, Qt::KeepEmptyParts);
}

QString LinesToText(const QStringList& lines)
{
    return lines.join(kCR);
}

Writer& Writer::Line(const QString& line)
{
    // Kept as the file will hold it, so what is checked below is what is written.
    m_lines << MacRoman::Fit(line);
    // Each line appended gets its flag in the same step: Unreadable reads both lists with one
    // index.
    m_isMarker << false;
    return *this;
}

// The true flag exempts the line from the comparison with the markers in Unreadable.
Writer& Writer::MarkerLine(QStringView line)
{
    m_lines << line.toString();
    m_isMarker << true;
    return *this;
}

Writer& Writer::Lines(const QStringList& lines)
{
    for (const QString& line : lines)
        Line(line);
    return *this;
}

void Writer::NoteFields(const QStringList& fields, QChar separator)
{
    // Only the first offending field is kept, over all the rows of the file, so the user is told
    // of one problem at a time.
    if (!m_splitField.isNull())
        return;
    for (const QString& field : fields) {
        if (field.contains(separator) || HasLineBreak(field)) {
            m_splitField = field;
            // A field that holds both the separator and a line break is noted for the separator. A
            // null separator is how Unreadable knows that a line break was the cause.
            m_splitSeparator = field.contains(separator) ? separator : QChar();
            return;
        }
    }
}

Writer& Writer::Row(const QStringList& fields, QChar separator)
{
    // The fields are checked before they are joined, since afterwards a separator inside a field
    // looks like one between fields: "X", "STR", "Climb, fast" joined by commas reads back as four
    // fields.
    NoteFields(fields, separator);
    return Line(fields.join(separator));
}

Writer& Writer::TerminatedRow(const QStringList& fields, QChar separator)
{
    NoteFields(fields, separator);
    QString line;
    // The last field gets its separator as well: "Ann" and "Bob" with ";" give "Ann;Bob;", where
    // Row would give "Ann;Bob".
    for (const QString& field : fields)
        line += field + separator;
    return Line(line);
}

Writer& Writer::Text(const QString& text)
{
    return Lines(TextToLines(text));
}

Writer& Writer::Section(QStringView opening, const QStringList& lines, QStringView closing)
{
    MarkerLine(opening);
    Lines(lines);
    return MarkerLine(closing);
}

Writer& Writer::RowSection(QStringView opening, const QList<QStringList>& rows, QChar separator, QStringView closing)
{
    MarkerLine(opening);
    for (const QStringList& row : rows)
        Row(row, separator);
    return MarkerLine(closing);
}

Writer& Writer::Marker(QStringView line)
{
    return MarkerLine(line);
}

Writer& Writer::TickedSection(QStringView opening, const QStringList& ticked, const QStringList& text,
                              std::span<const QStringView> captions, QStringView closing)
{
    MarkerLine(opening);
    Lines(ticked);
    // The ticked lines equal captions on purpose, so the comparison starts after them, at the
    // first line of the text.
    const qsizetype first = m_lines.size();
    Lines(text);
    // Compared as the file holds the lines, as the reader will compare them.
    for (qsizetype i = first; i < m_lines.size() && m_captionLine.isNull(); ++i) {
        if (std::any_of(captions.begin(), captions.end(), [&](QStringView c) { return TextEquals(m_lines[i], c); }))
            m_captionLine = m_lines[i];
    }
    return MarkerLine(closing);
}

QString MarkerLineMessage(const QString& line)
{
    return QStringLiteral("The line \"%1\" cannot be saved: the file marks its sections with that line, so it would "
                          "not read back. Please change it.")
        .arg(line);
}

QString Writer::Unreadable(std::span<const QStringView> markers) const
{
    // The noted field is reported before the lines are searched, so the message can quote that
    // field alone and not the whole joined row.
    if (!m_splitField.isNull() && m_splitSeparator.isNull()) {
        return QStringLiteral("The text \"%1\" cannot be saved: it must stay on one line. Please remove its line "
                              "breaks.")
            .arg(OneLine(m_splitField));
    }
    if (!m_splitField.isNull()) {
        return QStringLiteral("The text \"%1\" cannot be saved: %2 separates the values of a line in this file. "
                              "Please remove it.")
            .arg(NameInSentence(m_splitField), CharacterNamed(QStringView(&m_splitSeparator, 1)));
    }
    if (!m_captionLine.isNull()) {
        return QStringLiteral("The line \"%1\" cannot be saved with the other proficiencies: the file keeps the box "
                              "\"%1\" ticked with that line, so it would open as the box, not as text. Please tick "
                              "the box instead, or change the line.")
            .arg(m_captionLine);
    }
    // Markers are compared whole and exactly (TextEquals), so a set of them answers for every line
    // at once.
    QSet<QStringView> markerSet;
    for (QStringView marker : markers)
        markerSet.insert(marker);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString& line = m_lines[i];
        // Marker lines are tested for line breaks too; only the comparison below passes them over.
        if (HasLineBreak(line)) {
            return QStringLiteral("The text \"%1\" cannot be saved: it must stay on one line. Please remove its line "
                                  "breaks.")
                .arg(OneLine(line));
        }
        // "HitDieEnd" added through Lines is refused when it is among the markers, while the same
        // line added through Marker is accepted.
        if (!m_isMarker[i] && markerSet.contains(line))
            return MarkerLineMessage(line);
    }
    return QString();
}

QByteArray Writer::Bytes() const
{
    TextMemoryStream_QZ out;
    for (const QString& line : m_lines)
        out.WriteLine(line);
    return out.Bytes();
}

bool Writer::Save(const QString& path, OutsideFiles::Refusal* why) const
{
    // An empty path is answered here as CannotOpen, without calling OutsideFiles::Write.
    const OutsideFiles::Refusal refusal = path.isEmpty()
                                              ? OutsideFiles::Refusal::CannotOpen
                                              : OutsideFiles::Write(Paths::Native(path), Bytes(), OutsideFiles::Kind::RulesData);
    // Set on success as well, to None, so the caller need not clear it beforehand.
    if (why)
        *why = refusal;
    return refusal == OutsideFiles::Refusal::None;
}

} // namespace Sections
