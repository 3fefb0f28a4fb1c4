/*
 * Divides in floating point, where a zero total gives infinity or NaN, and drops the fraction: 7
 * of 9 shows "77%".
 */
#include "combat/roster/HitPointPercent.h"

#include "core/TextUtil.h"

#include <cmath>

namespace CombatHitPoints {

QString PercentText(const QString& current, const QString& total)
{
    const double percent = Val(current) / Val(total) * 100.0;
    if (!std::isfinite(percent))
        return kNoPercent;
    return NumText(ToInt32(std::trunc(percent))) + QLatin1Char('%');
}

} // namespace CombatHitPoints
