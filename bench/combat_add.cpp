// Speed of adding combatants: 100 copies of a character file through the add queue's Finish, and
// 100 copies of an open sheet through the sheet's "Combat Mgr." button. Baselines in the same run:
// appending 100 ready-made records (what the roster itself costs), and reading the file's bytes
// from disk 100 times (what one read per copy would cost in file access alone).
//
// The same Finish of 100, 1000 and 10,000 copies (the most the list holds) with "Auto Initiative"
// ticked in the shown combat manager, next to as many names put into its initiative list at once.
//
// Then a party from a campaign file of 4, 8 and 16 MB (16 MB is the campaign files' limit) through
// the initiative page's "Add Names from... > A Campaign File...", next to the campaign window's Load
// of the same file in the same run (it reads the file and lists every row of its party).
#include "platform/Figures.h"
#include "shell/App.h"
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "combat/SheetToCombat.h"
#include "combat/roster/AddCharacters.h"
#include "combat/roster/CombatSources.h"
#include "combat/window/CombatManager.h"
#include "core/InputOutput_Module.h"
#include "platform/DialogService.h"
#include "tools/PlayerCharacterWindow.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCopies = 100;

MemoryRecord Goblin()
{
    MemoryRecord r;
    const std::pair<const char*, const char*> texts[] = {
        {"NameEdit", "Goblin"}, {"ClassEdit", "Warrior 1"}, {"STRengthEdit", "11"}, {"DEXerityEdit", "13"},
        {"CONstitutionEdit", "12"}, {"INTelligenceEdit", "10"}, {"WISdomEdit", "9"}, {"CHArismaEdit", "6"},
        {"FORTtotalEdit", "+3"}, {"REFtotalEdit", "+1"}, {"WILLtotalEdit", "-1"}, {"ACtotalEdit", "15"},
        {"ACarmorBonusEdit", "2"}, {"ACshieldBonusEdit", "1"}, {"ACdexModEdit", "1"}, {"ACsizeModEdit", "1"},
        {"HitPointsTotalEdit", "5"}, {"HitPointsCurrentEdit", "5"}, {"InitTotalEdit", "+1"},
        {"NumberAttacksEdit", "1"}, {"DescriptionEdit", "A small, mean humanoid.\rLives in caves."}};
    for (const auto& [c, t] : texts)
        r.SetText(QString::fromLatin1(c), QString::fromLatin1(t));
    r.AddRow(QStringLiteral("MovementModeList"), {QStringLiteral("Standard"), QStringLiteral("30")});
    r.SetText(QStringLiteral("WeaponNameEdit"), QStringLiteral("Morningstar"), 1);
    r.SetText(QStringLiteral("WeaponDamageEdit"), QStringLiteral("1d8"), 1);
    r.SetText(QStringLiteral("WeaponNameEdit"), QStringLiteral("Javelin"), 2);
    r.SetText(QStringLiteral("WeaponDamageEdit"), QStringLiteral("1d6"), 2);
    return r;
}

struct GoblinFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Goblin"));
    GoblinFile() { InputOutput_Module::WriteBytes(path, CharacterFile::Write(Goblin()), OutsideFiles::Kind::Output); }
};

void BM_FinishFileCopies(benchmark::State& state)
{
    GoblinFile file;
    CombatRoster roster;
    AddCharacters add(roster, nullptr, nullptr);
    for (auto _ : state) {
        roster.InitializeData();
        add.BuildCharacterFileList(file.dir.path());
        add.AvailableDoubleClick(0);
        for (int n = 1; n < kCopies; ++n) {
            const int first[] = {0};
            add.QuantityUp(first);
        }
        add.FinishAddallCharacters();
        benchmark::DoNotOptimize(roster.Count());
    }
}
BENCHMARK(BM_FinishFileCopies)->Unit(benchmark::kMillisecond);

void BM_AddCharFromFileCopies(benchmark::State& state)
{
    GoblinFile file;
    CombatRoster roster;
    const CharLocationListItem item{QStringLiteral("Goblin"), QStringLiteral("File"), file.path};
    for (auto _ : state) {
        roster.InitializeData();
        for (int n = 0; n < kCopies; ++n)
            roster.AddCharFromFile(item);
    }
}
BENCHMARK(BM_AddCharFromFileCopies)->Unit(benchmark::kMillisecond);

void BM_SheetButtonCopies(benchmark::State& state)
{
    auto* sheet = new CharacterW();
    const MemoryRecord goblin = Goblin();
    for (auto it = goblin.texts.cbegin(); it != goblin.texts.cend(); ++it)
        if (!it.key().contains(QLatin1Char('#')) && it.key() != QStringLiteral("DescriptionEdit"))
            sheet->Record().SetText(it.key(), it.value());
    sheet->Record().SetText(QStringLiteral("CombatTrackerEdit"), QString::number(kCopies));
    sheet->Present();
    CombatManager* manager = CombatManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        manager->Roster().InitializeData();
        state.ResumeTiming();
        Combat::AddSheetToCombatManager(*sheet);
    }
    delete manager;
    delete sheet;
    QApplication::processEvents();
}
BENCHMARK(BM_SheetButtonCopies)->Unit(benchmark::kMillisecond);

