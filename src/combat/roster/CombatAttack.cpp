#include "combat/roster/CombatAttack.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <cmath>
#include <cstdint>

namespace {

// NumText for the common whole totals without its general (and slower) shortest-double writer:
// a round of a thousand combatants writes eight thousand of these.
QString TotalText(double value)
{
    if (value > -1e15 && value < 1e15 && value == std::trunc(value)) // also false for NaN
        return QString::number(std::int64_t(value));
    return NumText(value);
}

} // namespace

namespace CombatAttack {

int ThreatNumber(const QString& critical)
{
    const qsizetype x = TextFind(critical, u"X");
    const int threat = IntVal(x < 0 ? QStringView(critical) : QStringView(critical).left(x));
    return threat < 1 ? 20 : threat;
}

bool Roll(WeaponRecord& attack)
{
    if (attack.Name.isEmpty())
        return false;
    const int die = App::DieRoll(20);
    QString record; // the single dice; the combat manager shows only the total
    const double damage = double(App::RollParcerMain(attack.Damage, record)) + Val(attack.DamageBonus);
    QString toHit = TotalText(double(die) + Val(attack.ToHit));
    toHit += QLatin1String(" (");
    toHit += QString::number(die);
    toHit += QLatin1Char(')');
    if (die >= ThreatNumber(attack.Critical))
        toHit += QLatin1Char('!');
    attack.CurrentToHitRoll = toHit;
    attack.CurrentDamageRoll = QString::number(ToInt32(damage));
    return true;
}

void Attack(CombatCharRecord& combatant)
{
    for (int slot = 0; slot < kAttackSlots; ++slot)
        Roll(AttackSlot(combatant, slot));
}

} // namespace CombatAttack
