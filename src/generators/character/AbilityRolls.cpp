/*
 * Works out scores and totals from numbers and text, keeping no state of its own. FixedCounts or
 * CustomCounts supplies the counts and RollAttribute turns them into a score. TotalText then adds
 * the race adjustment.
 */
#include "generators/character/AbilityRolls.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>
#include <array>
#include <functional>

namespace AbilityRolls {

std::optional<Counts> FixedCounts(int method)
{
    if (method < kFirstMethod || method >= kCustomMethod)
        return std::nullopt;
    return Counts{method, 3};
}

Counts CustomCounts(QStringView diceText, QStringView keepText)
{
    return Counts{IntVal(diceText), IntVal(keepText)};
}

int RollAttribute(int dice, int keep)
{
    if (dice <= 0 || keep <= 0)
        return 0;
    dice = std::min(dice, kMostDice);
    // Bounded after the dice: 500 dice keeping 200 become 100 and 100, so the sum stays inside the
    // array.
    keep = std::min(keep, dice);
    std::array<int, kMostDice> rolls{};
    for (int i = 0; i < dice; ++i)
        rolls[size_t(i)] = App::DieRoll(6);
    // Highest first: the kept dice are the first `keep`.
    std::sort(rolls.begin(), rolls.begin() + dice, std::greater<int>());
    int sum = 0;
    for (int i = 0; i < keep; ++i)
        sum += rolls[size_t(i)];
    return sum;
}

QString TotalText(int ability, QStringView score, QStringView adjustment)
{
    const double base = Val(score);
    const double change = Val(adjustment);
    double total = base + change;
    // Score 8 with -6 gives 3, not 2; score 2 with -1 stays 2.
    if (ability == kIntelligence && change < 0 && total < kLeastIntelligence)
        total = std::max(total, std::min(base, double(kLeastIntelligence)));
    return NumText(total);
}

} // namespace AbilityRolls
