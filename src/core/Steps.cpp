/*
 * Reads the number a field's text begins with, moves it one step by the rule and returns the new
 * text or none.
 */
#include "core/Steps.h"

#include "core/TextUtil.h"

std::optional<QString> Step(QStringView text, const StepRule& rule, bool up)
{
    if (rule.own)
        return rule.own(text, up);
    const bool whole = rule.holds == Holds::WholeNumber;
    const double v = whole ? double(IntVal(text)) : Val(text);
    // Saturates: up from 2147483647 writes 2147483647 again.
    const auto written = [whole](double n) { return whole ? NumText(ToInt32(n)) : NumText(n); };
    if (up)
        return written(v + rule.by);
    if (v > rule.floor)
        return written(v - rule.by);
    if (rule.downToFloor)
        return written(rule.floor);
    return std::nullopt;
}
