/*
 * Works out the generator's dice rolls and turns menu rows and field texts into numbers or new
 * texts. The functions keep no state between calls: the window passes in what its controls hold
 * and writes the results back, and chance comes from App::DieRoll. Hit dice travel as text because
 * they can be fractions such as "1/4"; SheetLevelText and FractionDivisor split that text into a
 * level for the sheet and a divisor for the first hit die. RollHitPoints joins these with the
 * class's die and the Constitution modifier.
 */
#include "generators/monster/MonsterRules.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace MonsterRules {

namespace {

// The fractional places of the hit dice sequence, lowest first, then the first two whole ones.
const std::array<const char*, 6> kSequence = {"1/16", "1/8", "1/4", "1/2", "1", "2"};

int PlaceOf(const QString& text)
{
    for (std::size_t i = 0; i < kSequence.size(); ++i)
        if (TextEquals(text, QString::fromLatin1(kSequence[i])))
            return int(i);
    return -1;
}

// One die over a range: `sides` sides added to `base`.
struct Range {
    // {3, 6} draws 7 to 9.
    int sides;
    int base;
};

// Level range menu rows 1 to 12.
constexpr Range kLevelRanges[] = {
    {3, 0}, {3, 3}, {3, 6}, {3, 9}, {3, 12}, {3, 15}, {3, 18}, {4, 21}, {5, 25}, {5, 30}, {5, 35}, {10, 40},
};
constexpr int kAnyRow = 13;

// "Any": the upper end of each d100 band and the range it draws from.
struct Band {
    // Bands must stay in rising order, since the first one that reaches the roll is taken: 60 is
    // above 49 but not above 69, so it draws 7 to 9.
    int upTo;
    Range range;
};
constexpr Band kAnyBands[] = {
    {25, {3, 0}}, {49, {3, 3}}, {69, {3, 6}}, {89, {3, 9}}, {93, {3, 12}}, {97, {3, 15}}, {100, {3, 18}},
};

int Roll(const Range& r)
{
    return App::DieRoll(r.sides) + r.base;
}

// The whole part of the number a text begins with, none below 1, at most `most`.
int CountFor(const QString& text, int most)
{
    const double value = Val(text);
    // Written as a negation so that a value that is not a number also gives 0. The limit is
    // compared before the conversion, so a huge number never overflows the int.
    if (!(value >= 1))
        return 0;
    return value >= most ? most : int(value);
}

} // namespace

int RollAttribute(int dice, int keep)
{
    // The clamp bounds the memory and time a custom dice count can take, and turns a negative
    // count into no dice.
    const int n = std::clamp(dice, 0, kMostDice);
    std::vector<int> rolls(std::size_t(n), 0);
    for (int& r : rolls)
        r = App::DieRoll(6);
    if (keep <= 0)
        return 0;
    std::sort(rolls.begin(), rolls.end());
    int sum = 0;
    const int kept = std::min(keep, n);
    // The rolls are sorted upwards, so the best are read from the end: 2, 3, 5, 6 with three kept
    // gives 6 + 5 + 3 = 14.
    for (int i = 0; i < kept; ++i)
        sum += rolls[std::size_t(n - 1 - i)];
    return sum;
}

RollMethod MethodOf(int index, const QString& customDice, const QString& customKeep)
{
    if (index == 7)
        return {IntVal(customDice), IntVal(customKeep)};
    // The index is itself the number of dice: method 4 rolls four and keeps the best three.
    return {index, 3};
}

std::optional<QString> StepHitDice(QStringView text, bool up)
{
    // Above 1 the hit dice are a whole number, stepped from the whole number the text reads.
    const std::int32_t n = IntVal(text);
    // "2" steps down to "1" here, while "1" and the fractions go on to the sequence.
    if (n > 1)
        return NumText(ToInt32(double(n) + (up ? 1 : -1)));
    const int place = PlaceOf(text.toString());
    // "2" counts above 1 and never gets here; "1/16" is the lowest place.
    const int next = up ? place + 1 : place - 1;
    // The place is tested as well as the next one: an unknown text has place -1, and a step up
    // from it would otherwise land on "1/16".
    if (place < 0 || next < 0 || next >= int(kSequence.size()))
        return std::nullopt;
    return QString::fromLatin1(kSequence[std::size_t(next)]);
}

