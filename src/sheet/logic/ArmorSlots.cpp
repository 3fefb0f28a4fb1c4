// The three armour slots of the "Armor" tab: their fields and boxes recompute the armour class,
// and each slot's "Choose" button fills it from the armour lists through the list chooser.
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"
#include "shell/lists/ListBrowserWindow.h"

#include <QCheckBox>
#include <QLineEdit>

using RecordSupport::Slot;

void CharacterW::ArmorBonusEdit_TextChange(int /*index*/) { ACupdate(); }
void CharacterW::ArmorMagicBonusEdit_TextChange(int /*index*/) { ACupdate(); }
void CharacterW::ArmorMaxDexBonusEdit_TextChange(int /*index*/) { MaxDexBonusChange(); }
void CharacterW::ArmorShieldCheck_Action(int /*index*/) { ACupdate(); }

void CharacterW::ArmorInUseCheck_Action(int /*index*/)
{
    ACupdate();
    MaxDexBonusChange();
}

void CharacterW::ChooseArmorButton_Action(int index)
{
    const std::size_t i = Slot(index);
    ListBrowserWindow* chooser = ListBrowserWindow::Instance();
    chooser->ListItemType = QStringLiteral("Armor");
    chooser->PopulateCategoryList();
    chooser->ShowModalWithin(this);
    if (TextEquals(chooser->ButtonPressed, QStringLiteral("Choose"))) {
        // An armour line: name, bonus, max DEX, check penalty, spell failure, speed, weight, type,
        // shield ("Yes"). Always split on ",", whatever the list's header says about its columns.
        const QStringList fields = chooser->ChosenItem.split(QLatin1Char(','));
        const auto field = [&fields](int n) { return n <= fields.size() ? OneLine(fields[n - 1]) : QString(); };
        ArmorNameEdit[i]->setText(field(1));
        ArmorBonusEdit[i]->setText(field(2));
        ArmorMaxDexBonusEdit[i]->setText(field(3));
        ArmorCheckPenaltyEdit[i]->setText(field(4));
        ArmorSpellFailureEdit[i]->setText(field(5));
        ArmorSpeedEdit[i]->setText(field(6));
        ArmorWeightEdit[i]->setText(field(7));
        ArmorTypeEdit[i]->setText(field(8));
        // The picker only ever ticks "Shield?": an item marked otherwise leaves the box as it is.
        if (TextEquals(field(9), QStringLiteral("Yes")))
            ArmorShieldCheck[i]->setChecked(true);
    }
    chooser->close();
}
