#pragma once
// Character sheets and their files on disk: saving a sheet as a tagged character file, opening a
// character file of any layout into a new sheet, telling whether an open sheet differs from its
// file, and the question before an older file is replaced. These talk to the user (messages, the
// replace question); the formats themselves are charfile/CharacterFile.h.
//
// File > Open Character reaches OpenCharacterFile through the shell's open-character hook, which
// this module sets.
#include <QByteArray>
#include <QString>

class CharacterW;

namespace App {

// Writes the sheet as a tagged character file (through a temporary file renamed over the old
// one). On failure it tells the user (MsgBox) and returns false; the old file is untouched. A
// character the file cannot hold is named to the user first (UnheldCharacters): "Go Back" returns
// false with nothing written. Once written, the sheet shows what the file holds (MacRoman::Fit).
bool SaveTaggedCharacterFile(CharacterW* sheet, const QString& file);

// The bytes SaveTaggedCharacterFile would write, without touching the disk.
QByteArray TaggedCharacterBytes(CharacterW* sheet);

// True when the sheet differs from its file (always true when file is empty), also when it shows a
// character that no file holds as shown.
bool ChFileChanged(const QString& file, CharacterW* sheet);

// Opens a character file of any version into a new sheet, shown in front with its Window-menu
// entry once it is read; null (after telling the user) when the file cannot be read. A file the
// one way in refuses (gone, no regular file, too large) is told with OutsideFiles::RefusalMessage.
// A sheet is never shown half-read.
CharacterW* OpenCharacterFile(const QString& file);
CharacterW* OpenTaggedCharacterFile(const QString& file);

// Before the first Save of a sheet that came from an older or unrecognised layout: asks the user
// whether to replace that file in the current format. True = go ahead and write it; false = do
// Save as instead. Always true for sheets read from a tagged file or never read from a file.
bool ConfirmReplaceOlderLayout(CharacterW* sheet);

} // namespace App

namespace CharacterFiles {
// The dynamic property that marks a sheet read from an older or unrecognised layout, until it is
// first saved.
inline constexpr const char* kOlderLayoutProperty = "OlderLayoutFile";
} // namespace CharacterFiles
