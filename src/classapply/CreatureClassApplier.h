#pragma once
// The creature class on a monster's sheet.
//
// At creation (ReadCRclassFile), every hit die of a new creature at once: the hit die, class and
// cross-class skills, skill points for the first and the further hit dice, the base attack and
// saves (from the chart up to 20 hit dice, from the base attack multiplier and the kind of each
// save above), the class's special abilities and feats up to the hit dice, the natural attacks
// ticked on the monster generator (damage by the creature's size), the starting feats, the hit
// points the class gives for the size, the notes, and one ability point per four hit dice.
//
// The sheet's HitPointsTotalEdit is left holding the class's hit die alone: the generator rolls
// every hit die with it. The size's hit points come back in ClassFileOutcome::extraHitPoints (via
// Application::extraHitPoints), to be added once to the total, never to the die.
//
// LevelCreatureHitDie is the one-hit-die counterpart for Level+ on an existing sheet.
#include <QString>

#include <optional>

namespace ClassApply {

class Application;

// The natural attacks in the order of their boxes on the monster generator: claw, bite, slam, gore
// (GenerationOptions::naturalAttacks).
inline constexpr int kNaturalAttackKinds = 4;

// The base attack bonus per hit die that a creature class file may give: a number from 0 to 10
// (the creature class editor offers 0.5, 0.75 and 1). A larger one would make the base attack of a
// creature above 20 hit dice a number no sheet can show.
inline constexpr double kMaxBaseAttackMultiplier = 10;
// The multiplier a "BaseAttackMultiplierStart" line gives, or none when it is not a finite number
// from 0 to kMaxBaseAttackMultiplier (a line that is no number reads as 0).
std::optional<double> BaseAttackMultiplier(const QString& line);
// True when every base attack multiplier of the creature class file at `classFile` is one
// BaseAttackMultiplier accepts (a file without one is valid).
bool ValidBaseAttackMultiplier(const QString& classFile);
// What creating a creature from a class file whose multiplier is refused says.
QString InvalidMultiplierMessage(const QString& className);

// Applies the creature class file at `classFile` to a new creature, with the natural attacks the
// options tick. A multiplier BaseAttackMultiplier refuses counts as none (0); App::ReadClassFile
// refuses such a file before applying anything.
void ReadCRclassFile(Application& target, const QString& classFile);

// One more hit die of a creature class on an existing character, whose LevelEdit already holds
// the new total level: the hit die rolled by the remembered hit-point rule ("HProllAdjust") plus the
// Constitution modifier, at least 1, added to the maximum and current hit points; the class skills
// marked (a skill missing from the skill list is reported); the further hit die's skill points
// plus the race's per-level bonus; the special abilities and feats of `classLevel` (the class's
// level after the rise, 1 for its first hit die); a feat and an ability point when the total level
// is a multiple of 4 (the feat only for a class that gains feats); the notes at class level 1.
// The base attack and saves are left to the caller.
void LevelCreatureHitDie(Application& target, int classLevel, const QString& classFile);

} // namespace ClassApply
