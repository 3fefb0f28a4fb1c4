// Magic weapons, armour and shields: a specific item drawn whole from its list, or a base item with
// an enhancement bonus and special abilities, priced by the effective bonus.
#include "generators/treasure/TreasureMaker.h"

#include "core/TextUtil.h"

#include <cstdint>

using MagicItemLists::Field;
using MagicItemLists::IntField;

namespace {

// No special ability may raise the effective bonus (enhancement plus the abilities' bonus
// equivalents) above this.
constexpr std::int64_t kMostEffectiveBonus = 10;
// An armour or shield ability valued at this or more adds its value to the price instead of to the
// effective bonus.
constexpr std::int32_t kPricedAbility = 10;
// Most draws of the bonus table, and most special abilities drawn, for one item: every "roll again"
// row owes more draws, and a list whose rows are mostly such rows would owe them without end.
constexpr int kMostDraws = 40;
// Chances in percent that a generic weapon (melee, ranged) or armour or shield is intelligent.
constexpr int kMeleeIntelligence = 15;
constexpr int kRangedIntelligence = 5;
constexpr int kArmorIntelligence = 1;

std::int32_t Plus(std::int32_t price, std::int64_t amount)
{
    return ToInt32(double(price) + double(amount));
}

QString Priced(const QString& line)
{
    return Field(line, 4) + QStringLiteral(" (") + Field(line, 5) + QStringLiteral(" gp)");
}

QString Generic(std::int32_t enhancement, const QString& name, std::int32_t price)
{
    return u'+' + QString::number(enhancement) + u' ' + name + u'(' + QString::number(price) + QStringLiteral(" gp)");
}

} // namespace

QString TreasureMaker::GenerateMagicWeapon(int tier)
{
    const QString type = GetListItem(QStringLiteral("Weapon Type"), 1);
    const bool ranged = TextContains(type, u"ranged");
    const QString base = GetListItem(Field(type, 2), 1);
    QString name = Field(base, 2);
    std::int32_t price = IntField(base, 3);

    int owed = 0;
    std::int32_t enhancement = 0;
    for (int draws = 0; draws < kMostDraws; ++draws) {
        const QString bonus = GetListItem(QStringLiteral("Weapon Bonus Base Price"), tier);
        const QString kind = Field(bonus, 4);
        if (TextEquals(kind, u"Specific weapon"))
            return Priced(GetListItem(QStringLiteral("Specific Weapons"), tier));
        if (TextEquals(kind, u"Special ability and roll again")) {
            ++owed;
            continue;
        }
        enhancement = IntField(bonus, 4);
        break;
    }

    std::int64_t effective = enhancement;
    const QString abilities = ranged ? QStringLiteral("Ranged Weapons Special Abil") : QStringLiteral("Melee Weapon Special Abil");
    for (int made = 0; made < owed && made < kMostDraws; ++made) {
        const QString ability = GetListItem(abilities, tier);
        const std::int32_t value = IntField(ability, 5);
        if (effective + value > kMostEffectiveBonus)
            continue; // the draw counts; nothing is owed in its place
        if (TextEquals(Field(ability, 4), u"Roll again twice")) {
            owed += 2;
            continue;
        }
        name += u'[' + Field(ability, 4) + QStringLiteral("] ");
        effective += value;
    }
    price = Plus(price, FindWeaponCost(ToInt32(double(effective))));
    GenerateIntellientItem(name, price, ranged ? kRangedIntelligence : kMeleeIntelligence);
    return Generic(enhancement, name, price);
}

std::int32_t TreasureMaker::FindWeaponCost(std::int32_t effectiveBonus)
{
    std::int32_t cost = 0;
    for (const QString& row : m_lists.Lines(QStringLiteral("Weapon Bonus Base Price")))
        if (IntField(row, 4) == effectiveBonus)
            cost = IntField(row, 5);
    return cost;
}

QString TreasureMaker::GenerateMagicArmor(int tier)
{
    int owed = 0;
    QString bonus;
    for (int draws = 0; draws < kMostDraws; ++draws) {
        bonus = GetListItem(QStringLiteral("Armor Bonus Base Price"), tier);
        const QString kind = Field(bonus, 5);
        if (TextEquals(kind, u"Specific Shields") || TextEquals(kind, u"Specific Armor"))
            return Priced(GetListItem(kind, tier));
        if (!TextEquals(kind, u"Special ability and roll again"))
            break;
        ++owed;
        bonus.clear();
    }
    const bool shield = TextEquals(Field(bonus, 5), u"shield");
    const QString base = GetListItem(shield ? QStringLiteral("Shield Type") : QStringLiteral("Armor Type"), 1);
    std::int32_t price = IntField(base, 3);
    QString name = Field(base, 2);
    const std::int32_t enhancement = IntField(bonus, 4);

    std::int64_t effective = enhancement;
    const QString abilities = shield ? QStringLiteral("Shield Special Abilities") : QStringLiteral("Armor Special Abilities");
    for (int made = 0; made < owed && made < kMostDraws; ++made) {
        const QString ability = GetListItem(abilities, tier);
        const std::int32_t value = IntField(ability, 5);
        if (effective + value > kMostEffectiveBonus && value <= kPricedAbility)
            continue; // the draw counts; nothing is owed in its place
        if (TextEquals(Field(ability, 4), u"Roll twice again")) {
            owed += 2;
            continue;
        }
        name += u'[' + Field(ability, 4) + QStringLiteral("] ");
        if (value < kPricedAbility)
            effective += value;
        else
            price = Plus(price, value);
    }
    price = Plus(price, FindArmorCost(ToInt32(double(effective))));
    GenerateIntellientItem(name, price, kArmorIntelligence);
    return Generic(enhancement, name, price);
}

std::int32_t TreasureMaker::FindArmorCost(std::int32_t effectiveBonus)
{
    // Shields are priced by the armour rows: one price scale for both.
    std::int32_t cost = 0;
    for (const QString& row : m_lists.Lines(QStringLiteral("Armor Bonus Base Price")))
        if (IntField(row, 4) == effectiveBonus && TextContains(Field(row, 5), u"armor"))
            cost = IntField(row, 6);
    return cost;
}
