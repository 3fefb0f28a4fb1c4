#pragma once
// Touch and flat-footed armour class as the character sheet shows them, from the armour class
// parts a character holds. The sheet writes its labels with them, and the combat manager gives
// them to every combatant it takes from a sheet or a character file, so a character has the same
// figures whichever way it comes in.
//
// Both come off the total the parts add up to, not off the total field: a total typed by hand
// recomputes nothing on the sheet, so touch and flat-footed stay as the last recompute of the
// parts left them, before saving and once the file is opened again alike.
#include <QString>

class ControlRecord;

namespace ArmorClassShown {

// The armour class the parts add up to: the base armour class of the rules and the eight parts
// (armour, shield, DEX, size, natural, misc, monk level, monk WIS) as the character holds them,
// added in the row's order.
double PartsTotal(const ControlRecord& character);

struct Figures {
    QString touch;      // the total of the parts less the armour, shield and natural armour parts
    QString flatFooted; // the total of the parts less the DEX part, a negative DEX part kept in
};

Figures Of(const ControlRecord& character);

} // namespace ArmorClassShown
