// Speed of the combat round step: CombatRoster::DoNextRound rolls every combatant's four attacks
// (with 10, 100 and 1,000 combatants), next to a baseline that rolls the same dice alone (a d20 and
// the damage expression per attack through App::RollParcerMain), so the ratio shows what the round
// step adds to the dice. The views are not part of this: the page shown is "Add Character(s)".
#include "combat/roster/CombatRoster.h"
#include "core/AppCore.h"
#include "core/Random.h"

#include <benchmark/benchmark.h>

namespace {

WeaponRecord Weapon(const char* name, const char* toHit, const char* damage, const char* bonus, const char* critical)
{
    WeaponRecord w;
    w.Name = QString::fromLatin1(name);
    w.ToHit = QString::fromLatin1(toHit);
    w.Damage = QString::fromLatin1(damage);
    w.DamageBonus = QString::fromLatin1(bonus);
    w.Critical = QString::fromLatin1(critical);
    return w;
}

// A fighter-like combatant with four attacks, the damage expressions of common weapons.
CombatCharRecord Combatant()
{
    CombatCharRecord r;
    r.Name = QStringLiteral("Hobgoblin");
    r.Initiative = QStringLiteral("+1");
    r.Weapon1 = Weapon("Longsword", "+6/+1", "1d8", "+3", "19-20/X2");
    r.Weapon2 = Weapon("Greataxe", "+5", "1d12", "+4", "X3");
    r.Weapon3 = Weapon("Longbow", "+4", "1d8", "0", "X3");
    r.SpecialAttack = Weapon("Flaming burst", "+6", "2d6+1d10", "+3", "20/X2");
    return r;
}

void BM_DoNextRound(benchmark::State& state)
{
    Random::Seed(7);
    CombatRoster roster;
    roster.SetShownPage(CombatRoster::Page::Add);
    for (int i = 0; i < state.range(0); ++i)
        roster.AppendCombatant(Combatant(), true);
    for (auto _ : state)
        roster.DoNextRound();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["combatants"] = double(state.range(0));
}
BENCHMARK(BM_DoNextRound)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DiceOfARound(benchmark::State& state)
{
    Random::Seed(7);
    const CombatCharRecord r = Combatant();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) {
            for (int slot = 0; slot < kAttackSlots; ++slot) {
                QString detail;
                benchmark::DoNotOptimize(App::DieRoll(20));
                benchmark::DoNotOptimize(App::RollParcerMain(AttackSlot(r, slot).Damage, detail));
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["combatants"] = double(state.range(0));
}
BENCHMARK(BM_DiceOfARound)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
