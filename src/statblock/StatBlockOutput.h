#pragma once
// The stat block text leaving the program: as a styled file a word processor opens (OpenDocument
// text, or HTML when the chosen name ends in .htm or .html), and on paper. No widgets: the window
// hands over its runs, its font and its field's width.
#include "statblock/StyledRuns.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <vector>

class PrintSurface;

namespace StatBlockOutput {

// "HTML" for a file name ending in .htm or .html (any letter case), else "ODF".
QByteArray FormatFor(const QString& path);
// The runs as a document in `format` ("ODF" or "HTML"), in `font`; empty when Qt cannot write it.
QByteArray DocumentBytes(const StyledText& text, const QFont& font, const QByteArray& format);
// Writes the runs to `path` through the one way out (OutsideFiles::Write): the old file stays as it
// was when anything fails, and only a regular file (or none yet) is replaced. False, with the
// message for the user in `error`, on failure.
bool SaveSB(const QString& path, const StyledText& text, const QFont& font, QString* error = nullptr);

// Each printed page's text begins this far down (in points, 1/72 inch).
inline constexpr int kPrintTop = 30;

// What printing takes from the field: its font, the width its lines are laid out in, in points
// (the field's pixels, as the window was sized from the page's printable width), and where its
// display lines begin after a soft wrap (positions in the text, in order), so the paper breaks the
// lines where the screen does.
struct PrintSetup {
    QString fontFamily;
    int fontSize = 10;
    int lineWidth = 540;
    std::vector<qsizetype> softWraps;
};

// Prints the runs on `surface`: the field's lines, each page's from kPrintTop down to the bottom
// of the printable area, a page only where text remains. The print is in the field's size unless
// its lines are wider than the printable area; then it is smaller, so every line ends on the
// paper. With `allCharacters`, the text is cut after each block separator and every piece starts
// on a new page. Pages outside firstPage..lastPage (from 1; 0 and 0 for all) are left out; the
// whole is printed `copies` times. An empty text prints nothing.
void PrintSB(const StyledText& text, bool allCharacters, PrintSurface& surface, const PrintSetup& setup,
             int firstPage = 0, int lastPage = 0, int copies = 1);

} // namespace StatBlockOutput
