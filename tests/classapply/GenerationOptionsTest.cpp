// The generators' options as the class application receives them: the character generator hands
// over the states of its gear boxes, and the application follows what it is handed.
#include "ClassApplySupport.h"

#include "generators/character/CharacterGenWindow.h"
#include "shell/WindowFactory.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

TEST_F(ClassApplyTest, TheCharacterGeneratorHandsItsGearBoxesOver)
{
    CharacterGenWindow* generator = WindowFactory::Get<CharacterGenWindow>();
    const GenerationOptions opened = generator->ClassApplicationOptions();
    EXPECT_TRUE(opened.randomWeapons);
    EXPECT_TRUE(opened.randomArmor);
    EXPECT_FALSE(opened.randomEquipment);
    EXPECT_EQ(opened.equipmentCount, "8");

    Control<QCheckBox>(generator, u"RandomWeaponsCheck"_s)->setChecked(false);
    Control<QCheckBox>(generator, u"RandomArmorCheck"_s)->setChecked(true);
    Control<QCheckBox>(generator, u"OverrideCheck"_s)->setChecked(false);
    Control<QCheckBox>(generator, u"RandomEquipmentCheck"_s)->setChecked(true);
    Control<QLineEdit>(generator, u"EquipmentNumEdit"_s)->setText(u"3"_s);
    const GenerationOptions options = generator->ClassApplicationOptions();
    EXPECT_FALSE(options.randomWeapons);
    EXPECT_TRUE(options.randomArmor);
    EXPECT_FALSE(options.startingGearWins);
    EXPECT_TRUE(options.randomEquipment);
    EXPECT_EQ(options.equipmentCount, "3");
    delete generator;

    // The application follows the options it is handed: three lines of equipment.
    CharacterW* sheet = HandOver({u"Fighter"_s, u"Dwarf"_s, 1});
    App::ReadClassFile(sheet, options);
    EXPECT_EQ(Text(sheet, "EquipmentEdit").count(QChar(13)), 3);
}
