// The three weapon slots and the special attack: attack totals from the melee or ranged total plus
// the feat bonus, damage bonuses from the Strength modifier, the "Damage Bonus" label in red for a
// ranged weapon. (The weapon picker is with the other pickers, in Pickers.cpp.)
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using RecordSupport::Slot;

void CharacterW::WeaponFeatBonusEdit_TextChange(int /*index*/) { WeaponAttackBonusUpdate(); }
void CharacterW::SAfeatBonusEdit_TextChange() { WeaponAttackBonusUpdate(); }
void CharacterW::SArangedCheckBox_Action() { WeaponAttackBonusUpdate(); }
void CharacterW::SAtotalAttackBonusEdit_TextChange() { MonkUpdate(); }

void CharacterW::WeaponRangedCheckBox_Action(int index)
{
    const std::size_t i = Slot(index);
    WeaponAttackBonusUpdate();
    RecordSupport::SetTextColour(DmgStaticText[i], WeaponRangedCheckBox[i]->isChecked() ? RecordSupport::kRed
                                                                                         : RecordSupport::kBlack);
}

void CharacterW::WeaponAttackBonusUpdate()
{
    for (std::size_t i = 1; i <= kSlots; ++i) {
        const QLineEdit* attack = WeaponRangedCheckBox[i]->isChecked() ? RangedAttackBonusEdit : MeleeAttackBonusEdit;
        WeaponTotalAttackBonusEdit[i]->setText(NumText(Val(WeaponFeatBonusEdit[i]->text()) + Val(attack->text())));
    }
    const QLineEdit* attack = SArangedCheckBox->isChecked() ? RangedAttackBonusEdit : MeleeAttackBonusEdit;
    SAtotalAttackBonusEdit->setText(NumText(Val(SAfeatBonusEdit->text()) + Val(attack->text())));
}

void CharacterW::DamageModUpdate()
{
    // Ranged weapons take the Strength modifier as well: only the picker tells them apart.
    for (std::size_t i = 1; i <= kSlots; ++i)
        WeaponDamageBonusEdit[i]->setText(STRmodEdit->text());
    SAdamageBonusEdit->setText(STRmodEdit->text());
}
