#pragma once
// The character generator's tables of chance and its hit-point roll, with no window: which menu row
// a percentile roll gives for gender, age range and social status, which band of levels a
// percentile gives when any level may come, the level drawn for a level range row, and the hit
// points of a new character level by level under a reroll rule. The window draws, writes its
// controls and copies them into the sheet; these only turn dice into rows and numbers. Every die
// goes through App::DieRoll, one call per die, in the order given here.
#include <QString>

namespace CharGenDraws {

// LevelRangeMenu's row "All": any level from 1 to 20, drawn by percentile bands.
inline constexpr int kAllLevelsRow = 8;
// The hit-point loop counts at most this many levels: a level typed as 1000000 must not keep the
// generator rolling for minutes. Sheets may still show a higher level.
inline constexpr int kMostHitPointLevels = 100;

// GenderMenu row for a percentile roll r (1 to 100): 1 "Male" for 1-80, 2 "Female" for 81-100.
int GenderRow(int r);
// AgeMenu row: 1 "Young" 1-5, 2 "Prime" 6-75, 3 "Middle Age" 76-90, 4 "Old Age" 91-95, 5 "Ancient".
int AgeRow(int r);
// SocialStatusMenu row: 1 "Beggar / Street Urchin" 1-5, 2 "Poor" 6-20, 3 "Lower Middle Class"
// 21-60, 4 "Middle Class" 61-91, 5 "Upper Class" 92-97, 6 "Rich" 98-99, 7 "Ultra Rich / Royalty" 100.
int SocialStatusRow(int r);
// The LevelRangeMenu row (1 "1-3" to 7 "19-20") whose band holds the percentile r of "All":
// 1-25, 26-49, 50-69, 70-89, 90-93, 94-97, 98-100.
int LevelBandRow(int r);

// Draws a level for a LevelRangeMenu row: rows 1 to 6 one DieRoll(3) above 0, 3, 6 ... 15; row 7
// DieRoll(2) + 18; row 8 ("All") one DieRoll(100) for the band, then that band's draw. Any other
// row draws nothing and gives 0 (the level is then left as it is).
int DrawLevel(int rangeRow);

// The HPadjustRadio members: which low rolls of the later levels are rolled again.
enum class HitPointRule { Unadjusted = 0, Quarter = 1, Third = 2, Half = 3 };

// The hit points of a new character of `level` levels with hit die `hitDie` (the number the class
// file writes; a fraction counts at the first level only) and Constitution modifier `conMod`:
// the first level gives hitDie + conMod, at least 1; each further level rolls
// DieRoll(H) (H the whole part of hitDie) until the roll reaches H div d (d = H for unadjusted
// rolls, else 4, 3 or 2), adds the modifier, and gives at least 1. A die below 1 rolls nothing:
// such a level gives 1 + conMod, at least 1. Levels above kMostHitPointLevels are not counted;
// a level below 2 (or no number) counts the first level only.
double RollHitPoints(double hitDie, double conMod, double level, HitPointRule rule);

} // namespace CharGenDraws