// The add queue's Finish of `copies` copies of a character file with "Auto Initiative" ticked, in
// the shown combat manager: every copy gets its initiative roll and the initiative list shows them.
void BM_FinishCopiesWithAutoInitiativeShown(benchmark::State& state)
{
    const int copies = int(state.range(0));
    GoblinFile file;
    CombatManager* manager = CombatManager::Instance();
    manager->show();
    CombatRoster& roster = manager->Roster();
    AddCharacters add(roster, nullptr, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        roster.InitializeData();
        roster.SetOption(CombatOption::AutoInitCheck, true);
        add.BuildCharacterFileList(file.dir.path());
        add.AvailableDoubleClick(0);
        for (int n = 1; n < copies; ++n) {
            const int first[] = {0};
            add.QuantityUp(first);
        }
        QApplication::processEvents();
        state.ResumeTiming();
        add.FinishAddallCharacters();
        QApplication::processEvents();
        benchmark::DoNotOptimize(roster.Initiative().Count());
    }
    delete manager;
    QApplication::processEvents();
}
BENCHMARK(BM_FinishCopiesWithAutoInitiativeShown)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Baselines.
void BM_AppendReadyRecords(benchmark::State& state)
{
    const CombatCharRecord record = CombatSources::FromTaggedBytes(CharacterFile::Write(Goblin()), QString());
    CombatRoster roster;
    for (auto _ : state) {
        roster.InitializeData();
        for (int n = 0; n < kCopies; ++n)
            roster.AppendCombatant(record, true);
    }
}
BENCHMARK(BM_AppendReadyRecords)->Unit(benchmark::kMillisecond);

void BM_ReadFileBytes(benchmark::State& state)
{
    GoblinFile file;
    for (auto _ : state)
        for (int n = 0; n < kCopies; ++n)
            benchmark::DoNotOptimize(InputOutput_Module::ReadBytes(file.path, OutsideFiles::Kind::Character).size());
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Baseline for the above: as many names put in the shown initiative list at once.
void BM_AddNamesToShownInitiative(benchmark::State& state)
{
    QStringList names;
    for (int n = 1; n <= int(state.range(0)); ++n)
        names << QStringLiteral("Goblin(%1)").arg(n);
    CombatManager* manager = CombatManager::Instance();
    manager->show();
    CombatRoster& roster = manager->Roster();
    for (auto _ : state) {
        state.PauseTiming();
        roster.InitializeData();
        QApplication::processEvents();
        state.ResumeTiming();
        roster.AddNewInits(names);
        QApplication::processEvents();
    }
    delete manager;
    QApplication::processEvents();
}
BENCHMARK(BM_AddNamesToShownInitiative)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Answers every file dialog with `path` and every message at once, counting the messages.
class CampaignDialogs : public QtDialogService {
public:
    QString path;
    int messages = 0;
    void Message(const QString&, QWidget*) override { ++messages; }
    QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override { return path; }
};

// A campaign file of about `megabytes` MB (a little less for 16, the limit): party rows as the
// campaign window writes them, then the notes.
QString CampaignFileOf(int megabytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Party%1").arg(megabytes));
    if (QFile::exists(path))
        return path;
    const qsizetype size = qsizetype(megabytes) * 1024 * 1024 - 1024;
    QByteArray bytes = "Version 3.0.5\r";
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "Hero" + QByteArray::number(i) + "\xbaPlayer\xba" "1000\xba" "10\xba" "8\xba" "0\xba\r";
    bytes += "EndPlayerCharacters\rNotes\rEndNote0\rEndNote1\rEndNote2\rEndNote3\rEndCampaignNotes\r";
    InputOutput_Module::WriteBytes(path, bytes, OutsideFiles::Kind::Output);
    return path;
}

void BM_AddPartyFromCampaignFile(benchmark::State& state)
{
    CampaignDialogs dialogs;
    dialogs.path = CampaignFileOf(int(state.range(0)));
    DialogService::Install(&dialogs);
    for (auto _ : state) {
        state.PauseTiming();
        CombatManager* w = CombatManager::Instance();
        QApplication::processEvents();
        state.ResumeTiming();
        w->AddFromInitMenu->setCurrentIndex(2);
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["rows"] = w->Roster().Initiative().Count();
        state.counters["messages"] = dialogs.messages;
        w->close();
        delete w;
        state.ResumeTiming();
    }
    DialogService::Install(nullptr);
}
BENCHMARK(BM_AddPartyFromCampaignFile)->Arg(4)->Arg(8)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

// Baseline: the campaign window's Load of the same file.
void BM_CampaignWindowLoad(benchmark::State& state)
{
    CampaignDialogs dialogs;
    dialogs.path = CampaignFileOf(int(state.range(0)));
    DialogService::Install(&dialogs);
    for (auto _ : state) {
        state.PauseTiming();
        auto* w = new PlayerCharacterWindow();
        QApplication::processEvents();
        state.ResumeTiming();
        w->findChild<QPushButton*>(QStringLiteral("LoadButton"))->click();
        QApplication::processEvents();
        state.PauseTiming();
        delete w; // without its close prompt
        state.ResumeTiming();
    }
    DialogService::Install(nullptr);
}
BENCHMARK(BM_CampaignWindowLoad)->Arg(4)->Arg(8)->Arg(16)->Iterations(1)->Unit(benchmark::kMillisecond);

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
