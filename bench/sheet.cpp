// How long a character sheet takes to make: one sheet made and destroyed, 100 sheets made at once,
// and the 1st against the 100th of sheets made one after another as the user's commands make them
// (shown, brought to the front, entered in the Window menu; the cost of a sheet should not grow with
// the sheets already open). Each next to a window of the same Qt controls made by hand (no tables,
// no bindings), shown and brought to the front, which is what Qt itself costs, in the same run: once
// with Qt's own font and once with the sheet's fonts set on the controls.
#include "platform/Figures.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/layout/SheetLayout.h"

#include "platform/ControlTable.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

using namespace SheetLayout;

// A window holding one widget of the same class per sheet control, placed, shown; no tables
// consulted for texts or anchors, no handlers. With `sheetFonts`, the window and each control get
// the pixel size and weight the sheet gives them (the sheet's text metrics), else Qt's own font.
QWidget* MakePlainWindow(bool sheetFonts = false)
{
    constexpr int kUsualSize = 10;
    auto* window = new QWidget;
    if (sheetFonts)
        window->setFont(ControlTable::Font(kUsualSize, false));
    window->resize(785, 545);
    auto* tabs = new QTabWidget(window);
    tabs->setGeometry(205, 184, 565, 346);
    std::vector<QWidget*> pages{window};
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWidget;
        tabs->addTab(page, QStringLiteral("Page"));
        pages.push_back(page);
    }
    for (const Row* row : AllRows()) {
        QWidget* parent = pages[size_t(row->page)];
        QWidget* w = nullptr;
        switch (row->kind) {
        case K::Edit: w = new QLineEdit(parent); break;
        case K::TextArea: w = new TextArea(parent); break;
        case K::Label: w = new QLabel(QString::fromUtf8(row->text), parent); break;
        case K::ListBox: w = new ListBox(parent); break;
        case K::PushButton:
        case K::BevelButton: w = new QPushButton(QString::fromUtf8(row->text), parent); break;
        case K::CheckBox: w = new QCheckBox(QString::fromUtf8(row->text), parent); break;
        case K::LittleArrows: w = new LittleArrows(parent); break;
        case K::SeparatorH:
        case K::SeparatorV: w = new QFrame(parent); break;
        case K::GroupBox: w = new QGroupBox(parent); break;
        case K::PopupMenu: w = new QComboBox(parent); break;
        case K::TabPanel:
        case K::RadioButton:
        case K::Canvas:
        case K::ScrollBar:
        case K::Custom: continue;
        }
        w->setGeometry(row->left, row->top, row->width, row->height);
        if (sheetFonts && row->size > 0
            && (w->font().pixelSize() != row->size || w->font().bold() != bool(row->flags & ControlTable::Bold)))
            w->setFont(ControlTable::Font(row->size, row->flags & ControlTable::Bold));
    }
    window->show();
    return window;
}

// What every command that makes a sheet does last (opening a file, the generators): shown, brought
// to the front, in the Window menu. Each sheet has a name of its own, as a user's sheets have, so
// the Window menu holds one entry per open sheet.
QWidget* PresentSheet(int number)
{
    auto* sheet = new CharacterW();
    sheet->Record().SetText(QStringLiteral("NameEdit"), QStringLiteral("Sheet %1").arg(number));
    sheet->Present();
    return sheet;
}

// The same plain widgets, shown and brought to the front.
QWidget* PresentPlainWindow(bool sheetFonts)
{
    QWidget* window = MakePlainWindow(sheetFonts);
    App::BringToFront(window);
    return window;
}

void DeleteWindow(QWidget* w)
{
    if (CharacterW::FromWindow(w))
        App::DeleteMenu(w);
    delete w;
}

void BM_CreateAndDestroyOneSheet(benchmark::State& state)
{
    for (auto _ : state) {
        auto* sheet = new CharacterW();
        sheet->show();
        QApplication::processEvents(); // what the event loop does next: polish, lay out
        delete sheet;
    }
}
BENCHMARK(BM_CreateAndDestroyOneSheet)->Unit(benchmark::kMillisecond);

