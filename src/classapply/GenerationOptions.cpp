/*
 * Collects the character generator's current choices into a GenerationOptions, falling back on a
 * stored preference and the struct's defaults where no window or control is found.
 */
#include "classapply/GenerationOptions.h"

#include "core/EasyPrefs.h"
#include "platform/Controls.h"
#include "shell/WindowFactory.h"

#include <QCheckBox>
#include <QLineEdit>

class CharacterGenWindow;

GenerationOptions CurrentGenerationOptions()
{
    GenerationOptions options;
    // Set before the window lookup so the preference still counts without a generator; an
    // OverrideCheck box found below replaces it.
    options.startingGearWins = EasyPrefs::GetPrefBoolean(QStringLiteral("CH-OverrideCheck"), true);
    const QWidget* generator = WindowFactory::ExistingWindow(WindowFactory::KeyOf<CharacterGenWindow>());
    if (!generator)
        return options;
    // A box that is not found leaves its option unchanged.
    const auto read = [generator](const char* name, bool& option) {
        if (const auto* box = FindControl<QCheckBox>(generator, QString::fromLatin1(name)))
            option = box->isChecked();
    };
    read("RandomWeaponsCheck", options.randomWeapons);
    read("RandomArmorCheck", options.randomArmor);
    read("OverrideCheck", options.startingGearWins);
    read("RandomEquipmentCheck", options.randomEquipment);
    if (const auto* count = FindControl<QLineEdit>(generator, QStringLiteral("EquipmentNumEdit")))
        options.equipmentCount = count->text();
    // naturalAttacks still holds its defaults here.
    return options;
}
