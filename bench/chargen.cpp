// How long "Generate >>" takes: 100 level-1 characters of random race, class and name, and 20
// level-20 wizards, each next to making and showing the same number of empty character sheets in
// the same run (what the sheets alone cost). The aim is at most 1.5 times the empty sheets.
//
// The data folder is a temporary copy of the application's. A Generate of more than 50 characters
// asks first, so the 100 characters are two presses of 50. Closing the sheets is left out of every
// time.
#include "platform/Figures.h"
#include "shell/App.h"
#include "BenchSupport.h"
#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "generators/character/CharacterGenWindow.h"
#include "shell/AppShell.h"
#include "sheet/layout/CharacterW.h"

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

using BenchSupport::Least;

// Closes every open sheet without asking about saving it (outside the timed part).
int CloseSheets()
{
    int closed = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (CharacterW* sheet = CharacterW::FromWindow(w)) {
            sheet->CcloseWin = QStringLiteral("Close");
            sheet->close();
            ++closed;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

void EmptySheets(benchmark::State& state, int count)
{
    for (auto _ : state) {
        // Each sheet is shown and painted before the next, as a run shows its members.
        for (int i = 0; i < count; ++i) {
            (new CharacterW())->Present();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        state.PauseTiming();
        CloseSheets();
        state.ResumeTiming();
    }
}

// The generator as the user leaves it for a run: the design values, but gear not drawn (the
// wizard's gear is the class's own), and the level fixed.
CharacterGenWindow* Generator(const QString& className, const QString& level, const QString& group)
{
    CharacterGenWindow* w = CharacterGenWindow::Instance();
    if (!className.isEmpty()) {
        w->ClassMenu->setCurrentIndex(w->ClassMenu->findText(className));
        w->RandomClassCheck->setChecked(false);
    }
    w->LevelEdit->setText(level);
    w->RandomLevelCheck->setChecked(false);
    w->GenerateGroupEdit->setText(group);
    return w;
}

void Generate(benchmark::State& state, const QString& className, const QString& level, int presses, int group)
{
    CharacterGenWindow* w = Generator(className, level, QString::number(group));
    int made = 0;
    for (auto _ : state) {
        for (int p = 0; p < presses; ++p)
            w->GenerateButton->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        made = CloseSheets();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(made) + " sheets a run");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_Empty100Sheets(benchmark::State& state) { EmptySheets(state, 100); }
BENCHMARK(BM_Empty100Sheets)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ComputeStatistics("min", Least);

void BM_Generate100Level1Characters(benchmark::State& state) { Generate(state, QString(), QStringLiteral("1"), 2, 50); }
BENCHMARK(BM_Generate100Level1Characters)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ComputeStatistics("min", Least);

void BM_Empty20Sheets(benchmark::State& state) { EmptySheets(state, 20); }
BENCHMARK(BM_Empty20Sheets)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ComputeStatistics("min", Least);

void BM_Generate20Level20Wizards(benchmark::State& state)
{
    Generate(state, QStringLiteral("Wizard"), QStringLiteral("20"), 1, 20);
}
BENCHMARK(BM_Generate20Level20Wizards)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ComputeStatistics("min", Least);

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
    AppShell::Instance();
    Load::NameFilesSetup();
    Random::Seed(19);
    // The first sheets of a process pay for fonts, styles and caches: not part of either figure.
    for (int i = 0; i < 5; ++i)
        (new CharacterW())->Present();
    QCoreApplication::processEvents();
    CloseSheets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
