#pragma once
// Which value of a character takes the most room in its file: for a save refused because the file
// would be larger than the character files' limit (OutsideFiles), so the message can say what to
// shorten. Walks the same element table as the writer (TaggedFormat).
#include "core/ControlRecord.h"

#include <QString>
#include <QtGlobal>

namespace CharacterFile {

struct Field {
    QString name;     // as a message names it: "Description", "Weapon Name 2", "Skills List"
    qint64 bytes = 0; // about what it takes in the file
};

// The value of `record` that takes the most room in the file the writer makes of it (a list counts
// as one value: all its rows).
Field LargestField(const ControlRecord& record);

} // namespace CharacterFile
