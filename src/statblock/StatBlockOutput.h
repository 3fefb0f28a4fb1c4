#pragma once
// The stat block text leaving the program: as a styled file a word processor opens (OpenDocument
// text, or HTML when the chosen name ends in .htm or .html), and on paper. No widgets: the window
// hands over its runs, its font and its field's width.
#include "statblock/StyledRuns.h"

#include <QByteArray>
#include <QFont>
#include <QString>

class PrintSurface;

namespace StatBlockOutput {

// "HTML" for a file name ending in .htm or .html (any letter case), else "ODF".
QByteArray FormatFor(const QString& path);
// The runs as a document in `format` ("ODF" or "HTML"), in `font`; empty when Qt cannot write it.
QByteArray DocumentBytes(const StyledText& text, const QFont& font, const QByteArray& format);
// Writes the runs to `path` through a temporary file renamed over it: the old file stays as it was
// when anything fails. False, with the reason in `error`, on failure.
bool SaveSB(const QString& path, const StyledText& text, const QFont& font, QString* error = nullptr);

} // namespace StatBlockOutput
