// Parsing and evaluating a rule formula the way the sheet computes an ability modifier.
#include "core/formula/ExpressionParser.h"
#include "core/formula/Formula.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EvaluateAbilityModifier(benchmark::State& state)
{
    const QString formula = QStringLiteral("(AbilityScore-10)/2");
    VariableCollection variables;
    variables.setValue(QStringLiteral("AbilityScore"), 14);
    const BasicMathFunctions functions;
    ExpressionParser parser;
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.evaluate(formula, &variables, &functions));
}
BENCHMARK(BM_EvaluateAbilityModifier);

// Everything a caller pays for: a new variable collection, table and parser per evaluation.
void BM_EvaluateFloor(benchmark::State& state)
{
    const QString formula = QStringLiteral("(AbilityScore-10)/2");
    int score = 3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Formula::EvaluateFloor(formula, {{QStringLiteral("AbilityScore"), score}}));
        score = score == 18 ? 3 : score + 1;
    }
}
BENCHMARK(BM_EvaluateFloor);

void BM_EvaluateSkillPointsWithCall(benchmark::State& state)
{
    const QString formula = QStringLiteral("max(1, (Num + INTmod) * 4)");
    for (auto _ : state)
        benchmark::DoNotOptimize(Formula::EvaluateFloor(formula, {{QStringLiteral("Num"), 2}, {QStringLiteral("INTmod"), 1}}));
}
BENCHMARK(BM_EvaluateSkillPointsWithCall);

} // namespace

BENCHMARK_MAIN();
