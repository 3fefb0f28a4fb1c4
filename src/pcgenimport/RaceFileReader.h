#pragma once
// The reader of a PCGen race file: cuts the file into lines and a race line into tab fields, fills
// one race record per race line through the chain of tag tests (RaceTags) and hands each record
// to the caller as soon as its line is read, so the caller can build its sheet before the next
// line is read. Pure: no widgets, no dialogs; bytes in, records out.
//
// Lines end at CR, LF or CR LF. The text is UTF-8 when the whole file is valid UTF-8 (as files
// written by PCGen are), else MacRoman. Control characters (a NUL or an escape from a binary file, a
// byte-order mark) are left out of every line, tabs apart, so no name or title carries one.
//
// Line kinds. A comment line begins with "#"; a source line with "SOURCELONG:". A blank line
// (nothing, or only blanks, tabs and control characters) separates blocks. A line whose first field ends in ".MOD" or
// ".FORGET", or holds ".COPY=", changes a race defined elsewhere (usually in another file of the
// data set) instead of defining one. None of these is a race: they make no record and do not
// count. Every other line is a race line, whatever it holds: its fields match a tag or are ignored.
#include "pcgenimport/CharacterRec.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace RaceFileReader {

enum class LineKind { Comment, Source, Blank, Change, Race };

LineKind KindOf(QStringView line);

// The record of one race line: field 1 is the name, and every field, the name included, goes down
// the chain of tag tests in field order.
CharacterRec ReadRaceLine(QStringView line);

using RaceHandler = std::function<void(const CharacterRec&)>;

// Reads the race file `bytes` line by line and hands the record of each race line to `onRace`, in
// file order. The reading stops at the end of the file, or once `wanted` race lines have been
// handed on; a `wanted` below 1 stops it after the file's first line (one race when that line is
// a race line). Returns the number of races handed on. Without a handler nothing is parsed: the
// result is the number of races the same call would hand on.
int Read(QByteArrayView bytes, int wanted, const RaceHandler& onRace);

} // namespace RaceFileReader
