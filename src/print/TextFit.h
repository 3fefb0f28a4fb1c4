#pragma once
// A text kept to the room it has on a printed page, so that no text runs into its neighbour or off
// the paper: a text that fits is drawn as it is; one that does not is set in narrower type, as
// narrow as kNarrowest percent of its usual width at most (narrower than that it no longer reads
// well); and where even that is too wide, as much of its beginning as fits is drawn with "…" after
// it. The sheet keeps the value whole: only the page shortens it. Only the characters up to the
// room's end are measured, however long the text, so a field of megabytes costs what the page shows.
#include <QString>
#include <QStringView>

class PrintSurface;

namespace TextFit {

// The narrowest type a text is set in, in percent of its usual width.
constexpr int kNarrowest = 70;

struct Fitted {
    QString text;      // the text, or its beginning and "…"; "" where not even "…" fits
    int stretch = 100; // the width of its type, in percent of the usual width
    double width = 0;  // its width so set (for a text that fits whole, perhaps a bound of it)
};

// The width of `text` (with a blank after it when `blank`) in the surface's font, measured a stretch
// at a time and only until it passes `limit` (a longer text gives some width above the limit).
double WidthUpTo(const PrintSurface& g, QStringView text, double limit, bool blank = false);

// `text` as it fits `room` units in the surface's font. The surface keeps its font. A text that
// fits whole is given with the width the surface bounds it by (PrintSurface::TextWidthBound), or
// with `usual`, its width where the caller measured it already.
Fitted Fit(PrintSurface& g, const QString& text, double room, double usual = -1);

// Draws a fitted text with its baseline starting at (x, baseline), in the surface's font set as
// narrow as the text was fitted; the surface keeps its font.
void Draw(PrintSurface& g, int x, int baseline, const Fitted& fitted);

} // namespace TextFit
