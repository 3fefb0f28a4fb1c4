#pragma once
// Section steps that a new character and a character gaining a level share: the same rule, written
// once, called from the creation appliers (ClassAppliers, RaceAppliers, ReadClassFile) and from
// the one-level appliers (Leveling).
#include <QString>
#include <QStringList>

#include <cstdint>

class ControlRecord;

namespace ClassApply {

class Application;

// The class file's kind: its first line that is no "#" comment ("" when it holds none, also for a
// file that cannot be read).
QString ClassFileKind(const QString& classFile);

// Adds `gain` to the standard speed (row 0, column 1 of the movement modes). A sheet without
// movement rows has no speed to raise.
void AddToSpeed(ControlRecord& r, double gain);

// Appends each of `lines` that the multi-line control does not hold yet anywhere (as a whole
// entry or inside a longer one) as a line of its own; one write, none when nothing is new.
void AppendMissingLines(ControlRecord& r, const QString& control, const QStringList& lines);

// A notes block in RaceandClassNotesEdit: the heading line ("Class Notes: Wizard"), then each
// line, one blank line apart from earlier notes. No lines add nothing.
void AppendNotes(ControlRecord& r, const QString& heading, const QStringList& lines);

// The monk's unarmed attacks after its rows: "Monk" as the special attack's type, then the attack
// values (the base attack bonus plus the melee modifiers, every 3 lower while the base stays at 0
// or more) with their count, then the monk update of the record's window.
void WriteUnarmedAttacks(Application& t);

// The modifier of the ability named by a spell group's key ability cell ("STR" to "CHA"); 0 for
// any other text.
std::int32_t KeyAbilityModifier(const ControlRecord& r, const QString& key);

// The bonus power points that a key ability modifier `m` gives at ladder step `step` (the step
// of class level L is Ceil(L / 2)): 2m - 1 at step m, then 2 fewer per step down, every fourth
// step holding its value. 0 outside steps 1 to m.
std::int64_t BonusPowerPointsAtStep(std::int64_t m, std::int64_t step);

// A race's caster-level adjustment row "class;adjustment": every spell group of that class moves
// its caster level by the adjustment and reads its chart again.
void AdjustRaceCasterLevel(ControlRecord& r, const QString& row);

// The class skills of one level: the first row of each name becomes "C"; a name the skill list
// lacks is told once (a message box over the record's window), and the other names are still
// marked.
void MarkLevelClassSkills(Application& t, const QStringList& names);

// Special ability rows "level,text" whose level lies from `fromLevel` to `toLevel`: a text without
// "Feat" is a special ability, "Bonus Feat" one more feat to choose, any other text a feat. A new
// character takes every row up to its level, a level gained the rows of that class level only.
void ApplySpecialAbilityRows(ControlRecord& r, const QStringList& rows, double fromLevel, double toLevel);

} // namespace ClassApply
