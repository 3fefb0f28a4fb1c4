#pragma once
// The one way the program reads and writes the sectioned text files: rules files (class, creature
// class, race), the campaign file, and the tables and lists beside them.
//
// Reading: a file is lines; a section is opened by a marker line and, for a list, closed by another
// ("HitDieStart" ... "HitDieEnd", "StartClassSkills" ... "EndClassSkills"). Markers are compared
// whole, exactly as read, with letter case respected (TextEquals). Every read is bounded by the end
// of the input: a list without its closing line ends there, a value section past the end reads empty
// lines, and an input that cannot be read reads as empty. So no file, however it is cut or garbled,
// can keep a loop running.
//
// The input is a file or memory stream (TextInputStream_QZ) or lines already read (LineCursor);
// both read one line at a time and say when nothing is left.
//
// A reader with several sections is a table of steps on one pass over the input:
//
//     constexpr SectionStep<ClassRun> kSteps[] = {
//         {u"HitDieStart", Shape::Values, {}, 1, &HitDie},
//         {u"StartClassSkills", Shape::List, u"EndClassSkills", 0, &ClassSkills},
//         {u"MonkWISmodACcheck", Shape::Lone, {}, 0, &MonkWisdom},
//     };
//     ReadSections(stream, kSteps, run);
//
// Writing: a Writer collects lines (sections, rows, multi-line texts) and gives the file's bytes,
// MacRoman with a CR after every line, or saves them without ever destroying the old file first.
// Nothing here knows of windows.
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

