/*
 * Fills, loads and stores the option values by walking the one table kCombatOptions, so an
 * option's key and default are stated there alone.
 */
#include "combat/roster/CombatOptions.h"

#include "core/EasyPrefs.h"

CombatOptions::CombatOptions()
{
    // The array itself starts all false, so options that default to true need this pass.
    for (const CombatOptionInfo& info : kCombatOptions)
        Set(info.option, info.defaultValue);
}

CombatOptions CombatOptions::FromPrefs()
{
    CombatOptions options;
    for (const CombatOptionInfo& info : kCombatOptions)
        options.Set(info.option, EasyPrefs::GetPrefBoolean(QLatin1String(info.prefKey), info.defaultValue));
    return options;
}

void CombatOptions::ToPrefs() const
{
    for (const CombatOptionInfo& info : kCombatOptions)
        EasyPrefs::SetPrefBoolean(QLatin1String(info.prefKey), Get(info.option));
}
