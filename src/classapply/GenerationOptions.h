#pragma once
// The generators' options that the class application follows while it completes a new character:
// which gear is drawn at random, whether the class's starting gear keeps its slots, and which
// natural attacks a creature gets. A plain value: the generator fills it from its own controls
// and hands it over (App::ReadClassFile); the defaults are the states the generators' controls
// open with.
#include <QString>

#include <array>

struct GenerationOptions {
    // The character generator's "RandomWeaponsCheck": draw weapons from the class's preferred
    // weapons.
    bool randomWeapons = true;
    // "RandomArmorCheck": draw an armour (and the random shield) from the class's preferred armour.
    bool randomArmor = true;
    // "OverrideCheck": a drawn item goes only into an empty slot, so the starting gear stays.
    bool startingGearWins = true;
    // "RandomEquipmentCheck": draw lines of the equipment list.
    bool randomEquipment = false;
    // "EquipmentNumEdit": how many equipment lines to draw, as typed.
    QString equipmentCount = QStringLiteral("8");
    // The monster generator's natural attack boxes "NAcheck" 0 to 3: claw, bite, slam, gore.
    std::array<bool, 4> naturalAttacks{true, true, false, false};
};
