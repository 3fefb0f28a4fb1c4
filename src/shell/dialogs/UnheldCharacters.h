#pragma once
// The question asked before a file is written that cannot hold every character the user gave: it
// names each such character (with its code and a word it stands in) and what it becomes, "?", and
// lets the user save so or go back and change the text. The characters with a plain form the
// file holds are not asked about: the file holds that form (MacRoman::Fit).
//
// The same question names the list cells that hold what the file puts between a row's values (a
// character file's ";", also as the plain form of another character), each by its place and what
// the file will hold there instead, and the lines of a text that the file would take for the line
// ending that text, each with what the file holds in its place.
#include "core/MacRoman.h"

#include <QList>
#include <QString>

class QWidget;

namespace UnheldCharacters {
// A cell that holds its file's separator, as the question names it.
struct SplitCell {
    QString character; // the character in the cell ("\";\" (U+003B)" is how the question names it)
    QString place;     // where it is: "Appraise's Ranks"
    QString standIn;   // what the file holds in its place: ","
    QString written;   // the cell as the file will hold it: "4,2"
};

// A line of a text that the file would take for the line ending the text ("</Feats>" in the Feats),
// and what the file holds in its place ("</Feats> ").
struct EndLine {
    QString line;
    QString written;
};

// The question's text; at most kNamed characters, kNamed cells and kNamed lines are named, the rest
// counted.
inline constexpr int kNamed = 8;
QString Question(const MacRoman::Unheld& unheld, const QList<SplitCell>& cells = {},
                 const QList<EndLine>& lines = {});
// True when the file may be written: nothing is unheld, split or an end line, or the user chose
// "Save". "Go Back" (or the question's close box) answers false, and nothing is written. Asked
// within `owner`'s window.
bool AskToSave(QWidget* owner, const MacRoman::Unheld& unheld, const QList<SplitCell>& cells = {},
               const QList<EndLine>& lines = {});
} // namespace UnheldCharacters
