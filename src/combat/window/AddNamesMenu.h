#pragma once
// The initiative page's "Add Names from..." menu (AddFromInitMenu): names put on the initiative list
// without making combatants, from a saved character file or from a campaign file's party, and the
// campaign files read through it remembered as rows of their own (kept in the preferences, under
// names of their own, so a campaign file named like an option never overwrites the option).
//
// Rows: 0 the prompt, 1 "A Saved Character File...", 2 "A Campaign File...", 3 a separator, then
// one row per remembered campaign file (its file name). Holding Option while choosing a remembered
// row forgets it.
//
// A file chosen or remembered that the program refuses to read (a folder, a named pipe or device, a
// file above its kind's limit) is judged before it is opened and refused with the message that says
// why (OutsideFiles::RefusalMessage); a remembered one stays in the menu. Only a remembered file
// that is gone leaves the menu.
#include <QString>

class CombatRoster;
class QComboBox;
class QWidget;

namespace AddNamesMenu {

// The preference name the menu's rows are kept under.
inline const QString kPrefName = QStringLiteral("AddFromInitMenu");

// Restores the rows kept in the preferences (a stored empty row is the separator). Rows that do not
// begin with the three fixed rows are not taken back.
void Restore(QComboBox* menu);
// Keeps the rows in the preferences.
void Store(const QComboBox* menu);
// The reset when the window opens: a menu of just its three fixed rows gets its separator.
void AddSeparatorIfBare(QComboBox* menu);

// A row was chosen; the menu shows its prompt again afterwards.
void Choose(QComboBox* menu, CombatRoster& roster, bool optionHeld, QWidget* parent);

} // namespace AddNamesMenu
