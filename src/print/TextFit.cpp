#include "print/TextFit.h"

#include "platform/PrintSurface.h"

#include <algorithm>

namespace TextFit {

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// A text up to this long is measured in one piece; a longer one a stretch of this many at a time.
constexpr qsizetype kShortText = 256;

// Whether the character at `i` belongs to the one before it: the second half of a pair of
// surrogates, or a mark that combines with its letter (an accent, a vowel sign).
bool Continues(const QString& text, qsizetype i)
{
    if (i <= 0 || i >= text.size())
        return false;
    if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
        return true;
    char32_t c = text.at(i).unicode();
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
    return QChar::isMark(c);
}

// Where the character after the one that begins at `i` begins (its marks go with it).
qsizetype Next(const QString& text, qsizetype i)
{
    ++i;
    while (i < text.size() && Continues(text, i))
        ++i;
    return i;
}

// The first `kept` characters of `text`, without the blanks they end with, and "…".
QString Ended(const QString& text, qsizetype kept)
{
    qsizetype end = kept;
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end) + kEllipsis;
}

// As much of the beginning of `text` as fits `room` units with "…" after it, in the surface's font.
Fitted Shortened(const PrintSurface& g, const QString& text, double room)
{
    if (g.TextWidthReal(kEllipsis) > room)
        return {};
    auto fits = [&](qsizetype kept) { return g.TextWidthReal(Ended(text, kept)) <= room; };
    // Measured one by one, only as far as twice the room reaches: letters measured together take
    // about what they take one by one, so no longer beginning fits. Then the longest beginning that
    // fits, each measured whole, ending where a character ends.
    qsizetype reach = 0;
    for (double used = 0; reach < text.size() && used <= 2 * room;) {
        const qsizetype next = Next(text, reach);
        used += g.TextWidthReal(text.mid(reach, next - reach));
        reach = next;
    }
    qsizetype fitting = 0, tooLong = reach + 1;
    if (fits(reach))
        fitting = reach;
    while (tooLong - fitting > 1 && fitting < reach) {
        qsizetype middle = (fitting + tooLong) / 2;
        while (middle > fitting && Continues(text, middle))
            --middle;
        if (middle == fitting) {
            middle = Next(text, fitting);
            if (middle >= tooLong)
                break;
        }
        if (fits(middle))
            fitting = middle;
        else
            tooLong = middle;
    }
    const QString shown = Ended(text, fitting);
    return {shown, 100, g.TextWidthReal(shown)};
}

} // namespace

double WidthUpTo(const PrintSurface& g, QStringView text, double limit, bool blank)
{
    if (text.size() <= kShortText)
        return g.TextWidthReal(blank ? text.toString() + QLatin1Char(' ') : text.toString());
    double width = 0;
    for (qsizetype from = 0; from < text.size() && width <= limit;) {
        qsizetype end = std::min(text.size(), from + kShortText);
        if (end < text.size() && text.at(end).isLowSurrogate())
            --end;
        width += g.TextWidthReal(text.mid(from, end - from).toString());
        from = end;
    }
    return blank && width <= limit ? width + g.TextWidthReal(QStringLiteral(" ")) : width;
}

Fitted Fit(PrintSurface& g, const QString& text, double room, double usual)
{
    if (text.isEmpty() || !(room > 0))
        return {};
    if (usual < 0) {
        // A short text is first bounded, which is cheaper than measuring it; a long one is measured
        // only as far as the room reaches.
        if (text.size() <= kShortText)
            if (const double bound = g.TextWidthBound(text); bound <= room)
                return {text, 100, bound};
        usual = WidthUpTo(g, text, room);
    }
    if (usual <= room)
        return {text, 100, usual};
    const PrintFont font = g.Font();
    PrintFont narrow = font;
    auto widthAt = [&](int stretch) {
        narrow.stretch = stretch;
        g.SetFont(narrow);
        return WidthUpTo(g, text, room);
    };
    Fitted fitted;
    if (const double narrowest = widthAt(kNarrowest); narrowest <= room) {
        // The widest type that fits, between the narrowest, which does, and the usual, which does not.
        int fits = kNarrowest, tooWide = 100;
        double width = narrowest;
        while (tooWide - fits > 1) {
            const int middle = (fits + tooWide) / 2;
            if (const double w = widthAt(middle); w <= room) {
                fits = middle;
                width = w;
            } else {
                tooWide = middle;
            }
        }
        fitted = {text, fits, width};
    } else {
        narrow.stretch = kNarrowest;
        g.SetFont(narrow);
        fitted = Shortened(g, text, room);
        fitted.stretch = kNarrowest;
    }
    g.SetFont(font);
    return fitted;
}

void Draw(PrintSurface& g, int x, int baseline, const Fitted& fitted)
{
    if (fitted.text.isEmpty())
        return;
    const PrintFont font = g.Font();
    if (fitted.stretch == font.stretch) {
        g.DrawText(x, baseline, fitted.text);
        return;
    }
    PrintFont narrow = font;
    narrow.stretch = fitted.stretch;
    g.SetFont(narrow);
    g.DrawText(x, baseline, fitted.text);
    g.SetFont(font);
}

} // namespace TextFit
