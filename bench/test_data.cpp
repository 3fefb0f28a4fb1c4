// Speed of giving a test its own writable copy of the shipped data folder: copying the tree file by
// file from its source (as every test that needs real data did) against writing it out from a
// snapshot read once per test program. Each iteration makes and removes its temporary folder, as a
// test does.
#include "BenchSupport.h"

#include "../tests/common/TreeSnapshot.h"
#include "core/Paths.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using BenchSupport::Least;

QString Shipped()
{
    return Paths::DataFolder();
}

void BM_CopyFileByFile(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        BenchSupport::CopyTree(Shipped(), dir.path() + QStringLiteral("/OakenmirrorData"));
    }
}

void BM_WriteSnapshot(benchmark::State& state)
{
    static const TreeSnapshot snapshot(Shipped());
    if (!snapshot.IsValid() || snapshot.FileCount() == 0) {
        state.SkipWithError("no shipped data beside the benchmark");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir dir;
        if (!snapshot.WriteTo(dir.path() + QStringLiteral("/OakenmirrorData")))
            state.SkipWithError("could not write the snapshot");
    }
}

} // namespace

BENCHMARK(BM_CopyFileByFile)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ComputeStatistics("min", Least);
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ComputeStatistics("min", Least);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Paths::InitFromArguments(QCoreApplication::arguments());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
