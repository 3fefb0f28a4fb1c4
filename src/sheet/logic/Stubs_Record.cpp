// The live record: abilities, saves, attacks, armour class, slots, hit points, movement.
// The bodies below are filled in as the sheet's behaviour is built.
#include "sheet/layout/CharacterW.h"

void CharacterW::NameEdit_GotFocus()
{
}

void CharacterW::NameEdit_TextChange()
{
}

void CharacterW::SizeEdit_TextChange()
{
}

void CharacterW::LevelEdit_TextChange()
{
}

void CharacterW::STRbaseEdit_TextChange()
{
}

void CharacterW::STRadjustEdit_TextChange()
{
}

void CharacterW::DEXbaseEdit_TextChange()
{
}

void CharacterW::DEXadjustEdit_TextChange()
{
}

void CharacterW::CONbaseEdit_TextChange()
{
}

void CharacterW::CONadjustEdit_TextChange()
{
}

void CharacterW::INTbaseEdit_TextChange()
{
}

void CharacterW::INTadjustEdit_TextChange()
{
}

void CharacterW::WISbaseEdit_TextChange()
{
}

void CharacterW::WISadjustEdit_TextChange()
{
}

void CharacterW::CHAbaseEdit_TextChange()
{
}

void CharacterW::CHAadjustEdit_TextChange()
{
}

void CharacterW::CombatMgrButton_Action()
{
}

void CharacterW::FortBaseSaveEdit_TextChange()
{
}

void CharacterW::FortAbilModEdit_TextChange()
{
}

void CharacterW::FortMagicModEdit_TextChange()
{
}

void CharacterW::FortMiscModEdit_TextChange()
{
}

void CharacterW::FortTempModEdit_TextChange()
{
}

void CharacterW::RefBaseSaveEdit_TextChange()
{
}

void CharacterW::RefAbilModEdit_TextChange()
{
}

void CharacterW::RefMagicModEdit_TextChange()
{
}

void CharacterW::RefMiscModEdit_TextChange()
{
}

void CharacterW::RefTempModEdit_TextChange()
{
}

void CharacterW::WillBaseSaveEdit_TextChange()
{
}

void CharacterW::WillAbilModEdit_TextChange()
{
}

void CharacterW::WillMagicModEdit_TextChange()
{
}

void CharacterW::WillMiscModEdit_TextChange()
{
}

void CharacterW::WillTempModEdit_TextChange()
{
}

void CharacterW::NewCondSave_Action()
{
}

void CharacterW::DeleteCondSave_Action()
{
}

void CharacterW::CondSaveArrows_Up()
{
}

void CharacterW::CondSaveArrows_Down()
{
}

void CharacterW::ACarmorBonusEdit_TextChange()
{
}

void CharacterW::ACshieldBonusEdit_TextChange()
{
}

void CharacterW::ACdexModEdit_TextChange()
{
}

void CharacterW::ACsizeModEdit_TextChange()
{
}

void CharacterW::ACnaturalArEdit_TextChange()
{
}

void CharacterW::ACmiscModEdit_TextChange()
{
}

void CharacterW::ACMonkLvLEdit_TextChange()
{
}

void CharacterW::ACMonkWisEdit_TextChange()
{
}

void CharacterW::InitDexModEdit_TextChange()
{
}

void CharacterW::InitMiscModEdit_TextChange()
{
}

void CharacterW::HitPointsCurrentEdit_TextChange()
{
}

void CharacterW::SubdualDamageEdit_TextChange()
{
}

bool CharacterW::MovementModeList_SortColumn(int /*column*/)
{
    return true;
}

void CharacterW::NewMovementMode_Action()
{
}

void CharacterW::DeleteMovementMode_Action()
{
}

void CharacterW::MovementListArrows_Up()
{
}

void CharacterW::MovementListArrows_Down()
{
}

void CharacterW::MeleeAttackBonusEdit_TextChange()
{
}

void CharacterW::MeleeSTRmodEdit_TextChange()
{
}

void CharacterW::MeleeBaseAttackBonusEdit_TextChange()
{
}

void CharacterW::MeleeSizeModEdit_TextChange()
{
}

void CharacterW::MeleeMiscModEdit_TextChange()
{
}

void CharacterW::MeleeTempModEdit_TextChange()
{
}

void CharacterW::RangedAttackBonusEdit_TextChange()
{
}

void CharacterW::RangeBaseAttackBonusEdit_TextChange()
{
}

void CharacterW::RangeDexModEdit_TextChange()
{
}

void CharacterW::RangeSizeModEdit_TextChange()
{
}

void CharacterW::RangeMiscModEdit_TextChange()
{
}

void CharacterW::RangeTempModEdit_TextChange()
{
}

void CharacterW::BaseAttackBonusEdit_TextChange()
{
}

void CharacterW::SAtotalAttackBonusEdit_TextChange()
{
}

void CharacterW::SAfeatBonusEdit_TextChange()
{
}

void CharacterW::SArangedCheckBox_Action()
{
}

void CharacterW::WeaponRangedCheckBox_Action(int /*index*/)
{
}

void CharacterW::ChooseWeaponButton_Action(int /*index*/)
{
}

void CharacterW::WeaponFeatBonusEdit_TextChange(int /*index*/)
{
}

void CharacterW::ArmorBonusEdit_TextChange(int /*index*/)
{
}

void CharacterW::ArmorMagicBonusEdit_TextChange(int /*index*/)
{
}

void CharacterW::ArmorMaxDexBonusEdit_TextChange(int /*index*/)
{
}

void CharacterW::ArmorShieldCheck_Action(int /*index*/)
{
}

void CharacterW::ChooseArmorButton_Action(int /*index*/)
{
}

void CharacterW::ArmorInUseCheck_Action(int /*index*/)
{
}

void CharacterW::HealButton_Action()
{
}

void CharacterW::DamageButton_Action()
{
}

void CharacterW::FortitudeUpdate()
{
}

void CharacterW::ReflexUpdate()
{
}

void CharacterW::WillUpdate()
{
}

void CharacterW::ACupdate()
{
}

void CharacterW::InitiativeUpdate()
{
}

void CharacterW::MeleeAttackUpdate()
{
}

void CharacterW::RangedAttackUpdate()
{
}

void CharacterW::WeaponAttackBonusUpdate()
{
}

void CharacterW::MaxDexBonusChange()
{
}

void CharacterW::DamageModUpdate()
{
}

void CharacterW::MonkUpdate()
{
}

void CharacterW::STRengthUpdate()
{
}

void CharacterW::DEXterityUpdate()
{
}

void CharacterW::CONstitutionUpdate()
{
}

void CharacterW::INTelligenceUpdate()
{
}

void CharacterW::WISdomUpdate()
{
}

void CharacterW::CHArismaUpdate()
{
}

int CharacterW::CalcAbilityMod(int /*abilityScore*/)
{
    return 0;
}

void CharacterW::UpdateSavingThrows_Bonuses(const QString& /*abilityCode*/, const QString& /*modifierText*/)
{
}
