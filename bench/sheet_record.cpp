// Speed of the sheet's recompute chains, which run on every keystroke: a Dexterity change (skills,
// saves, initiative, ranged and weapon totals, armour class with its cap), a Strength change (melee
// and weapon totals, damage bonuses) and a monk's base attack change (flurry table read again).
#include "platform/Figures.h"
#include "shell/App.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

CharacterW* ArmouredSheet()
{
    auto* sheet = new CharacterW();
    sheet->show();
    sheet->BaseAttackBonusEdit->setText("6");
    for (size_t i = 1; i <= 3; ++i) {
        sheet->ArmorBonusEdit[i]->setText(QString::number(i));
        sheet->ArmorMaxDexBonusEdit[i]->setText(QString::number(4 - int(i)));
        sheet->ArmorInUseCheck[i]->setChecked(true);
    }
    return sheet;
}

// Alternates a field between two texts, so each iteration is one real change.
void Alternate(benchmark::State& state, QLineEdit* field, const QString& a, const QString& b)
{
    bool flip = false;
    for (auto _ : state) {
        field->setText(flip ? a : b);
        flip = !flip;
    }
}

void BM_DexterityKeystroke(benchmark::State& state)
{
    CharacterW* sheet = ArmouredSheet();
    Alternate(state, sheet->DEXbaseEdit, QStringLiteral("15"), QStringLiteral("18"));
    delete sheet;
}
BENCHMARK(BM_DexterityKeystroke)->Unit(benchmark::kMicrosecond);

void BM_StrengthKeystroke(benchmark::State& state)
{
    CharacterW* sheet = ArmouredSheet();
    Alternate(state, sheet->STRbaseEdit, QStringLiteral("13"), QStringLiteral("16"));
    delete sheet;
}
BENCHMARK(BM_StrengthKeystroke)->Unit(benchmark::kMicrosecond);

void BM_MonkBaseAttackKeystroke(benchmark::State& state)
{
    CharacterW* sheet = ArmouredSheet();
    sheet->SpecialAttackEdit->setText(QStringLiteral("Flurry of Blows"));
    sheet->ClassListBox->AddRow(QStringList{QStringLiteral("Monk"), QStringLiteral("20")});
    Alternate(state, sheet->BaseAttackBonusEdit, QStringLiteral("15"), QStringLiteral("16"));
    delete sheet;
}
BENCHMARK(BM_MonkBaseAttackKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Figures::SetGuard(&App::Guard); // as the program starts
    Paths::InitFromArguments(QApplication::arguments());
    QTemporaryDir prefs;
    Paths::SetPrefsFolder(prefs.path());
    if (!StartupItems::ReadStartupFile())
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
