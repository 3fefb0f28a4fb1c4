// Speed of showing a multi-line field that holds one long word (a pasted block of text without
// blanks, a file from elsewhere): a sheet whose special abilities field is given a word of 64 KB
// to 4 MB while another tab is in front, then its tab is brought to the front and drawn. Next to it
// in the same run, bare Qt doing the same: a QTextEdit and a QPlainTextEdit of the field's size on
// a page of a QTabWidget, wrapping anywhere, given the same word and shown the same way. And the
// word pasted into the field while its tab is shown. The time should grow no faster than the word,
// and stay near bare Qt's.
//
// Run the larger words alone when comparing with a build that lays such a word out in time that
// grows with its square (--benchmark_filter='/64|/256').
#include "platform/Figures.h"
#include "shell/App.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

QString Word(benchmark::State& state)
{
    return QString(qsizetype(state.range(0)) * 1024, u'x');
}

// The page of `tabs` that holds `w`.
int PageOf(QTabWidget* tabs, QWidget* w)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w))
            return i;
    return -1;
}

// The sheet's special abilities field (on the skills tab).
void BM_SheetTabWithLongWord(benchmark::State& state)
{
    const QString word = Word(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* sheet = new CharacterW();
        auto* tabs = sheet->findChild<QTabWidget*>(u"TabPanel1"_s);
        auto* field = sheet->findChild<TextArea*>(u"SpecialAbilEdit"_s);
        tabs->setCurrentIndex(0);
        sheet->show();
        QApplication::processEvents();
        state.ResumeTiming();

        sheet->Record().SetText(u"SpecialAbilEdit"_s, word);
        tabs->setCurrentIndex(PageOf(tabs, field));
        QApplication::processEvents(); // laid out and drawn

        state.PauseTiming();
        if (sheet->Record().Text(u"SpecialAbilEdit"_s).size() != word.size())
            state.SkipWithError("the field does not hold the word");
        delete sheet;
        state.ResumeTiming();
    }
}

// The word pasted into the field while its tab is shown (the user's paste: inserted at the cursor).
void BM_PasteLongWordIntoSheetField(benchmark::State& state)
{
    const QString word = Word(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* sheet = new CharacterW();
        auto* tabs = sheet->findChild<QTabWidget*>(u"TabPanel1"_s);
        auto* field = sheet->findChild<TextArea*>(u"SpecialAbilEdit"_s);
        tabs->setCurrentIndex(PageOf(tabs, field));
        sheet->show();
        QApplication::processEvents();
        state.ResumeTiming();

        field->textCursor().insertText(word);
        QApplication::processEvents();

        state.PauseTiming();
        delete sheet;
        state.ResumeTiming();
    }
}

// Bare Qt: one editor of the field's size (182 x 95) on the second page of a tab widget.
template <class Editor>
void BareQt(benchmark::State& state)
{
    const QString word = Word(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* window = new QWidget;
        window->resize(785, 545);
        auto* tabs = new QTabWidget(window);
        tabs->setGeometry(205, 184, 565, 346);
        tabs->addTab(new QWidget, u"First"_s);
        auto* page = new QWidget;
        tabs->addTab(page, u"Second"_s);
        auto* editor = new Editor(page);
        editor->setGeometry(90, 237, 182, 95);
        editor->setWordWrapMode(QTextOption::WrapAnywhere);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();

        editor->setPlainText(word);
        tabs->setCurrentIndex(1);
        QApplication::processEvents();

        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
}
void BM_BareQTextEditWithLongWord(benchmark::State& state) { BareQt<QTextEdit>(state); }
void BM_BareQPlainTextEditWithLongWord(benchmark::State& state) { BareQt<QPlainTextEdit>(state); }

// Word sizes in KB.
#define SIZES Arg(64)->Arg(256)->Arg(1024)->Arg(4096)->Iterations(1)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_SheetTabWithLongWord)->SIZES;
BENCHMARK(BM_PasteLongWordIntoSheetField)->SIZES;
BENCHMARK(BM_BareQTextEditWithLongWord)->SIZES;
BENCHMARK(BM_BareQPlainTextEditWithLongWord)->SIZES;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    AppShell::Instance().SetWindowMenuBars(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
