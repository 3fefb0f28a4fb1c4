#pragma once
// The character generator's ability rolls, with no window: one score as the sum of the best dice of
// a handful of six-sided dice, the dice and keep counts of each roll method, and a total of a score
// and its race adjustment. The window reads its controls, calls these and writes the results back.
//
// Dice counts come from text the user typed or the preferences restored, so they can be anything:
// a roll never draws more than kMostDice dice (a stored 999999999 would otherwise keep the window
// rolling for minutes every time it opens), and never keeps more dice than it drew.
#include <QString>
#include <QStringView>

#include <optional>

namespace AbilityRolls {

// The most dice one score rolls; a larger count rolls this many.
inline constexpr int kMostDice = 100;

// The roll methods, by the index of their RollTypeRadio member: 3 to 6 roll that many dice and keep
// the best 3; 7 is the custom roll, whose counts the user types.
inline constexpr int kFirstMethod = 3;
inline constexpr int kCustomMethod = 7;

struct Counts {
    int dice = 0;
    int keep = 0;
};

// The counts of the fixed methods 3 to 6; none for the custom method and any other index.
std::optional<Counts> FixedCounts(int method);
// The counts of the custom method from its two fields: the whole number each text begins with
// (fraction dropped; text without a number counts as 0). The counts are not bounded here:
// RollAttribute bounds them.
Counts CustomCounts(QStringView diceText, QStringView keepText);

// Rolls `dice` six-sided dice with App::DieRoll, one call per die in order, and returns the sum of
// the `keep` highest. No dice or no kept dice (0 or less) give 0 without a roll; more than kMostDice
// dice roll kMostDice; a keep count above the dice rolled keeps them all.
int RollAttribute(int dice, int keep);

// The abilities by index, in the generator's order STR, DEX, CON, INT, WIS, CHA.
inline constexpr int kIntelligence = 3;
// The least Intelligence a race's penalty leaves a character: a creature of humanlike intelligence
// has at least 3, so a penalty that would take a score of 3 or more down to 1 or 2 stops at 3.
inline constexpr int kLeastIntelligence = 3;

// The total of a score and its race adjustment for the ability of index `ability`, each the number
// its text begins with (0 when none), written as the shortest text that reads back the same ("16",
// "-1", "12.5"). A negative adjustment never takes Intelligence below kLeastIntelligence, nor
// below the score itself when the score is already lower.
QString TotalText(int ability, QStringView score, QStringView adjustment);

} // namespace AbilityRolls
