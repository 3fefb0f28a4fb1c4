#pragma once
// The columns of a sheet's skills list (SkillsListBox), one row a skill, in the order of the list's
// headings "XC|Skills|Key Ability|Skill Mod|Ability Mod|Ranks|Misc mod": the class mark ("C", "X"
// or empty), the skill's name, its key ability's code, the skill total, the key ability's modifier,
// the ranks and the miscellaneous modifier.
namespace SkillColumns {

enum Column : int { kMark = 0, kName = 1, kAbility = 2, kTotal = 3, kAbilityMod = 4, kRanks = 5, kMisc = 6 };

} // namespace SkillColumns
