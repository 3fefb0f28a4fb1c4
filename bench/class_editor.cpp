// What the class editor costs a user: loading the largest shipped class into it and saving it, next
// to opening and closing the empty editor (Customize > Class File: the window, its seven tabs, the
// skill list, the class menu, shown on screen, then closed).
#include "platform/Figures.h"
#include "shell/App.h"
#include "editors/classeditor/CustomChClassWindow.h"

#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/DialogService.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/RulesFile.h"
#include "shell/AppShell.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers the open-file dialog with one file.
class OneFile : public QtDialogService {
public:
    QString path;
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return path; }
};

QString DataFolder()
{
    static const BenchSupport::PrivateData data(BenchSupport::SourceFolder() + QStringLiteral("/data/OakenmirrorData"));
    static const bool startup = StartupItems::ReadStartupFile();
    (void)startup;
    return data.DataFolder();
}

// The largest shipped class file.
QString LargestClass()
{
    const QDir folder(DataFolder() + QStringLiteral("/ClassFiles"));
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Size);
    return files.first().absoluteFilePath();
}

void Close(CustomChClassWindow* w)
{
    w->DontSave = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Baseline: opening the empty editor and closing it.
void BM_OpenAndCloseEmptyClassEditor(benchmark::State& state)
{
    DataFolder();
    AppShell::Instance();
    for (auto _ : state) {
        auto* w = new CustomChClassWindow();
        w->show();
        QApplication::processEvents();
        Close(w);
    }
}
BENCHMARK(BM_OpenAndCloseEmptyClassEditor)->Unit(benchmark::kMillisecond);

// Loading the largest shipped class into an open editor and saving it as a file.
void BM_LoadAndSaveLargestClass(benchmark::State& state)
{
    OneFile dialogs;
    dialogs.path = LargestClass();
    DialogService::Install(&dialogs);
    AppShell::Instance();
    auto* w = new CustomChClassWindow();
    w->show();
    QApplication::processEvents();
    const QString target = DataFolder() + QStringLiteral("/UserData/ClassFiles/Bench Class");
    for (auto _ : state) {
        w->LoadClassFile();
        const Sections::Writer file = ClassFile::Write(w->Record(), RecordSections::ReadSavingThrowTable());
        benchmark::DoNotOptimize(file.Unreadable(ClassFile::Markers()));
        benchmark::DoNotOptimize(file.Save(target));
        QApplication::processEvents();
    }
    Close(w);
    DialogService::Install(nullptr);
}
BENCHMARK(BM_LoadAndSaveLargestClass)->Unit(benchmark::kMillisecond);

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
