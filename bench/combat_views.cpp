// Speed of the combat manager's list view: rebuilding it with 1,000 combatants (RefreshListView,
// as switching to the page or a new round does), and one Damage press on 100 selected rows of it.
// Baselines in the same run: the list box filled with the same 1,000 rows of text directly, and
// the same 100 rows' cells written directly, so each ratio shows what the view adds to the list box.
// Also the round step (every combatant attacks) with 1,000 combatants while the list view or the
// group view is shown, beside the same step while the "Add Character(s)" page (no view) is.
#include "platform/Figures.h"
#include "shell/App.h"
#include "combat/window/CombatManager.h"
#include "combat/window/ListView.h"
#include "core/Random.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

CombatCharRecord Combatant(int i)
{
    CombatCharRecord r;
    r.Name = QStringLiteral("Orc");
    r.CharClass = QStringLiteral("Warrior 1");
    r.HPtotal = QString::number(5 + i % 7);
    r.HPDamage = r.HPtotal;
    r.SAVEfort = QStringLiteral("3");
    r.ArmorClass = QStringLiteral("13");
    r.FlatAC = QStringLiteral("13");
    r.TouchAC = QStringLiteral("10");
    r.Weapon1.Name = QStringLiteral("Falchion");
    r.Weapon1.CurrentToHitRoll = QStringLiteral("14 (10)");
    r.Weapon1.CurrentDamageRoll = QStringLiteral("7");
    return r;
}

// A combat manager with `n` combatants, its list view shown.
CombatManager* ListShown(int n)
{
    auto* w = new CombatManager();
    for (int i = 0; i < n; ++i)
        w->Roster().AppendCombatant(Combatant(i), true);
    w->TabPanel2->setCurrentIndex(int(CombatRoster::Page::List));
    return w;
}

QList<QStringList> RowsOf(ListBox* list)
{
    QList<QStringList> rows;
    for (int r = 0; r < list->ListCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->ColumnCount(); ++c)
            cells << list->Cell(r, c);
        rows << cells;
    }
    return rows;
}

void BM_RefreshListView(benchmark::State& state)
{
    CombatManager* w = ListShown(int(state.range(0)));
    for (auto _ : state) {
        w->RefreshListView();
        QApplication::processEvents(); // the list laid out and drawn as the user sees it
    }
    state.counters["rows"] = double(w->List().LV_CharacterListBox->ListCount());
    delete w;
}
BENCHMARK(BM_RefreshListView)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ListBoxFilledDirectly(benchmark::State& state)
{
    CombatManager* w = ListShown(int(state.range(0)));
    ListBox* list = w->List().LV_CharacterListBox;
    const QList<QStringList> rows = RowsOf(list);
    for (auto _ : state) {
        list->setUpdatesEnabled(false);
        list->DeleteAllRows();
        for (const QStringList& cells : rows)
            list->AddRow(cells);
        list->setUpdatesEnabled(true);
        QApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_ListBoxFilledDirectly)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every tenth of 1,000 rows selected: 100.
void SelectEveryTenth(ListBox* list)
{
    list->clearSelection();
    for (int r = 0; r < list->ListCount(); r += 10)
        list->SetSelected(r, true);
}

void BM_DamageTo100Selected(benchmark::State& state)
{
    CombatManager* w = ListShown(1000);
    ListView& view = w->List();
    SelectEveryTenth(view.LV_CharacterListBox);
    view.LV_DamageEdit->setText(QStringLiteral("1"));
    for (auto _ : state) {
        view.LV_DamageButton->click();
        QApplication::processEvents();
    }
    state.counters["selected"] = double(view.Rows().SelectedCount());
    delete w;
}
BENCHMARK(BM_DamageTo100Selected)->Unit(benchmark::kMillisecond);

void BM_HundredCellsWrittenDirectly(benchmark::State& state)
{
    CombatManager* w = ListShown(1000);
    ListBox* list = w->List().LV_CharacterListBox;
    int hp = 0;
    for (auto _ : state) {
        --hp;
        for (int r = 0; r < list->ListCount(); r += 10)
            list->SetCells(r, 1, {list->Cell(r, 1), list->Cell(r, 2), QString::number(hp), list->Cell(r, 4)});
        QApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_HundredCellsWrittenDirectly)->Unit(benchmark::kMillisecond);

void BM_DoNextRoundShown(benchmark::State& state)
{
    CombatManager* w = ListShown(1000);
    w->TabPanel2->setCurrentIndex(int(state.range(0)));
    for (auto _ : state)
        w->Roster().DoNextRound();
    delete w;
}
BENCHMARK(BM_DoNextRoundShown)
    ->ArgName("page")
    ->Arg(int(CombatRoster::Page::Add))
    ->Arg(int(CombatRoster::Page::List))
    ->Arg(int(CombatRoster::Page::Group))
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Random::Seed(7);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
