#pragma once
// A new character's gear from its class file: the starting weapons, armour and gold copied onto
// the sheet, weapons and armour drawn from the class's preferred lists (with a random shield when
// the list asks for one), and the armour slot check that leaves one armour and one shield in use.
//
// Weapon rows are "name,damage,critical,range,weight,type" ("-" for no range); armour rows are
// "name,bonus,max DEX,check penalty,spell failure,speed,weight,type,Yes for a shield". Fields are
// copied as they stand. A drawn item goes into a slot only when the generator's starting-gear
// option is off or the slot is empty.
#include <QString>
#include <QStringList>

class CharacterRecompute;
class ControlRecord;

namespace ClassApply {

class Application;

// Section steps of the standard class applier.
// The first three rows into weapon slots 1 to 3; a row with a range ticks the slot's ranged box.
void StartingWeapons(Application& t, const QStringList& rows);
// The first three rows into armour slots 1 to 3, each put in use (and marked a shield for "Yes").
void StartingArmor(Application& t, const QStringList& rows);
// One draw from the rows for each of the slots 1 to min(3, rows); a drawn weapon's ranged box is
// ticked exactly when a starting weapon's would be (a range), and cleared otherwise.
void PreferredWeapons(Application& t, const QStringList& rows);
// A first row "RandomShields" draws a shield into armour slot 2; one draw from the other rows goes
// into armour slot 1.
void PreferredArmor(Application& t, const QStringList& rows);

// Fills armour slot `slot` (1 to 3) with a random row of the armour list `listName` (shipped armour
// lists first, then the user's). A missing list shows kMissingArmorList; a list without rows draws
// nothing.
void ReadRandomArmor(Application& t, int slot, const QString& listName);
// Keeps the first armour and the first shield in use (a slot counts when it is in use with a bonus
// above 0), takes the later ones out of use, and has the record's window recompute its armour
// class.
void CheckArmorSlots(Application& t);

inline const QString kMissingArmorList = QStringLiteral(
    "Armor Data has been moved, renamed or deleted from the DataFolder, some armor was not randomly selected.");

} // namespace ClassApply

namespace App {
// The armour slot check on a character; `recompute` recomputes its armour class.
void CheckArmorSlots(ControlRecord& character, CharacterRecompute& recompute);
} // namespace App
