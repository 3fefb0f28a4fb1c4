#pragma once
// Opening a combatant's character sheet from the combat manager ("Open/View Detailed Character
// Record"): the open sheet of that character comes to the front; without one, the character file
// the combatant was made from is opened into a new sheet, through the shell's open-character hook,
// when it still exists and is a tagged character file (CombatSources::ValidCharFile). A combatant made blank, or whose file is
// gone or of another kind, opens nothing and shows no message.
//
// Which sheet is the combatant's, first match wins:
// - The sheet it was taken from (CombatCharRecord::Sheet), while that sheet is open, whatever the
//   sheet was saved as since: after a Save As the combatant reaches the sheet the user goes on
//   working in, never a second sheet read from the file it had when it was added. Only that sheet
//   comes forward, even when another sheet shows the combatant's file.
// - Otherwise, for a combatant with a character file: the open sheets of that file, whatever the
//   names, so two characters whose names share their kept part (or the whole of it) each bring
//   their own sheet forward, and with the file's sheet closed the file is opened, not another
//   character's sheet brought forward.
// - Otherwise, for a combatant without a file: the sheets without a file whose title is exactly
//   "Character Record:" followed by the character's name (a sheet of "Orc Chieftain" is not the
//   sheet of "Orc"); a sheet that has a file belongs to that file's character. Names are compared
//   as far as a combatant keeps them (CombatSources::CutName), as adding from a sheet compares
//   them, so the sheet of a character whose name is longer than that is still found.
// The file a combatant keeps is the one it was added with: a Save As of its sheet does not change it.
#include <QString>

struct CombatCharRecord;

namespace CombatantSheet {

// The character's name inside a combatant's name: the text before its last "(" ("Orc(3)" and
// "Orc(127)" give "Orc"; "Orc (3)" gives "Orc " with its blank); a name without "(" whole.
QString CharacterName(const QString& combatantName);

enum class Outcome { BroughtForward, OpenedFile, Nothing };

// `shownName` is the name the detail page shows for the combatant (its field, which the user may
// have edited); `record` the combatant (null: nothing happens).
Outcome Open(const QString& shownName, const CombatCharRecord* record);

} // namespace CombatantSheet
