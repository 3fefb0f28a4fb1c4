#pragma once
// The hit points left as a whole percentage of the total, as the combat views show it: the number
// the current hit points begin with, divided by the number the total begins with, times 100, the
// fraction dropped toward zero, then "%". Not clamped: "-10%" and "125%" are shown as they are.
// A total of 0 (an empty or non-numeric total too) gives no percentage: "--%".
#include <QString>

namespace CombatHitPoints {

inline const QString kNoPercent = QStringLiteral("--%");

QString PercentText(const QString& current, const QString& total);

} // namespace CombatHitPoints
