// Speed of the character files: saving one full sheet, and opening one full character file into a
// new sheet (against creating an empty sheet, which opening includes). Opening a text or a list of
// many lines: the race information (a styled text) beside the same lines in the description (a
// plain text), and a list element of many empty rows beside bare Qt filling the same list box,
// each with the peak memory it took. The "Beside" benchmarks measure the program and its baseline
// in the same run and report the program's CPU time and peak memory as ratios of the baseline's:
// a list element of many empty rows beside a bare QTreeWidget, a race information of headings,
// blank lines or both with text beside the same lines in the plain description, typing into a race
// information beside typing into the description, a long name beside a bare QLineEdit.
#include "platform/Figures.h"
#include "shell/App.h"
#include "sheet/files/SheetFiles.h"
#include "BenchSupport.h"
#include "core/ControlRecord.h"
#include "charfile/TaggedFormat.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "platform/PrintSurface.h"
#include "sheet/layout/CharacterW.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Prompts answer themselves: a benchmark must never wait for a click.
class QuietDialogs : public DialogService {
public:
    void Message(const QString&, QWidget*) override {}
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
    QString ChooseFolder(const QString&, const QString&, QWidget*, const QString&) override { return {}; }
    QString PageSetup(const QString&, QWidget*) override { return {}; }
    std::unique_ptr<PrintJob> Print(const QString&, QWidget*) override { return nullptr; }
    bool OpenUrl(const QString&) override { return false; }
    void RunModal(QWidget*, QWidget*) override {}
};

// A sheet with every stored value filled: 2 classes, 3 conditional saves, 5 movement modes, 40
// skills, two spell groups (8 rows), and three-line texts in every text block.
CharacterW* FullSheet()
{
    auto* sheet = new CharacterW();
    sheet->show();
    ControlRecord& r = sheet->Record();
    for (const TaggedFormat::Element& e : TaggedFormat::Elements()) {
        for (const TaggedFormat::Value& v : e.values) {
            if (v.flag)
                r.SetFlag(v.control, true, v.index);
            else if (!v.control.startsWith(QLatin1String("Melee")) && !v.control.startsWith(QLatin1String("Range")))
                r.SetText(v.control, QStringLiteral("1%1").arg(v.index < 0 ? 0 : v.index), v.index);
        }
        if (e.kind == TaggedFormat::Kind::TextBlock)
            r.SetText(e.control, e.tag + QStringLiteral("\rsecond line of text\rthird line, caf\u00e9"), e.index);
    }
    auto fill = [&r](const QString& list, int rows, int columns) {
        while (r.RowCount(list) < rows)
            r.AddRow(list, QStringList{QString()});
        for (int row = 0; row < rows; ++row)
            for (int c = 0; c < columns; ++c)
                r.SetCell(list, row, c, QStringLiteral("cell %1").arg(row));
    };
    fill(QStringLiteral("ClassListBox"), 2, 2);
    fill(QStringLiteral("CondSaveList"), 3, 2);
    fill(QStringLiteral("MovementModeList"), 5, 2);
    fill(QStringLiteral("SkillsListBox"), 40, 7);
    fill(QStringLiteral("SpellListBox"), 8, 12);
    return sheet;
}

struct Files {
    QTemporaryDir dir;
    QString full;
    Files()
    {
        full = dir.filePath(QStringLiteral("Full character"));
        CharacterW* sheet = FullSheet();
        App::SaveTaggedCharacterFile(sheet, full);
        delete sheet;
    }
};
Files& TheFiles()
{
    static Files files;
    return files;
}

void BM_SaveFullSheet(benchmark::State& state)
{
    CharacterW* sheet = FullSheet();
    const QString file = TheFiles().dir.filePath(QStringLiteral("Saved"));
    for (auto _ : state)
        benchmark::DoNotOptimize(App::SaveTaggedCharacterFile(sheet, file));
    delete sheet;
}
BENCHMARK(BM_SaveFullSheet)->Unit(benchmark::kMillisecond);

void BM_FullSheetBytes(benchmark::State& state)
{
    CharacterW* sheet = FullSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(App::TaggedCharacterBytes(sheet));
    delete sheet;
}
BENCHMARK(BM_FullSheetBytes)->Unit(benchmark::kMillisecond);

