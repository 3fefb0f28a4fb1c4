// Start-up time: from creating the shell (App) to the auto-opened window shown, splash off, next to
// the time of creating and showing one empty QWidget in the same run.
#include "platform/Figures.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/StartupItems.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void CloseAll()
{
    // topLevelWidgets() returns a list of its own, so windows that close during the loop do not
    // change what it walks. WA_DeleteOnClose turns an accepted close into a posted delete.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowType() == Qt::Popup)
            continue;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->close();
    }
    // Without a running event loop processEvents() leaves deferred deletes waiting, so they are
    // sent by hand here, before the caller resets the shell.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_EmptyWidgetShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto* w = new QWidget();
        w->resize(400, 300);
        w->show();
        QCoreApplication::processEvents();
        // Destroying the widget is left out, as closing the windows is in the start-up benchmark.
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyWidgetShown)->Unit(benchmark::kMillisecond);

void BM_StartUpToAutoOpenedWindow(benchmark::State& state)
{
    for (auto _ : state) {
        // The reset comes at the top of the iteration, untimed, so the first start is prepared in
        // the same way as the later ones.
        state.PauseTiming();
        CloseAll();
        AppShell::Reset();
        EasyPrefs::Clear();
        StartupItems::Reset();
        Orlek::ResetNameFiles();
        state.ResumeTiming();

        AppShell::Instance().SetWindowMenuBars(true);
        if (!App::Event_Open())
            state.SkipWithError("start-up failed");
        QCoreApplication::processEvents();
        if (!App::FrontWindow())
            state.SkipWithError("no window opened");
    }
    // Each iteration clears up only what came before it, so the last one's windows and shell are
    // still there.
    CloseAll();
    AppShell::Reset();
}
BENCHMARK(BM_StartUpToAutoOpenedWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    // Preferences of the benchmark's own: splash off, the default auto-open window.
    QTemporaryDir prefs;
    Paths::SetPrefsFolder(prefs.path());
    EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
    EasyPrefs::SetPrefBoolean(QStringLiteral("SplashScreen"), false);
    // The setting has to be in the file, because the preferences are cleared here and again before
    // each timed start.
    EasyPrefs::WritePrefsFile();
    EasyPrefs::Clear();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
