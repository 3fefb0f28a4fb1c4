/*
 * The arrows' arithmetic: each function gives back new text and changes nothing itself.
 */
#include "generators/character/Steppers.h"

#include "core/TextUtil.h"

namespace Steppers {

QString StepLevel(QStringView text, bool up)
{
    const double v = Val(text);
    if (up)
        return v != 0 ? NumText(v + 1) : QStringLiteral("1");
    // The old value is tested, so 1.5 steps down to 0.5.
    return v > 1 ? NumText(v - 1) : QStringLiteral("1");
}

std::optional<QString> StepEquipment(QStringView text, bool up)
{
    const double v = Val(text);
    if (up)
        return NumText(v + 1);
    if (v > 1)
        return NumText(v - 1);
    return std::nullopt;
}

} // namespace Steppers
