#include "platform/PlainText.h"

#include "core/TextUtil.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextLayout>
#include <QTextBoundaryFinder>
#include <QToolTip>

#include <algorithm>

namespace PlainText {

namespace {

// A place where a line may break, shown as nothing (a zero-width space).
constexpr QChar kBreakHere(0x200B);

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// `lines` (LF between them) as a tip shows them within `room` pixels in `metrics`: a stretch
// without blanks wider than the room (a name of hundreds of letters) gets a place to break after
// each of its characters (whole characters: a letter with its accents, a pair that makes one), so
// that it wraps as words wrap; all else stays as it is. `fits` tells whether every line fits whole.
QString BreakableWithin(const QString& lines, const QFontMetrics& metrics, int room, bool* fits)
{
    *fits = true;
    QString out;
    out.reserve(lines.size());
    const QStringList split = lines.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < split.size(); ++i) {
        const QString& line = split[i];
        if (i > 0)
            out += QLatin1Char('\n');
        if (metrics.horizontalAdvance(line) <= room) {
            out += line;
            continue;
        }
        *fits = false;
        for (qsizetype at = 0; at < line.size();) {
            qsizetype end = at;
            const bool blank = IsBlank(line.at(at));
            while (end < line.size() && IsBlank(line.at(end)) == blank)
                ++end;
            const QString run = line.mid(at, end - at);
            at = end;
            if (blank || metrics.horizontalAdvance(run) <= room) {
                out += run;
                continue;
            }
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
                if (from > 0)
                    out += kBreakHere;
                out += QStringView(run).mid(from, to - from);
                from = to;
            }
        }
    }
    return out;
}

// `lines` (LF between them) as the HTML of a tip within `room` pixels of width (0: no room known,
// every line may wrap).
QString Paragraph(const QString& lines, const QFontMetrics& metrics, int room)
{
    // A paragraph with a style is HTML to Qt's guess; its text has no markup left in it. Qt lays a
    // tip's HTML out narrower than its text needs, wrapping even a short line: lines that fit
    // well within the screen (half of it) stay whole, as in a plain tip, and only longer ones wrap.
    bool fits = false;
    const QString shown = room > 0 ? BreakableWithin(lines, metrics, room, &fits) : lines;
    const QLatin1String wrap = fits ? QLatin1String("pre") : QLatin1String("pre-wrap");
    return QStringLiteral("<p style=\"white-space:") + wrap + QStringLiteral("\">") + shown.toHtmlEscaped()
           + QStringLiteral("</p>");
}

// `lines` (LF between them) cut where a tip of them would pass `height` pixels, "…" after what
// is kept; as they are when the whole fits. The lines are laid out as the tip lays them out, a
// little narrower and with room to spare above and below, so the tip is no taller than reckoned.
QString CutToHeight(const QString& lines, const QFont& font, int room, int height)
{
    const QFontMetrics metrics(font);
    const int lineSpacing = std::max(1, metrics.lineSpacing());
    const qsizetype mostLines = height / lineSpacing + 1;
    // Only the start can be seen: no more lines than the screen holds, and of each no more than
    // the screen could show (a character at least a pixel wide), so a text of megabytes costs
    // what a screenful does.
    const qsizetype mostCharacters = mostLines * qsizetype(2 * room + 1);
    // A tip wraps its lines when one of them is wider than the room (Paragraph); the lines that
    // may be seen decide it here, and a tip that does not wrap shows each line as one.
    bool wraps = false;
    qsizetype at = 0;
    for (qsizetype n = 0; n < mostLines && at <= lines.size() && !wraps; ++n) {
        qsizetype end = lines.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = lines.size();
        wraps = metrics.horizontalAdvance(lines.mid(at, std::min(end - at, mostCharacters))) > room;
        at = end + 1;
    }
    // A tip that wraps is about eighty characters wide, never wider than the screen (reckoned a
    // little narrower); its frame, margins and paragraph take a few lines' height at most, and "…"
    // may need a line of its own.
    const qreal width = wraps ? 0.9 * std::min(metrics.averageCharWidth() * 80, 2 * room) : 1e7;
    const qreal bottom = height - 3 * lineSpacing - 32;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    for (at = 0; at <= lines.size();) {
        qsizetype end = lines.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = lines.size();
        QTextLayout layout(lines.mid(at, std::min(end - at, mostCharacters)), font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine shown = layout.createLine(); shown.isValid(); shown = layout.createLine()) {
            shown.setLineWidth(width);
            y += std::max<qreal>(shown.height(), lineSpacing);
            if (y <= bottom)
                continue;
            qsizetype cut = at + shown.textStart();
            layout.endLayout();
            while (cut > 0 && lines.at(cut - 1) == QLatin1Char('\n'))
                --cut;
            // Between two whole characters (a letter with its accents, a pair that makes one).
            const qsizetype from = std::max<qsizetype>(0, cut - 32);
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, lines.mid(from, cut + 32 - from));
            characters.setPosition(cut - from);
            if (!characters.isAtBoundary())
                cut = from + std::max<qsizetype>(0, characters.toPreviousBoundary());
            return lines.left(cut) + QChar(0x2026);
        }
        layout.endLayout();
        at = end + 1;
    }
    return lines;
}

} // namespace

QString AsHtml(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString lines = CrToLf(LfToCr(text));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Paragraph(lines, QFontMetrics(QToolTip::font()), 0);
    const QFont font = QToolTip::font();
    const QRect area = screen->availableGeometry();
    const int room = area.width() / 2;
    // A tip taller than the screen would start above it: what does not fit is left out, and "…"
    // tells that there is more.
    lines = CutToHeight(lines, font, room, area.height());
    return Paragraph(lines, QFontMetrics(font), room);
}

} // namespace PlainText
