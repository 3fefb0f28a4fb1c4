// Speed of drawing names: a batch of 10,000 names from one name data file, each reading the file
// afresh, next to reading that file's bytes 10,000 times (the least any fresh read can cost) and
// next to the same reads through Qt's file classes.
#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "platform/Random.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kBatch = 10000;

// A name data file of the shipped size: two lines of notes, 48 prefixes, 44 suffixes, CR line ends.
const QString& NameFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Human"));
        QByteArray bytes = "Oakenmirror name list. Human names.\rEach line after #PRE is a name beginning.\r#PRE\r";
        const char* const starts[] = {"Ad", "Bel", "Cad", "Dev", "Elm", "Fal", "Gav", "Hal"};
        const char* const ends[] = {"a", "an", "ard", "ella", "en", "ric", "wyn", "ton"};
        for (int i = 0; i < 48; ++i)
            bytes += QByteArray(starts[i % 8]) + QByteArray::number(i) + '\r';
        bytes += "#SUF\r";
        for (int i = 0; i < 44; ++i)
            bytes += QByteArray(ends[i % 8]) + QByteArray::number(i) + '\r';
        bytes += "#END\r";
        InputOutput_Module::WriteBytes(p, bytes);
        return p;
    }();
    return path;
}

void BM_ReadNameFileBytes10000(benchmark::State& state)
{
    const QString& path = NameFile();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            QByteArray bytes = InputOutput_Module::ReadBytes(path);
            benchmark::DoNotOptimize(bytes);
        }
    }
}
BENCHMARK(BM_ReadNameFileBytes10000)->Unit(benchmark::kMillisecond);

void BM_ReadNameFileBytesWithQFile10000(benchmark::State& state)
{
    const QString& path = NameFile();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            QFile f(path);
            QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            benchmark::DoNotOptimize(bytes);
        }
    }
}
BENCHMARK(BM_ReadNameFileBytesWithQFile10000)->Unit(benchmark::kMillisecond);

void BM_DrawNames10000(benchmark::State& state)
{
    const QString& path = NameFile();
    Random::Seed(7);
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            QString name = App::RandomNameGen(path);
            benchmark::DoNotOptimize(name);
        }
    }
}
BENCHMARK(BM_DrawNames10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