namespace Sections {

// Lines already in memory (RulesFile::ReadLines), read one at a time like a stream.
class LineCursor {
public:
    explicit LineCursor(const QStringList& lines) : m_lines(lines) {}
    // The next line; "" when nothing is left. (Read through at(): the lines stay shared with the
    // caller's list instead of being copied for every reader.)
    QString ReadLine() { return m_pos < m_lines.size() ? m_lines.at(m_pos++) : QString(); }
    // Reads the next line into `line`; false (and "") when nothing is left.
    bool NextLine(QString& line)
    {
        if (AtEOF()) {
            line.clear();
            return false;
        }
        line = ReadLine();
        return true;
    }
    bool AtEOF() const { return m_pos >= m_lines.size(); }

private:
    QStringList m_lines;
    qsizetype m_pos = 0;
};

// --- Reading ---------------------------------------------------------------------------------

// How much of the input a section takes after its opening line.
enum class Shape {
    // The lines up to the closing line, which is consumed; at the end of the input the section ends.
    List,
    // Exactly `count` lines after the opening line, whatever they hold ("" past the end of the
    // input). The lines after them, the closing line included, come back to the reader.
    Values,
    // Up to `count` lines after the opening line, fewer when the input ends first (a value the
    // file does not hold is not read as an empty line). The lines after them come back to the reader.
    Leading,
    // The opening line alone switches something on; nothing more is read.
    Lone,
    // Up to `count` lines before the closing line. Once `count` rows have been read, one more line
    // is read and dropped (the closing line, or a surplus row whose followers come back to the reader).
    FirstRows,
};

// The lines read up to a closing line, and which closing line ended them.
struct Closed {
    QStringList lines;
    int by = -1; // index of the closing line met in the list given; -1: the input ended first
};

// Reads lines until one equals one of `closings` (consumed, not returned) or the input ends.
template <class In>
Closed ReadUntil(In& in, std::initializer_list<QStringView> closings)
{
    Closed closed;
    while (!in.AtEOF()) {
        QString line = in.ReadLine();
        int index = 0;
        for (QStringView closing : closings) {
            if (TextEquals(line, closing)) {
                closed.by = index;
                return closed;
            }
            ++index;
        }
        closed.lines << std::move(line);
    }
    return closed;
}

// The lines a section of that shape takes from `in`, the opening line already read.
template <class In>
QStringList ReadSectionLines(In& in, Shape shape, QStringView closing, int count)
{
    QStringList lines;
    switch (shape) {
    case Shape::Lone:
        break;
    case Shape::Values:
        for (int i = 0; i < count; ++i)
            lines << in.ReadLine();
        break;
    case Shape::Leading:
        for (int i = 0; i < count && !in.AtEOF(); ++i)
            lines << in.ReadLine();
        break;
    case Shape::List:
        lines = ReadUntil(in, {closing}).lines;
        break;
    case Shape::FirstRows:
        while (!in.AtEOF()) {
            QString line = in.ReadLine();
            if (TextEquals(line, closing))
                break;
            lines << std::move(line);
            if (lines.size() == count) {
                // The line after the last row wanted is read and dropped.
                if (!in.AtEOF())
                    in.ReadLine();
                break;
            }
        }
        break;
    }
    return lines;
}

// One row of a reader's section table.
template <class Run>
struct SectionStep {
    QStringView opening;
    Shape shape;
    QStringView closing; // List, FirstRows
    int count;           // Values, FirstRows
    void (*apply)(Run& run, const QStringList& lines);
    // When set and false at the moment the opening line is met, the line opens nothing and the
    // section's lines pass through the reader like any other lines.
    bool (*wanted)(const Run& run) = nullptr;
};

// One pass over `in` to its end: each line is compared whole with the opening lines of `steps`; a
// match hands that section's lines to the step, any other line (comments, the kind line, closing
// lines, sections no step knows) is passed over. Sections may stand in any order and are applied
// where they stand, twice when they stand twice. A line that would open a section but stands inside
// another list section is one of that section's lines. When `finished` is given, the pass stops as
// soon as it returns true after a step.
template <class Run, class In>
void ReadSections(In& in, std::span<const SectionStep<Run>> steps, Run& run,
                  std::type_identity_t<bool (*)(const Run&)> finished = nullptr)
{
    // The first line is read without asking for the end: an empty input reads one empty line.
    do {
        const QString line = in.ReadLine();
        for (const SectionStep<Run>& step : steps) {
            if (!TextEquals(line, step.opening))
                continue;
            if (!step.wanted || step.wanted(run)) {
                step.apply(run, ReadSectionLines(in, step.shape, step.closing, step.count));
                if (finished && finished(run))
                    return;
            }
            break;
        }
    } while (!in.AtEOF());
}

template <class Run, class In, std::size_t N>
void ReadSections(In& in, const SectionStep<Run> (&steps)[N], Run& run,
                  std::type_identity_t<bool (*)(const Run&)> finished = nullptr)
{
    ReadSections(in, std::span<const SectionStep<Run>>(steps, N), run, finished);
}

// The kind line of a rules file: the first line that does not begin with "#", taken whole (a blank
// line there is the kind line, an empty one), and its line number counted from 1. No line and 0
// when the input holds none. Reads no further than that line.
struct TypeLineAt {
    QString line;
    qint64 number = 0;
};
template <class In>
TypeLineAt ReadTypeLineAt(In& in)
{
    for (qint64 number = 1; !in.AtEOF(); ++number) {
        QString line = in.ReadLine();
        if (!TextBeginsWith(line, u"#"))
            return {std::move(line), number};
    }
    return {};
}
// The kind line alone; "" when the input holds none.
template <class In>
QString ReadTypeLine(In& in)
{
    return ReadTypeLineAt(in).line;
}

// The content lines of the first section opened by `opening`: the lines after it up to (not
// including) `closing`, or to the end when the closing line is missing. None when no line equals
// `opening`. An opening line that is the last line gives an empty section.
std::optional<QStringList> FindSection(const QStringList& lines, QStringView opening, QStringView closing);
// The `count` lines right after the first `opening` line (a value section), padded with "" at the
// end; none when the opening line is missing.
std::optional<QStringList> ValueLines(const QStringList& lines, QStringView opening, int count);
// True when some line equals `line` exactly (flag lines between sections).
bool HasLine(const QStringList& lines, QStringView line);

// The fields of one row, counted from 1; a field beyond the last separator is "".
class Fields {
public:
    Fields(const QString& line, QChar separator) : m_parts(line.split(separator, Qt::KeepEmptyParts)) {}
    QString operator()(int n) const { return n >= 1 && n <= m_parts.size() ? m_parts[n - 1] : QString(); }

private:
    QStringList m_parts;
};
// Field `n` (from 1) of `line` split at `separator`; "" when the line has fewer fields.
inline QString Field(const QString& line, QChar separator, int n)
{
    return Fields(line, separator)(n);
}

// Multi-line texts: one file line per text line (CR between lines inside the program; LF and CR LF
// count as line ends too). An empty text is no line.
QStringList TextToLines(const QString& text);
QString LinesToText(const QStringList& lines);

// --- Writing ---------------------------------------------------------------------------------

// The message refusing to save `line`, a line of content that the file would read as one of the
// lines marking its sections (an opening, closing or end line).
QString MarkerLineMessage(const QString& line);

class Writer {
public:
    // One line, as the file holds it (MacRoman::Fit).
    Writer& Line(const QString& line);
    Writer& Lines(const QStringList& lines);
    // A row of fields joined by `separator` ("X,STR,Climb", "d8;1;2").
    Writer& Row(const QStringList& fields, QChar separator);
    // A row whose every field is followed by `separator` ("Ann∫Bob∫...∫").
    Writer& TerminatedRow(const QStringList& fields, QChar separator);
    // A multi-line text (CR between lines), one line per text line; an empty text writes nothing.
    Writer& Text(const QString& text);
    // A section: its opening line, its lines, its closing line.
    Writer& Section(QStringView opening, const QStringList& lines, QStringView closing);
    // A section of rows, each joined by `separator`.
    Writer& RowSection(QStringView opening, const QList<QStringList>& rows, QChar separator, QStringView closing);
    // A line that marks something by itself (a flag line between sections).
    Writer& Marker(QStringView line);
    // A section of ticks and a text (the proficiencies): the captions of the ticked boxes, one a line,
    // then the lines of the text. A reader takes a line that equals one of `captions` for its box, so
    // a text line that does would open as the box ticked, not as text.
    Writer& TickedSection(QStringView opening, const QStringList& ticked, const QStringList& text,
                          std::span<const QStringView> captions, QStringView closing);

