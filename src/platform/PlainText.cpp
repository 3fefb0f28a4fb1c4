#include "platform/PlainText.h"

#include "core/TextUtil.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QToolTip>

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

} // namespace

QString AsHtml(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString lines = CrToLf(LfToCr(text));
    // A paragraph with a style is HTML to Qt's guess; its text has no markup left in it. Qt lays a
    // tip's HTML out narrower than its text needs, wrapping even a short line: lines that fit
    // well within the screen (half of it) stay whole, as in a plain tip, and only longer ones wrap.
    bool fits = false;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        lines = BreakableWithin(lines, QFontMetrics(QToolTip::font()), screen->availableGeometry().width() / 2, &fits);
    const QLatin1String wrap = fits ? QLatin1String("pre") : QLatin1String("pre-wrap");
    return QStringLiteral("<p style=\"white-space:") + wrap + QStringLiteral("\">") + lines.toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace PlainText