void BM_Create100Sheets(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<CharacterW*> sheets;
        sheets.reserve(100);
        for (int i = 0; i < 100; ++i) {
            sheets.push_back(new CharacterW());
            sheets.back()->show();
            QApplication::processEvents();
        }
        state.PauseTiming();
        for (CharacterW* s : sheets)
            delete s;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Create100Sheets)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CreateAndDestroyOnePlainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget* w = MakePlainWindow();
        QApplication::processEvents();
        delete w;
    }
}
BENCHMARK(BM_CreateAndDestroyOnePlainWindow)->Unit(benchmark::kMillisecond);

void BM_Create100PlainWindows(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QWidget*> windows;
        windows.reserve(100);
        for (int i = 0; i < 100; ++i) {
            windows.push_back(MakePlainWindow());
            QApplication::processEvents();
        }
        state.PauseTiming();
        for (QWidget* w : windows)
            delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Create100PlainWindows)->Unit(benchmark::kMillisecond)->Iterations(3);

// The 1st and the 100th: windows made one after another (each shown, brought to the front and
// polished by the event loop before the next) up to 100, as a user opens sheets. A window's cost is the thread's CPU time from
// its creation to the end of the event loop's work (less disturbed than wall time by other work on
// the machine, though other processes still evict the caches that Qt's walk over every widget of the
// program on each window activation depends on). Reported per run of 100: "first" is the median of the windows made while 0 to 4 others were open,
// "hundredth" of those made while 95 to 99 were open, over every run but the first (which also pays
// the program's one-time costs); "ratio" is hundredth / first.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Make>
void OneByOne(benchmark::State& state, Make make)
{
    constexpr int kWindows = 100, kEnd = 5;
    std::vector<double> firstMs, hundredthMs;
    bool warm = false;
    for (auto _ : state) {
        std::vector<QWidget*> open;
        open.reserve(kWindows);
        for (int i = 0; i < kWindows; ++i) {
            const double start = ThreadMs();
            open.push_back(make(i));
            QApplication::processEvents();
            const double ms = ThreadMs() - start;
            if (warm && i < kEnd)
                firstMs.push_back(ms);
            else if (warm && i >= kWindows - kEnd)
                hundredthMs.push_back(ms);
        }
        state.PauseTiming();
        for (QWidget* w : open)
            DeleteWindow(w);
        QApplication::processEvents();
        warm = true;
        state.ResumeTiming();
    }
    const double first = Median(firstMs), hundredth = Median(hundredthMs);
    state.counters["first_ms"] = first;
    state.counters["hundredth_ms"] = hundredth;
    state.counters["ratio"] = first > 0 ? hundredth / first : 0;
}

void BM_SheetsOneByOne(benchmark::State& state)
{
    OneByOne(state, [](int i) { return PresentSheet(i); });
}
BENCHMARK(BM_SheetsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlainWindowsOneByOne(benchmark::State& state)
{
    OneByOne(state, [](int) { return PresentPlainWindow(false); });
}
BENCHMARK(BM_PlainWindowsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_PlainWindowsWithSheetFontsOneByOne(benchmark::State& state)
{
    OneByOne(state, [](int) { return PresentPlainWindow(true); });
}
BENCHMARK(BM_PlainWindowsWithSheetFontsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(10);

// Bringing the menus up to date (before every shortcut with a modifier and every menu shown) while
// 0 or 100 sheets are open: the look-up of the frontmost window must not walk every widget.
void BM_UpdateMenus(benchmark::State& state)
{
    std::vector<CharacterW*> sheets;
    for (int i = 0; i < state.range(0); ++i) {
        sheets.push_back(new CharacterW());
        QApplication::processEvents();
    }
    for (auto _ : state)
        App::UpdateMenuItems();
    for (CharacterW* s : sheets)
        delete s;
    QApplication::processEvents();
}
BENCHMARK(BM_UpdateMenus)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    // As the program runs: the shell with a menu bar in every window.
    AppShell::Instance().SetWindowMenuBars(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