bool DropsHitDiceKey(const QString& keyText)
{
    if (keyText.isEmpty())
        return false;
    if (keyText.size() != 1)
        return true;
    const QChar c = keyText.front();
    // Digits, the slash, backspace (8) and tab (9) pass.
    return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/') || c == QChar(8)
             || c == QChar(9));
}

int DrawHitDice(int rangeRow)
{
    if (rangeRow >= 1 && rangeRow < kAnyRow)
        return Roll(kLevelRanges[rangeRow - 1]);
    // Row 13 and rows outside the table, such as the title row 0, draw from the "Any" bands.
    const int d100 = App::DieRoll(100);
    for (const Band& band : kAnyBands)
        if (d100 <= band.upTo)
            return Roll(band.range);
    return Roll(kAnyBands[std::size(kAnyBands) - 1].range);
}

int FractionDivisor(const QString& hitDiceText)
{
    const qsizetype slash = TextFind(hitDiceText, u"/");
    if (slash < 0)
        return 1;
    const int divisor = IntVal(QStringView(hitDiceText).mid(slash + 1));
    // A divisor of 0 or less counts as 1, so callers can divide by the result.
    return divisor > 0 ? divisor : 1;
}

QString SheetLevelText(const QString& hitDiceText)
{
    // The sheet holds whole levels, so a fraction becomes level 1.
    if (TextContains(hitDiceText, u"/"))
        return QStringLiteral("1");
    if (Val(hitDiceText) > kMostHitDice)
        return NumText(kMostHitDice);
    return hitDiceText;
}

int DrawSpecialAbilityCount(int rangeRow)
{
    switch (rangeRow) {
    case 1:
        return App::DieRoll(3);
    case 2:
        return App::DieRoll(3) + 3;
    case 3:
        return App::DieRoll(3) + 6;
    default:
        // Other rows draw from the whole span, 1 to 9.
        return App::DieRoll(9);
    }
}

int GenderRow(int d100)
{
    return d100 <= 80 ? 1 : 2;
}

int AgeRow(int d100)
{
    // The bands give rows 1 to 5 a chance of 5, 70, 15, 5 and 5 in 100.
    if (d100 <= 5)
        return 1;
    if (d100 <= 75)
        return 2;
    if (d100 <= 90)
        return 3;
    if (d100 <= 95)
        return 4;
    return 5;
}

int SpecialAbilitiesFor(const QString& countText)
{
    return CountFor(countText, kMostSpecialAbilities);
}

QString NaturalArmorBonus(const QString& rowText)
{
    const qsizetype plus = TextFind(rowText, u"+");
    if (plus < 0)
        return QString();
    const qsizetype next = TextFind(rowText, u"+", plus + 1);
    // Takes what follows the first plus, up to a second one if there is one: "Hide +3" gives "3".
    return next < 0 ? rowText.mid(plus + 1) : rowText.mid(plus + 1, next - plus - 1);
}

int RerollDivisor(int index)
{
    static constexpr int kDivisors[] = {12, 4, 3, 2};
    return index >= 0 && index < int(std::size(kDivisors)) ? kDivisors[index] : kDivisors[0];
}

int RollHitPoints(const HitPointRoll& roll)
{
    const int die = roll.hitDie;
    // The first hit die is not rolled but counts in full, divided for a fraction: a die of 8 with
    // "1/4" gives 2.
    const int first = std::max(1, die / FractionDivisor(roll.hitDiceText));
    std::int64_t total = std::max<std::int64_t>(1, std::int64_t(first) + roll.conModifier);
    const int hitDice = std::min(roll.hitDice, kMostHitDice);
    const int divisor = std::max(1, roll.rerollDivisor);
    // Later rolls below this are rolled again: a die of 8 with divisor 2 keeps 4 or more, with
    // divisor 12 the first roll. The divisor is at least 1, so the floor never exceeds the die and
    // the loop can end.
    const int floor = die / divisor;
    for (int level = 2; level <= hitDice; ++level) {
        int kept = 1;
        if (die >= 1) {
            // Starts below any floor, so at least one roll is made.
            kept = -1;
            while (kept < floor)
                kept = App::DieRoll(die);
        }
        // Each hit die adds at least 1: a roll of 2 with a modifier of -3 still counts 1.
        total += std::max<std::int64_t>(1, std::int64_t(kept) + roll.conModifier);
    }
    total += roll.sizeAdjustment;
    // A size adjustment below 0 still leaves every hit die at least 1 hit point.
    return int(std::clamp<std::int64_t>(total, std::max(1, hitDice), INT32_MAX));
}

} // namespace MonsterRules
