// The three weapon slots and the special attack: attack totals from the melee or ranged total plus
// the feat bonus, damage bonuses from the Strength modifier, the "Damage Bonus" label in red for a
// ranged weapon, and the weapon picker (with natural attacks whose damage depends on size).
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/lists/ListBrowserWindow.h"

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

void CharacterW::ChooseWeaponButton_Action(int index)
{
    const std::size_t i = Slot(index);
    ListBrowserWindow* chooser = ListBrowserWindow::Instance();
    chooser->ListItemType = QStringLiteral("Weapon");
    chooser->PopulateCategoryList();
    chooser->ShowModalWithin(this);
    if (TextEquals(chooser->ButtonPressed, QStringLiteral("Choose"))) {
        // A weapon line: name, damage, critical, range, weight, type. Always split on ",".
        const QStringList fields = chooser->ChosenItem.split(QLatin1Char(','));
        const auto field = [&fields](int n) { return n <= fields.size() ? DropLineBreaks(fields[n - 1]) : QString(); };
        WeaponNameEdit[i]->setText(field(1));
        WeaponDamageEdit[i]->setText(field(2));
        WeaponCriticalEdit[i]->setText(field(3));
        WeaponRangeEdit[i]->setText(field(4));
        WeaponWeightEdit[i]->setText(field(5));
        WeaponTypeEdit[i]->setText(field(6));
        const QString range = WeaponRangeEdit[i]->text();
        if (!range.isEmpty() && !TextEquals(range, QStringLiteral("-"))) {
            WeaponRangedCheckBox[i]->setChecked(true);
        } else {
            WeaponRangedCheckBox[i]->setChecked(false);
            WeaponDamageBonusEdit[i]->setText(STRmodEdit->text());
        }
    }
    chooser->close();
    // A natural attack's damage depends on the creature's size; whatever the button, a "Variable"
    // damage is resolved from the creature class of the sheet's race type.
    if (TextContains(WeaponDamageEdit[i]->text(), QStringLiteral("Variable")))
        WeaponDamageEdit[i]->setText(FindNaturalAttackDamage(WeaponNameEdit[i]->text()));
}
