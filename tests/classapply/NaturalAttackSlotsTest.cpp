// A creature's natural attacks fill the sheet's three weapon slots in the order their sections
// stand; an attack gained once the three are taken is left out, never written past them.
#include "ClassApplySupport.h"

#include "classapply/Application.h"
#include "classapply/CreatureClassApplier.h"

TEST_F(ClassApplyTest, NaturalAttacksPastTheThirdSlotAreLeftOut)
{
    WriteData(QStringLiteral("CreatureClassFiles/Clawed"),
              {"CreatureClass", "HitDieStart", "8", "HitDieEnd", "ClawAttackStart", "X;Medium;1d4", "ClawAttackEnd",
               "BiteAttackStart", "X;Medium;1d6", "BiteAttackEnd", "SlamAttackStart", "O;Large;1d8", "SlamAttackEnd",
               "GoreAttackStart", "X;Medium;1d8", "GoreAttackEnd", "ClawAttackStart", "X;Medium;1d3",
               "ClawAttackEnd"});
    CharacterW* sheet = HandOver({QStringLiteral("Clawed"), QString(), 2});
    SetText(sheet, "SizeEdit", QStringLiteral("Medium"));
    // Every box ticked, which the generator's boxes never allow: four kinds and a second claw.
    GenerationOptions options = NoDraws();
    options.naturalAttacks = {true, true, true, true};
    SheetRecompute recompute(*sheet);
    ClassApply::Application target(sheet->Record(), recompute, options);
    EXPECT_NO_THROW(ClassApply::ReadCRclassFile(target, DataDir() + QStringLiteral("/CreatureClassFiles/Clawed")));
    QStringList names, damage;
    for (int slot = 1; slot <= kCharacterSlots; ++slot) {
        names << Text(sheet, "WeaponNameEdit", slot);
        damage << Text(sheet, "WeaponDamageEdit", slot);
    }
    EXPECT_EQ(names, (QStringList{"Claw", "Bite", "Slam"}));
    // The slam has no row for the creature's size.
    EXPECT_EQ(damage, (QStringList{"1d4", "1d6", "0"}));
}
