#pragma once
// A character file of any layout, as bytes in and bytes out: the checks that tell a character file
// from a file of another kind, reading every layout (tagged, and the three older ones) into a
// ControlRecord, and writing the current (tagged) layout. No files, windows or dialogs: opening
// and saving sheets on disk, with their messages, is the sheet's business (sheet/files/SheetFiles.h).
//
// What the writer writes, the reader accepts: a written file never trips the checks below.
#include "core/ControlRecord.h"
#include "core/OutsideFiles.h"
#include "charfile/OlderLayouts.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace CharacterFile {

// A character file is a small text file: a size no character reaches marks a file of another kind
// (a picture, a program, a film), which must not become a sheet that a Save would write over. The
// limit is kept with the other outside files' limits.
inline constexpr qint64 kLargestFile = OutsideFiles::LargestFile(OutsideFiles::Kind::Character);

// True when `bytes` cannot be a character file: a NUL byte among the first 4 KB.
bool LooksBinary(const QByteArray& bytes);

// The rows of each list that a tagged file filled, from the list's first row: the file holds
// their figures (a skill's ability modifier) as the sheet showed them, so deriving need not work
// those out (what it rewrites of them is put back all the same). None for an older layout, whose
// figures are the sheet's to work out.
struct HeldRows {
    QHash<QString, int> rows; // by list
    int Of(const QString& list) const { return rows.value(list, 0); }
};
using Derive = std::function<void(const HeldRows& held)>;

struct ReadResult {
    OlderLayouts::Layout layout = OlderLayouts::Layout::Tagged;
    // The file began with the tagged header. A file without it (an older layout, or one handed to
    // ReadTagged) is saved over only when the user agrees.
    bool taggedHeader = false;
};

// Reads a file of any layout into `record` (the layout from the file's opening lines). Each value
// is written through the record, so a window's change handling works out what the file does not
// hold; at the end every text and list cell the file holds shows as the file holds it, also where
// that handling recomputed it meanwhile (texts put back with RestoreText, cells with SetCell).
// `derive`, when given, then works out the rest of what the file does not hold from the values as
// read (a sheet's skills added from the skill list, its skill and spell figures, what it shows
// beside the values), told which rows' figures the file holds. Deriving never changes what a
// tagged file holds: whatever of its values it rewrote is put back once more. An older layout's
// skill and spell figures are the sheet's to work out. Readers do not throw on bad input; a
// failure thrown from the record (a missing control) or from `derive` goes to the caller.
ReadResult Read(const QByteArray& bytes, ControlRecord& record, const Derive& derive = {});
// Reads `bytes` as a tagged file, whatever their opening lines.
ReadResult ReadTagged(const QByteArray& bytes, ControlRecord& record, const Derive& derive = {});

// The current layout (tagged) for `record`.
QByteArray Write(const ControlRecord& record);

} // namespace CharacterFile
