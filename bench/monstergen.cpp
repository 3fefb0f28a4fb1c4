// How long the monster generator takes to make creatures: 100 presses of "Generate >>", each a
// creature of a drawn creature class and size with 1 to 20 hit dice (in turn), special abilities
// drawn, the creature class applied and the hit points rolled, each creature shown as a sheet in
// the Window menu; next to it, in the same run, 100 empty sheets made and shown the same way (what
// the sheets themselves cost).
//
// The data folder is a temporary copy of the application's.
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
            App::DeleteMenu(sheet->windowTitle());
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
