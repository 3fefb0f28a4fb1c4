#pragma once
// The attack roll of a combatant: for each of its four attacks that has a name, one to-hit roll
// (a d20 plus the number "To Hit" begins with, marked "!" when the die reaches the threat number)
// and one damage roll (the dice expression plus the damage bonus), stored as the attack's result
// texts. The rolls are all there is: no target, no confirmation roll, no critical multiplier.
//
// Draw order, so a scripted die gives exact texts: attacks in slot order (Weapon1, Weapon2,
// Weapon3, SpecialAttack), and for each named attack the d20 first, then the damage dice in the
// order App::RollParcerMain rolls them. An unnamed attack draws nothing and keeps its texts.
#include "combat/roster/CombatRecords.h"

namespace CombatAttack {

// The lowest die that threatens: the whole number the critical text begins with, read up to its
// first "X"; 20 when that is below 1 ("19-20/X2" -> 19, "X3" -> 20, "" -> 20, "21" -> 21).
int ThreatNumber(const QString& critical);

// Rolls one attack when it has a name; returns whether it did.
bool Roll(WeaponRecord& attack);

// Rolls the four attacks of a combatant.
void Attack(CombatCharRecord& combatant);

} // namespace CombatAttack
