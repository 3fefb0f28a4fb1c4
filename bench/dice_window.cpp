// What a roll costs in the dice window, from the click to the history line laid out on screen: an
// everyday expression, one term at the core's cap of dice, and the longest expression the field
// takes with every term at the cap; and the live total of that longest expression, rolled at every
// keystroke. Beside them, the same capped record laid out by Qt with word-boundary wrapping, the
// layout the history leaves for breaking anywhere once a line is that long.
#include "platform/Figures.h"
#include "shell/App.h"
#include "tools/DiceRollerWindow.h"

#include "core/AppCore.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>

#include <benchmark/benchmark.h>

namespace {

QString LongestExpression()
{
    QString e;
    while (e.size() + 8 <= DiceRollerWindow::kMaxExpressionLength)
        e += (e.isEmpty() ? QString() : QStringLiteral("+")) + QStringLiteral("10000d9");
    return e;
}

void Reroll(benchmark::State& state, const QString& expression)
{
    auto* w = new DiceRollerWindow();
    w->show();
    w->MultiRollEdit->setText(expression);
    QApplication::processEvents();
    for (auto _ : state) {
        w->MultiRollButton->click();
        QApplication::processEvents();
        state.PauseTiming();
        w->ClearHistory->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    delete w;
}

void BM_RerollEveryday(benchmark::State& state)
{
    Reroll(state, QStringLiteral("3d6+2"));
}
BENCHMARK(BM_RerollEveryday)->Unit(benchmark::kMillisecond);

void BM_RerollOneCappedTerm(benchmark::State& state)
{
    Reroll(state, QStringLiteral("99999d20"));
}
BENCHMARK(BM_RerollOneCappedTerm)->Unit(benchmark::kMillisecond);

void BM_RerollLongestExpression(benchmark::State& state)
{
    Reroll(state, LongestExpression());
}
BENCHMARK(BM_RerollLongestExpression)->Unit(benchmark::kMillisecond);

void BM_LiveTotalLongestExpression(benchmark::State& state)
{
    auto* w = new DiceRollerWindow();
    const QString e = LongestExpression();
    for (auto _ : state) {
        w->MultiRollEdit->setText(e);
        state.PauseTiming();
        w->MultiRollEdit->clear();
        state.ResumeTiming();
    }
    delete w;
}
BENCHMARK(BM_LiveTotalLongestExpression)->Unit(benchmark::kMillisecond);

// Baseline: the record of one capped term laid out by Qt in a history-sized field that breaks
// lines at word boundaries.
void BM_QtWordWrapOneCappedTermRecord(benchmark::State& state)
{
    QString record = QStringLiteral("•99999d20");
    App::RollParcerMain(QStringLiteral("99999d20"), record);
    QTextEdit area;
    area.resize(158, 136);
    area.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    area.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QTextCursor end(area.document());
        end.movePosition(QTextCursor::End);
        end.insertText(record);
        QApplication::processEvents();
        state.PauseTiming();
        area.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtWordWrapOneCappedTermRecord)->Unit(benchmark::kMillisecond)->Iterations(3);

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
