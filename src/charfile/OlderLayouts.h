#pragma once
// Character files of earlier releases: one value per line, in a fixed order, without tags. Three
// layouts, told apart by their first lines: headerless (line 1 is the name), "Version 3.0.3" and
// "Oakenmirror Character Record" + "Version 3.0.8". One table of steps lists, for each value, the
// controls it fills and the layouts that hold it; one reader walks the table. Nothing writes these
// layouts: a sheet read from one is saved as a tagged file.
#include "core/ControlRecord.h"

#include <QString>

#include <vector>

class TextInputStream_QZ;

namespace OlderLayouts {

enum class Layout { Headerless, V303, V308, Tagged };

// The layout of a file from its opening lines; `name` gets the character name (empty for a tagged
// file). Reads from `in` up to and including the name line, so the body follows.
Layout Sniff(TextInputStream_QZ& in, QString* name);

// Kinds of steps of the older layouts.
enum class StepKind {
    Values,        // one line per control, in order
    Flag,          // one line: exactly "True" ticks the box
    TextBlock,     // lines up to the end line, joined by CR
    ClassRows,     // name line, level line, ... up to "ClassListBoxEnd"
    SemicolonRows, // "column 0;column 1" lines up to the end line
    SkillRows,     // 7 lines a row, at least one row, up to "SkillsEnd"
    SpellRows,     // 12 lines a row up to "SpellListBoxEnd"
    Speed,         // the standard movement speed: the line up to its first space
    RaceTypeRule,  // no line: the race type follows from the race
    CreatureSkip,  // a line containing "Creature" here is skipped
    ArmorInUse,    // no line: ticks the in-use box of a slot
};

struct Step {
    StepKind kind;
    std::vector<QString> controls; // Values: the controls in line order; others: the one control
    int index = -1;                // slot 1 to 3
    QString endLine;               // TextBlock, SemicolonRows
    bool emptyFirst = false;       // SemicolonRows
    bool headerless = true, v303 = true, v308 = true; // which layouts hold the step
};

const std::vector<Step>& Steps();

// Reads the body of `layout` (after the name line) into `record`. The name is written by the caller.
void ReadBody(ControlRecord& record, TextInputStream_QZ& in, Layout layout);

} // namespace OlderLayouts
