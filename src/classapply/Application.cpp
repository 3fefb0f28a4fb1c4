/*
 * Holds what one application looks up, the race file path and the spell charts by class, so later
 * calls reuse the first answer, and writes the gathered texts before it hands out the recomputing.
 */
#include "classapply/Application.h"

#include "classapply/RaceAppliers.h"
#include "classapply/ReadClassFile.h"
#include "core/AppCore.h"
#include "sheet/logic/SpellChart.h"

#include <algorithm>

namespace ClassApply {

Application::Application(ControlRecord& record_, CharacterRecompute& recompute_, const GenerationOptions& options_)
    : record(record_), options(options_), level(record_.Number(QStringLiteral("LevelEdit"))), texts(record_),
      m_recompute(recompute_)
{
}

CharacterRecompute& Application::Recomputing()
{
    WriteTexts();
    return m_recompute;
}

void Application::ReadSpellChart(const QString& className)
{
    auto it = m_charts.constFind(className);
    // An empty result is kept too, so a class without a chart is not looked up again.
    if (it == m_charts.cend())
        it = m_charts.insert(className, SpellChart::ChartOf(className));
    if (*it)
        SpellChart::ApplyChart(record, className, **it);
}

const QString& Application::RaceFile()
{
    if (!m_raceFile)
        m_raceFile = App::FindRaceFileToApply(record.Text(QStringLiteral("RaceEdit"))).path;
    return *m_raceFile;
}

int DrawRow(int count)
{
    // A count of 0 still gives index 0, so callers rule out an empty list first.
    return std::clamp(App::DieRoll(count), 1, std::max(count, 1)) - 1;
}

} // namespace ClassApply
