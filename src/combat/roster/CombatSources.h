#pragma once
// Where combatants and initiative names come from: a character sheet (read through its character
// record), a tagged character file (read without opening a sheet), and a campaign file's party.
// Plain values in and out (a sheet's window is only handed on, as the combatant's link to it): no
// window shown, no dialogs. The roster appends what these build
// (CombatRoster_Add.cpp); the Add Character(s) page and the initiative page's "Add Names from..."
// menu talk to the user.
//
// A character file is read element by element with the character files' own tagged reader, so a
// line of free text that looks like a tag (a description holding "<HitPoints>") stays in its text.
#include "combat/roster/CombatRecords.h"
#include "core/OutsideFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class ControlRecord;
class QObject;

namespace CombatSources {

// An open sheet as the roster sees it: its window title, its character, its file ("" for a
// sheet never saved or loaded), and its window (a combatant taken from it keeps a weak link to it).
struct OpenSheet {
    QString title;
    const ControlRecord* record = nullptr;
    QString file;
    QObject* window = nullptr;
};

// The longest combatant name kept, in characters. A name read from a sheet or a file (a
// combatant's, a campaign party's) is cut to this length where it is read and the rest dropped, so
// a file holding a name of megabytes cannot freeze the lists that show it.
inline constexpr qsizetype kMaxNameLength = 255;
// `name` cut to kMaxNameLength characters (never inside a character that takes two).
QString CutName(const QString& name);

// The title of the sheet of the character `name`: "Character Record:" followed by the name.
QString SheetTitle(const QString& name);
// The character name in a sheet's title, cut as CutName cuts; none when the title is not a sheet's.
std::optional<QString> SheetName(const QString& title);

// The combatant a sheet's controls describe, not yet numbered (Name is the sheet's NameEdit, cut).
// CharFile is `file`; the flat-footed and touch armour classes are those the sheet shows
// (TouchAndFlatFooted), as for a combatant read from the sheet's file.
CombatCharRecord FromSheet(const ControlRecord& sheet, const QString& file);

// True when `path` is a tagged character file: a regular file small enough to be one, whose line 1
// is "Oakenmirror Character Record", line 2 holds "Tagged" and line 3 holds "QZML".
bool ValidCharFile(const QString& path);

// The combatant a tagged character file's bytes describe, not yet numbered; CharFile is `path`.
// Elements the file lacks leave their fields empty. Touch and flat-footed armour class are those a
// sheet opened from the file shows, as for a combatant taken from that sheet. Never fails.
CombatCharRecord FromTaggedBytes(const QByteArray& bytes, const QString& path);

// The combatant of the file at `path`, or nothing when the file can no longer be read or is no
// longer a tagged character file. `refusal`, when given, says why a file was not read at all (None
// for a file read that is no tagged character file).
std::optional<CombatCharRecord> ReadCharFile(const QString& path, OutsideFiles::Refusal* refusal = nullptr);

// True when `path` is a regular file whose first line is exactly "Version 3.0.5". Anything else (a
// folder, a named pipe, a device) is refused before it is opened, so the test never waits.
bool ValidCampaignFile(const QString& path);

// The value lines of the first element opened by a line equal to `startTag` and closed by a line
// equal to `endTag`, joined by ";" (empty lines before the first text leave no trace); "" when the
// file has no such element. Stops at the end of the file.
QString ExtractCharFileItem(const QString& path, const QString& startTag, const QString& endTag);
QString ExtractCharFileItemFromBytes(const QByteArray& bytes, const QString& startTag, const QString& endTag);
// The character name (the NameEdit element) of the character file at `path`, cut as CutName cuts.
QString CharFileName(const QString& path);

// The names of a campaign file's party, in file order: each line after the first, up to
// "EndPlayerCharacters" or the end of the file, up to its first "∫" (the whole line without one),
// cut as CutName cuts.
QStringList CampaignNames(const QString& path);
QStringList CampaignNamesFromBytes(const QByteArray& bytes);

} // namespace CombatSources
