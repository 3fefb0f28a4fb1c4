#include "statblock/StatBlockOutput.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "platform/PrintSurface.h"
#include "statblock/StatBlockStyles.h"

#include <QBuffer>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <algorithm>
#include <vector>

namespace StatBlockOutput {

QByteArray FormatFor(const QString& path)
{
    if (path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)
        || path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
        return QByteArrayLiteral("HTML");
    return QByteArrayLiteral("ODF");
}

QByteArray DocumentBytes(const StyledText& text, const QFont& font, const QByteArray& format)
{
    QTextDocument document;
    FillDocument(document, text, font);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    if (!writer.write(&document))
        return QByteArray();
    return buffer.data();
}

bool SaveSB(const QString& path, const StyledText& text, const QFont& font, QString* error)
{
    const QByteArray bytes = DocumentBytes(text, font, FormatFor(path));
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("The text could not be put into the file's format.");
        return false;
    }
    if (!InputOutput_Module::WriteBytes(path, bytes)) {
        if (error)
            *error = QStringLiteral("The file could not be written (is the disk full, or the folder write-protected?).");
        return false;
    }
    return true;
}

// ---- Printing ----

namespace {

// One stretch of a line in one style, measured.
struct Segment {
    QString text;
    RunStyle style;
    int width = 0;
};
using Line = std::vector<Segment>;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsBlankLine(const Line& line)
{
    for (const Segment& s : line)
        for (QChar c : s.text)
            if (!IsBlank(c))
                return false;
    return true;
}

class Typesetter {
public:
    Typesetter(PrintSurface& surface, const QString& family, int size, int lineWidth)
        : m_surface(surface), m_family(family), m_size(size), m_lineWidth(lineWidth)
    {
    }

    PrintFont FontOf(RunStyle style) const
    {
        return {m_family, m_size, style == RunStyle::Bold, style == RunStyle::Italic, false};
    }

    int Width(const QString& text, RunStyle style)
    {
        m_surface.SetFont(FontOf(style));
        return m_surface.TextWidth(text);
    }

    // The lines of the runs, broken at the line width after blanks (a word longer than a line is
    // broken where it reaches the edge).
    std::vector<Line> Lines(const StyledText& text)
    {
        std::vector<Line> lines;
        // One paragraph at a time: its characters with their styles.
        QString chars;
        std::vector<RunStyle> styles;
        auto flush = [&] {
            SetParagraph(chars, styles, lines);
            chars.clear();
            styles.clear();
        };
        for (const Run& r : text.Runs()) {
            for (QChar c : r.text) {
                if (c == kCR) {
                    flush();
                    continue;
                }
                chars += c;
                styles.push_back(r.style);
            }
        }
        flush();
        return lines;
    }

private:
    // The segments of chars[from, to), one per change of style.
    Line Segments(const QString& chars, const std::vector<RunStyle>& styles, qsizetype from, qsizetype to)
    {
        Line out;
        for (qsizetype i = from; i < to;) {
            qsizetype j = i;
            while (j < to && styles[size_t(j)] == styles[size_t(i)])
                ++j;
            const QString piece = chars.mid(i, j - i);
            out.push_back({piece, styles[size_t(i)], Width(piece, styles[size_t(i)])});
            i = j;
        }
        return out;
    }

    static int WidthOf(const Line& segments)
    {
        int w = 0;
        for (const Segment& s : segments)
            w += s.width;
        return w;
    }

