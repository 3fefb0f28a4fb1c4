#include "statblock/StatBlockOutput.h"

#include "core/OutsideFiles.h"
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
            *error = QStringLiteral("The stat block could not be saved as \"%1\": the text could not be put into the "
                                    "file's format. Nothing was changed on disk.")
                         .arg(OutsideFiles::ShownName(path));
        return false;
    }
    // Only a regular file (or none yet) is written, as every file the program writes.
    const OutsideFiles::Refusal why = OutsideFiles::Write(path, bytes, OutsideFiles::Kind::Output);
    if (why != OutsideFiles::Refusal::None) {
        if (error)
            *error = OutsideFiles::NotSavedMessage(path, OutsideFiles::Kind::Output, why);
        return false;
    }
    return true;
}

// ---- Printing ----

namespace {

// One stretch of a printed line in one style.
struct Segment {
    QString text;
    RunStyle style;
    int width = 0; // measured in the print's font
};
using Line = std::vector<Segment>;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(StatBlock::kBreakOpportunity);
}

bool IsBlankLine(const Line& line)
{
    for (const Segment& s : line)
        for (QChar c : s.text)
            if (!IsBlank(c))
                return false;
    return true;
}

qsizetype SizeOf(const StyledText& text)
{
    qsizetype n = 0;
    for (const Run& r : text.Runs())
        n += r.text.size();
    return n;
}

// The lines of `text` as the field shows them: cut at every CR and where a display line began after
// a soft wrap (`wraps`, positions in `text`, in order). The break opportunities the block holds are
// left out: they print as nothing.
std::vector<Line> DisplayLines(const StyledText& text, const std::vector<qsizetype>& wraps)
{
    std::vector<Line> lines(1);
    auto add = [&](QStringView piece, RunStyle style) {
        QString t = piece.toString();
        t.remove(QChar(StatBlock::kBreakOpportunity));
        if (t.isEmpty())
            return;
        Line& line = lines.back();
        if (!line.empty() && line.back().style == style)
            line.back().text += t;
        else
            line.push_back({t, style});
    };
    qsizetype pos = 0; // where the run starts in the text
    size_t w = 0;
    for (const Run& r : text.Runs()) {
        const QString& t = r.text;
        qsizetype cr = -1; // the next CR at or after i, once looked for
        qsizetype i = 0;
        while (i < t.size()) {
            // A display line that begins here.
            for (; w < wraps.size() && wraps[w] <= pos + i; ++w)
                if (wraps[w] == pos + i && !lines.back().empty())
                    lines.emplace_back();
            if (cr < i) {
                cr = t.indexOf(kCR, i);
                if (cr < 0)
                    cr = t.size();
            }
            const qsizetype wrapAt = w < wraps.size() ? std::min(wraps[w] - pos, t.size()) : t.size();
            const qsizetype end = std::min(cr, wrapAt);
            add(QStringView(t).mid(i, end - i), r.style);
            if (end == cr && cr < t.size()) {
                lines.emplace_back();
                i = cr + 1;
            } else {
                i = end;
            }
        }
        pos += t.size();
    }
    return lines;
}

PrintFont FontOf(const QString& family, int size, RunStyle style)
{
    return {family, size, style == RunStyle::Bold, style == RunStyle::Italic, false};
}

// Measures every segment in the font of `size`; the widest line's ink (its trailing blanks left
// out).
int Measure(std::vector<std::vector<Line>>& pieces, PrintSurface& surface, const QString& family, int size)
{
    int widest = 0;
    for (std::vector<Line>& lines : pieces)
        for (Line& line : lines) {
            int x = 0;
            int ink = 0;
            for (Segment& s : line) {
                surface.SetFont(FontOf(family, size, s.style));
                s.width = surface.TextWidth(s.text);
                qsizetype last = s.text.size();
                while (last > 0 && IsBlank(s.text.at(last - 1)))
                    --last;
                if (last > 0)
                    ink = x + (last == s.text.size() ? s.width : surface.TextWidth(s.text.left(last)));
                x += s.width;
            }
            widest = std::max(widest, ink);
        }
    return widest;
}

} // namespace

void PrintSB(const StyledText& text, bool allCharacters, PrintSurface& surface, const PrintSetup& setup,
             int firstPage, int lastPage, int copies)
{
    const PrintPage page = surface.Page();
    // The field's pixels are points: one seventy-second of an inch, as the window was sized.
    auto across = [&](double points) { return points * page.dotsPerInchX / 72; };
    auto down = [&](double points) { return points * page.dotsPerInchY / 72; };
    const int top = int(down(StatBlockOutput::kPrintTop));

    // The lines as the field shows them, piece by piece (with all characters, a piece per block).
    const std::vector<StyledText> pieces =
        allCharacters ? text.SplitAfter(StatBlock::kBlockSeparator) : std::vector<StyledText>{text};
    std::vector<std::vector<Line>> printed;
    qsizetype offset = 0;
    size_t w = 0;
    for (const StyledText& piece : pieces) {
        const qsizetype size = SizeOf(piece);
        std::vector<qsizetype> wraps;
        for (; w < setup.softWraps.size() && setup.softWraps[w] < offset + size; ++w)
            if (setup.softWraps[w] > offset)
                wraps.push_back(setup.softWraps[w] - offset);
        offset += size;
        std::vector<Line> lines = DisplayLines(piece, wraps);
        while (!lines.empty() && IsBlankLine(lines.back()))
            lines.pop_back();
        if (!lines.empty())
            printed.push_back(std::move(lines));
    }
    if (printed.empty())
        return;

    // The field's size, made smaller when its lines are wider than the printable area, so that
    // every line ends on the paper; the line breaks stay where the field has them.
    const double lineWidth = across(std::max(1, setup.lineWidth));
    double scale = lineWidth > page.width && page.width > 0 ? page.width / lineWidth : 1.0;
    int size = std::max(1, int(down(setup.fontSize) * scale));
    int widest = Measure(printed, surface, setup.fontFamily, size);
    for (int tries = 0; tries < 4 && widest > page.width && page.width > 0 && size > 1; ++tries) {
        size = std::max(1, std::min(size - 1, int(double(size) * page.width / widest)));
        widest = Measure(printed, surface, setup.fontFamily, size);
    }
    surface.SetFont(FontOf(setup.fontFamily, size, RunStyle::Plain));
    const int lineHeight = std::max(1, surface.LineSpacing());
    const int ascent = surface.Ascent();

    // Pages of lines, each line with its top; each piece from the top of a new page, a page holding
    // what fits between the top and the bottom of the printable area.
    struct Placed {
        int y;
        const Line* line;
    };
    std::vector<std::vector<Placed>> pages;
    for (const std::vector<Line>& lines : printed) {
        pages.emplace_back();
        int y = top;
        for (const Line& line : lines) {
            if (y + lineHeight > page.height && !pages.back().empty()) {
                pages.emplace_back();
                y = top;
            }
            pages.back().push_back({y, &line});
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
                for (const Segment& s : *placed.line) {
                    if (!std::all_of(s.text.begin(), s.text.end(), IsBlank)) {
                        surface.SetFont(FontOf(setup.fontFamily, size, s.style));
                        surface.DrawText(x, placed.y + ascent, s.text);
                    }
                    x += s.width;
                }
            }
        }
    }
}

} // namespace StatBlockOutput
