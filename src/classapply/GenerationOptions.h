#pragma once
// The character generator's options that the class application follows while it completes a new
// sheet: which gear is drawn at random and whether the class's starting gear keeps its slots.
//
// The appliers take these as a plain value, so a generator (or a test) hands them over directly;
// CurrentGenerationOptions() reads them by control name from the open character generator window,
// and falls back to the states that window has when it opens.
#include <QString>

struct GenerationOptions {
    // "RandomWeaponsCheck": draw weapons from the class's preferred weapons.
    bool randomWeapons = true;
    // "RandomArmorCheck": draw an armour (and the random shield) from the class's preferred armour.
    bool randomArmor = true;
    // "OverrideCheck": a drawn item goes only into an empty slot, so the starting gear stays.
    bool startingGearWins = true;
    // "RandomEquipmentCheck": draw lines of the equipment list.
    bool randomEquipment = false;
    // "EquipmentNumEdit": how many equipment lines to draw, as typed.
    QString equipmentCount = QStringLiteral("8");
};

// The options as the character generator window shows them now. Without that window (or a control
// it lacks) the option is as the window would open: weapons and armour drawn, equipment not, eight
// lines, and the starting-gear option as last remembered ("CH-OverrideCheck", on by default).
GenerationOptions CurrentGenerationOptions();
