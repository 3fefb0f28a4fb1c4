#pragma once
// Which value of a character takes the most room in its file: for a save refused because the file
// would be larger than the character files' limit (OutsideFiles), so the message can say what to
// shorten. Walks the same element table as the writer (TaggedFormat).
#include "core/ControlRecord.h"
#include "core/SaveSize.h"

#include <QString>
#include <QtGlobal>

namespace CharacterFile {

// The value of `record` that takes the most room in the file the writer makes of it, as a message
// names it: "Description", "Weapon Name 2", "Skills List". A list counts as one value, all its rows
// (SaveSize::ListPart: named with its rows, or as the field to shorten when one cell takes half of it).
SaveSize::Part LargestField(const ControlRecord& record);
// What a save refused for its size tells the user about `record` (SaveSize::TooLargeDetail), for
// OutsideFiles::NotSavedMessage.
QString TooLargeDetail(const ControlRecord& record);

} // namespace CharacterFile
