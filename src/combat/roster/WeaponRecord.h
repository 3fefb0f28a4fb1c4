#pragma once
// One attack of a combatant, as the combat manager keeps it (CombatRecords.h) and as the PCGen
// import collects a race's natural attacks (pcgenimport/CharacterRec.h): the texts the sheet shows
// for a weapon slot, and the last roll's texts. A plain value.
#include <QString>

struct WeaponRecord {
    QString Name; // empty: the slot holds no attack, and the attack roll passes it over
    QString ToHit;
    QString Damage; // a dice expression ("1d8", "2d6+1d4")
    QString DamageBonus;
    QString Range;
    QString Critical; // threat range and multiplier as the sheet shows it ("19-20/X2")
    QString CurrentToHitRoll; // the last roll's texts; empty until the first roll
    QString CurrentDamageRoll;
    QString SpecialProperties; // may hold several lines, separated by CR

    bool operator==(const WeaponRecord&) const = default;
};
