// How long filling a list box takes: ListBox::AddRow for 1,000 and 10,000 rows of three cells,
// next to a plain QTreeWidget filled with the same items by hand (what Qt itself costs). The time
// per row stays flat as the list grows when AddRow is constant time.
#include "platform/Figures.h"
#include "shell/App.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

const QStringList kCells{QStringLiteral("Goblin 12"), QStringLiteral("14"), QStringLiteral("+1")};

void BM_ListBoxAddRow(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        ListBox list;
        list.SetColumnCount(3);
        for (int r = 0; r < rows; ++r)
            benchmark::DoNotOptimize(list.AddRow(kCells));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_ListBoxAddRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PlainTreeWidgetAddItem(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        QTreeWidget tree;
        tree.setColumnCount(3);
        for (int r = 0; r < rows; ++r) {
            auto* item = new QTreeWidgetItem(kCells);
            item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            tree.addTopLevelItem(item);
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_PlainTreeWidgetAddItem)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
