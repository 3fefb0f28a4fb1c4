/*
 * Works out the texts the combat views show from a combatant's stored texts. Each function is
 * free-standing and keeps no state: numbers are parsed from text, computed as doubles, and turned
 * back into text at the end. Text that holds no number counts as 0 and raises no error, so
 * half-filled records still give a result.
 */
#include "combat/views/CombatViewText.h"

#include "core/TextUtil.h"

#include <cmath>

namespace CombatViewText {

QString HitPointPercent(const QString& current, const QString& total)
{
    const double t = Val(total);
    if (t == 0)
        return kNoPercent;
    const double p = (Val(current) / t) * 100.0;
    if (!std::isfinite(p)) // a tiny total can still overflow the quotient
        return kNoPercent;
    // Truncation means a wounded combatant never reads as full: 399 of 400 is 99.75 and shows
    // "99%".
    return NumText(std::trunc(p)) + QLatin1Char('%');
}

bool HitPointWarning(const QString& current, const QString& subdual)
{
    const double c = Val(current);
    // The second test decides only when the subdual text is itself negative: -3 against -5 still
    // warns. Equal values, such as 5 and 5, do not.
    return c < Val(subdual) || c < 0;
}

QString SteppedHitPoints(const QString& current, const QString& amount, bool up)
{
    // Only an empty amount means one; a text without a number steps by 0, and "-3" with up lowers
    // by 3.
    const double step = amount.isEmpty() ? 1.0 : Val(amount);
    return NumText(up ? Val(current) + step : Val(current) - step);
}

QString ArmorClassLine(const CombatCharRecord& record)
{
    return record.ArmorClass + QStringLiteral("/f") + record.FlatAC + QStringLiteral("/t") + record.TouchAC;
}

QString ArmorClassOf(const QString& line)
{
    const qsizetype at = TextFind(line, u"/f");
    return at < 0 ? line : line.left(at);
}

QString ToHitLine(const WeaponRecord& attack)
{
    return QStringLiteral("To Hit: ") + attack.CurrentToHitRoll;
}

QString DamageLine(const WeaponRecord& attack)
{
    return QStringLiteral("Damage: ") + attack.CurrentDamageRoll;
}

QString AttackInfo(const WeaponRecord& attack)
{
    if (attack.Name.isEmpty())
        return QString();
    return QStringLiteral("TH: ") + attack.CurrentToHitRoll + QStringLiteral("  Dmg: ") + attack.CurrentDamageRoll;
}

QString ArmorClassOfKind(const CombatCharRecord& record, int acType)
{
    switch (acType) {
    case 1:
        return record.FlatAC;
    case 2:
        return record.TouchAC;
    default:
        // Any kind other than 1 or 2 falls back to the total; ArmorClassHeading has the same
        // fallback, so heading and cells agree.
        return record.ArmorClass;
    }
}

QString ArmorClassHeading(int acType)
{
    switch (acType) {
    case 1:
        return QStringLiteral("f AC");
    case 2:
        return QStringLiteral("t AC");
    default:
        return QStringLiteral("AC");
    }
}

int SaveBonus(const CombatCharRecord& record, Save save)
{
    switch (save) {
    case Save::Fortitude:
        return IntVal(record.SAVEfort);
    case Save::Reflex:
        return IntVal(record.SAVEref);
    case Save::Will:
        return IntVal(record.SAVEwill);
    case Save::None:
        break;
    }
    return 0;
}

QString SaveResult(std::int64_t total, double dc)
{
    const QString number = QString::number(total) + QLatin1Char(')');
    // Meeting the DC is enough, and comparing as doubles keeps a fractional DC exact: against
    // 15.5, 15 misses and 16 makes it.
    return (double(total) >= dc ? QStringLiteral("Made (") : QStringLiteral("Missed (")) + number;
}

} // namespace CombatViewText