    void SetParagraph(const QString& chars, const std::vector<RunStyle>& styles, std::vector<Line>& lines)
    {
        Line line;
        int x = 0;
        qsizetype start = 0;
        while (start < chars.size()) {
            // The next word: up to the first non-blank after a blank.
            qsizetype end = start;
            while (end < chars.size() && IsBlank(chars.at(end)))
                ++end;
            while (end < chars.size() && !IsBlank(chars.at(end)))
                ++end;
            qsizetype ink = end; // the word without its trailing blanks
            while (end < chars.size() && IsBlank(chars.at(end)))
                ++end;
            const int inkWidth = WidthOf(Segments(chars, styles, start, ink));
            if (!line.empty() && x + inkWidth > m_lineWidth) {
                lines.push_back(std::move(line));
                line.clear();
                x = 0;
            }
            if (line.empty() && inkWidth > m_lineWidth) {
                // Longer than a line: as many characters as fit, at least one, on each line.
                qsizetype i = start;
                while (i < ink) {
                    qsizetype j = i + 1;
                    while (j < ink && WidthOf(Segments(chars, styles, i, j + 1)) <= m_lineWidth)
                        ++j;
                    Line part = Segments(chars, styles, i, j);
                    if (j < ink) {
                        lines.push_back(std::move(part));
                    } else {
                        line = std::move(part);
                        x = WidthOf(line);
                    }
                    i = j;
                }
                Line rest = Segments(chars, styles, ink, end);
                line.insert(line.end(), rest.begin(), rest.end());
                x += WidthOf(rest);
            } else {
                Line word = Segments(chars, styles, start, end);
                x += WidthOf(word);
                line.insert(line.end(), word.begin(), word.end());
            }
            start = end;
        }
        lines.push_back(std::move(line)); // an empty paragraph is an empty line
    }

    PrintSurface& m_surface;
    QString m_family;
    int m_size;
    int m_lineWidth;
};

} // namespace

void PrintSB(const StyledText& text, bool allCharacters, PrintSurface& surface, const PrintSetup& setup,
             int firstPage, int lastPage, int copies)
{
    const PrintPage page = surface.Page();
    // The field's pixels are points: one seventy-second of an inch, as the window was sized.
    auto across = [&](int points) { return int(qint64(points) * page.dotsPerInchX / 72); };
    auto down = [&](int points) { return int(qint64(points) * page.dotsPerInchY / 72); };
    const int top = down(kPrintTop);
    Typesetter typesetter(surface, setup.fontFamily, std::max(1, down(setup.fontSize)),
                          std::max(1, across(setup.lineWidth)));
    surface.SetFont(typesetter.FontOf(RunStyle::Plain));
    const int lineHeight = std::max(1, surface.LineSpacing());
    const int ascent = surface.Ascent();

    // Pages of lines, each line with its top.
    struct Placed {
        int y;
        Line line;
    };
    std::vector<std::vector<Placed>> pages;
    const std::vector<StyledText> pieces =
        allCharacters ? text.SplitAfter(StatBlock::kBlockSeparator) : std::vector<StyledText>{text};
    for (const StyledText& piece : pieces) {
        std::vector<Line> lines = typesetter.Lines(piece);
        while (!lines.empty() && IsBlankLine(lines.back()))
            lines.pop_back();
        if (lines.empty())
            continue;
        // Each piece from the top of a new page; a page holds what fits between the top and the
        // bottom of the printable area.
        pages.emplace_back();
        int y = top;
        for (Line& line : lines) {
            if (y + lineHeight > page.height && !pages.back().empty()) {
                pages.emplace_back();
                y = top;
            }
            pages.back().push_back({y, std::move(line)});
            y += lineHeight;
        }
    }

    const int from = firstPage > 0 ? firstPage : 1;
    const int to = lastPage > 0 ? std::min<int>(lastPage, int(pages.size())) : int(pages.size());
    bool started = false;
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int p = from; p <= to; ++p) {
            if (started)
                surface.NewPage();
            started = true;
            for (const Placed& placed : pages[size_t(p - 1)]) {
                int x = 0;
                for (const Segment& s : placed.line) {
                    if (!std::all_of(s.text.begin(), s.text.end(), IsBlank)) {
                        surface.SetFont(typesetter.FontOf(s.style));
                        surface.DrawText(x, placed.y + ascent, s.text);
                    }
                    x += s.width;
                }
            }
        }
    }
}

} // namespace StatBlockOutput
