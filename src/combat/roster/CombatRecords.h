#pragma once
// The combat manager's plain records, and the small texts built from them.
//
// CombatCharRecord is one combatant: a copy of the figures a fight needs, taken from a sheet or a
// character file when it is added, or made empty as a blank combatant. Every figure is text, as the
// sheet shows it; code that needs a number reads the number the text begins with (Val). A record
// always holds its four attacks (Weapon1, Weapon2, Weapon3, SpecialAttack): they are members, not
// pointers, so no record can lack one (WeaponRecord.h). CharLocationListItem says where a character
// that can be added comes from.
//
// The records are values: the roster (CombatRoster) owns them, and the views read them there and
// write edits back through the roster's checked stores, never through a kept pointer. The one
// link a record keeps is a weak one to the sheet window it was taken from (Sheet), which only
// finds that sheet again while it is open; it is never written anywhere.
#include "combat/roster/WeaponRecord.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

struct CombatCharRecord {
    QString Name; // the character's name and its running number: "Goblin(3)"; "Blank" for a blank one
    QString CharClass;
    QString HPtotal;
    QString HPDamage; // the CURRENT hit points, not the damage taken
    QString HPSubd;
    QString SAVEfort;
    QString SAVEref;
    QString SAVEwill;
    QString Nattacks;
    QString ArmorClass;
    QString Initiative; // the initiative modifier; rolled scores live on the initiative list
    QString Speed;
    WeaponRecord Weapon1;
    WeaponRecord Weapon2;
    WeaponRecord Weapon3;
    WeaponRecord SpecialAttack;
    QString DamageReduction;
    QString Abilities; // the ability summary (AbilitySummary)
    // Absolute path of the character file behind the combatant, as it was when the combatant was
    // added (a later Save As of its sheet does not move it); "" for none.
    QString CharFile;
    QString FlatAC;
    QString TouchAC;
    // The sheet window the combatant was taken from, while that window lives; null for a combatant
    // read from a file, made blank, or whose sheet was closed. It follows the sheet whatever the
    // sheet is saved as, so "Open/View Detailed Character Record" reaches that very sheet.
    QPointer<QObject> Sheet;

    bool operator==(const CombatCharRecord&) const = default;
};

struct CharLocationListItem {
    QString Name;
    QString Type; // "OpenCharacter", "File", "Folder", or "" for the sheet's own hand-off
    QString File; // absolute path, for "File" items only

    bool operator==(const CharLocationListItem&) const = default;
};

// The four attacks of a combatant in rolling order: 0 Weapon1, 1 Weapon2, 2 Weapon3, 3 SpecialAttack.
inline constexpr int kAttackSlots = 4;
WeaponRecord& AttackSlot(CombatCharRecord& record, int slot); // throws OutOfBoundsException
const WeaponRecord& AttackSlot(const CombatCharRecord& record, int slot);

// The text fields of a combatant that the views show and edit, one name per field, so a view's
// edit can be stored through one checked call (CombatRoster::StoreField). CharFile is no text the
// user types and has no entry.
enum class RecordField {
    Name, CharClass, HPtotal, HPDamage, HPSubd, SAVEfort, SAVEref, SAVEwill, Nattacks, ArmorClass,
    Initiative, Speed, DamageReduction, Abilities, FlatAC, TouchAC,
};
enum class WeaponField {
    Name, ToHit, Damage, DamageBonus, Range, Critical, CurrentToHitRoll, CurrentDamageRoll, SpecialProperties,
};
QString& FieldOf(CombatCharRecord& record, RecordField field);
const QString& FieldOf(const CombatCharRecord& record, RecordField field);
QString& FieldOf(WeaponRecord& weapon, WeaponField field);
const QString& FieldOf(const WeaponRecord& weapon, WeaponField field);

namespace CombatNames {

// A combatant's name: the character's name and the running number in parentheses, no blank
// between ("Goblin", 3 -> "Goblin(3)"; an empty name gives "(3)").
QString Numbered(const QString& characterName, int runningNumber);

// The running number back out of a name: the text after the last "(" up to the first ")" after
// it, read as a number (0 when it does not begin with one). A name without "(" is read whole up to
// its first ")". "Orc(12)" -> 12, "Orc (2)(7)" -> 7, "Blank" -> 0.
double RunningNumber(const QString& name);

} // namespace CombatNames

// The ability modifier of a score text: (the number it begins with - 10) / 2, rounded down
// ("" counts 0 and gives -5).
int AbilityModifier(const QString& score);

// The ability summary of the six scores in the order STR, DEX, CON, INT, WIS, CHA:
// "STR: 16 (3) DEX: 9 (-1) ... CHA: 13 (1) ", each score text as given, ending with a blank.
QString AbilitySummary(const std::array<QString, 6>& scores);
