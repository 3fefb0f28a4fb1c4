// The armour class row: the armour and shield parts summed from the armour slots in use, the total
// with the base armour class of the rules, touch and flat-footed values, and the DEX part capped
// by the lowest maximum DEX bonus among the items in use (shown in red when capped).
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

bool NoMaximum(const QString& maxDex)
{
    return maxDex.isEmpty() || TextEquals(maxDex, QStringLiteral("-"));
}

} // namespace

void CharacterW::ACarmorBonusEdit_TextChange() { ACupdate(); }
void CharacterW::ACshieldBonusEdit_TextChange() { ACupdate(); }
void CharacterW::ACdexModEdit_TextChange() { ACupdate(); }
void CharacterW::ACsizeModEdit_TextChange() { ACupdate(); }
void CharacterW::ACnaturalArEdit_TextChange() { ACupdate(); }
void CharacterW::ACmiscModEdit_TextChange() { ACupdate(); }
void CharacterW::ACMonkLvLEdit_TextChange() { ACupdate(); }
void CharacterW::ACMonkWisEdit_TextChange() { ACupdate(); }

void CharacterW::ACupdate()
{
    // The pass writes the armour and shield parts, whose change handlers ask for the pass again;
    // the running pass already reads those parts after writing them, so a nested pass would only
    // repeat it.
    const RecordSupport::CascadeGuard guard(m_armorClassPass);
    if (!guard.Entered())
        return;

    std::int32_t armour = 0;
    std::int32_t shield = 0;
    for (std::size_t i = 1; i <= kSlots; ++i) {
        if (!ArmorInUseCheck[i]->isChecked())
            continue;
        const double bonus = Val(ArmorBonusEdit[i]->text()) + Val(ArmorMagicBonusEdit[i]->text());
        if (ArmorShieldCheck[i]->isChecked())
            shield = ToInt32(shield + bonus);
        else
            armour = ToInt32(armour + bonus);
    }
    ACshieldBonusEdit->setText(NumText(shield));
    ACarmorBonusEdit->setText(NumText(armour));

    double total = StartupItems::BaseAC;
    for (const QLineEdit* part : {ACarmorBonusEdit, ACshieldBonusEdit, ACdexModEdit, ACsizeModEdit, ACnaturalArEdit,
                                  ACmiscModEdit, ACMonkLvLEdit, ACMonkWisEdit})
        total += Val(part->text());
    ACtotalEdit->setText(NumText(total));

    const double written = Val(ACtotalEdit->text());
    TouchST->setText(NumText(written - Val(ACarmorBonusEdit->text()) - Val(ACshieldBonusEdit->text())
                             - Val(ACnaturalArEdit->text())));
    const double dex = Val(ACdexModEdit->text());
    FlatFootedST->setText(NumText(dex < 0 ? written : written - dex));
}

void CharacterW::MaxDexBonusChange()
{
    RecordSupport::SetTextColour(ACdexModEdit, RecordSupport::kBlack);
    ACdexModEdit->setText(NumText(CalcAbilityMod(ToInt32(Val(DEXerityEdit->text())))));

    const double modifier = Val(DEXmodEdit->text());
    std::int32_t cap = ToInt32(modifier);
    for (std::size_t i = 1; i <= kSlots; ++i) {
        const QString maxDex = ArmorMaxDexBonusEdit[i]->text();
        if (!NoMaximum(maxDex) && ArmorInUseCheck[i]->isChecked() && Val(maxDex) < cap)
            cap = ToInt32(Val(maxDex));
    }
    if (cap < modifier) {
        ACdexModEdit->setText(NumText(cap));
        RecordSupport::SetTextColour(ACdexModEdit, RecordSupport::kCapRed);
    }
}
