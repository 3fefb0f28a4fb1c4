// How long completing a new character takes: a level-20 wizard applied to a sheet handed over as
// the character generator hands it over, next to making and handing over the same sheet without
// applying anything (what the sheet itself costs), in the same run.
//
// The data folder is a temporary copy of the application's; when it holds no "Wizard" class or
// "Elf" race yet, full ones written here stand in (20-level chart and spell chart, the usual
// sections), and the label says so.
#include "platform/Figures.h"
#include "shell/App.h"
#include "BenchSupport.h"
#include "classapply/ReadClassFile.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Filled once in main before any benchmark runs, then read by the two benchmarks that apply the
// class, so their results say which data files were used.
QString g_label;

using BenchSupport::CopyTree;
using BenchSupport::Least;

// Creates the missing parent folders first, because opening a file for writing does not create
// them, and replaces whatever the file held. Every line, the last one included, ends in a lone CR
// with no LF. The text goes out as Latin-1, so lines passed in must stay within that character
// set.
void WriteLines(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& line : lines)
        f.write(line.toLatin1() + '\r');
}

// Builds the class file as a flat list of lines in which each section sits between its own start
// and end marker. A section with nothing to list, such as the armor ones, still gets both markers.
QStringList StandInWizard()
{
    // The three tables are indexed by level minus one and must keep 20 entries each, since the
    // chart loop below reads indexes 0 to 19 of all of them.
    const int bab[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};
    const int low[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6};
    const int high[] = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12};
    QStringList lines{QStringLiteral("#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a"),
                      QStringLiteral("StandardCharacterClass"), QStringLiteral("HitDieStart"), QStringLiteral("4"),
                      QStringLiteral("HitDieEnd"), QStringLiteral("StartClassSkills")};
    lines << QStringLiteral("Concentration") << QStringLiteral("Craft") << QStringLiteral("Decipher Script")
          << QStringLiteral("Knowledge (arcana)") << QStringLiteral("Knowledge (history)") << QStringLiteral("Profession")
          << QStringLiteral("Spellcraft") << QStringLiteral("EndClassSkills") << QStringLiteral("StartCrossClassSkills")
          << QStringLiteral("Climb") << QStringLiteral("Hide") << QStringLiteral("Jump") << QStringLiteral("Swim")
          << QStringLiteral("EndCrossClassSkills") << QStringLiteral("SkillPointsStart") << QStringLiteral("2")
          << QStringLiteral("2") << QStringLiteral("SkillPointsEnd") << QStringLiteral("WeaponPStart") << QStringLiteral("Club")
          << QStringLiteral("Dagger") << QStringLiteral("Quarterstaff") << QStringLiteral("WeaponPEnd")
          << QStringLiteral("ArmorPStart") << QStringLiteral("ArmorPEnd") << QStringLiteral("SpecialAbilStart")
          << QStringLiteral("1,Summon Familiar") << QStringLiteral("1,Scribe Scroll Feat") << QStringLiteral("5,Bonus Feat")
          << QStringLiteral("10,Bonus Feat") << QStringLiteral("15,Bonus Feat") << QStringLiteral("20,Bonus Feat")
          << QStringLiteral("SpecialAbilEnd") << QStringLiteral("AttackRolls/SaveChartStart");
    // The first field is the base attack value divided by five, rounded up, with 0 forced to 1
    // because the division alone would give 0. The marker %3 appears twice and one arg call fills
    // both places, so the low save is written in two columns. Level 1 gives "1,0,0,0,2" and level
    // 20, with base attack 10, gives "2,10,6,6,12".
    for (int n = 0; n < 20; ++n)
        lines << QStringLiteral("%1,%2,%3,%3,%4").arg(bab[n] == 0 ? 1 : (bab[n] + 4) / 5).arg(bab[n]).arg(low[n]).arg(high[n]);
    lines << QStringLiteral("AttackRolls/SaveChartEnd") << QStringLiteral("AbilityForSpellsStart") << QStringLiteral("INT")
          << QStringLiteral("AbilityForSpellsEnd") << QStringLiteral("SpellsChartStart");
    // Here n is the character level itself, from 1, unlike the zero-based index of the loop above.
    for (int n = 1; n <= 20; ++n) {
        QStringList fields;
        // Column 0 is a constant 4. Column L opens at level 2L-1 with the value 1 and grows by one
        // per level up to 4; before that it holds a dash. Level 1 therefore starts "4,1,-,-",
        // while column 9 opens at level 17 with 1 and reaches 4 at level 20.
        for (int level = 0; level < 10; ++level)
            fields << (level == 0 || (level * 2 - 1) <= n ? QString::number(level == 0 ? 4 : qMin(4, n - level * 2 + 2)) : QStringLiteral("-"));
        // Ten more columns, all dashes, bring each row to 20 fields whatever the level.
        for (int level = 0; level < 10; ++level)
            fields << QStringLiteral("-");
        lines << fields.join(u',');
    }
    lines << QStringLiteral("SpellsChartEnd") << QStringLiteral("SpellTypeStart") << QStringLiteral("Arcane")
          << QStringLiteral("SpellTypeEnd") << QStringLiteral("StartingGoldStart") << QStringLiteral("3d4x10")
          << QStringLiteral("StartingGoldEnd") << QStringLiteral("PreferredWeaponsStart")
          << QStringLiteral("Quarterstaff,1d6/1d6,x2,-,4 lb.,Bludgeoning") << QStringLiteral("PreferredWeaponsEnd")
          << QStringLiteral("PreferredArmorStart") << QStringLiteral("PreferredArmorEnd") << QStringLiteral("NotesStart")
          << QStringLiteral("A wizard prepares spells from a spellbook.") << QStringLiteral("NotesEnd");
    return lines;
}

