#pragma once
// The bound on what one field gives what is made of it: a stat block takes at most this much of a
// sheet's field, a sheet imported from a PCGen file at most this much of a race's value. A field of
// megabytes (a character file may hold 16 MB, a PCGen race file as much) would otherwise fill its
// control with one value and hold the window for as long as Qt takes to lay it out.
#include <QString>

// The most characters one field gives: some thirty printed pages.
inline constexpr qsizetype kMostFieldChars = 65536;

// `text`, or its first kMostFieldChars characters (never half a character) followed by the note of
// how many it holds (" [… 4194304 characters in all; the rest is not shown]").
QString BoundedField(const QString& text);

// The most characters of a name that a sentence shows (a question naming a character).
inline constexpr qsizetype kMostNameChars = 255;

// `name`, or, when it is longer than kMostNameChars, its first and last characters with "…"
// between them, kMostNameChars in all (never half a character): a question holding a name of a
// million characters (one read from a file) would have its window lay all of it out.
QString NameInSentence(const QString& name);
