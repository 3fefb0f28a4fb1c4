// Texts typed into the combat manager's views, as the views read them: hit points (total, current,
// subdual), the arrows' amount, the damage amount, the save bonuses and the save DC, applied to a
// selection in the list view's rows and worked out as the group view's percentage and warning.
// Whatever the texts, nothing crashes, no percentage is made from a zero or non-finite quotient,
// every row stays on its record, and every save result reads "Made (n)" or "Missed (n)".
#include "combat/roster/CombatRoster.h"
#include "combat/views/CombatViewText.h"
#include "combat/views/ListViewRows.h"
#include "core/Random.h"
#include "core/TextUtil.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckPercent(const QString& shown, const QString& current, const QString& total)
{
    const double q = Val(current) / Val(total) * 100.0;
    if (Val(total) == 0 || !std::isfinite(q))
        Check(shown == CombatViewText::kNoPercent);
    else
        Check(shown.endsWith(QLatin1Char('%')) && shown != CombatViewText::kNoPercent);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    Random::Seed(1);
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    const auto line = [&](int i) { return lines[i % lines.size()]; };

    CombatRoster roster;
    for (int i = 0; i < lines.size() && i < 32; ++i) {
        CombatCharRecord r;
        r.Name = line(i);
        r.HPtotal = line(i + 1);
        r.HPDamage = line(i + 2);
        r.HPSubd = line(i + 3);
        r.SAVEfort = line(i + 4);
        r.SAVEref = line(i + 5);
        r.SAVEwill = line(i + 6);
        roster.AppendCombatant(r, i % 2 == 0);
        const QString shown = CombatViewText::HitPointPercent(r.HPDamage, r.HPtotal);
        CheckPercent(shown, r.HPDamage, r.HPtotal);
        CombatViewText::HitPointWarning(r.HPDamage, r.HPSubd);
        CombatViewText::SteppedHitPoints(r.HPDamage, line(i + 7), i % 3 == 0);
        CombatViewText::ArmorClassOf(line(i + 8));
    }

    ListViewRows rows;
    rows.Rebuild(roster);
    for (int i = 0; i < rows.Count(); ++i)
        rows.SetSelected(i, i % 3 != 1);
    rows.AddToCurrent(roster, -Val(line(0)));
    rows.AddToCurrent(roster, Val(line(1)));
    rows.StepTotal(roster, -1);
    const auto save = CombatViewText::Save(1 + int(size % 3));
    rows.RollSave(roster, save, line(2), true);
    for (int i : rows.SelectedRows())
        Check(rows.Cell(i, ListViewRows::InfoColumn).startsWith(QLatin1String("Missed (")));
    roster.SetOption(CombatOption::DisplayHPpercentCB, true);
    Check(!rows.Rewrite(roster));
    for (int i = 0; i < rows.Count(); ++i) {
        const CombatCharRecord& r = *roster.Record(i);
        Check(rows.Cell(i, ListViewRows::NameColumn) == r.Name);
        CheckPercent(rows.Cell(i, ListViewRows::HPColumn), r.HPDamage, r.HPtotal);
    }
    rows.SelectAll(true);
    rows.RemoveSelected(roster);
    Check(roster.Count() == 0 && rows.Count() == 0);
    return 0;
}
