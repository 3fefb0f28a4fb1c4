#pragma once
// The one random source behind every roll: App::DieRoll, the formula function "rnd", names,
// treasure, the oracle. Production uses a randomly seeded generator; tests seed it, or script the
// exact die results they want.
#include <cstdint>
#include <deque>

namespace Random {

// A uniform number in [0, 1). Never 1.0.
double Uniform();

// A whole number from 1 to n, uniformly: trunc(n * Uniform() + 1). While a script is set, the next
// scripted value is returned instead (whatever n is). n = 0 gives 1 and n = -1 gives 0, as the formula does.
int Die(int n);

// Restarts the generator from `seed`, so the same calls give the same numbers.
void Seed(std::uint32_t seed);

// Queues exact results for Die, consumed in order before the generator is used again.
void Script(const std::deque<int>& results);
void ClearScript();
// How many scripted results are still waiting.
int ScriptLeft();

} // namespace Random
