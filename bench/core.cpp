// Speed of the core services: reading text files line by line (compared with reading the raw bytes
// once), rolling a dice expression and reading numbers from text.
#include "core/AppCore.h"
#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A 1 MB file of 60-odd-character lines with a few MacRoman letters, CR line ends.
const QString& MegabyteFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("megabyte"));
        QByteArray bytes;
        bytes.reserve(1 << 20);
        int n = 0;
        while (bytes.size() < (1 << 20)) {
            bytes += "Longsword,1d8,19-20/x2,-,4 lb.,Slashing,Caf\x8E des \xD5" "Elfes ";
            bytes += QByteArray::number(n++);
            bytes += '\r';
        }
        bytes.truncate(1 << 20);
        InputOutput_Module::WriteBytes(p, bytes, OutsideFiles::Kind::Output);
        return p;
    }();
    return path;
}

void BM_ReadLines1MB(benchmark::State& state)
{
    const QString& path = MegabyteFile();
    std::int64_t lines = 0;
    for (auto _ : state) {
        TextInputStream_QZ in = InputOutput_Module::OpenAsTextFile_QZ(path, OutsideFiles::Kind::RulesData);
        while (!in.AtEOF()) {
            QString line = in.ReadLine();
            benchmark::DoNotOptimize(line);
            ++lines;
        }
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
    state.counters["lines"] = double(lines) / double(state.iterations());
}
BENCHMARK(BM_ReadLines1MB)->Unit(benchmark::kMillisecond);

void BM_ReadRawBytes1MB(benchmark::State& state)
{
    const QString& path = MegabyteFile();
    for (auto _ : state) {
        QByteArray bytes = InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::RulesData);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK(BM_ReadRawBytes1MB)->Unit(benchmark::kMillisecond);

void BM_RollDiceExpression(benchmark::State& state)
{
    const QString expression = QStringLiteral("10d6+4d8+3");
    QString detail;
    for (auto _ : state) {
        detail.clear();
        benchmark::DoNotOptimize(App::RollParcerMain(expression, detail));
    }
}
BENCHMARK(BM_RollDiceExpression);

// The texts a sheet's fields and cells hold, in about the share they come in: short whole numbers,
// signed bonuses, a half rank, empty cells.
const QStringList& AsciiNumbers()
{
    static const QStringList texts = {
        QStringLiteral("14"), QStringLiteral("-2"), QStringLiteral("3.5"), QString(),   QStringLiteral("0"),
        QStringLiteral("+1"), QStringLiteral("12"), QString(),              QStringLiteral("10"), QStringLiteral("-1"),
        QStringLiteral("4"),  QString(),            QStringLiteral("18"),   QStringLiteral("2"),  QStringLiteral("0"),
        QStringLiteral("7"),
    };
    return texts;
}

// The same, and a few numbers written with a fraction, as typed and as a file holds them.
const QStringList& MixedNumbers()
{
    static const QStringList texts = [] {
        QStringList t = AsciiNumbers();
        t << QStringLiteral("2\u00BD") << QStringLiteral("1\u20442") << QStringLiteral("\u00BD")
          << QStringLiteral("2 1\u20442");
        return t;
    }();
    return texts;
}

void ReadEach(benchmark::State& state, const QStringList& texts)
{
    for (auto _ : state)
        for (const QString& text : texts)
            benchmark::DoNotOptimize(Val(text));
    state.SetItemsProcessed(state.iterations() * texts.size());
}

// Reading a number of ASCII digits, the commonest reading of all.
void BM_ValAsciiNumbers(benchmark::State& state)
{
    ReadEach(state, AsciiNumbers());
}
BENCHMARK(BM_ValAsciiNumbers);

void BM_ValMixedNumbers(benchmark::State& state)
{
    ReadEach(state, MixedNumbers());
}
BENCHMARK(BM_ValMixedNumbers);

} // namespace

BENCHMARK_MAIN();