void BM_NewSheet(benchmark::State& state)
{
    for (auto _ : state) {
        auto* sheet = new CharacterW();
        sheet->show();
        benchmark::DoNotOptimize(sheet);
        delete sheet;
    }
}
BENCHMARK(BM_NewSheet)->Unit(benchmark::kMillisecond);

void BM_OpenFullFile(benchmark::State& state)
{
    const QString file = TheFiles().full;
    for (auto _ : state) {
        CharacterW* sheet = App::OpenCharacterFile(file);
        benchmark::DoNotOptimize(sheet);
        delete sheet;
    }
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

// A file that repeats an appended block (the weapon proficiencies) n times, one line each, opened
// into a new sheet. Opening stays linear: the time per repeat is the same at every n.
void BM_OpenRepeatedBlocks(benchmark::State& state)
{
    const int repeats = int(state.range(0));
    QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r";
    for (int i = 0; i < repeats; ++i)
        bytes += "<WeaponProficiencies>\rline " + QByteArray::number(i) + "\r</WeaponProficiencies>\r";
    const QString file = TheFiles().dir.filePath(QStringLiteral("Repeats %1").arg(repeats));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        state.SkipWithError("cannot write the file");
    out.close();
    for (auto _ : state) {
        CharacterW* sheet = App::OpenCharacterFile(file);
        benchmark::DoNotOptimize(sheet);
        delete sheet;
    }
    state.SetItemsProcessed(state.iterations() * repeats);
}
BENCHMARK(BM_OpenRepeatedBlocks)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The peak memory a benchmark takes, in MB above what the process held before it: the heap's
// free memory goes back to the system and the kernel's high-water mark of the resident set is
// reset first, then read at the end.
class PeakMemory {
public:
    PeakMemory()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_before = Status("VmRSS:");
    }
    void Report(benchmark::State& state) const { state.counters["peak_MB"] = MB(); }
    double MB() const { return double(Status("VmHWM:") - m_before) / 1024.0; }

private:
    // A line of /proc/self/status, in kB.
    static long Status(const std::string& key)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.compare(0, key.size(), key) == 0)
                return std::stol(line.substr(key.size()));
        return 0;
    }
    long m_before = 0;
};

// A character file holding only `element`, with `lines` lines of `line` (empty lines unless given).
// A text block gets the line that keeps its blank first lines, so the race information and the
// description read the same text.
QString LinesFile(const char* element, int lines, bool textBlock, const QByteArray& line = {})
{
    QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r";
    if (textBlock)
        bytes += "<KeepBlankFirstLines/>\r";
    bytes += QByteArray("<") + element + ">\r";
    bytes += (line + '\r').repeated(lines);
    bytes += QByteArray("</") + element + ">\r";
    const QString file = TheFiles().dir.filePath(
        QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(element)).arg(lines).arg(QString::fromLatin1(line.toHex())));
    QFile out(file);
    if (!out.exists() && (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()))
        return {};
    return file;
}

