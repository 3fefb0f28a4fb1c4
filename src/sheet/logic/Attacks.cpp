// Initiative and the melee and ranged attack totals, each the sum of its parts; the base attack
// bonus copied into both attack rows. A new attack total recomputes the weapon totals.
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"

#include <QLineEdit>

namespace {

// Reads the parts from the fields' current text, so a caller must have written them first. Parts
// of 6, 3, -1, 0 and 0 give 8, and whatever the total field held is overwritten.
void WriteTotal(QLineEdit* total, std::initializer_list<const QLineEdit*> parts)
{
    double sum = 0;
    for (const QLineEdit* part : parts)
        sum += Val(part->text());
    total->setText(NumText(sum));
}

} // namespace

// DEXterityUpdate writes this field, so a new Dexterity modifier reaches initiative through here.
void CharacterW::InitDexModEdit_TextChange() { InitiativeUpdate(); }
void CharacterW::InitMiscModEdit_TextChange() { InitiativeUpdate(); }
void CharacterW::MeleeBaseAttackBonusEdit_TextChange() { MeleeAttackUpdate(); }
// STRengthUpdate fills this part and SizeEdit_TextChange the size part; neither calls the attack
// sum itself, so the total relies on these handlers.
void CharacterW::MeleeSTRmodEdit_TextChange() { MeleeAttackUpdate(); }
void CharacterW::MeleeSizeModEdit_TextChange() { MeleeAttackUpdate(); }
void CharacterW::MeleeMiscModEdit_TextChange() { MeleeAttackUpdate(); }
void CharacterW::MeleeTempModEdit_TextChange() { MeleeAttackUpdate(); }
void CharacterW::RangeBaseAttackBonusEdit_TextChange() { RangedAttackUpdate(); }
void CharacterW::RangeDexModEdit_TextChange() { RangedAttackUpdate(); }
void CharacterW::RangeSizeModEdit_TextChange() { RangedAttackUpdate(); }
void CharacterW::RangeMiscModEdit_TextChange() { RangedAttackUpdate(); }
void CharacterW::RangeTempModEdit_TextChange() { RangedAttackUpdate(); }
void CharacterW::MeleeAttackBonusEdit_TextChange() { WeaponAttackBonusUpdate(); }
void CharacterW::RangedAttackBonusEdit_TextChange() { WeaponAttackBonusUpdate(); }

// Replaces a base bonus typed by hand in either row. Neither total is summed here: each copy's own
// change handler does that.
void CharacterW::BaseAttackBonusEdit_TextChange()
{
    MeleeBaseAttackBonusEdit->setText(BaseAttackBonusEdit->text());
    RangeBaseAttackBonusEdit->setText(BaseAttackBonusEdit->text());
}

void CharacterW::InitiativeUpdate()
{
    WriteTotal(InitTotalEdit, {InitDexModEdit, InitMiscModEdit});
}

// A total typed by hand lasts only until one of these five parts changes.
void CharacterW::MeleeAttackUpdate()
{
    WriteTotal(MeleeAttackBonusEdit,
               {MeleeBaseAttackBonusEdit, MeleeSTRmodEdit, MeleeSizeModEdit, MeleeMiscModEdit, MeleeTempModEdit});
}

// Takes Dexterity where the melee sum takes Strength.
void CharacterW::RangedAttackUpdate()
{
    WriteTotal(RangedAttackBonusEdit,
               {RangeBaseAttackBonusEdit, RangeDexModEdit, RangeSizeModEdit, RangeMiscModEdit, RangeTempModEdit});
}
