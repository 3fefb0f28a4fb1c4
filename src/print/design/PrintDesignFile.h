#pragma once
// The print design file: one printed page of a character sheet. Designs are made outside the
// program and only read here (Format writes one for tools and tests).
//
// Layout (MacRoman, one item per line):
//   "Oakenmirror Print Design Template File"
//   "Version: 0.9" or "Version: 1.0" (read alike)
//   the background picture's file name in the Graphics folder, or an empty line
//   six sections in this order: pictures, rectangles, lines, labels, data fields, data lists;
//   each a count line and that many element lines of fields separated by "|".
// Sections carry no markers: each count decides where the next section starts. A count or number
// field is the number its text begins with (0 when none); a missing field is 0 or empty. Fields of
// each kind, numbered from 1:
//   picture    X | Y | Name | Height | Width
//   rectangle  X | Y | Height | Width | PenSize | fill R | G | B | frame R | G | B   (fill 1,2,3: none)
//   line       X | Y | ToX | ToY | PenSize | R | G | B | Height | Width
//   label      X | Y | Font | Size | Style | R | G | B | Ascent | Height | Width | Text
//   data field the same as a label; field 12 is the data tag
//   data list  X | Y | Font | Size | R | G | B | Height | Width | Type | LineSpacing | LineHeight
// Reading stops at the end of the file, wherever it is: the sections read so far keep their
// elements, the rest stay empty. Any input reads without a failure other than the two below.
#include "print/PrintElements.h"

#include <QByteArray>
#include <QString>

namespace PrintDesignFile {

inline constexpr const char* kHeader = "Oakenmirror Print Design Template File";

enum class Failure {
    None,
    NotADesign,  // the first line is not the header (an empty or missing file too)
    BadVersion,  // the second line is neither version
};

struct Result {
    PrintDesign design; // empty on a failure
    Failure failure = Failure::None;
};

Result Read(const QByteArray& bytes);

// The message a failure shows ("" for None).
QString Message(Failure failure);

// The text of a design as a file holds it, version 1.0, CR line ends. Texts are written as they are:
// a "|" or a line break inside one would not read back.
QByteArray Format(const PrintDesign& design);

} // namespace PrintDesignFile
