#pragma once
// The weapon and armour slots of a character: the members 1 to kCharacterSlots of the control
// arrays of the sheet's Weapons and Armor tabs (WeaponNameEdit, ArmorBonusEdit, ArmorInUseCheck,
// ...), as the character record names them. Class application, the sheet and the character file
// layouts all count the same slots.
inline constexpr int kCharacterSlots = 3;
