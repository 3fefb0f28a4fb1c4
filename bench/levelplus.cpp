// How long Level+ takes on a level-19 multiclass caster: an elf Fighter 4 / Wizard 15 (completed
// from the shipped class and race files) raising its wizard to 16, the press of the button alone
// timed; and the same Level+ on a MemoryRecord copy of that sheet, without a window. Beside them,
// in the same run, the baseline: completing a new level-20 elf wizard from its class and race files
// (App::ReadClassFile, the application a generator makes).
#include "platform/Figures.h"
#include "shell/App.h"
#include "BenchSupport.h"
#include "charfile/CharacterFile.h"
#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "classapply/ReadClassFile.h"
#include "core/MemoryRecord.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"

#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using BenchSupport::Least;

// An elf wizard of `level`, completed as the character generator completes it.
CharacterW* Wizard(int level)
{
    auto* sheet = new CharacterW();
    SetControlText(sheet, QStringLiteral("ClassEdit"), QStringLiteral("Wizard"));
    SetControlText(sheet, QStringLiteral("RaceEdit"), QStringLiteral("Elf"));
    SetControlText(sheet, QStringLiteral("LevelEdit"), QString::number(level));
    SetControlText(sheet, QStringLiteral("NameEdit"), QStringLiteral("Ilsa"));
    const char* const bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
    const char* const scores[] = {"12", "14", "12", "18", "12", "10"};
    for (int i = 0; i < 6; ++i)
        SetControlText(sheet, QString::fromLatin1(bases[i]), QString::fromLatin1(scores[i]));
    Control<ListBox>(sheet, QStringLiteral("ClassListBox"))->AddRow({QStringLiteral("Wizard"), QString::number(level)});
    GenerationOptions options;
    options.randomWeapons = false;
    options.randomArmor = false;
    App::ReadClassFile(sheet, options);
    return sheet;
}

// Fighter 4 / Wizard 15, the wizard row selected.
CharacterW* MulticlassCaster()
{
    CharacterW* sheet = Wizard(15);
    auto* classes = Control<ListBox>(sheet, QStringLiteral("ClassListBox"));
    classes->InsertRow(0, {QStringLiteral("Fighter"), QStringLiteral("4")});
    SetControlText(sheet, QStringLiteral("LevelEdit"), QStringLiteral("19"));
    classes->SetListIndex(1);
    return sheet;
}

void BM_LevelPlusOnALevel19MulticlassCaster(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CharacterW* sheet = MulticlassCaster();
        QApplication::processEvents();
        state.ResumeTiming();
        // The click, as the user gives it: the level and the figures it leaves stale, worked out
        // as the action ends.
        sheet->LevelUpButton->click();
        state.PauseTiming();
        if (ControlText(sheet, QStringLiteral("LevelEdit")) != QStringLiteral("20"))
            state.SkipWithError("the level was not applied");
        delete sheet;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelPlusOnALevel19MulticlassCaster)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// The same caster as a record without a window, the wizard row selected.
MemoryRecord MulticlassCasterInMemory()
{
    CharacterW* sheet = MulticlassCaster();
    MemoryRecord record;
    CharacterFile::Read(CharacterFile::Write(sheet->Record()), record);
    record.SelectRow(QStringLiteral("ClassListBox"), 1);
    delete sheet;
    return record;
}

void BM_LevelPlusInMemoryOnALevel19MulticlassCaster(benchmark::State& state)
{
    const MemoryRecord caster = MulticlassCasterInMemory();
    CharacterRecompute nothing;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryRecord record = caster;
        state.ResumeTiming();
        ClassApply::LevelUp(record, nothing);
        state.PauseTiming();
        if (record.Text(QStringLiteral("LevelEdit")) != QStringLiteral("20"))
            state.SkipWithError("the level was not applied");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelPlusInMemoryOnALevel19MulticlassCaster)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// Baseline: the application of a whole level-20 character at creation.
void BM_BaselineReadClassFileLevel20Wizard(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* sheet = new CharacterW();
        SetControlText(sheet, QStringLiteral("ClassEdit"), QStringLiteral("Wizard"));
        SetControlText(sheet, QStringLiteral("RaceEdit"), QStringLiteral("Elf"));
        SetControlText(sheet, QStringLiteral("LevelEdit"), QStringLiteral("20"));
        SetControlText(sheet, QStringLiteral("INTbaseEdit"), QStringLiteral("18"));
        Control<ListBox>(sheet, QStringLiteral("ClassListBox"))->AddRow({QStringLiteral("Wizard"), QStringLiteral("20")});
        QApplication::processEvents();
        state.ResumeTiming();
        const ClassFileOutcome outcome = App::ReadClassFile(sheet, GenerationOptions{});
        benchmark::DoNotOptimize(outcome.completed);
        state.PauseTiming();
        delete sheet;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BaselineReadClassFileLevel20Wizard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// No prompt may stop a run (a missing skill would ask).
class SilentDialogs : public QtDialogService {
public:
    void Message(const QString&, QWidget*) override {}
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    const BenchSupport::PrivateData data(Paths::DataFolder());
    SilentDialogs dialogs;
    DialogService::Install(&dialogs);
    if (!StartupItems::ReadStartupFile())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    return 0;
}