void OpenEmptyLines(benchmark::State& state, const char* element, bool textBlock)
{
    const int lines = int(state.range(0));
    const QString file = LinesFile(element, lines, textBlock);
    if (file.isEmpty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    const PeakMemory memory;
    for (auto _ : state) {
        CharacterW* sheet = App::OpenCharacterFile(file);
        benchmark::DoNotOptimize(sheet);
        delete sheet;
    }
    memory.Report(state);
    state.SetItemsProcessed(state.iterations() * lines);
}

// The race information, a styled text, and the description, a plain one, with the same lines.
void BM_OpenRaceInfoLines(benchmark::State& state)
{
    OpenEmptyLines(state, "RaceInfoEdit", true);
}
void BM_OpenDescriptionLines(benchmark::State& state)
{
    OpenEmptyLines(state, "DescriptionEdit", true);
}
BENCHMARK(BM_OpenDescriptionLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRaceInfoLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// A list element of empty rows, opened (the conditional saves: two columns, no handling of their
// own; the skills: seven columns, which the sheet works over once the file is read).
void BM_OpenCondSaveRows(benchmark::State& state)
{
    OpenEmptyLines(state, "ConditionalSaveList", false);
}
void BM_OpenSkillRows(benchmark::State& state)
{
    OpenEmptyLines(state, "SkillsList", false);
}
BENCHMARK(BM_OpenCondSaveRows)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSkillRows)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// What Qt itself costs for those rows: a new sheet, shown, whose list gets as many rows of empty
// cells, built first and added at once.
void FillBare(benchmark::State& state, const char* list)
{
    const int rows = int(state.range(0));
    const PeakMemory memory;
    for (auto _ : state) {
        auto* sheet = new CharacterW();
        auto* box = sheet->findChild<ListBox*>(QString::fromLatin1(list));
        box->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            auto* item = new QTreeWidgetItem();
            for (int c = 0; c < box->columnCount(); ++c)
                item->setText(c, QString());
            items.append(item);
        }
        box->addTopLevelItems(items);
        sheet->show();
        benchmark::DoNotOptimize(sheet);
        delete sheet;
    }
    memory.Report(state);
    state.SetItemsProcessed(state.iterations() * rows);
}
void BM_BareCondSaveRows(benchmark::State& state)
{
    FillBare(state, "CondSaveList");
}
void BM_BareSkillRows(benchmark::State& state)
{
    FillBare(state, "SkillsListBox");
}
BENCHMARK(BM_BareCondSaveRows)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSkillRows)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// The CPU time the process has spent since the clock was made, in seconds: the machine may be
// shared, and what others run there does not count.
class CpuClock {
public:
    CpuClock() : m_start(Now()) {}
    double Seconds() const { return Now() - m_start; }

private:
    static double Now()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    double m_start;
};

// What some work cost: CPU time and peak memory above what the process held before it.
struct Cost {
    double seconds = 0;
    double peakMB = 0;
};

template <class Work>
Cost Measure(Work&& work)
{
    const PeakMemory memory;
    const CpuClock clock;
    work();
    QApplication::processEvents(); // laid out and painted, as on screen
    return Cost{clock.Seconds(), memory.MB()};
}

// Brings the tab that holds `control` to the front of every tab panel above it, so that the
// control is laid out and painted as when a user looks at it.
void ShowOnItsTab(QWidget* control)
{
    for (QWidget* child = control; child && child->parentWidget(); child = child->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget()))
            tabs->setCurrentWidget(child);
}

// The program's figures beside the baseline's, as the ratios the reports give.
void ReportBeside(benchmark::State& state, const Cost& baseline, const Cost& program)
{
    state.counters["base_s"] = baseline.seconds;
    state.counters["base_MB"] = baseline.peakMB;
    state.counters["prog_s"] = program.seconds;
    state.counters["prog_MB"] = program.peakMB;
    state.counters["time_ratio"] = baseline.seconds > 0 ? program.seconds / baseline.seconds : 0;
    state.counters["peak_ratio"] = baseline.peakMB > 0 ? program.peakMB / baseline.peakMB : 0;
}

// The machine is shared: the program and its baseline are measured in turn, `rounds` times each,
// and each reports the least time and the least peak memory of its rounds, the least disturbed.
template <class Baseline, class Program>
void MeasureInTurn(benchmark::State& state, int rounds, Baseline&& baseline, Program&& program)
{
    std::vector<double> baseSeconds, baseMB, progSeconds, progMB;
    for (int round = 0; round < rounds; ++round) {
        const Cost base = baseline();
        baseSeconds.push_back(base.seconds);
        baseMB.push_back(base.peakMB);
        const Cost prog = program();
        progSeconds.push_back(prog.seconds);
        progMB.push_back(prog.peakMB);
    }
    const Cost least{BenchSupport::Least(progSeconds), BenchSupport::Least(progMB)};
    state.SetIterationTime(least.seconds);
    ReportBeside(state, Cost{BenchSupport::Least(baseSeconds), BenchSupport::Least(baseMB)}, least);
    state.counters["rounds"] = rounds;
}

