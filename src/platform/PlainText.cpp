#include "platform/PlainText.h"

#include "core/TextUtil.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace PlainText {

namespace {
// Whether every line of `lines` (LF between them) fits within half the screen in a tip's font.
bool LinesFitAcross(const QString& lines)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QFontMetrics metrics(QToolTip::font());
    const int room = screen->availableGeometry().width() / 2;
    const QStringList split = lines.split(QLatin1Char('\n'));
    return std::all_of(split.begin(), split.end(),
                       [&](const QString& line) { return metrics.horizontalAdvance(line) <= room; });
}
} // namespace

QString AsHtml(const QString& text)
{
    if (text.isEmpty())
        return text;
    const QString lines = CrToLf(LfToCr(text));
    // A paragraph with a style is HTML to Qt's guess; its text has no markup left in it. Qt lays a
    // tip's HTML out narrower than its text needs, wrapping even a short line: lines that fit
    // well within the screen stay whole, as in a plain tip, and only longer ones wrap.
    const QLatin1String wrap = LinesFitAcross(lines) ? QLatin1String("pre") : QLatin1String("pre-wrap");
    return QStringLiteral("<p style=\"white-space:") + wrap + QStringLiteral("\">") + lines.toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace PlainText
