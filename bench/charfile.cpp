// Speed of the character files: saving one full sheet, and opening one full character file into a
// new sheet (against creating an empty sheet, which opening includes).
#include "sheet/files/SheetFiles.h"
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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietDialogs dialogs;
    DialogService::Install(&dialogs);
    StartupItems::ReadStartupFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogService::Install(nullptr);
    return 0;
}