// A list element of n empty rows opened by the program (File > Open Character's path, the list
// shown on its tab), beside bare Qt: a QTreeWidget of as many columns, shown, filled with n rows of
// empty cells (built first and added at once, Qt's quickest way). Each reports the CPU time and the
// peak memory of both, and the program's as ratios of Qt's (time_ratio, peak_ratio).
void RowsBesideBareQt(benchmark::State& state, const char* element, const char* list, int columns)
{
    const int rows = int(state.range(0));
    const QString file = LinesFile(element, rows, false);
    if (file.isEmpty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        QTreeWidget* tree = nullptr;
        const Cost bare = Measure([&] {
            tree = new QTreeWidget();
            tree->setColumnCount(columns);
            tree->resize(560, 300);
            tree->show();
            QList<QTreeWidgetItem*> items;
            items.reserve(rows);
            for (int r = 0; r < rows; ++r)
                items.append(new QTreeWidgetItem(QStringList(columns)));
            tree->addTopLevelItems(items);
        });
        delete tree;
        CharacterW* sheet = nullptr;
        const Cost program = Measure([&] {
            sheet = App::OpenCharacterFile(file);
            ShowOnItsTab(sheet->findChild<ListBox*>(QString::fromLatin1(list)));
        });
        delete sheet;
        state.SetIterationTime(program.seconds);
        ReportBeside(state, bare, program);
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
void BM_SkillRowsBesideBareQt(benchmark::State& state)
{
    RowsBesideBareQt(state, "SkillsList", "SkillsListBox", 7);
}
void BM_CondSaveRowsBesideBareQt(benchmark::State& state)
{
    RowsBesideBareQt(state, "ConditionalSaveList", "CondSaveList", 2);
}
BENCHMARK(BM_SkillRowsBesideBareQt)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CondSaveRowsBesideBareQt)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The race information beside the same lines in the description, a plain field, each opened from
// its file (File > Open Character's path), on its tab, its text laid out whole (a field lays out a
// long text a stretch at a time as it is shown, the rest while the program waits for input):
// time_ratio and peak_ratio are the race information's over the description's, the least of three
// rounds each. The file holds `line` n times: one line, or lines joined by CR.
void OpenedBesidePlainField(benchmark::State& state, const QByteArray& line)
{
    const int repeats = int(state.range(0));
    const QString plain = LinesFile("DescriptionEdit", repeats, true, line);
    const QString styled = LinesFile("RaceInfoEdit", repeats, true, line);
    if (plain.isEmpty() || styled.isEmpty()) {
        state.SkipWithError("cannot write the files");
        return;
    }
    const auto open = [](const QString& file, const char* field) {
        CharacterW* sheet = App::OpenCharacterFile(file);
        auto* text = sheet->findChild<QTextEdit*>(QString::fromLatin1(field));
        ShowOnItsTab(text);
        text->document()->pageCount();
        return sheet;
    };
    const auto measure = [&open](const QString& file, const char* field) {
        CharacterW* sheet = nullptr;
        const Cost cost = Measure([&] { sheet = open(file, field); });
        delete sheet;
        return cost;
    };
    for (auto _ : state)
        MeasureInTurn(state, 3, [&] { return measure(plain, "DescriptionEdit"); },
                      [&] { return measure(styled, "RaceInfoEdit"); });
    state.SetItemsProcessed(state.iterations() * repeats * (line.count('\r') + 1));
}
// Every line a heading ("Vision:" n times).
void BM_RaceInfoHeadingsBesidePlainField(benchmark::State& state)
{
    OpenedBesidePlainField(state, "Vision:");
}
// n blank lines.
void BM_RaceInfoBlankLinesBesidePlainField(benchmark::State& state)
{
    OpenedBesidePlainField(state, {});
}
// A heading and a line of text, n times.
void BM_RaceInfoHeadingsAndTextBesidePlainField(benchmark::State& state)
{
    OpenedBesidePlainField(state, "Vision:\rLow-light vision");
}
BENCHMARK(BM_RaceInfoHeadingsBesidePlainField)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceInfoBlankLinesBesidePlainField)->Arg(500000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceInfoHeadingsAndTextBesidePlainField)->Arg(50000)->Arg(500000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Typing into the race information beside typing the same keys into the description, each holding
// the same n lines (a heading and a line of text, n/2 times), opened from its file and shown on its
// tab: from the middle of the text, a heading, Return, a line of text, Return, ten times over, a
// key at a time, each key handled and the field laid out and painted as on screen. time_ratio and
// peak_ratio are the race information's over the description's, the least of three rounds each.
void BM_TypingInRaceInfoBesidePlainField(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const QByteArray line = "Vision:\rLow-light vision";
    const QString plain = LinesFile("DescriptionEdit", lines / 2, true, line);
    const QString styled = LinesFile("RaceInfoEdit", lines / 2, true, line);
    if (plain.isEmpty() || styled.isEmpty()) {
        state.SkipWithError("cannot write the files");
        return;
    }
    const QString keys = QStringLiteral("Languages:\rCommon, Elven\r").repeated(10);
    const auto typeInto = [&keys](const QString& file, const char* field) {
        CharacterW* sheet = App::OpenCharacterFile(file);
        auto* text = sheet->findChild<QTextEdit*>(QString::fromLatin1(field));
        ShowOnItsTab(text);
        text->document()->pageCount();
        text->setFocus();
        QTextCursor middle(text->document()->findBlockByNumber(text->document()->blockCount() / 2));
        text->setTextCursor(middle);
        text->ensureCursorVisible();
        QApplication::processEvents();
        const Cost typing = Measure([&] {
            for (const QChar c : keys) {
                const bool newLine = c == u'\r';
                const int key = newLine ? int(Qt::Key_Return) : int(c.toUpper().unicode());
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(text, &press);
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(text, &release);
                QApplication::processEvents();
            }
        });
        delete sheet;
        return typing;
    };
    for (auto _ : state)
        MeasureInTurn(state, 3, [&] { return typeInto(plain, "DescriptionEdit"); },
                      [&] { return typeInto(styled, "RaceInfoEdit"); });
    state.SetItemsProcessed(state.iterations() * keys.size());
}
BENCHMARK(BM_TypingInRaceInfoBesidePlainField)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A name of n characters opened into a sheet, beside what it costs without it: the same file with
// a short name opened, plus a bare QLineEdit, shown, given the long name (Qt lays out the whole line
// of a line field). time_ratio and peak_ratio are the long name's sheet over that sum.
QString NameFile(const QString& name, const QString& tag)
{
    const QString file = TheFiles().dir.filePath(QStringLiteral("Name ") + tag);
    QFile out(file);
    const QByteArray bytes = "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r<NameEdit>\r"
                             + name.toLatin1() + "\r</NameEdit>\r";
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return file;
}

void BM_LongNameBesideBareLineEdit(benchmark::State& state)
{
    const int length = int(state.range(0));
    const QString name = QStringLiteral("Harima").repeated(length / 6 + 1).left(length);
    const QString longFile = NameFile(name, QString::number(length));
    const QString shortFile = NameFile(QStringLiteral("Harima"), QStringLiteral("short"));
    if (longFile.isEmpty() || shortFile.isEmpty()) {
        state.SkipWithError("cannot write the files");
        return;
    }
    for (auto _ : state) {
        QLineEdit* field = nullptr;
        const Cost bare = Measure([&] {
            field = new QLineEdit();
            field->setMaxLength(std::numeric_limits<int>::max());
            field->resize(200, 22);
            field->show();
            field->setText(name);
        });
        delete field;
        CharacterW* sheet = nullptr;
        const Cost shortName = Measure([&] { sheet = App::OpenCharacterFile(shortFile); });
        delete sheet;
        const Cost program = Measure([&] { sheet = App::OpenCharacterFile(longFile); });
        if (sheet->findChild<QLineEdit*>(QStringLiteral("NameEdit"))->text().size() != length)
            state.SkipWithError("the name was not kept whole");
        delete sheet;
        state.SetIterationTime(program.seconds);
        ReportBeside(state, Cost{bare.seconds + shortName.seconds, bare.peakMB + shortName.peakMB}, program);
    }
}
BENCHMARK(BM_LongNameBesideBareLineEdit)->Arg(100000)->Arg(1000000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    QuietDialogs dialogs;
    DialogService::Install(&dialogs);
    StartupItems::ReadStartupFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    return 0;
}
