#pragma once
// Character files and sheets for the adding tests: a goblin as the sheet would hold it, written with
// the character files' own writer, and folders of such files.
#include "charfile/CharacterFile.h"
#include "core/MemoryRecord.h"
#include "common/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace AddTest {

// A goblin with every figure a combatant takes, a second weapon with two special property lines,
// and a description that holds element tags of its own.
inline MemoryRecord Goblin(const QString& name = QStringLiteral("Goblin"))
{
    MemoryRecord r;
    auto set = [&](const char* c, const char* t, int i = -1) { r.SetText(QString::fromLatin1(c), QString::fromUtf8(t), i); };
    r.SetText(QStringLiteral("NameEdit"), name);
    set("ClassEdit", "Warrior 1");
    set("STRengthEdit", "11");
    set("DEXerityEdit", "13");
    set("CONstitutionEdit", "12");
    set("INTelligenceEdit", "10");
    set("WISdomEdit", "9");
    set("CHArismaEdit", "6");
    set("FORTtotalEdit", "+3");
    set("REFtotalEdit", "+1");
    set("WILLtotalEdit", "-1");
    set("ACtotalEdit", "17");
    set("ACarmorBonusEdit", "4");
    set("ACshieldBonusEdit", "1");
    set("ACdexModEdit", "2");
    set("ACsizeModEdit", "-1");
    set("ACnaturalArEdit", "3");
    set("HitPointsTotalEdit", "5");
    set("HitPointsCurrentEdit", "4");
    set("SubdualDamageEdit", "1");
    set("DamageReductionEdit", "5/magic");
    set("InitTotalEdit", "+1");
    r.AddRow(QStringLiteral("MovementModeList"), {QStringLiteral("Standard"), QStringLiteral("30")});
    r.AddRow(QStringLiteral("MovementModeList"), {QStringLiteral("Fly"), QStringLiteral("60")});
    set("NumberAttacksEdit", "1");
    set("WeaponNameEdit", "Morningstar", 1);
    set("WeaponTotalAttackBonusEdit", "+2", 1);
    set("WeaponDamageEdit", "1d8", 1);
    set("WeaponDamageBonusEdit", "+0", 1);
    set("WeaponRangeEdit", "-", 1);
    set("WeaponCriticalEdit", "X2", 1);
    set("WeaponNameEdit", "Javelin", 2);
    set("WeaponTotalAttackBonusEdit", "+3", 2);
    set("WeaponDamageEdit", "1d6", 2);
    set("WeaponRangeEdit", "30 ft.", 2);
    set("WeaponCriticalEdit", "19-20/X2", 2);
    r.SetText(QStringLiteral("WeaponSpecialPropertiesEdit"), QStringLiteral("Keen\rFlaming"), 2);
    set("SpecialAttackEdit", "Bite");
    set("SAtotalAttackBonusEdit", "+0");
    set("SAdamageEdit", "1d4");
    set("SAcriticalEdit", "X2");
    set("SAspecialpropEdit", "Poison");
    // Free text that reads like the elements a combatant is made from.
    r.SetText(QStringLiteral("DescriptionEdit"),
              QStringLiteral("Sneaky.\r<HitPoints>\r99\r98\r97\r</HitPoints>\r<Weapons>\rClub"));
    return r;
}

inline QByteArray GoblinBytes(const QString& name = QStringLiteral("Goblin"))
{
    return CharacterFile::Write(Goblin(name));
}

// "Oakenmirror Character Record", a line 2 without "Tagged": a character file of an older layout.
inline QByteArray OlderLayoutBytes()
{
    return QByteArray("Oakenmirror Character Record\rVersion 3.0.8\rBob\rFighter 2\r");
}

} // namespace AddTest
