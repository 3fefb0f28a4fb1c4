/*
 * Builds characters by writing text into named controls of a MemoryRecord, so that the formatters
 * can be tested without a sheet window. The small setters at the top do the writing, and the
 * character functions string them together. HumanFighter fills a full record; the other two
 * characters start from it and overwrite what differs, so whatever they do not set is still
 * Aldric's. A change to him therefore reaches their blocks and golden files as well. Each function
 * returns a new record, which a test may alter freely.
 */
#pragma once
// Characters for the stat block tests, held in memory records (no window): a human fighter 1 with
// a longsword and a shield, a dwarf fighter 3 / wizard 2 with a ranged weapon, and a dire wolf with
// a natural attack. Each test changes what its case needs.
#include "common/TestEnv.h"
#include "core/MemoryRecord.h"
#include "core/TextUtil.h"
#include "statblock/StyledRuns.h"

#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so both overloads stand
// outside Fixtures. The quotes make a blank at the end of a string visible in a failure.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Shows the style beside the text, since two runs may differ in style alone.
inline void PrintTo(const Run& r, std::ostream* os)
{
    *os << "{" << StyleName(r.style).toStdString() << " \"" << r.text.toStdString() << "\"}";
}

namespace Fixtures {

// Lines joined by CR, as multi-line fields hold them.
inline QString Lines(std::initializer_list<const char*> lines)
{
    // join puts a CR between the lines and none after the last, so one line stays as it is and an
    // empty list gives an empty string.
    QStringList parts;
    for (const char* l : lines)
        parts << QString::fromUtf8(l);
    return parts.join(kCR);
}

// An index of -1 means a control that has no slots; weapon and armor slots count from 1.
inline void Set(MemoryRecord& r, const char* control, const QString& text, int index = -1)
{
    r.SetText(QString::fromLatin1(control), text, index);
}
inline void Set(MemoryRecord& r, const char* control, const char* text, int index = -1)
{
    // Passes a QString on, so the overload above is chosen and this one does not call itself.
    // UTF-8 lets literals hold characters such as a bullet.
    Set(r, control, QString::fromUtf8(text), index);
}

inline void Rows(MemoryRecord& r, const char* list, std::initializer_list<QStringList> rows)
{
    // Old rows go first, because the derived characters set lists that Aldric has filled: without
    // this Ilsa would be Fighter 1, Fighter 3 and Wizard 2. An empty list just clears the control.
    r.DeleteAllRows(QString::fromLatin1(list));
    for (const QStringList& row : rows)
        r.AddRow(QString::fromLatin1(list), row);
}

// One weapon slot.
struct Weapon {
    // The one field without a default, so {""} describes an empty slot. The two bonuses then read
    // "0" and the other texts are blank.
    const char* name;
    const char* feat = "0";
    const char* damage = "";
    const char* bonus = "0";
    const char* critical = "";
    const char* special = "";
    bool ranged = false;
};
// Writes each of these controls even when the value is a default, so nothing of the slot's earlier
// weapon is left. The attack total is not among them; a test that needs it sets it.
inline void SetWeapon(MemoryRecord& r, int slot, const Weapon& w)
{
    Set(r, "WeaponNameEdit", w.name, slot);
    Set(r, "WeaponFeatBonusEdit", w.feat, slot);
    Set(r, "WeaponDamageEdit", w.damage, slot);
    Set(r, "WeaponDamageBonusEdit", w.bonus, slot);
    Set(r, "WeaponCriticalEdit", w.critical, slot);
    Set(r, "WeaponSpecialPropertiesEdit", w.special, slot);
    // Cleared as well as set, so a melee weapon can replace a ranged one in the same slot.
    r.SetFlag(QStringLiteral("WeaponRangedCheckBox"), w.ranged, slot);
}

inline void SetAC(MemoryRecord& r, int total, int armor, int shield, int natural, int dex, int size, int monkLevel,
                  int monkWis, int misc)
{
    // Pairs up with values by position: a new part must go to the same place in both arrays, and
    // the 9 in the loop must grow with them.
    const char* controls[] = {"ACtotalEdit",   "ACarmorBonusEdit", "ACshieldBonusEdit", "ACnaturalArEdit", "ACdexModEdit",
                              "ACsizeModEdit", "ACMonkLvLEdit",    "ACMonkWisEdit",     "ACmiscModEdit"};
    // The total is taken as given and not added up, so the caller keeps it in step: Aldric's 17 is
    // 10 + 4 armor + 2 shield + 1 Dex.
    const int values[] = {total, armor, shield, natural, dex, size, monkLevel, monkWis, misc};
    for (int i = 0; i < 9; ++i)
        Set(r, controls[i], QString::number(values[i]));
}

inline void SetAbilities(MemoryRecord& r, std::initializer_list<int> scores)
{
    // Scores are matched by position, Strength first and Charisma last. Six is the most the array
    // has room for; with fewer, the remaining abilities keep their values.
    const char* controls[] = {"STRengthEdit", "DEXerityEdit", "CONstitutionEdit",
                              "INTelligenceEdit", "WISdomEdit", "CHArismaEdit"};
    int i = 0;
    for (int s : scores)
        Set(r, controls[i++], QString::number(s));
}

// Aldric, a human fighter 1: longsword and heavy wooden shield, chain shirt.
inline MemoryRecord HumanFighter()
{
    MemoryRecord r;
    Set(r, "NameEdit", "Aldric");
    Set(r, "GenderEdit", "Male");
    Set(r, "RaceEdit", "Human");
    Set(r, "RaceTypeEdit", "Humanoid");
    Set(r, "SizeEdit", "Medium");
    Set(r, "HeightEdit", "");
    Set(r, "CombatTrackerEdit", "1");
    Rows(r, "ClassListBox", {{"Fighter", "1"}});
    Set(r, "ChallengeRatingEdit", "1");
    Set(r, "HitPointsTotalEdit", "12");
    Set(r, "InitTotalEdit", "1");
    Set(r, "InitDexModEdit", "1");
    Set(r, "InitMiscModEdit", "0");
    // Modes without a speed keep their row with an empty cell; the walking speed is in the first
    // row.
    Rows(r, "MovementModeList", {{"Standard", "30"}, {"Burrow", ""}, {"Climb", ""}, {"Fly", ""}, {"Swim", ""}});
    SetAC(r, 17, 4, 2, 0, 1, 0, 0, 0, 0);
    Set(r, "BaseAttackBonusEdit", "1");
    // Zeroes all the attack modifiers first; the two that differ are set right after, so the order
    // matters.
    for (const char* c : {"MeleeSTRmodEdit", "MeleeSizeModEdit", "MeleeMiscModEdit", "MeleeTempModEdit",
                          "RangeDexModEdit", "RangeSizeModEdit", "RangeMiscModEdit", "RangeTempModEdit"})
        Set(r, c, "0");
    Set(r, "MeleeSTRmodEdit", "3");
    Set(r, "RangeDexModEdit", "1");
    // The attack comes to +5 in the styled blocks: base attack 1, Strength 3 and the feat bonus 1.
    SetWeapon(r, 1, {"Longsword", "1", "1d8", "3", "19-20/x2"});
    // Empty slots are written out, so the controls exist with blank text.
    SetWeapon(r, 2, {""});
    SetWeapon(r, 3, {""});
    // Blanks the three armor slots before two of them are named.
    for (int i = 1; i <= 3; ++i)
        Set(r, "ArmorNameEdit", "", i);
    Set(r, "ArmorNameEdit", "Chain shirt", 1);
    Set(r, "ArmorNameEdit", "Heavy wooden shield", 2);
    Set(r, "FaceReachEdit", "");
    Set(r, "SpecialAttackEdit", "");
    Set(r, "SpecialAbilEdit", "");
    Set(r, "AlignmentEdit", "Lawful Good");
    Set(r, "FORTtotalEdit", "4");
    Set(r, "REFtotalEdit", "1");
    Set(r, "WILLtotalEdit", "0");
    SetAbilities(r, {16, 13, 14, 10, 10, 8});
    Set(r, "CONmodEdit", "+2");
    // After the name and ability come the total and its parts: Climb 7 is 3 + 4 + 0. Jump has 0 in
    // the sixth cell and is missing from the styled skills line, which reads "Climb +7, Ride +3"
    // without the bullet.
    Rows(r, "SkillsListBox", {{"", "Climb", "STR", "7", "3", "4", "0"},
                              {"", "Jump", "STR", "3", "3", "0", "0"},
                              {"", "Ride•", "DEX", "3", "1", "2", "0"}});
    // Deliberately out of alphabetical order, as the styled blocks list the feats sorted.
    Set(r, "FeatsEdit", Lines({"Weapon Focus (longsword)", "Power Attack", "Cleave"}));
    Set(r, "EquipmentEdit", Lines({"Backpack", "Bedroll"}));
    return r;
}

// Ilsa, a dwarf fighter 3 / wizard 2 with a battleaxe and a light crossbow.
inline MemoryRecord DwarfFighterWizard()
{
    // Race type, size and skills stay as Aldric has them.
    MemoryRecord r = HumanFighter();
    Set(r, "NameEdit", "Ilsa");
    Set(r, "GenderEdit", "Female");
    Set(r, "RaceEdit", "Dwarf");
    Set(r, "HeightEdit", "4 ft. 1 in.");
    Rows(r, "ClassListBox", {{"Fighter", "3"}, {"Wizard", "2"}});
    Set(r, "ChallengeRatingEdit", "5");
    Set(r, "HitPointsTotalEdit", "38");
    Set(r, "CONmodEdit", "+1");
    Set(r, "InitTotalEdit", "0");
    Set(r, "InitDexModEdit", "0");
    Rows(r, "MovementModeList", {{"Standard", "20"}, {"Burrow", ""}, {"Climb", ""}, {"Fly", ""}, {"Swim", ""}});
    // 10 + 5 armor makes 15.
    SetAC(r, 15, 5, 0, 0, 0, 0, 0, 0, 0);
    Set(r, "BaseAttackBonusEdit", "4");
    Set(r, "MeleeSTRmodEdit", "2");
    Set(r, "RangeDexModEdit", "0");
    // The ranged weapon sits in the first slot, so tests meet a ranged and a melee weapon in that
    // order. The empty special text is there to reach the last field, the ranged flag.
    SetWeapon(r, 1, {"Light crossbow", "0", "1d8", "0", "19-20/x2", "", true});
    SetWeapon(r, 2, {"Battleaxe", "0", "1d8", "2", "x3", "1d6 fire"});
    Set(r, "ArmorNameEdit", "Chainmail", 1);
    // Takes away the inherited shield, which would otherwise appear among her possessions.
    Set(r, "ArmorNameEdit", "", 2);
    Set(r, "SpecialAbilEdit", Lines({"Darkvision 60 ft. [Race Ability]", "Stonecunning [Race Ability]"}));
    Set(r, "AlignmentEdit", "Lawful Neutral");
    Set(r, "FORTtotalEdit", "5");
    Set(r, "REFtotalEdit", "1");
    Set(r, "WILLtotalEdit", "4");
    SetAbilities(r, {14, 10, 13, 14, 12, 8});
    Set(r, "FeatsEdit", Lines({"Scribe Scroll", "Weapon Focus (battleaxe)", "Power Attack", "Toughness"}));
    Set(r, "EquipmentEdit", Lines({"Spellbook", "Bolts (20)"}));
    return r;
}

// An unnamed dire wolf: a creature of one class with a bite.
inline MemoryRecord DireWolf()
{
    // As this copy starts with a sword, armor and equipment, each has to be replaced or blanked
    // below.
    MemoryRecord r = HumanFighter();
    Set(r, "NameEdit", "");
    Set(r, "GenderEdit", "Female");
    Set(r, "RaceEdit", "Dire Wolf");
    Set(r, "RaceTypeEdit", "Animal");
    Set(r, "SizeEdit", "Large");
    Rows(r, "ClassListBox", {{"Animal", "6"}});
    Set(r, "ChallengeRatingEdit", "3");
    Set(r, "HitPointsTotalEdit", "45");
    Set(r, "CONmodEdit", "+3");
    Set(r, "InitTotalEdit", "2");
    Set(r, "InitDexModEdit", "2");
    Rows(r, "MovementModeList", {{"Standard", "50"}, {"Burrow", ""}, {"Climb", ""}, {"Fly", ""}, {"Swim", ""}});
    // The size modifier lowers the total: 10 + 3 natural + 2 Dex - 1 size is 14.
    SetAC(r, 14, 0, 0, 3, 2, -1, 0, 0, 0);
    Set(r, "BaseAttackBonusEdit", "4");
    Set(r, "MeleeSTRmodEdit", "7");
    // Large size costs 1 on melee and on ranged attacks, so the same -1 is set for both.
    Set(r, "MeleeSizeModEdit", "-1");
    Set(r, "RangeDexModEdit", "2");
    Set(r, "RangeSizeModEdit", "-1");
    SetWeapon(r, 1, {"Bite", "0", "1d8", "10", "", "trip"});
    SetWeapon(r, 2, {""});
    Set(r, "ArmorNameEdit", "", 1);
    Set(r, "ArmorNameEdit", "", 2);
    Set(r, "FaceReachEdit", "10 ft./5 ft.");
    Set(r, "SpecialAttackEdit", "Trip");
    Set(r, "SpecialAbilEdit", Lines({"Low-light vision", "Scent [Ex]"}));
    Set(r, "AlignmentEdit", "Neutral");
    Set(r, "FORTtotalEdit", "8");
    Set(r, "REFtotalEdit", "7");
    Set(r, "WILLtotalEdit", "6");
    SetAbilities(r, {25, 15, 17, 2, 12, 10});
    Rows(r, "SkillsListBox", {{"", "Hide", "DEX", "-1", "2", "2", "-4"},
                              {"", "Listen", "WIS", "6", "1", "5", "0"},
                              {"", "Spot", "WIS", "6", "1", "5", "0"}});
    Set(r, "FeatsEdit", Lines({"Alertness", "Run", "Weapon Focus (bite)"}));
    Set(r, "EquipmentEdit", "");
    return r;
}

} // namespace Fixtures
