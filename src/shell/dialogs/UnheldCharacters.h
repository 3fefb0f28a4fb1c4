#pragma once
// The question asked before a file is written that cannot hold every character the user gave: it
// names each such character (with its code and a word it stands in) and what it becomes, "?", and
// lets the user save so or go back and change the text. The characters with a plain form the
// file holds are not asked about: the file holds that form (MacRoman::Fit).
#include "core/MacRoman.h"

#include <QList>
#include <QString>

class QWidget;

namespace UnheldCharacters {
// The question's text; at most kNamed characters are named, the rest counted.
inline constexpr int kNamed = 8;
QString Question(const MacRoman::Unheld& unheld);
// True when the file may be written: nothing is unheld, or the user chose "Save". "Go Back" (or
// the question's close box) answers false, and nothing is written. Asked within `owner`'s window.
bool AskToSave(QWidget* owner, const MacRoman::Unheld& unheld);
} // namespace UnheldCharacters
