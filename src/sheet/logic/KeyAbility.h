#pragma once
// The key ability codes of skill rows and spell groups, and the sheet's modifier label for each.
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"

#include <utility>

namespace KeyAbility {

// The modifier label of the ability `code` ("STR", "DEX", "CON", "INT", "WIS", "CHA", letter case
// respected), or null when the code is none of the six.
inline QLabel* ModifierLabel(const CharacterW* sheet, const QString& code)
{
    const std::pair<const char16_t*, QLabel*> abilities[] = {
        {u"STR", sheet->STRmodEdit}, {u"DEX", sheet->DEXmodEdit}, {u"CON", sheet->CONmodEdit},
        {u"INT", sheet->INTmodEdit}, {u"WIS", sheet->WISmodEdit}, {u"CHA", sheet->CHAmodEdit},
    };
    for (const auto& [name, label] : abilities)
        if (TextEquals(code, name))
            return label;
    return nullptr;
}

} // namespace KeyAbility
