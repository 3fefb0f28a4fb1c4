// The generator's options as the class application reads them: from the character generator
// window when it is open, as that window opens otherwise.
#include "ClassApplySupport.h"

#include "core/EasyPrefs.h"
#include "generators/character/CharacterGenWindow.h"
#include "shell/WindowFactory.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The generator window's control of that name, made when the window has none yet.
template <class T>
T* GeneratorControl(QWidget* window, const QString& name)
{
    if (T* existing = FindControl<T>(window, name))
        return existing;
    auto* made = new T(window);
    made->setObjectName(name);
    return made;
}

} // namespace

TEST_F(ClassApplyTest, OptionsAreTheGeneratorWindowsOrThoseItOpensWith)
{
    EasyPrefs::Clear();
    ASSERT_EQ(WindowFactory::Existing<CharacterGenWindow>(), nullptr);
    GenerationOptions options = CurrentGenerationOptions();
    EXPECT_TRUE(options.randomWeapons);
    EXPECT_TRUE(options.randomArmor);
    EXPECT_TRUE(options.startingGearWins);
    EXPECT_FALSE(options.randomEquipment);
    EXPECT_EQ(options.equipmentCount, "8");

    EasyPrefs::SetPrefBoolean(u"CH-OverrideCheck"_s, false);
    EXPECT_FALSE(CurrentGenerationOptions().startingGearWins);

    QWidget* generator = WindowFactory::Get<CharacterGenWindow>();
    GeneratorControl<QCheckBox>(generator, u"RandomWeaponsCheck"_s)->setChecked(false);
    GeneratorControl<QCheckBox>(generator, u"RandomArmorCheck"_s)->setChecked(true);
    GeneratorControl<QCheckBox>(generator, u"OverrideCheck"_s)->setChecked(true);
    GeneratorControl<QCheckBox>(generator, u"RandomEquipmentCheck"_s)->setChecked(true);
    GeneratorControl<QLineEdit>(generator, u"EquipmentNumEdit"_s)->setText(u"3"_s);
    options = CurrentGenerationOptions();
    EXPECT_FALSE(options.randomWeapons);
    EXPECT_TRUE(options.randomArmor);
    EXPECT_TRUE(options.startingGearWins);
    EXPECT_TRUE(options.randomEquipment);
    EXPECT_EQ(options.equipmentCount, "3");

    // The application without options reads them there: three lines of equipment.
    CharacterW* sheet = HandOver({u"Fighter"_s, u"Dwarf"_s, 1});
    App::ReadClassFile(sheet);
    EXPECT_EQ(Text(sheet, "EquipmentEdit").count(QChar(13)), 3);
    delete generator;
    EasyPrefs::Clear();
}
