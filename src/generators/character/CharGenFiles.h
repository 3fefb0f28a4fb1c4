#pragma once
// What the character generator reads from the rules data, with no window: a class's hit die from its
// class file and a race's six ability adjustments from its race file. (Its class and race menus come
// from the menu lists through MenuList::MenuEntries.)
//
// The readers take a text stream, so a test or a fuzz target hands them bytes; a stream without a
// file behind it reads as an empty file. None of them reports anything: the window decides what a
// missing file means for the user.
#include <QString>

#include <array>
#include <optional>

class TextInputStream_QZ;

namespace CharGenFiles {

// The line right after the first "HitDieStart" line of a class file ("8"), or "" when the file has
// no such line.
QString ReadHitDie(TextInputStream_QZ& in);

// The six adjustments STR, DEX, CON, INT, WIS, CHA of a race file: field 2 (split at ";") of each of
// the six lines after the first "AbilityAdjustmentListStart" line, taken by position; a line without
// a second field, or missing because the file ends, gives "". None when the file has no such line.
std::optional<std::array<QString, 6>> ReadAbilityAdjustments(TextInputStream_QZ& in);

} // namespace CharGenFiles
