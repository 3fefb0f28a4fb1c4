#pragma once
// Saving a window's values into a file that cannot hold every character: the one way a sheet, a
// rules editor and the campaign window write their files.
//
// The window is read through a FittedRecord, so each value comes out as the file will hold it, and
// given the table of the lists the file writes row by row (ListSeparators.h), so a cell holding
// what the file puts between a row's values is found too. Before anything is written:
//   - a cell holding a separator the file has no stand-in for refuses the save, with a message that
//     names the character and the cell;
//   - a character the file cannot hold, a cell whose separator the file holds as its stand-in, and a
//     line the writer holds otherwise for the file would take it for the end of its value
//     (ControlRecord::NoteEndLine), are named to the user in one question (UnheldCharacters): "Go Back" writes nothing and leaves
//     the window as it is; "Save" reads the window again, as it is once the question is answered,
//     and writes that.
// Once the file is written, the window shows what the file holds (FittedRecord::PutBack: one more
// step for Undo in each field it changed, and one in each list), so what the user sees is what
// opens.
#include "core/ListSeparators.h"

#include <functional>

class ControlRecord;
class QWidget;

namespace FittedSave {
// Builds the file from `window` read through the record it is handed: false when it cannot be
// built (the builder told the user).
using Build = std::function<bool(ControlRecord& fitted)>;
// Writes what the last build made: false when nothing was written (the writer told the user or
// the user chose not to).
using Write = std::function<bool()>;

// True when the file was written. The question is asked within `owner`'s window; a window that
// closes meanwhile writes nothing. `lists` is the file's table of the lists it writes row by row.
bool Save(QWidget* owner, ControlRecord& window, const SeparatorTable& lists, const Build& build, const Write& write);
} // namespace FittedSave
