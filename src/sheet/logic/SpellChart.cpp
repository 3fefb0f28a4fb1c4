#include "sheet/logic/SpellChart.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"
#include "sheet/layout/CharacterW.h"

#include <algorithm>

namespace SpellChart {

int CasterLevel(const QString& cellText)
{
    const qsizetype colon = TextFind(cellText, u":");
    if (colon < 0)
        return 0;
    const qsizetype next = TextFind(cellText, u":", colon + 1);
    const QStringView level = QStringView(cellText).mid(colon + 1, next < 0 ? -1 : next - colon - 1);
    return IntVal(level);
}

std::int32_t AdjustmentLevels(QStringView adjustment)
{
    return IntVal(adjustment);
}

std::int32_t MovedCasterLevel(std::int32_t level, std::int32_t levels)
{
    return ToInt32(double(level) + double(levels));
}

std::optional<QStringList> ChartOf(const QString& className)
{
    // The class name comes from the sheet or a file: it may only name a file inside the folders.
    if (!Paths::IsBareFileName(className))
        return std::nullopt;
    const RulesFile::Found found = RulesFile::FindRulesFile(RulesFile::Kind::CharacterClass, className);
    if (found.place == RulesFile::Place::None)
        return std::nullopt;
    std::optional<QStringList> chart =
        Sections::FindSection(RulesFile::ReadLines(found.path), u"SpellsChartStart", u"SpellsChartEnd");
    // A chart has one line per caster level 1 to 20; lines beyond the twentieth are never used.
    if (chart && chart->size() > kChartLines)
        chart->resize(kChartLines);
    return chart;
}

void ApplyChart(ControlRecord& character, const QString& className, const QStringList& chart)
{
    const QString list = QStringLiteral("SpellListBox");
    const int rows = character.RowCount(list);
    // Only a group's first row holds a class name: a name that happens to appear in another row's
    // cell ("Level" in "Spell Level:3") must not move the chart onto the wrong rows.
    int first = 0;
    for (int row = 0; row < rows; row += kGroupRows)
        if (TextContains(character.Cell(list, row, 0), className))
            first = row;
    const int knownRow = first + kLevelRow;
    if (knownRow >= rows)
        return;

    const int level = CasterLevel(character.Cell(list, knownRow, 0));
    // A level above 20 takes the last line.
    const int usable = int(std::min<qsizetype>(chart.size(), kChartLines));
    const int n = level > kChartLines ? usable : level;
    if (n < 1 || n > usable)
        return;
    const QStringList fields = chart.at(n - 1).split(QLatin1Char(','));
    QStringList perDay, known;
    for (int k = 0; k < kLevels; ++k) {
        perDay << fields.value(k);
        known << fields.value(k + kLevels);
    }
    character.SetCells(list, first, kLevel0Column, perDay);
    character.SetCells(list, knownRow, kLevel0Column, known);
}

} // namespace SpellChart

namespace App {

void ReadSpellChart(ControlRecord& character, const QString& className)
{
    if (const std::optional<QStringList> chart = SpellChart::ChartOf(className))
        SpellChart::ApplyChart(character, className, *chart);
}

} // namespace App
