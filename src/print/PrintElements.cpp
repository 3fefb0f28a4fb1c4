/*
 * Clamps a design's colour parts for drawing: 300 becomes 255, -5 becomes 0.
 */
#include "print/PrintElements.h"

#include <algorithm>

QColor PrintColor::ToQColor() const
{
    auto part = [](std::int32_t v) { return std::clamp(v, 0, 255); };
    return QColor(part(red), part(green), part(blue));
}
