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

// The spell group's type cell ("Type:Arcane") for the one value line of a spell type section. A
// section that holds no type ("SpellTypeStart" right before "SpellTypeEnd") gives its closing
// line as the value: that is no type, and the cell reads "Type:".
QString SpellTypeCell(const QString& valueLine);

// Adds `gain` to the standard speed (row 0, column 1 of the movement modes). A sheet without
// movement rows has no speed to raise.
void AddToSpeed(ControlRecord& r, double gain);

// A notes block in RaceandClassNotesEdit: the heading line ("Class Notes: Wizard"), then each
// line, one blank line apart from earlier notes. No lines add nothing.
void AppendNotes(Application& t, const QString& heading, const QStringList& lines);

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
// its caster level by the adjustment's whole levels and reads its chart again.
void AdjustRaceCasterLevel(Application& t, const QString& row);

// The caster level after `steps` moves by `levels` (an adjustment's whole levels,
// SpellChart::AdjustmentLevels), held within 32 bits (ToInt32) however many moves there are.
std::int32_t MoveCasterLevel(std::int32_t level, std::int32_t levels, std::int64_t steps);

// The class skills of one level: the first row of each name becomes "C"; a name the skill list
// lacks is told once (a message box over the record's window), and the other names are still
// marked.
void MarkLevelClassSkills(Application& t, const QStringList& names);

// Special ability rows "level,text" whose level lies from `fromLevel` to `toLevel`: a text without
// "Feat" is a special ability, "Bonus Feat" one more feat to choose, any other text a feat. A new
// character takes every row up to its level, a level gained the rows of that class level only.
void ApplySpecialAbilityRows(Application& t, const QStringList& rows, double fromLevel, double toLevel);

// A race's random powers over one application (its powers list, then its per-level rows), with
// bounds whatever the file asks for: the rows after the first kMaxPowerRows per-level rows are
// passed over, one row draws at most kMaxPowerDrawsPerRow powers and all rows together at most
// kMaxPowerDraws (the race editor writes 20 rows).
struct RacePowers {
    static constexpr int kMaxPowerRows = 100;
    static constexpr int kMaxPowerDrawsPerRow = 100;
    static constexpr int kMaxPowerDraws = 2000;

    QStringList list; // the powers read so far
    int rows = 0;     // per-level rows taken so far
    int draws = 0;    // powers drawn so far

    // Takes the next per-level row; false once the bound is reached.
    bool TakeRow();
    // The whole part of `count` powers (none below 1), each drawn from the whole list with
    // App::DieRoll and followed by " [Race Ability]", appended to `drawn`; an empty list draws none.
    void Draw(double count, QStringList& drawn);
};

} // namespace ClassApply
