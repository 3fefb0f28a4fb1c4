#include "generators/character/CharGenDraws.h"

#include "core/AppCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CharGenDraws {

namespace {

// The row of the first band whose upper edge is at or above r; the bands are rows 1, 2, 3 ...
template <size_t N>
int BandRow(int r, const int (&upperEdges)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (r <= upperEdges[i])
            return int(i) + 1;
    return int(N);
}

} // namespace

int GenderRow(int r)
{
    static constexpr int kEdges[] = {80, 100};
    return BandRow(r, kEdges);
}

int AgeRow(int r)
{
    static constexpr int kEdges[] = {5, 75, 90, 95, 100};
    return BandRow(r, kEdges);
}

int SocialStatusRow(int r)
{
    static constexpr int kEdges[] = {5, 20, 60, 91, 97, 99, 100};
    return BandRow(r, kEdges);
}

int LevelBandRow(int r)
{
    static constexpr int kEdges[] = {25, 49, 69, 89, 93, 97, 100};
    return BandRow(r, kEdges);
}

int DrawLevel(int rangeRow)
{
    if (rangeRow == kAllLevelsRow)
        rangeRow = LevelBandRow(App::DieRoll(100));
    if (rangeRow >= 1 && rangeRow <= 6)
        return App::DieRoll(3) + 3 * (rangeRow - 1);
    if (rangeRow == 7)
        return App::DieRoll(2) + 18;
    return 0;
}

double RollHitPoints(double hitDie, double conMod, double level, HitPointRule rule)
{
    // Every level gives at least 1 hit point, the first one too.
    double total = std::max(1.0, hitDie + conMod);
    const double wholeDie = std::trunc(hitDie);
    // A die too large for a roll is no die a class file holds; it rolls as the largest roll.
    const int die = wholeDie > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(wholeDie);
    int divisor = die;
    switch (rule) {
    case HitPointRule::Unadjusted: divisor = die; break;
    case HitPointRule::Quarter: divisor = 4; break;
    case HitPointRule::Third: divisor = 3; break;
    case HitPointRule::Half: divisor = 2; break;
    }
    const double levels = std::min<double>(level, kMostHitPointLevels);
    for (int l = 2; l <= levels; ++l) {
        int roll = 0;
        if (die >= 1) {
            const int threshold = die / divisor;
            while (roll < threshold)
                roll = App::DieRoll(die);
        }
        if (roll < 1)
            roll = 1;
        double gained = roll + conMod;
        if (gained < 1)
            gained = 1;
        total += gained;
    }
    return total;
}

} // namespace CharGenDraws
