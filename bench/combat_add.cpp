// Speed of adding combatants: 100 copies of a character file through the add queue's Finish, and
// 100 copies of an open sheet through the sheet's "Combat Mgr." button. Baselines in the same run:
// appending 100 ready-made records (what the roster itself costs), and reading the file's bytes
// from disk 100 times (what one read per copy would cost in file access alone).
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "combat/SheetToCombat.h"
#include "combat/roster/AddCharacters.h"
#include "combat/roster/CombatSources.h"
#include "combat/window/CombatManager.h"
#include "core/InputOutput_Module.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"

#include <QApplication>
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppShell::Instance().SetWindowMenuBars(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
