#pragma once
// Touch and flat-footed armour class: the one rule the character sheet, the stat block and the
// combat manager use, so that a character has the same figures in every window. Both come off the
// armour class total as the character holds it, whoever wrote it (the sum the sheet works out from
// the parts, or a total typed by hand or read from a file):
//   touch       = total - armour - shield - natural armour (DEX, size, misc and both monk parts
//                 stay in);
//   flat-footed = total - DEX when the DEX part is 0 or more, else the total (a penalty stays in).
// Pure: no controls are written; the sheet shows the results in its two labels.
#include <QString>

class ControlRecord;

namespace TouchAndFlatFooted {

// The numbers of the armour class row the rule reads.
struct Row {
    double total = 0;
    double armour = 0;
    double shield = 0;
    double natural = 0;
    double dex = 0;
};

struct Values {
    double touch = 0;
    double flatFooted = 0;
};

Values Of(const Row& row);

// The row as a character's fields hold it: the total and the parts read as numbers.
Row RowOf(const ControlRecord& character);

// The two as the sheet shows them: the numbers of Of(RowOf(character)) as text.
struct Texts {
    QString touch;
    QString flatFooted;
};
Texts TextsOf(const ControlRecord& character);

} // namespace TouchAndFlatFooted
