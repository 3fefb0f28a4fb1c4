// How long the monster generator takes to make creatures: 100 presses of "Generate >>", each a
// creature of a drawn creature class and size with 1 to 20 hit dice (in turn), special abilities
// drawn, the creature class applied and the hit points rolled, each creature shown as a sheet in
// the Window menu; next to it, in the same run, 100 empty sheets made and shown the same way (what
// the sheets themselves cost).
//
// Then one press of "Generate >>" for a group of 100 creatures named from a character name file of
// 4 MB (the name files' limit), next to the same group named from the shipped file it stands in for.
//
// The data folder is a temporary copy of the application's.
#include "platform/Figures.h"
#include "BenchSupport.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/Controls.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCreatures = 100;

using BenchSupport::Least;

// Closes every sheet shown (outside the timing).
void DropSheets()
{
    for (QWidget* window : App::Windows()) {
        if (CharacterW* sheet = CharacterW::FromWindow(window)) {
            App::DeleteMenu(sheet);
            delete sheet;
        }
    }
    QApplication::processEvents();
}

void BM_HundredEmptySheets(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kCreatures; ++i) {
            auto* sheet = new CharacterW();
            sheet->Present();
        }
        QApplication::processEvents();
        state.PauseTiming();
        DropSheets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredEmptySheets)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

void BM_HundredCreaturesOf1To20HitDice(benchmark::State& state)
{
    Random::Seed(7);
    MonsterGenWindow* w = MonsterGenWindow::Instance();
    auto* level = Control<QLineEdit>(w, QStringLiteral("LevelEdit"));
    auto* randomClass = Control<QCheckBox>(w, QStringLiteral("RandomClassCheck"));
    auto* randomSize = Control<QCheckBox>(w, QStringLiteral("RandomSizeCheck"));
    auto* randomAbilities = Control<QCheckBox>(w, QStringLiteral("RandomSpecialAbil"));
    auto* generate = Control<QPushButton>(w, QStringLiteral("GenerateButton"));
    for (auto _ : state) {
        for (int i = 0; i < kCreatures; ++i) {
            level->setText(QString::number(i % 20 + 1));
            randomClass->setChecked(true);
            randomSize->setChecked(true);
            randomAbilities->setChecked(true);
            generate->click();
        }
        QApplication::processEvents();
        state.PauseTiming();
        DropSheets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HundredCreaturesOf1To20HitDice)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// A group of kCreatures creatures, each named from the first character name file; with `large` that
// file is first grown to 4 MB of names (and put back afterwards).
void GroupNamedFromNameFile(benchmark::State& state, bool large)
{
    const QList<Orlek::NameFileRow> rows = Orlek::NameFileRows(true);
    if (rows.isEmpty()) {
        state.SkipWithError("no character name file");
        return;
    }
    const QString path = rows.first().path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the name file could not be read");
        return;
    }
    const QByteArray shipped = file.readAll();
    file.close();
    if (large) {
        QByteArray bytes = "#PRE\r";
        for (int i = 0; bytes.size() < 2 * 1024 * 1024; ++i)
            bytes += "Gor" + QByteArray::number(i) + '\r';
        bytes += "#SUF\r";
        for (int i = 0; bytes.size() < 4 * 1024 * 1024 - 1024; ++i)
            bytes += "ak" + QByteArray::number(i) + '\r';
        bytes += "#END\r";
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the name file could not be written");
            return;
        }
        file.close();
    }
    Random::Seed(7);
    MonsterGenWindow* w = MonsterGenWindow::Instance();
    auto* group = Control<QLineEdit>(w, QStringLiteral("GenerateGroupEdit"));
    auto* randomName = Control<QCheckBox>(w, QStringLiteral("RandomNameCheck"));
    auto* nameType = Control<QComboBox>(w, QStringLiteral("NameTypeMenu"));
    auto* generate = Control<QPushButton>(w, QStringLiteral("GenerateButton"));
    for (auto _ : state) {
        group->setText(QString::number(kCreatures));
        randomName->setChecked(true);
        nameType->setCurrentIndex(2);
        generate->click();
        QApplication::processEvents();
        state.PauseTiming();
        DropSheets();
        state.ResumeTiming();
    }
    group->setText(QStringLiteral("1"));
    if (large && file.open(QIODevice::WriteOnly))
        file.write(shipped);
}

void BM_GroupNamedFromShippedNameFile(benchmark::State& state)
{
    GroupNamedFromNameFile(state, false);
}
BENCHMARK(BM_GroupNamedFromShippedNameFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

void BM_GroupNamedFrom4MBNameFile(benchmark::State& state)
{
    GroupNamedFromNameFile(state, true);
}
BENCHMARK(BM_GroupNamedFrom4MBNameFile)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    const BenchSupport::PrivateData data(Paths::DataFolder());
    if (!StartupItems::ReadStartupFile())
        return 1;
    Load::NameFilesSetup();
    AppShell::Instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
