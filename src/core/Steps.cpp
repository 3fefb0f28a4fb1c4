#include "core/Steps.h"

#include "core/TextUtil.h"

std::optional<QString> Step(QStringView text, const StepRule& rule, bool up)
{
    if (rule.own)
        return rule.own(text, up);
    const double v = Val(text);
    if (up)
        return NumText(v + rule.by);
    if (v > rule.floor)
        return NumText(v - rule.by);
    if (rule.downToFloor)
        return NumText(rule.floor);
    return std::nullopt;
}
