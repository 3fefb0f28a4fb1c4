#pragma once
// What to tell a user whose save was refused because the file would be larger than its kind's limit
// (OutsideFiles::Write refuses it, so that what is saved always opens again): the part of the
// document that takes the most room. A part is one text (a field, a note, one cell of a list) or a
// list whose many rows take the room together; each file format finds its parts, this says which
// to name and how.
#include <QString>
#include <QtGlobal>

namespace SaveSize {

struct Part {
    QString name;     // as a message names it: "Description", "Notes 2", "Character Name in row 3"
    qint64 bytes = 0; // about what it takes in the file
    int rows = 0;     // a list whose rows take the room together: how many; 0 for one text
};

// The larger of `largest` and `part` (the first of two alike).
void Consider(Part& largest, const Part& part);

// A list of `rows` rows taking `bytes` in all, whose longest text is `longest`: that text, when it
// takes half the list or more (so shortening it is what helps), otherwise the list with its rows.
Part ListPart(const QString& list, qint64 bytes, int rows, const Part& longest);

// The detail for OutsideFiles::NotSavedMessage, for a file whose largest part is `largest` and
// which is `excess` bytes larger than its kind's limit. The part is named when cutting it down
// can be enough: a text to shorten ("Its longest field, ...", OutsideFiles::LongestFieldDetail),
// a list to take rows from; when no part is that large alone, the file is too large as a whole.
QString TooLargeDetail(const Part& largest, qint64 excess);

} // namespace SaveSize
