// The three armour slots of the "Armor" tab: their fields and boxes recompute the armour class.
// (Each slot's "Choose" button is with the other pickers, in Pickers.cpp.)
#include "sheet/layout/CharacterW.h"

#include <QCheckBox>
#include <QLineEdit>

void CharacterW::ArmorBonusEdit_TextChange(int /*index*/) { ACupdate(); }
void CharacterW::ArmorMagicBonusEdit_TextChange(int /*index*/) { ACupdate(); }
void CharacterW::ArmorMaxDexBonusEdit_TextChange(int /*index*/) { MaxDexBonusChange(); }
void CharacterW::ArmorShieldCheck_Action(int /*index*/) { ACupdate(); }

void CharacterW::ArmorInUseCheck_Action(int /*index*/)
{
    ACupdate();
    MaxDexBonusChange();
}
