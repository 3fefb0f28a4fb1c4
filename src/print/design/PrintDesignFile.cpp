/*
 * Converts a print design between its in-memory lists and a text form with one element per line
 * and fields cut at "|". Read checks the header and version, takes the background line, then fills
 * six lists from counted sections in a fixed order. Format writes the same order, so a field moved
 * in an element function must move in Format too.
 */
#include "print/design/PrintDesignFile.h"

#include "core/InputOutput_Module.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"

#include <QStringList>

namespace PrintDesignFile {

namespace {

// One element line cut at "|": field n (from 1) as text or number, "" and 0 past the last.
class Fields {
public:
    // The parts are views into the caller's string, not copies, so a Fields must be used up before
    // that string changes or goes away.
    explicit Fields(const QString& line) : m_parts(QStringView(line).split(QLatin1Char('|'))) {}
    QString Text(int n) const { return n <= m_parts.size() ? m_parts[n - 1].toString() : QString(); }
    std::int32_t Number(int n) const { return n <= m_parts.size() ? IntVal(m_parts[n - 1]) : 0; }
    // Takes three fields in a row, so Color(6) reads 6, 7 and 8 and the next value in the line is
    // field 9.
    PrintColor Color(int first) const { return {Number(first), Number(first + 1), Number(first + 2)}; }

private:
    QList<QStringView> m_parts;
};

PICTS Picture(const Fields& f)
{
    PICTS p;
    p.X = f.Number(1);
    p.Y = f.Number(2);
    p.Name = f.Text(3);
    p.Height = f.Number(4);
    p.Width = f.Number(5);
    return p;
}

RECTS Rectangle(const Fields& f)
{
    RECTS r;
    r.X = f.Number(1);
    r.Y = f.Number(2);
    r.Height = f.Number(3);
    r.Width = f.Number(4);
    r.PenSize = f.Number(5);
    r.FillColor = f.Color(6);
    r.FrameColor = f.Color(9);
    return r;
}

LINES Line(const Fields& f)
{
    LINES l;
    l.X = f.Number(1);
    l.Y = f.Number(2);
    l.ToX = f.Number(3);
    l.ToY = f.Number(4);
    l.PenSize = f.Number(5);
    l.FrameColor = f.Color(6);
    l.Height = f.Number(9);
    l.Width = f.Number(10);
    return l;
}

// Labels and data fields share their twelve fields.
template <class T>
T TextElement(const Fields& f)
{
    T t;
    t.X = f.Number(1);
    t.Y = f.Number(2);
    t.Font = f.Text(3);
    t.Size = f.Number(4);
    t.Style = f.Number(5);
    t.FrameColor = f.Color(6);
    t.Ascent = f.Number(9);
    t.Height = f.Number(10);
    t.Width = f.Number(11);
    t.Text = f.Text(12);
    return t;
}

// There is no style field here, so the colour starts at 5 rather than 6 and the height follows at
// 8.
DATALISTS DataList(const Fields& f)
{
    DATALISTS d;
    d.X = f.Number(1);
    d.Y = f.Number(2);
    d.Font = f.Text(3);
    d.Size = f.Number(4);
    d.TextColor = f.Color(5);
    d.Height = f.Number(8);
    d.Width = f.Number(9);
    d.Type = f.Text(10);
    d.LineSpacing = f.Number(11);
    d.LineHeight = f.Number(12);
    return d;
}

// Reads one section: its count line, then as many element lines as it says and the file holds.
// False when the file ended before the count line.
template <class T, class Make>
bool Section(TextInputStream_QZ& in, QList<T>& into, Make make)
{
    QString line;
    if (!in.NextLine(line))
        return false;
    const std::int32_t count = IntVal(line);
    // The count is tested before NextLine, so a finished section takes no extra line. With a count
    // of 2, two lines are read and the third is left as the next section's count. A zero or
    // negative count reads none.
    for (std::int32_t i = 0; i < count && in.NextLine(line); ++i)
        into.append(make(Fields(line)));
    return true;
}

QString Join(std::initializer_list<QString> fields)
{
    QStringList parts(fields);
    return parts.join(QLatin1Char('|'));
}

QString Num(std::int32_t n)
{
    return QString::number(n);
}

} // namespace

Result Read(const QByteArray& bytes)
{
    Result result;
    TextInputStream_QZ in(bytes);
    if (in.ReadLine() != QLatin1String(kHeader)) {
        result.failure = Failure::NotADesign;
        return result;
    }
    const QString version = in.ReadLine();
    // Both versions go through the same parsing below; Format writes only 1.0.
    if (!TextEquals(version, u"Version: 0.9") && !TextEquals(version, u"Version: 1.0")) {
        result.failure = Failure::BadVersion;
        return result;
    }
    PrintDesign& d = result.design;
    d.Background = in.ReadLine();
    // Each section is read only when the file went on past the one before.
    (void)(Section(in, d.Picts, Picture) && Section(in, d.Rects, Rectangle) && Section(in, d.Lines, Line) &&
        Section(in, d.Labels, TextElement<TEXTS>) && Section(in, d.Datas, TextElement<DATAS>) &&
        Section(in, d.DataLists, DataList));
    // A file that ends early also arrives here: elements already read are kept, later lists get
    // nothing added, and failure is not set.
    return result;
}

QString Message(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::NotADesign:
        return QStringLiteral("Open Print Template File Failed - I do not recognize the file format");
    case Failure::BadVersion:
        return QStringLiteral("Open Print Design File Failed");
    }
    // Reached only by a value that matches none of the cases.
    return QString();
}

