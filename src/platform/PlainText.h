#pragma once
// Text from a file or typed by the user, shown as the text it is. Qt reads a text that looks like
// HTML (a known tag before its first line break) as rich text wherever it may guess, and rich text
// loads the picture an <img src=...> in it names by itself, outside the one way in: a named pipe
// there holds the program, a device feeds it without end. So labels and message boxes are told their
// text is plain (Qt::PlainText), and where Qt takes only a guessed format, as a tool tip does, the
// text goes in the HTML form below.
#include <QString>

namespace PlainText {

// `text` as HTML that shows exactly the text: "<", "&" and the like as themselves, blanks kept, a
// line break (CR or LF) a line break; lines wider than half the screen (in a tip's font) wrap at
// blanks, and a stretch without blanks wider than that wraps between any two of its characters (it
// holds a zero-width space after each, shown as nothing), so a tip stays within the screen's width;
// all other lines stay whole. A text whose tip would be taller than the screen is cut where it
// would pass the screen's height, and "…" follows what is kept. "" stays "" (no tip at all).
QString AsHtml(const QString& text);

} // namespace PlainText
