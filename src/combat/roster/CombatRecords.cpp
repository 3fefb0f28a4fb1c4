/*
 * Gives access to a combatant's attacks and text fields by number or enum value, and builds or
 * reads the short texts kept in them. Private templates hold the mapping from value to member, and
 * the public const and non-const overloads both go through them, so reading and writing cannot
 * reach different members. The references returned point into the caller's record and last only as
 * long as it does.
 */
#include "combat/roster/CombatRecords.h"

#include "core/Exceptions.h"
#include "core/TextUtil.h"

#include <cmath>
#include <string>

namespace {

// Record and Weapon are either both const or both plain, which lets one switch serve readers and
// writers.
template <class Record, class Weapon>
Weapon& SlotOf(Record& record, int slot)
{
    switch (slot) {
    case 0: return record.Weapon1;
    case 1: return record.Weapon2;
    case 2: return record.Weapon3;
    case 3: return record.SpecialAttack;
    }
    // A slot such as -1 or 4 ends here rather than falling back to some attack.
    throw OutOfBoundsException("attack slot " + std::to_string(slot) + " of a combatant (0 to 3)");
}

// A new RecordField needs its case here; without one, FieldOf throws for it at run time.
template <class Record, class Text>
Text& RecordFieldOf(Record& r, RecordField field)
{
    switch (field) {
    case RecordField::Name: return r.Name;
    case RecordField::CharClass: return r.CharClass;
    case RecordField::HPtotal: return r.HPtotal;
    case RecordField::HPDamage: return r.HPDamage;
    case RecordField::HPSubd: return r.HPSubd;
    case RecordField::SAVEfort: return r.SAVEfort;
    case RecordField::SAVEref: return r.SAVEref;
    case RecordField::SAVEwill: return r.SAVEwill;
    case RecordField::Nattacks: return r.Nattacks;
    case RecordField::ArmorClass: return r.ArmorClass;
    case RecordField::Initiative: return r.Initiative;
    case RecordField::Speed: return r.Speed;
    case RecordField::DamageReduction: return r.DamageReduction;
    case RecordField::Abilities: return r.Abilities;
    case RecordField::FlatAC: return r.FlatAC;
    case RecordField::TouchAC: return r.TouchAC;
    }
    throw OutOfBoundsException("combatant field " + std::to_string(int(field)));
}

// Name appears in both enums, so the enum type passed to FieldOf must fit the record: WeaponField
// for an attack, RecordField for a combatant.
template <class Weapon, class Text>
Text& WeaponFieldOf(Weapon& w, WeaponField field)
{
    switch (field) {
    case WeaponField::Name: return w.Name;
    case WeaponField::ToHit: return w.ToHit;
    case WeaponField::Damage: return w.Damage;
    case WeaponField::DamageBonus: return w.DamageBonus;
    case WeaponField::Range: return w.Range;
    case WeaponField::Critical: return w.Critical;
    case WeaponField::CurrentToHitRoll: return w.CurrentToHitRoll;
    case WeaponField::CurrentDamageRoll: return w.CurrentDamageRoll;
    case WeaponField::SpecialProperties: return w.SpecialProperties;
    }
    throw OutOfBoundsException("attack field " + std::to_string(int(field)));
}

} // namespace

WeaponRecord& AttackSlot(CombatCharRecord& record, int slot)
{
    return SlotOf<CombatCharRecord, WeaponRecord>(record, slot);
}

const WeaponRecord& AttackSlot(const CombatCharRecord& record, int slot)
{
    return SlotOf<const CombatCharRecord, const WeaponRecord>(record, slot);
}

QString& FieldOf(CombatCharRecord& record, RecordField field)
{
    return RecordFieldOf<CombatCharRecord, QString>(record, field);
}

const QString& FieldOf(const CombatCharRecord& record, RecordField field)
{
    return RecordFieldOf<const CombatCharRecord, const QString>(record, field);
}

QString& FieldOf(WeaponRecord& weapon, WeaponField field)
{
    return WeaponFieldOf<WeaponRecord, QString>(weapon, field);
}

const QString& FieldOf(const WeaponRecord& weapon, WeaponField field)
{
    return WeaponFieldOf<const WeaponRecord, const QString>(weapon, field);
}

namespace CombatNames {

QString Numbered(const QString& characterName, int runningNumber)
{
    return characterName + QLatin1Char('(') + QString::number(runningNumber) + QLatin1Char(')');
}

double RunningNumber(const QString& name)
{
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    // lastIndexOf gives -1 when nothing is found, so open + 1 is then 0. The view copies no text
    // and is valid only while name lives.
    QStringView piece = QStringView(name).mid(open + 1); // the whole name when there is no "("
    const qsizetype close = piece.indexOf(QLatin1Char(')'));
    // Without a closing parenthesis the rest of the text is read: "Orc(12" still gives 12.
    if (close >= 0)
        piece = piece.left(close);
    return Val(piece);
}

} // namespace CombatNames

int AbilityModifier(const QString& score)
{
    // floor matters for odd scores below 10: 9 gives -0.5 and so -1, where cutting off the
    // fraction would give 0.
    return ToInt32(std::floor((Val(score) - 10.0) / 2.0));
}

QString AbilitySummary(const std::array<QString, 6>& scores)
{
    // The labels are matched to the scores by position, so both must keep the same order.
    static const char* const kLabels[6] = {"STR: ", "DEX: ", "CON: ", "INT: ", "WIS: ", "CHA: "};
    QString out;
    for (int i = 0; i < 6; ++i) {
        out += QLatin1String(kLabels[i]);
        out += scores[std::size_t(i)];
        out += QLatin1String(" (");
        // A negative modifier brings its own minus sign and a positive one gets no plus. An empty
        // score still prints its label, followed by (-5).
        out += QString::number(AbilityModifier(scores[std::size_t(i)]));
        out += QLatin1String(") ");
    }
    return out;
}