QByteArray Format(const PrintDesign& d)
{
    // The background takes a line even when empty, since Read expects the first count on the
    // fourth line.
    QStringList lines{QLatin1String(kHeader), QStringLiteral("Version: 1.0"), d.Background};
    // The joined colour counts as three fields once nested in an outer Join: 255, 0, 0 becomes
    // "255|0|0".
    auto color = [](const PrintColor& c) { return Join({Num(c.red), Num(c.green), Num(c.blue)}); };
    lines << Num(int(d.Picts.size()));
    for (const PICTS& p : d.Picts)
        lines << Join({Num(p.X), Num(p.Y), p.Name, Num(p.Height), Num(p.Width)});
    lines << Num(int(d.Rects.size()));
    for (const RECTS& r : d.Rects)
        lines << Join({Num(r.X), Num(r.Y), Num(r.Height), Num(r.Width), Num(r.PenSize), color(r.FillColor),
                       color(r.FrameColor)});
    lines << Num(int(d.Lines.size()));
    for (const LINES& l : d.Lines)
        lines << Join({Num(l.X), Num(l.Y), Num(l.ToX), Num(l.ToY), Num(l.PenSize), color(l.FrameColor),
                       Num(l.Height), Num(l.Width)});
    // Generic so that it serves both TEXTS and DATAS, as the counterpart of TextElement.
    auto text = [&](const auto& t) {
        return Join({Num(t.X), Num(t.Y), t.Font, Num(t.Size), Num(t.Style), color(t.FrameColor), Num(t.Ascent),
                     Num(t.Height), Num(t.Width), t.Text});
    };
    lines << Num(int(d.Labels.size()));
    for (const TEXTS& t : d.Labels)
        lines << text(t);
    lines << Num(int(d.Datas.size()));
    for (const DATAS& t : d.Datas)
        lines << text(t);
    lines << Num(int(d.DataLists.size()));
    for (const DATALISTS& l : d.DataLists)
        lines << Join({Num(l.X), Num(l.Y), l.Font, Num(l.Size), color(l.TextColor), Num(l.Height), Num(l.Width),
                       l.Type, Num(l.LineSpacing), Num(l.LineHeight)});
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += MacRoman::Encode(line);
        // Added after encoding, as a raw byte, and after the last line too.
        bytes += '\r';
    }
    return bytes;
}

} // namespace PrintDesignFile
