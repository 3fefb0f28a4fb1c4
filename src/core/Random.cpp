/*
 * Draws numbers from one generator, created and seeded on first use, and turns them into die
 * results; queued script values take precedence in Die, while Uniform ignores them.
 */
#include "core/Random.h"

#include <QRandomGenerator>

#include <cmath>

namespace {
QRandomGenerator& Generator()
{
    static QRandomGenerator gen(QRandomGenerator::global()->generate());
    return gen;
}
std::deque<int>& Scripted()
{
    static std::deque<int> q;
    return q;
}
} // namespace

namespace Random {

double Uniform()
{
    // 53 random bits scaled into [0, 1): never reaches 1.0, so a die never rolls n + 1.
    const std::uint64_t bits = Generator().generate64() >> 11;
    return double(bits) * (1.0 / 9007199254740992.0);
}

int Die(int n)
{
    // A scripted result draws nothing from the generator, so its sequence stands still meanwhile.
    if (!Scripted().empty()) {
        int v = Scripted().front();
        Scripted().pop_front();
        return v;
    }
    // With n = 6, a Uniform of 0.5 gives 4.
    return int(std::trunc(double(n) * Uniform() + 1.0));
}

void Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

void Script(const std::deque<int>& results)
{
    Scripted() = results;
}

void ClearScript()
{
    Scripted().clear();
}

int ScriptLeft()
{
    return int(Scripted().size());
}

} // namespace Random
