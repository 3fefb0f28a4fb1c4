// Speed of drawing names: a batch of 10,000 names from one name data file, each reading the file
// afresh, next to reading that file's bytes 10,000 times (the least any fresh read can cost) and
// next to the same reads through Qt's file classes; and the name generator window's batch of 10,000
// names (drawn, put in title case and listed), next to the draws alone.
//
// Then a name file of 4 MB, just within the name files' limit: the window's batch of 10,000 names
// from it, next to one read of the file's bytes and to one read and split into its lines (what a
// batch that reads the file once cannot do without).
#include "platform/Figures.h"
#include "shell/App.h"
#include "core/AppCore.h"
#include "core/Orlek.h"
#include "core/Random.h"
#include "generators/names/NameGenerator.h"
#include "platform/ListBox.h"
#include "core/InputOutput_Module.h"

#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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
        InputOutput_Module::WriteBytes(p, bytes, OutsideFiles::Kind::Output);
        return p;
    }();
    return path;
}

void BM_ReadNameFileBytes10000(benchmark::State& state)
{
    const QString& path = NameFile();
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            QByteArray bytes = InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Names);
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

void BM_NameGeneratorBatch10000(benchmark::State& state)
{
    Orlek::NameFiles = QStringList{QString(), NameFile()};
    Random::Seed(7);
    auto* window = new NameGenerator();
    window->findChild<QLineEdit*>(QStringLiteral("NumberNamesEdit"))->setText(QStringLiteral("10000"));
    auto* menu = window->findChild<QComboBox*>(QStringLiteral("NameTypeMenu"));
    menu->blockSignals(true);
    menu->setCurrentIndex(1);
    menu->blockSignals(false);
    auto* go = window->findChild<QPushButton*>(QStringLiteral("MoreButton"));
    for (auto _ : state) {
        go->click();
        QApplication::processEvents(); // what the event loop does next: lay out and draw the list
    }
    state.counters["names"] = window->findChild<ListBox*>(QStringLiteral("NameListBox"))->ListCount();
    delete window;
}
BENCHMARK(BM_NameGeneratorBatch10000)->Unit(benchmark::kMillisecond);

// A name data file of almost 4 MB: 2 MB of prefixes, then 2 MB of suffixes.
const QString& LargeNameFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("Large"));
        constexpr qsizetype kHalf = 2 * 1024 * 1024 - 64;
        QByteArray bytes = "A large name list.\r#PRE\r";
        for (int i = 0; bytes.size() < kHalf; ++i)
            bytes += "Pre" + QByteArray::number(i) + '\r';
        bytes += "#SUF\r";
        for (int i = 0; bytes.size() < 2 * kHalf; ++i)
            bytes += "suf" + QByteArray::number(i) + '\r';
        bytes += "#END\r";
        InputOutput_Module::WriteBytes(p, bytes, OutsideFiles::Kind::Output);
        return p;
    }();
    return path;
}

void BM_NameGeneratorBatch10000FromLargeFile(benchmark::State& state)
{
    Orlek::NameFiles = QStringList{QString(), LargeNameFile()};
    Random::Seed(7);
    auto* window = new NameGenerator();
    window->findChild<QLineEdit*>(QStringLiteral("NumberNamesEdit"))->setText(QStringLiteral("10000"));
    auto* menu = window->findChild<QComboBox*>(QStringLiteral("NameTypeMenu"));
    menu->blockSignals(true);
    menu->setCurrentIndex(1);
    menu->blockSignals(false);
    auto* go = window->findChild<QPushButton*>(QStringLiteral("MoreButton"));
    for (auto _ : state) {
        go->click();
        QApplication::processEvents();
    }
    state.counters["names"] = window->findChild<ListBox*>(QStringLiteral("NameListBox"))->ListCount();
    delete window;
}
BENCHMARK(BM_NameGeneratorBatch10000FromLargeFile)->Unit(benchmark::kMillisecond)->Iterations(1);

// Baselines: the large file read once; read once and split into its lines.
void BM_ReadLargeNameFileOnce(benchmark::State& state)
{
    const QString& path = LargeNameFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Names).size());
}
BENCHMARK(BM_ReadLargeNameFileOnce)->Unit(benchmark::kMillisecond);

void BM_ReadAndSplitLargeNameFileOnce(benchmark::State& state)
{
    const QString& path = LargeNameFile();
    for (auto _ : state) {
        const QByteArray bytes = InputOutput_Module::ReadBytes(path, OutsideFiles::Kind::Names);
        benchmark::DoNotOptimize(bytes.split('\r').size());
    }
}
BENCHMARK(BM_ReadAndSplitLargeNameFileOnce)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
