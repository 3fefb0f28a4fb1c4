#pragma once
// What the character generator reads from the rules data, with no window: the rows of its class and
// race menus from the two menu lists, a class's hit die from its class file, a race's six ability
// adjustments from its race file, and where a race file lies.
//
// The readers take a text stream, so a test or a fuzz target hands them bytes; a stream without a
// file behind it reads as an empty file. None of them reports anything: the window decides what a
// missing file means for the user.
#include <QList>
#include <QString>

#include <array>
#include <optional>

class TextInputStream_QZ;

namespace CharGenFiles {

// One row appended to a generator menu: a separator, or a row showing `text` (which may be empty:
// a list line with fewer than three fields; such a row is no choice).
struct MenuRow {
    bool separator = false;
    QString text;

    bool operator==(const MenuRow&) const = default;
};

// The class menu's rows from the lines of "ChClassMenuList", each line by the first rule that fits:
// field 1 "0" leaves it out (for choosing and for drawing alike); a line holding "<<Separator >>"
// anywhere is a separator; an empty line adds nothing; any other line adds its field 3.
QList<MenuRow> ClassMenuRows(TextInputStream_QZ& in);
// The race menu's rows from the lines of "RaceMenuList": only lines whose field 2 is "X" count; of
// those, field 3 "<<Separator >>" (exactly) is a separator, any other field 3 a row.
QList<MenuRow> RaceMenuRows(TextInputStream_QZ& in);

// The line right after the first "HitDieStart" line of a class file ("8"), or "" when the file has
// no such line.
QString ReadHitDie(TextInputStream_QZ& in);

// The six adjustments STR, DEX, CON, INT, WIS, CHA of a race file: field 2 (split at ";") of each of
// the six lines after the first "AbilityAdjustmentListStart" line, taken by position; a line without
// a second field, or missing because the file ends, gives "". None when the file has no such line.
std::optional<std::array<QString, 6>> ReadAbilityAdjustments(TextInputStream_QZ& in);

} // namespace CharGenFiles
