// "Import Data" on a display with a window manager, as a user meets it: the races of the largest
// shared PCGen race file imported from the file name on (the count dialog answered with the count,
// the question before many sheets answered Import), then the File menu clicked at once. Two times
// for each run: the import while its progress shows, and the wait from the progress closing until
// the File menu opens (the program busy with what the import left behind, with no progress and no
// way to stop it).
//
// Beside each, in the same run, the same number of races that hold only a name: empty sheets, made
// and shown the same way. The figure that matters is the ratio of the two.
//
// Run it through bench/import_wm.sh, which starts Xvfb and openbox and runs each case in a process
// of its own: the sheets of a case stay open when it ends (closing a thousand windows under a
// window manager costs as much again), so a process runs one case. The click goes through the X
// server (xdotool), behind whatever the window system has queued for the program by then.
#include "platform/Figures.h"
#include "BenchSupport.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "pcgenimport/ImportPCGenData.h"
#include "pcgenimport/RaceFileReader.h"
#include "platform/DialogService.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/UserStringInputD.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

QList<QByteArray> g_raceLines; // the race lines of the largest shared file, in file order
QTemporaryDir* g_files = nullptr;

// Answers the import's two dialogs as a user importing `count` races does.
class ImportAnswers : public QtDialogService {
public:
    int count = 0;
    void RunModal(QWidget* window, QWidget*) override
    {
        if (auto* ask = qobject_cast<UserStringInputD*>(window)) {
            ask->UserEdit->setText(QString::number(count));
            ask->OKbutton->click();
        } else if (auto* confirm = qobject_cast<ConfirmD*>(window)) {
            confirm->OkayButton->click();
        }
        window->hide();
    }
};
ImportAnswers g_answers;

// Notes when the import's progress closes (as the dialog goes it is no longer a QProgressDialog:
// it is known by the object seen shown).
class ProgressWatch : public QObject {
public:
    std::optional<qint64> closedAt;
    const QElapsedTimer* clock = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_dialog && qobject_cast<QProgressDialog*>(watched))
            m_dialog = watched;
        else if (event->type() == QEvent::Hide && !closedAt && m_dialog && watched == m_dialog)
            closedAt = clock->nsecsElapsed();
        return false;
    }

private:
    const QObject* m_dialog = nullptr;
};

// A race file of `races` races: the shared file's race lines from the first on (again from the
// first when it has fewer), or races that hold only a name.
QString RaceFile(int races, bool namesOnly)
{
    QByteArray bytes = "# races for the benchmark\n";
    for (int i = 0; i < races; ++i)
        bytes += namesOnly ? "Race " + QByteArray::number(i + 1) + '\n' : g_raceLines[i % g_raceLines.size()] + '\n';
    const QString path = g_files->filePath(QStringLiteral("races-%1-%2.lst").arg(races).arg(namesOnly));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// Clicks the File menu of the front window through the X server, and waits (at most `patience`
// milliseconds) until the menu is on screen. False when it did not open.
bool ClickFileMenu(qint64 patience)
{
    QMenu* file = AppShell::Instance().MenuBar().MenuOf(MenuItemId::FileCloseWindow);
    QWidget* front = App::FrontWindow();
    auto* bar = front ? front->findChild<QMenuBar*>(QStringLiteral("MenuBar1")) : nullptr;
    if (!file || !bar)
        return false;
    const QPoint at = bar->mapToGlobal(bar->actionGeometry(file->menuAction()).center());
    if (!QProcess::startDetached(QStringLiteral("xdotool"),
                                 {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                  QStringLiteral("click"), QStringLiteral("1")}))
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!(file->isVisible() && file->windowHandle() && file->windowHandle()->isExposed())) {
        if (waited.elapsed() > patience)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Import(benchmark::State& state, bool namesOnly)
{
    const int races = int(state.range(0));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CharacterW::FromWindow(w)) {
            state.SkipWithError("one case a process: sheets of another case are open");
            return;
        }
    const QString path = RaceFile(races, namesOnly);
    if (path.isEmpty()) {
        state.SkipWithError("the race file could not be written");
        return;
    }
    g_answers.count = races;
    for (auto _ : state) {
        QElapsedTimer clock;
        ProgressWatch progress;
        progress.clock = &clock;
        qApp->installEventFilter(&progress);
        clock.start();
        ImportPCGenData().ProcessDataFile(path);
        qApp->removeEventFilter(&progress);
        if (!progress.closedAt) {
            state.SkipWithError("no progress was shown");
            return;
        }
        if (!ClickFileMenu(600000)) {
            state.SkipWithError("the File menu did not open within ten minutes");
            return;
        }
        const qint64 end = clock.nsecsElapsed();
        state.SetIterationTime(double(end) / 1e9);
        state.counters["import_s"] = double(*progress.closedAt) / 1e9;
        state.counters["menu_s"] = double(end - *progress.closedAt) / 1e9;
        AppShell::Instance().MenuBar().MenuOf(MenuItemId::FileCloseWindow)->hide();
    }
    int sheets = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        sheets += CharacterW::FromWindow(w) ? 1 : 0;
    state.counters["sheets"] = sheets;
}

void BM_ImportRaces(benchmark::State& state)
{
    Import(state, false);
}
BENCHMARK(BM_ImportRaces)->Arg(527)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_ImportNamesOnly(benchmark::State& state)
{
    Import(state, true);
}
BENCHMARK(BM_ImportNamesOnly)->Arg(527)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        fprintf(stderr, "bench_import_wm needs an X display with a window manager: run bench/import_wm.sh\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    QApplication::setQuitOnLastWindowClosed(false);
    Paths::InitFromArguments(QApplication::arguments());
    const BenchSupport::PrivateData data(Paths::DataFolder());
    if (!StartupItems::ReadStartupFile())
        return 1;
    QFile f(BenchSupport::SourceFolder() + QStringLiteral("/tests/fixtures/pcgen-races/rsrd_races.lst"));
    if (!f.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        if (RaceFileReader::KindOf(QString::fromUtf8(trimmed)) == RaceFileReader::LineKind::Race)
            g_raceLines << trimmed;
    }
    QTemporaryDir files;
    g_files = &files;
    DialogService::Install(&g_answers);
    // As the program: every window carries the menu bar.
    AppShell::Instance().SetWindowMenuBars(true);
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    // The sheets are left to the end of the process (see above).
    fflush(stdout);
    _exit(0);
}
