#pragma once
// The campaign file: the campaign window's party list and its four pages of notes, written and
// read here, bytes out and bytes in. The combat manager reads the same file for the party's names.
//
// Layout (MacRoman, a CR after every line, the last one too; nothing quoted or escaped):
//   "Version 3.0.5"                  the only mark of the file's kind
//   one line per named party row     the six cells in column order, each followed by "∫" (U+222B,
//                                    the byte 0xBA), so a party line ends with "∫"
//   "EndPlayerCharacters"
//   note 0, as many lines as it has  then "EndNote0"; the same for notes 1, 2 and 3
//   "EndCampaignNotes"
// A note's end line is only looked for after a line of its text: a note's first line is always
// text (unless it is "EndCampaignNotes", which ends the notes wherever it stands).
#include "core/ListSeparators.h"
#include "core/OutsideFiles.h"
#include "core/SaveSize.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// One row of the party list: six texts, "Character Name", "Player Name", "EXP", "Treasure", "HP"
// and "DMG" (the hit points the character has at present).
using PartyRow = std::array<QString, 6>;

namespace CampaignFile {

// A row counts as named when its name is not the empty text (a single blank counts).
bool IsNamed(const PartyRow& row);

inline constexpr QChar kSeparator = QChar(0x222B); // "∫", MacRoman 0xBA

// The campaign window's party list, written row by row with kSeparator after each cell. The file
// has no stand-in for it: a save refuses a cell holding one.
const SeparatorTable& ListSeparatorTable();

QString VersionLine();          // "Version 3.0.5"
QString PartyEndLine();         // "EndPlayerCharacters"
QString NoteEndLine(int note);  // "EndNote0" to "EndNote3"
QString NotesEndLine();         // "EndCampaignNotes"
// The message for a file whose first line is not the version line.
QString NotACampaignMessage();

struct Campaign {
    QList<PartyRow> party;
    std::array<QString, 4> notes; // lines separated by CR
};

// The file's bytes. Only named rows are written, in their order. A line break in a cell (which the
// party list does not let anyone type) would split the party line, so the cell's lines are joined
// with a blank.
QByteArray Write(const Campaign& campaign);
// Why `campaign` as written would not read back as it is, as a message for the user; "" when it
// would. A party cell holding "∫" (which the party list refuses as it is typed or pasted, but the
// program may have put there) would split its row: the later cells would move on, the last be lost.
// A note line the reader would take for an end line ("EndCampaignNotes" anywhere, its own note's end
// line after the note's first line) would end the notes, or the note, there: the lines after it would
// be lost or land in the next note. The notes are judged by reading back what writing them gives.
QString Unreadable(const Campaign& campaign);

struct ReadResult {
    bool isCampaign = false; // the first line is "Version 3.0.5"; nothing else is read otherwise
    Campaign campaign;       // the file's rows and notes, and nothing else
    bool partyEndSeen = false;
    bool notesEndSeen = false; // false for a file cut short
    // Why Load read nothing (gone, no regular file, above the campaign files' size limit: what the
    // window tells, apart from a file read that is no campaign); None after Read.
    OutsideFiles::Refusal refusal = OutsideFiles::Refusal::None;
};
// Reads the bytes; never fails. A party line gives the cells before its first six separators (a
// missing cell is empty; what follows the sixth separator is ignored). A file cut short keeps the
// rows and note text read up to its end; a file without "EndPlayerCharacters" reads its remaining
// lines as party rows. Note text past the fourth note's end line is ignored. Each note is exactly the
// lines the file holds for it, so Read(Write(c)) gives c's named rows and notes back.
ReadResult Read(const QByteArray& bytes);

// Reads the file at `path` (a native path) through the one way in for outside files; a missing or
// unreadable file, or one above the campaign files' size limit, is no campaign.
ReadResult Load(const QString& path);
// Writes the file through the one way out (OutsideFiles::Write): a campaign above the campaign
// files' limit, which could not be opened again, or a target that is no regular file is refused.
// False when it was refused or failed (`why` says which); the old file is then as it was.
bool Save(const QString& path, const Campaign& campaign, OutsideFiles::Refusal* why = nullptr);

// The part of `campaign` that takes the most room in its file (a note, a cell, or the party list when
// its rows take the room together), as a message names it ("Notes 2", "Character Name in row 3",
// "Player Characters"): what to shorten when a save is refused for its size.
SaveSize::Part LargestField(const Campaign& campaign);
// What a save refused for its size tells the user about `campaign` (SaveSize::TooLargeDetail), for
// OutsideFiles::NotSavedMessage.
QString TooLargeDetail(const Campaign& campaign);

} // namespace CampaignFile
