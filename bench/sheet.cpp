// How long a character sheet takes to make: one sheet made and destroyed, and 100 sheets made
// at once, next to a window of the same Qt controls made by hand (no tables, no bindings), which is
// what Qt itself costs.
#include "sheet/layout/CharacterW.h"
#include "sheet/layout/SheetLayout.h"

#include "platform/ListBox.h"
#include "platform/TextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace SheetLayout;

// A window holding one widget of the same class per sheet control, placed, shown; no tables
// consulted for fonts, texts or anchors, no handlers.
QWidget* MakePlainWindow()
{
    auto* window = new QWidget;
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
    }
    window->show();
    return window;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
