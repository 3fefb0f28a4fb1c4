// The armour class row: the armour and shield parts summed from the armour slots in use, the total
// with the base armour class of the rules, touch and flat-footed values, and the DEX part capped
// by the lowest maximum DEX bonus among the items in use (shown in red when capped). Touch and
// flat-footed follow the total whoever writes it (this recompute, the user typing it, a file put
// back), by the rule of TouchAndFlatFooted.h. What the row shows but a character file does not hold
// (touch, flat-footed, the red of a capped DEX part) is worked out once a file's values are put back.
#include "core/ControlRecord.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"
#include "sheet/logic/TouchAndFlatFooted.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

bool NoMaximum(const QString& maxDex)
{
    return maxDex.isEmpty() || TextEquals(maxDex, QStringLiteral("-"));
}

// The cap on the DEX part: the lowest maximum DEX bonus (made whole) among the armour slots in use,
// when it lies below the Dexterity modifier the sheet shows; none otherwise.
std::optional<std::int32_t> DexCap(const CharacterW& s)
{
    const double modifier = Val(s.DEXmodEdit->text());
    std::int32_t cap = ToInt32(modifier);
    for (std::size_t i = 1; i <= CharacterW::kSlots; ++i) {
        const QString maxDex = s.ArmorMaxDexBonusEdit[i]->text();
        if (!NoMaximum(maxDex) && s.ArmorInUseCheck[i]->isChecked() && Val(maxDex) < cap)
            cap = ToInt32(Val(maxDex));
    }
    if (cap < modifier)
        return cap;
    return std::nullopt;
}

// The base armour class of the rules and the eight parts as the row shows them, added in the row's
// order.
double PartsTotal(const CharacterW& s)
{
    double total = StartupItems::BaseAC;
    for (const QLineEdit* part : {s.ACarmorBonusEdit, s.ACshieldBonusEdit, s.ACdexModEdit, s.ACsizeModEdit,
                                  s.ACnaturalArEdit, s.ACmiscModEdit, s.ACMonkLvLEdit, s.ACMonkWisEdit})
        total += Val(part->text());
    return total;
}

// The touch and flat-footed labels, from the total and the parts as the row shows them.
void ShowTouchAndFlatFooted(CharacterW& s)
{
    const TouchAndFlatFooted::Texts shown = TouchAndFlatFooted::TextsOf(s.Record());
    s.TouchST->setText(shown.touch);
    s.FlatFootedST->setText(shown.flatFooted);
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
// The total changes nothing but the two values that come off it: a total typed by hand stays as
// typed until a part changes.
void CharacterW::ACtotalEdit_TextChange() { ShowTouchAndFlatFooted(*this); }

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

    ACtotalEdit->setText(NumText(PartsTotal(*this)));
    // Also when the total stays as it was (a part moved into another): the parts changed.
    ShowTouchAndFlatFooted(*this);
}

void CharacterW::MaxDexBonusChange()
{
    RecordSupport::SetTextColour(ACdexModEdit, RecordSupport::kBlack);
    ACdexModEdit->setText(NumText(CalcAbilityMod(ToInt32(Val(DEXerityEdit->text())))));
    if (const std::optional<std::int32_t> cap = DexCap(*this)) {
        ACdexModEdit->setText(NumText(*cap));
        RecordSupport::SetTextColour(ACdexModEdit, RecordSupport::kCapRed);
    }
}

void CharacterW::ArmorClassShownUpdate()
{
    ShowTouchAndFlatFooted(*this);
    RecordSupport::SetTextColour(ACdexModEdit, DexCap(*this) ? RecordSupport::kCapRed : RecordSupport::kBlack);
}
