// Texts typed into the combat manager, as the combat state reads them: attack bonuses, damage
// expressions, damage bonuses and critical ranges rolled as attacks; initiative modifiers and
// scores sorted, closed up with the arrows and rolled; event counts counted over rounds. Whatever
// the texts, nothing crashes, every named attack gets a to-hit text, and the initiative list stays
// sorted highest number first with the rows that have no number last.
#include "combat/roster/CombatRoster.h"
#include "core/Random.h"
#include "core/TextUtil.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

bool Sorted(const InitiativeList& list)
{
    for (int i = 1; i < list.Count(); ++i) {
        const QString& above = list.Row(i - 1).Score;
        const QString& below = list.Row(i).Score;
        const bool a = InitiativeList::HasNumber(above), b = InitiativeList::HasNumber(below);
        if (!a && b)
            return false;
        if (a && b && Val(above) < Val(below))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    Random::Seed(1);
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    const auto line = [&](int i) { return lines.isEmpty() ? QString() : lines[i % lines.size()]; };

    CombatRoster roster;
    roster.SetAsker([](const CombatRoster::Question&) { return true; });
    CombatCharRecord r;
    r.Name = line(0);
    r.Initiative = line(1);
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        WeaponRecord& w = AttackSlot(r, slot);
        w.Name = line(2 + slot * 4).isEmpty() ? QString() : QStringLiteral("Attack");
        w.ToHit = line(2 + slot * 4);
        w.Damage = line(3 + slot * 4);
        w.DamageBonus = line(4 + slot * 4);
        w.Critical = line(5 + slot * 4);
    }
    roster.AppendCombatant(r, true);
    roster.AppendCombatant(r, false);
    roster.Attack(0);
    for (int slot = 0; slot < kAttackSlots; ++slot) {
        const WeaponRecord& w = AttackSlot(*roster.Record(0), slot);
        if (!w.Name.isEmpty() && !(w.CurrentToHitRoll.endsWith(QLatin1Char(')')) || w.CurrentToHitRoll.endsWith(QLatin1String(")!"))))
            std::abort();
    }

    for (int i = 0; i < lines.size() && i < 64; ++i) {
        roster.AddNewInit(QString::number(i), lines[i]);
        roster.AddEvent();
        roster.FinishEventEdit(i, 1, lines[i]);
        roster.SetEventCheck(i, 2, i % 3 == 0);
    }
    roster.RollInitiativeForAll();
    roster.SortInitiativeColumn(1, false);
    if (!Sorted(roster.Initiative()))
        std::abort();
    roster.SelectInitiativeRow(lines.size() / 2);
    roster.InitArrowUp();
    roster.InitArrowDown();
    if (!Sorted(roster.Initiative()))
        std::abort();
    roster.NextTurn();
    for (int e = 0; e < roster.Events().Count(); ++e)
        roster.SetEventSelected(e, e % 2 == 0);
    roster.StepSelectedEvents(-1);
    roster.DoNextRound();
    roster.SortByNum();
    roster.SortbyInit();
    roster.ClearAllinit();
    return 0;
}
