#pragma once
// The chain of tag tests of a PCGen race line: each tab field of the line is tested against 32
// tag words in a fixed order, and the first that matches hands the field to its handler, which
// writes one field of the race record. A field that matches none is ignored.
//
// Most tests look for their word anywhere in the field, value included, so the order decides
// which handler a field with several tag words reaches ("SIZE" before "MOVE:", "SA:" before
// "SR:"); the age test and the plain feat test look at the field's start only. Letter case
// counts in every test and comparison.
//
// Pure: no files, no widgets.
#include "pcgenimport/CharacterRec.h"

#include <QStringView>

namespace RaceTags {

// Walks `field` down the chain and lets the first handler that takes it write `rec`. Returns the
// row (1 to 32) that took the field, 0 for none.
int Apply(QStringView field, CharacterRec& rec);

// The tag word of chain row `row` (1 to 32), as its test looks for it ("FAVCLASS", "MOVE:").
QStringView TagWord(int row);

} // namespace RaceTags
