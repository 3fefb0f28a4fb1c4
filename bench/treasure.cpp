// Speed of the treasure generator: the treasure of 250, 500 and 1,000 encounters of level 20 (coins,
// goods and items, magic items intelligent and cursed as the dice fall) from the shipped lists, every
// draw reading its list afresh; next to reading the same lists the same number of times, in the same
// order, with Qt's QFile (the least a fresh reading costs) and with the program's text stream (the
// bytes decoded into lines, as any reader of the lists at least does).
#include "BenchSupport.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "generators/treasure/TreasureMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using BenchSupport::Least;

constexpr std::uint32_t kSeed = 20;

// The lists one run of `encounters` level-20 treasures reads, in order.
QStringList ListsReadBy(int encounters)
{
    Random::Seed(kSeed);
    TreasureMaker maker;
    for (int i = 0; i < encounters; ++i)
        maker.Generate(TreasureMaker::kHighestLevel);
    return maker.ListsRead();
}

QStringList NativePaths(const QStringList& lists)
{
    QStringList paths;
    for (const QString& list : lists)
        paths << Paths::Native(MagicItemLists::FolderPath() + list);
    return paths;
}

void BM_GenerateLevel20Treasures(benchmark::State& state)
{
    const int encounters = int(state.range(0));
    std::int64_t reads = 0;
    for (auto _ : state) {
        Random::Seed(kSeed);
        TreasureMaker maker;
        for (int i = 0; i < encounters; ++i)
            maker.Generate(TreasureMaker::kHighestLevel);
        reads = maker.ListsRead().size();
        benchmark::DoNotOptimize(maker.Text());
    }
    state.counters["reads"] = double(reads);
    state.counters["per_encounter_us"] =
        benchmark::Counter(double(encounters), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

void BM_ReadTheSameListsWithQFile(benchmark::State& state)
{
    const QStringList paths = NativePaths(ListsReadBy(int(state.range(0))));
    for (auto _ : state) {
        for (const QString& path : paths) {
            QFile f(path);
            QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.counters["reads"] = double(paths.size());
}

void BM_ReadTheSameListsAsLines(benchmark::State& state)
{
    const QStringList paths = NativePaths(ListsReadBy(int(state.range(0))));
    for (auto _ : state) {
        for (const QString& path : paths) {
            TextInputStream_QZ stream = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
            QString line;
            while (stream.NextLine(line))
                benchmark::DoNotOptimize(line);
        }
    }
    state.counters["reads"] = double(paths.size());
}

#define TREASURE_BENCH(name)                                                                                 \
    BENCHMARK(name)                                                                                          \
        ->Arg(250)                                                                                           \
        ->Arg(500)                                                                                           \
        ->Arg(1000)                                                                                          \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(2)                                                                                      \
        ->Repetitions(3)                                                                                     \
        ->ComputeStatistics("min", Least)                                                                    \
        ->ReportAggregatesOnly(true)

TREASURE_BENCH(BM_GenerateLevel20Treasures);
TREASURE_BENCH(BM_ReadTheSameListsWithQFile);
TREASURE_BENCH(BM_ReadTheSameListsAsLines);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A private copy of the data folder beside the executable (the shipped data).
    Paths::InitFromArguments(QCoreApplication::arguments());
    QTemporaryDir appFolder;
    BenchSupport::CopyTree(Paths::DataFolder(), appFolder.path() + QStringLiteral("/OakenmirrorData"));
    Paths::SetAppFolder(appFolder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
