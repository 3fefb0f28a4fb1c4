#pragma once
// The texts the combat manager's views show for a combatant, worked out from its record or from the
// texts of the fields being edited: the hit-point percentage and warning, the armour-class line of
// the group view, the attack lines, the list view's cells, the hit-point arrows' step and a saving
// throw's result. Pure: no widget, no roster; the views write these texts into their controls.
//
// Every number is read from the text it stands in (Val: the number the text begins with, 0 when it
// begins with none) and written back as plain decimal text (NumText).
#include "combat/roster/CombatRecords.h"

#include <QString>

#include <cstdint>

namespace CombatViewText {

// The hit points left as a percentage of the total: current / total * 100, in double precision and
// in that order, the fraction dropped toward zero, then "%" ("75%", "-25%", "150%"). A total that
// reads as 0 (empty, no number, "0") gives no percentage: the fixed text "--%", never a number made
// from a division by zero.
QString HitPointPercent(const QString& current, const QString& total);
inline const QString kNoPercent = QStringLiteral("--%");

// The current hit points need attention: below the subdual damage, or below 0.
bool HitPointWarning(const QString& current, const QString& subdual);

// The current hit points after a hit-point arrow: one up or down when `amount` is empty, else the
// amount up or down.
QString SteppedHitPoints(const QString& current, const QString& amount, bool up);

// The group view's armour-class line "AC/fFLAT/tTOUCH" ("15/f13/t12", "15/f/t"), and the armour
// class read back out of an edited line: the text before its first "/f", or the whole text.
QString ArmorClassLine(const CombatCharRecord& record);
QString ArmorClassOf(const QString& line);

// The group view's attack lines: "To Hit: " and "Damage: " followed by the last roll's texts.
QString ToHitLine(const WeaponRecord& attack);
QString DamageLine(const WeaponRecord& attack);

// The list view's "Info" text for an attack: "TH: " roll "  Dmg: " damage; empty when the slot
// holds no attack (no name), whatever its rolls say.
QString AttackInfo(const WeaponRecord& attack);

// The armour class the list view shows: 0 total, 1 flat-footed, 2 touch; and its column heading
// ("AC", "f AC", "t AC").
QString ArmorClassOfKind(const CombatCharRecord& record, int acType);
QString ArmorClassHeading(int acType);

// The saving throws the list view rolls, by their place in its "Save Type" menu.
enum class Save { None = 0, Fortitude = 1, Reflex = 2, Will = 3 };
// The record's bonus for a save: the whole part of the number its save field begins with.
int SaveBonus(const CombatCharRecord& record, Save save);
// "Made (17)" when the total reaches the DC, "Missed (9)" otherwise.
QString SaveResult(std::int64_t total, double dc);

} // namespace CombatViewText
