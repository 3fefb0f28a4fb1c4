#pragma once
// The one way every class, creature class and race applier reads its file.
//
// One pass, from the stream's current line to the end of the file: each line is compared whole,
// exactly as read and with letter case respected, with the opening lines of the applier's section
// table. A match hands that section's lines to the row's step; any other line (comments, the kind
// line, closing lines, rows of sections the applier does not know) is passed over. Sections may
// stand in any order and are applied where they stand, twice when they stand twice. A line that
// would open a section but stands inside another list section is one of that section's lines.
//
// Every read is bounded by the end of the file: a list section without its closing line ends
// there, a value section past the end reads empty lines, and a file that cannot be read reads as
// empty. So no file, however it is cut or garbled, can keep a loop running.
//
// An applier is a table of section steps on this loop:
//
//     constexpr SectionStep<ClassRun> kSteps[] = {
//         {u"HitDieStart", Shape::Values, {}, 1, &HitDie},
//         {u"StartClassSkills", Shape::List, u"EndClassSkills", 0, &ClassSkills},
//         {u"MonkWISmodACcheck", Shape::Lone, {}, 0, &MonkWisdom},
//     };
//     ReadSections(stream, kSteps, run);
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace ClassApply {

// How much of the file a section's step takes.
enum class Shape {
    // The lines up to the closing line, which is consumed; at the end of the file the section ends.
    List,
    // Exactly `count` lines after the opening line, whatever they hold ("" past the end of the
    // file). The lines after them, the closing line included, come back to the loop.
    Values,
    // The opening line alone switches something on; nothing more is read.
    Lone,
    // Up to `count` lines before the closing line. Once `count` rows have been read, one more line
    // is read and dropped (the closing line, or a surplus row whose followers come back to the loop).
    FirstRows,
};

template <class Run>
struct SectionStep {
    QStringView opening;
    Shape shape;
    QStringView closing; // List, FirstRows
    int count;           // Values, FirstRows
    void (*apply)(Run& run, const QStringList& lines);
    // When set and false at the moment the opening line is met, the line opens nothing and the
    // section's lines pass through the loop like any other lines.
    bool (*wanted)(const Run& run) = nullptr;
};

// The lines a section of that shape takes from `in`, the opening line already read.
QStringList ReadSectionLines(TextInputStream_QZ& in, Shape shape, QStringView closing, int count);

// The reading loop: reads `in` to its end, running each row of `steps` whose opening line it meets.
template <class Run>
void ReadSections(TextInputStream_QZ& in, std::span<const SectionStep<Run>> steps, Run& run)
{
    // The first line is read without asking for the end: an empty file reads one empty line.
    do {
        const QString line = in.ReadLine();
        for (const SectionStep<Run>& step : steps) {
            if (!TextEquals(line, step.opening))
                continue;
            if (!step.wanted || step.wanted(run))
                step.apply(run, ReadSectionLines(in, step.shape, step.closing, step.count));
            break;
        }
    } while (!in.AtEOF());
}

template <class Run, std::size_t N>
void ReadSections(TextInputStream_QZ& in, const SectionStep<Run> (&steps)[N], Run& run)
{
    ReadSections(in, std::span<const SectionStep<Run>>(steps, N), run);
}

// The fields of one row of a section, counted from 1; a field beyond the last separator is "".
class Fields {
public:
    Fields(const QString& line, QChar separator) : m_parts(line.split(separator, Qt::KeepEmptyParts)) {}
    QString operator()(int n) const { return n >= 1 && n <= m_parts.size() ? m_parts[n - 1] : QString(); }

private:
    QStringList m_parts;
};

} // namespace ClassApply
