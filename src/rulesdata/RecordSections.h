#pragma once
// The pieces the rules file formats (class, creature class, race) share, moved between a file's
// lines and the controls of an editor reached through a record (core/ControlRecord.h): radio groups
// kept as control arrays, rows of list boxes, the class and cross-class skill marks, the special
// abilities by level, the attack and save chart with its saving throw table, and the notes. Each
// format module (CreatureClassFile, ...) is a table of sections over these; none of them knows a
// window, so they are tested on a MemoryRecord.
//
// Writing a record never writes past a control: a radio index or a row read from a file that names
// no member of its group or no row of its list is passed over.
#include "core/ControlRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace RecordSections {

// ---- Radio groups -------------------------------------------------------------------------
// A group is the members `first` to `last` of the control array `group`.
struct RadioGroup {
    const char* name;
    int first;
    int last;
};
// The member that is on (the first, should several be), or -1.
int Chosen(const ControlRecord& record, const RadioGroup& group);
// Turns member `index` on and every other member off; an index outside the group changes nothing
// and gives false.
bool Choose(ControlRecord& record, const RadioGroup& group, int index);
// Turns every member off.
void ClearChoice(ControlRecord& record, const RadioGroup& group);
// Turns `on` on and `off` off (a pair of radio buttons with names of their own: High and Low).
void ChoosePair(ControlRecord& record, const QString& on, const QString& off);

// ---- What parts the values of a row --------------------------------------------------------
// The rules files put ";" between the values of a row of their lists ("Poison;2", "Standard;20",
// "Medium;d8"), and "," in the chart of attacks and saves and the spell chart ("1,+1,2,0,0"), as in
// the special abilities (kSpecialAbilSeparator below). A cell holding its row's separator would
// come back split, so an editor's list refuses it in its cells (ListBox::SetCellSeparators), and a
// save refuses a file holding one (Sections::Writer::Unreadable). A list of one value a line has no
// separator but the line end.
inline constexpr QChar kRowSeparator = u';';
inline constexpr QChar kChartSeparator = u',';

// ---- Rows of list boxes -------------------------------------------------------------------
// The first `columns` cells of every row, in row order.
QList<QStringList> Rows(const ControlRecord& record, const QString& list, int columns);

// A section of rows kept in one list box ("HDsizeChartStart" ... "HDsizeChartEnd" in HDsizeList):
// empties the list, then adds one row per line of each such section of the file (twice when it
// stands twice), fields split at `separator` into the first `columns` columns. A file without the
// section leaves the list empty.
void ReadListSection(ControlRecord& record, const QStringList& fileLines, QStringView opening, QStringView closing,
                     const QString& list, QChar separator, int columns);

// Fills the fixed rows of a level table (one row per level, made with the editor, never added
// here): line n of `lines` goes into row `firstRow` + n, its fields (split at `separator`; the
// whole line as one field when `separator` is null) into the `columns` cells from `firstColumn`
// on, missing fields empty. Lines past the table's last row are passed over; rows past the last
// line keep their cells.
void FillRows(ControlRecord& record, const QString& list, const QStringList& lines, QChar separator, int firstColumn,
              int columns, int firstRow = 0);

// ---- Skill marks ----------------------------------------------------------------------------
// A skill list box: column 0 the class-skill mark, column 1 the cross-class mark, column 2 the name.
inline constexpr int kClassColumn = 0;
inline constexpr int kCrossClassColumn = 1;
inline constexpr int kSkillNameColumn = 2;
// The names of the rows marked in `column`, in row order.
QStringList MarkedSkills(const ControlRecord& record, const QString& list, int column);
// Unmarks both columns of every row.
void ClearSkillMarks(ControlRecord& record, const QString& list);
// Marks `column` of every row whose name is one of `names` (a name no row shows is passed over;
// the other column is left as it is).
void MarkSkills(ControlRecord& record, const QString& list, int column, const QStringList& names);

// ---- Special abilities by level ---------------------------------------------------------------
// "SpecialAbilStart" ... "SpecialAbilEnd": one line per row, level "," ability.
inline constexpr QStringView kSpecialAbilStart = u"SpecialAbilStart";
inline constexpr QStringView kSpecialAbilEnd = u"SpecialAbilEnd";
inline constexpr QChar kSpecialAbilSeparator = u',';
// Read with ReadListSection into two columns (level = field 1, ability = field 2; text after a
// second "," is dropped).

// ---- Attack and save chart ------------------------------------------------------------------
inline constexpr QStringView kChartStart = u"AttackRolls/SaveChartStart";
inline constexpr QStringView kChartEnd = u"AttackRolls/SaveChartEnd";
// ":OakenmirrorData:Tables:SavingThrowTable": per level one line "high,low"; "#" lines are comments.
QString SavingThrowTablePath();
// The table's level lines, comments left out; a missing table gives none.
QStringList ReadSavingThrowTable(const QString& path = SavingThrowTablePath());
// The number of attacks of a base attack bonus text: the number the text begins with divided by 5
// and rounded up, and never less than 1 (0, a negative bonus or no number at all give "1").
QString NumberOfAttacks(const QString& baseAttack);
// Chart rows: for each base attack text (row n takes level line n of the table, "" past its end)
// attacks, base attack, and Fortitude, Reflex and Will from field 1 (High) or 2 (Low) of the line.
QList<QStringList> ChartRows(const QStringList& baseAttacks, const std::array<bool, 3>& high,
                             const QStringList& savingThrowTable);
// Which saves are High in a first chart row: Fortitude, Reflex and Will are High where fields 3, 4
// and 5 are "2".
std::array<bool, 3> HighSaves(const QString& firstChartRow);

// ---- Notes ------------------------------------------------------------------------------------
// "NotesStart" ... "NotesEnd": the lines joined by CR, leading empty lines left out (a line break is
// added only after text).
inline constexpr QStringView kNotesStart = u"NotesStart";
inline constexpr QStringView kNotesEnd = u"NotesEnd";
QString JoinNotes(const QStringList& sectionLines);

} // namespace RecordSections
