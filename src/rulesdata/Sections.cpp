#include "rulesdata/Sections.h"

#include "core/Paths.h"

#include <algorithm>

namespace Sections {

std::optional<QStringList> FindSection(const QStringList& lines, QStringView opening, QStringView closing)
{
    struct Run {
        std::optional<QStringList> found;
    } run;
    const SectionStep<Run> steps[] = {
        {opening, Shape::List, closing, 0, [](Run& r, const QStringList& section) { r.found = section; }},
    };
    LineCursor in(lines);
    ReadSections(in, steps, run, [](const Run& r) { return r.found.has_value(); });
    return run.found;
}

std::optional<QStringList> ValueLines(const QStringList& lines, QStringView opening, int count)
{
    struct Run {
        std::optional<QStringList> found;
    } run;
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
    m_lines << line;
    return *this;
}

Writer& Writer::Lines(const QStringList& lines)
{
    m_lines << lines;
    return *this;
}

Writer& Writer::Row(const QStringList& fields, QChar separator)
{
    return Line(fields.join(separator));
}

Writer& Writer::TerminatedRow(const QStringList& fields, QChar separator)
{
    QString line;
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
    m_lines << opening.toString();
    m_lines << lines;
    m_lines << closing.toString();
    return *this;
}

Writer& Writer::RowSection(QStringView opening, const QList<QStringList>& rows, QChar separator, QStringView closing)
{
    m_lines << opening.toString();
    for (const QStringList& row : rows)
        Row(row, separator);
    m_lines << closing.toString();
    return *this;
}

QByteArray Writer::Bytes() const
{
    TextMemoryStream_QZ out;
    for (const QString& line : m_lines)
        out.WriteLine(line);
    return out.Bytes();
}

bool Writer::Save(const QString& path) const
{
    if (path.isEmpty())
        return false;
    return InputOutput_Module::WriteBytes(Paths::Native(path), Bytes());
}

} // namespace Sections
