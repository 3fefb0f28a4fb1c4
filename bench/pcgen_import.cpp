// How long "Import Data" takes on the largest shared PCGen race file (527 races, every one imported),
// next to making and showing the same number of empty character sheets in the same run (what the
// sheets alone cost). The aim is at most 1.5 times the empty sheets.
//
// And one race line whose special abilities run to 80 KB, 320 KB, 4 MB and 15 MB ("SA:Scent(Ex),..."):
// read into its race record, and made into its sheet, next to cutting the same line at its commas
// once (the least a reading can cost) and to the sheet of a short line (the least a sheet costs).
// The reading grows in step with the line; the sheet, which takes at most a field's bound of each
// value, stays near the sheet of the 80 KB line.
//
// The import runs as the user starts it, from the file name on: the count dialog answered "1000"
// and the question before many sheets answered Import. Each sheet is shown and painted before the
// next, in both. Closing the sheets is left out of every time. The data folder is a temporary copy
// of the application's.
#include "platform/Figures.h"
#include "shell/App.h"
#include "BenchSupport.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "pcgenimport/ImportPCGenData.h"
#include "pcgenimport/RaceFileReader.h"
#include "pcgenimport/RaceSheetBuilder.h"
#include "platform/DialogService.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using BenchSupport::Least;

QString g_file;
int g_races = 0;

// Answers the import's two dialogs as a user importing every race does.
class ImportAnswers : public QtDialogService {
public:
    void RunModal(QWidget* window, QWidget*) override
    {
        if (auto* count = qobject_cast<UserStringInputD*>(window)) {
            count->UserEdit->setText(QStringLiteral("1000"));
            count->OKbutton->click();
        } else if (auto* ask = qobject_cast<ConfirmD*>(window)) {
            ask->OkayButton->click();
        }
        window->hide();
    }
};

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

void BM_EmptySheets(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < g_races; ++i) {
            (new CharacterW())->Present();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        state.PauseTiming();
        CloseSheets();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(g_races) + " sheets a run");
}
BENCHMARK(BM_EmptySheets)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ComputeStatistics("min", Least);

void BM_ImportLargestFile(benchmark::State& state)
{
    int made = 0;
    for (auto _ : state) {
        ImportPCGenData().ProcessDataFile(g_file);
        state.PauseTiming();
        made = CloseSheets();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(made) + " sheets a run");
}
BENCHMARK(BM_ImportLargestFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ComputeStatistics("min", Least);

// The reader alone over the same file: every race line through the chain of tag tests.
void BM_ReadLargestFile(benchmark::State& state)
{
    QFile f(g_file);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(RaceFileReader::Read(bytes, 1000, [](const CharacterRec& r) {
            benchmark::DoNotOptimize(r.MainName.size());
        }));
}
BENCHMARK(BM_ReadLargestFile)->Unit(benchmark::kMillisecond);

// ---- One long line of special abilities --------------------------------------------------------

QString AbilityLine(qsizetype bytes)
{
    QString line = QStringLiteral("Long\tSA:");
    while (line.size() < bytes)
        line += QStringLiteral("Scent(Ex),");
    return line;
}

void LongLineSizes(benchmark::internal::Benchmark* b)
{
    for (int kb : {80, 320, 4096, 15360})
        b->Arg(kb);
}

// The least a reading of the line can cost: cutting it at every comma once.
void BM_LongLineSplitOnce(benchmark::State& state)
{
    const QString line = AbilityLine(state.range(0) * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(QStringView(line).split(QLatin1Char(',')).size());
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_LongLineSplitOnce)->Apply(LongLineSizes)->Unit(benchmark::kMillisecond);

void BM_LongLineRead(benchmark::State& state)
{
    const QString line = AbilityLine(state.range(0) * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(RaceFileReader::ReadRaceLine(line).SpecialAbilities.size());
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_LongLineRead)->Apply(LongLineSizes)->Unit(benchmark::kMillisecond);

// The line's sheet, made and shown as the import makes it (the record read first, as the import
// reads it).
void SheetOf(benchmark::State& state, const QString& line)
{
    for (auto _ : state) {
        CharacterW* sheet = ImportPCGenData().CreateCharacterRecord(RaceFileReader::ReadRaceLine(line));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        state.PauseTiming();
        CloseSheets();
        benchmark::DoNotOptimize(sheet);
        state.ResumeTiming();
    }
}

void BM_ShortLineSheet(benchmark::State& state)
{
    SheetOf(state, QStringLiteral("Short\tSA:Scent(Ex)"));
}
BENCHMARK(BM_ShortLineSheet)->Unit(benchmark::kMillisecond);

void BM_LongLineSheet(benchmark::State& state)
{
    SheetOf(state, AbilityLine(state.range(0) * 1024));
}
BENCHMARK(BM_LongLineSheet)->Apply(LongLineSizes)->Unit(benchmark::kMillisecond);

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
    g_file = BenchSupport::SourceFolder() + QStringLiteral("/tests/fixtures/pcgen-races/rsrd_races.lst");
    QFile f(g_file);
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    g_races = RaceFileReader::Read(f.readAll(), 1000, {});
    ImportAnswers answers;
    DialogService::Install(&answers);
    AppShell::Instance();
    // The first sheets of a process pay for fonts, styles and caches: not part of either figure.
    for (int i = 0; i < 5; ++i)
        (new CharacterW())->Present();
    QCoreApplication::processEvents();
    CloseSheets();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    return 0;
}