    // Why the lines written would not read back as they are, as a message for the user; "" when
    // they would. A field of a row that holds the row's separator splits into two fields; a line
    // that holds a line break becomes two lines; and a line of content (not written as an opening,
    // closing or marker line) that equals one of `markers` opens or closes a section when the file
    // is read again; so does a text line of a ticked section that equals a box's caption (it would
    // tick the box). The formats have no escapes, so an editor refuses to save such a file.
    QString Unreadable(std::span<const QStringView> markers) const;

    // The lines written so far.
    const QStringList& Result() const { return m_lines; }
    // The file's bytes: MacRoman, each line followed by a CR.
    QByteArray Bytes() const;
    // Writes the file at `path` (a ":" path or a native one), a rules data file, through the one way
    // out (OutsideFiles::Write). False when it was refused or could not be written (`why` says
    // which); the old file is then kept as it was.
    bool Save(const QString& path, OutsideFiles::Refusal* why = nullptr) const;

private:
    Writer& MarkerLine(QStringView line);
    void NoteFields(const QStringList& fields, QChar separator);

    QStringList m_lines;
    QList<bool> m_isMarker;          // one per line: written as an opening, closing or marker line
    QString m_splitField;   // the first field that held its row's separator or a line break
    QChar m_splitSeparator; // that separator; none for a line break
    QString m_captionLine;  // the first text line of a ticked section that equals a box's caption
};

} // namespace Sections
