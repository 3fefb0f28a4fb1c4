#pragma once
// The monster generator's rules that need no window: ability rolls, the hit dice sequence and its
// stepper, the draws of hit dice, special-ability counts, gender and age, the steppers of the option
// fields, the natural armour bonus of a menu row, and the hit points of a new creature.
//
// Everything takes and returns plain values; every random choice is one App::DieRoll. The window
// (MonsterGenWindow) reads its controls, calls these and writes the results back.
//
// Counts that come from typed text or from the preferences are outside input: each is held to a
// bound here, where it is used, so no text can make a run roll, draw or create without end.
#include "core/Steps.h"

#include <QString>

#include <optional>

namespace MonsterRules {

// Most dice the custom method rolls for one score.
inline constexpr int kMostDice = 100;
// Most hit dice a creature is given (its level on the sheet and the hit dice its hit points count).
inline constexpr int kMostHitDice = 1000;
// Most special abilities drawn for one creature.
inline constexpr int kMostSpecialAbilities = 100;

// ---- Ability scores ---------------------------------------------------------------------------

// One score: `dice` six-sided dice are rolled (one App::DieRoll(6) each, in order) and the `keep`
// highest are added up. A keep count of 0 or less gives 0, the dice rolled all the same; a keep
// count above the dice count adds every die. The dice count is held to 0 ... kMostDice.
int RollAttribute(int dice, int keep);

struct RollMethod {
    int dice = 3;
    int keep = 3;
};
// The method of roll-method radio `index`: 3 to 6 roll that many dice and keep 3; 7 takes the whole
// numbers the two custom fields begin with (0 for a text without a number).
RollMethod MethodOf(int index, const QString& customDice, const QString& customKeep);

// ---- Hit dice ---------------------------------------------------------------------------------

// The hit dice arrows: one place up or down in "1/16", "1/8", "1/4", "1/2", "1", "2", 3, ... A
// value above 1 steps by one from its whole number (a fraction counts as its numerator: "3/4" up
// gives "4"; "2.5" up gives 3, down 1); any other
// text that is not a place of the sequence stays: none is returned, and nothing is written.
std::optional<QString> StepHitDice(QStringView text, bool up);
inline constexpr StepRule kHitDiceSteps{.holds = Holds::WholeNumber, .own = &StepHitDice};

// True when the hit dice field drops a typed key: only digits, "/", backspace and tab go in. A key
// without a character (an arrow, Home, End) is no typed text and is never dropped.
bool DropsHitDiceKey(const QString& keyText);

// Hit dice drawn for the range row of the level range menu: rows 1 ("1-3") to 12 ("41-50") one die
// over the range, row 13 ("Any") a d100 band first, then the band's range (1 to 21 hit dice).
int DrawHitDice(int rangeRow);

// The divisor of a fractional hit dice text: the whole number after its first "/", and 1 without a
// "/" or when that number is 0 or less ("1/0", "1/").
int FractionDivisor(const QString& hitDiceText);

// The level written into a new creature's sheet: "1" for fractional hit dice, the text as it stands
// otherwise, at most kMostHitDice.
QString SheetLevelText(const QString& hitDiceText);

// ---- Details ----------------------------------------------------------------------------------

// Special abilities drawn for the row of the special-ability range menu: row 0 ("Random Range")
// d9, 1 ("1-3") d3, 2 ("4-6") d3 + 3, 3 ("7-9") d3 + 6.
int DrawSpecialAbilityCount(int rangeRow);
// Gender menu row of a d100: 1 "Male" for 1 to 80, 2 "Female" above.
int GenderRow(int d100);
// Age menu row of a d100: 1 "Young" to 5, 2 "Prime" to 75, 3 "Middle Age" to 90, 4 "Old Age" to
// 95, 5 "Ancient" above.
int AgeRow(int d100);

// How many special abilities a count text asks for: the whole part of the number it begins with,
// none below 1, at most kMostSpecialAbilities.
int SpecialAbilitiesFor(const QString& countText);

// The bonus of a natural armour menu row: its text after the first "+" (up to a second "+");
// "" for a row without "+".
QString NaturalArmorBonus(const QString& rowText);


// ---- Hit points -------------------------------------------------------------------------------

// The reroll divisor of the hit-point rule radio `index`: 0 "Unadjusted Rolls" 12, 1 "25%  (1/4)"
// 4, 2 "33%  (1/3)" 3, 3 "50%  (1/2)" 2.
int RerollDivisor(int index);

struct HitPointRoll {
    int hitDie = 0;       // the creature class's hit die
    QString hitDiceText;  // the hit dice as the window holds them ("3", "1/4")
    int hitDice = 1;      // the level on the sheet (whole; 1 for a fraction)
    int conModifier = 0;
    int rerollDivisor = 12;
    int sizeAdjustment = 0; // the class's hit points for the creature's size, added once
};

// The creature's maximum hit points. The first hit die counts the die (divided by the fraction's
// divisor for fractional hit dice), at least 1, plus the Constitution modifier, at least 1 in all.
// Each further hit die rolls the die again while the roll is below die div divisor and adds the
// roll plus the modifier, at least 1. The size adjustment is added once; the total is at least 1
// per hit die.
// A die of 0 or less rolls nothing: each further hit die then counts 1 plus the modifier.
int RollHitPoints(const HitPointRoll& roll);

} // namespace MonsterRules