// Uses the same marker-pair layout as the class file, but separates the fields within a line by
// semicolons instead of commas. Movement modes without a speed keep their trailing semicolon,
// leaving an empty second field.
QStringList StandInElf()
{
    return {QStringLiteral("RaceFile"), QStringLiteral("Humanoid"), QStringLiteral("SpecialAbilitiesStart"),
            QStringLiteral("Immunity to magic sleep effects"), QStringLiteral("Low-light vision"),
            QStringLiteral("SpecialAbilitiesEnd"), QStringLiteral("SkillAdjustmentListStart"), QStringLiteral("0;Listen;2"),
            QStringLiteral("0;Search;2"), QStringLiteral("0;Spot;2"), QStringLiteral("SkillAdjustmentListEnd"),
            QStringLiteral("SavingThrowBonusesStart"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("SavingThrowBonusesEnd"), QStringLiteral("CondSaveBonusesListStart"),
            QStringLiteral("vs. enchantment;2"), QStringLiteral("CondSaveBonusesListEnd"), QStringLiteral("VisionStart"),
            QStringLiteral("Low-light vision"), QStringLiteral("VisionEnd"), QStringLiteral("LanguagesStart"),
            QStringLiteral("Common"), QStringLiteral("Elven"), QStringLiteral("LanguagesEnd"), QStringLiteral("WeaponProfStart"),
            QStringLiteral("Longsword"), QStringLiteral("Rapier"), QStringLiteral("Longbow"), QStringLiteral("WeaponProfEnd"),
            QStringLiteral("RaceSizeStart"), QStringLiteral("Medium"), QStringLiteral("RaceSizeEnd"),
            QStringLiteral("MovementListStart"), QStringLiteral("Standard;30"), QStringLiteral("Burrow;"),
            QStringLiteral("Climb;"), QStringLiteral("Fly;"), QStringLiteral("Swim;"), QStringLiteral("MovementListEnd"),
            QStringLiteral("MinMaxHeightStart"), QStringLiteral("53"), QStringLiteral("65"), QStringLiteral("MinMaxHeightEnd"),
            QStringLiteral("MinMaxWeightStart"), QStringLiteral("87"), QStringLiteral("157"), QStringLiteral("MinMaxWeightEnd"),
            QStringLiteral("FavoredClassStart"), QStringLiteral("Wizard"), QStringLiteral("FavoredClassEnd"),
            QStringLiteral("NotesStart"), QStringLiteral("NotesEnd")};
}

// A sheet as the character generator hands it over: a level-20 elf wizard.
CharacterW* HandOver()
{
    // Made without a parent, so the caller owns the sheet and has to delete it.
    auto* sheet = new CharacterW();
    SetControlText(sheet, QStringLiteral("ClassEdit"), QStringLiteral("Wizard"));
    SetControlText(sheet, QStringLiteral("RaceEdit"), QStringLiteral("Elf"));
    SetControlText(sheet, QStringLiteral("LevelEdit"), QStringLiteral("20"));
    SetControlText(sheet, QStringLiteral("NameEdit"), QStringLiteral("Ilsa"));
    // The two arrays are paired by index and must stay in the same order: the fourth entries, for
    // example, put 18 into INTbaseEdit.
    const char* const bases[] = {"STRbaseEdit", "DEXbaseEdit", "CONbaseEdit", "INTbaseEdit", "WISbaseEdit", "CHAbaseEdit"};
    const char* const scores[] = {"8", "14", "12", "18", "12", "10"};
    for (int i = 0; i < 6; ++i)
        SetControlText(sheet, QString::fromLatin1(bases[i]), QString::fromLatin1(scores[i]));
    // Class and level are also given as a row of the class list; they repeat the ClassEdit and
    // LevelEdit texts above and have to be changed together with them.
    Control<ListBox>(sheet, QStringLiteral("ClassListBox"))->AddRow({QStringLiteral("Wizard"), QStringLiteral("20")});
    return sheet;
}

void BM_NewSheetHandedOver(benchmark::State& state)
{
    for (auto _ : state) {
        CharacterW* sheet = HandOver();
        // Runs the events queued while the sheet was made, inside the timed part, as the benchmark
        // below does too; the two times then differ by the class application and what it sets off.
        QApplication::processEvents();
        delete sheet;
    }
}
// The added statistic is computed across repetitions, so it appears only when the benchmark is run
// with more than one.
BENCHMARK(BM_NewSheetHandedOver)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// Times the whole path: making the sheet, applying the class, handling the resulting events and
// deleting the sheet. Subtracting the baseline's time leaves the share of the application.
void BM_NewSheetCompletedAsLevel20Wizard(benchmark::State& state)
{
    for (auto _ : state) {
        CharacterW* sheet = HandOver();
        const ClassFileOutcome outcome = App::ReadClassFile(sheet, GenerationOptions{});
        QApplication::processEvents();
        benchmark::DoNotOptimize(outcome.completed);
        delete sheet;
    }
    state.SetLabel(g_label.toStdString());
}
BENCHMARK(BM_NewSheetCompletedAsLevel20Wizard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

// The application alone: the sheet's making and handing over are left out of the time.
void BM_ReadClassFileLevel20Wizard(benchmark::State& state)
{
    // Every iteration needs a new sheet, because the previous one has already had the class
    // applied.
    for (auto _ : state) {
        state.PauseTiming();
        CharacterW* sheet = HandOver();
        // Drains the events left by the handing over while the clock is stopped, so they are not
        // still pending when the timed call starts.
        QApplication::processEvents();
        state.ResumeTiming();
        const ClassFileOutcome outcome = App::ReadClassFile(sheet, GenerationOptions{});
        benchmark::DoNotOptimize(outcome.completed);
        state.PauseTiming();
        delete sheet;
        // The timer has to be running again when an iteration ends, since the library stops it
        // itself after the last one.
        state.ResumeTiming();
    }
    state.SetLabel(g_label.toStdString());
}
BENCHMARK(BM_ReadClassFileLevel20Wizard)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Least);

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which is when Qt picks its platform plugin. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    // Read before SetAppFolder below changes the application folder, as this is the source of the
    // copy.
    const QString shipped = Paths::DataFolder();
    // Both temporary folders are removed when main returns, so they outlive every benchmark that
    // reads from them.
    QTemporaryDir appFolder;
    QTemporaryDir prefs;
    const QString data = appFolder.path() + QStringLiteral("/OakenmirrorData");
    CopyTree(shipped, data);
    QStringList standIns;
    if (!QFileInfo::exists(data + QStringLiteral("/ClassFiles/Wizard"))) {
        WriteLines(data + QStringLiteral("/ClassFiles/Wizard"), StandInWizard());
        standIns << QStringLiteral("wizard");
    }
    if (!QFileInfo::exists(data + QStringLiteral("/RaceFiles/Elf"))) {
        WriteLines(data + QStringLiteral("/RaceFiles/Elf"), StandInElf());
        standIns << QStringLiteral("elf");
    }
    g_label = standIns.isEmpty() ? QStringLiteral("shipped wizard and elf")
                                 : QStringLiteral("stand-in ") + standIns.join(QStringLiteral(" and "));
    Paths::SetAppFolder(appFolder.path());
    Paths::SetPrefsFolder(prefs.path());
    // Comes after both folders are set, and a failed read ends the program with exit code 1 before
    // anything is measured.
    if (!StartupItems::ReadStartupFile())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
