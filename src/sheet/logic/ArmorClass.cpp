// The armour class row: the armour and shield parts summed from the armour slots in use, the total
// with the base armour class of the rules, touch and flat-footed values, and the DEX part capped
// by the lowest maximum DEX bonus among the items in use (shown in red when capped). What the row
// shows but a character file does not hold (touch, flat-footed, the red of a capped DEX part) is
// also worked out from the parts as they show, once a file's values are put back.
#include "sheet/logic/ArmorClassShown.h"

#include "core/ControlRecord.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"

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

// The touch and flat-footed labels, from the parts as the row shows them.
void ShowTouchAndFlatFooted(CharacterW& s)
{
    const ArmorClassShown::Figures shown = ArmorClassShown::Of(s.Record());
    s.TouchST->setText(shown.touch);
    s.FlatFootedST->setText(shown.flatFooted);
}

} // namespace

namespace ArmorClassShown {

double PartsTotal(const ControlRecord& c)
{
    double total = StartupItems::BaseAC;
    for (const char* part : {"ACarmorBonusEdit", "ACshieldBonusEdit", "ACdexModEdit", "ACsizeModEdit",
                             "ACnaturalArEdit", "ACmiscModEdit", "ACMonkLvLEdit", "ACMonkWisEdit"})
        total += Val(c.Text(QLatin1String(part)));
    return total;
}

Figures Of(const ControlRecord& c)
{
    // The total as the recompute writes it into the total field and reads it back.
    const double total = Val(NumText(PartsTotal(c)));
    const double dex = Val(c.Text(QStringLiteral("ACdexModEdit")));
    return {NumText(total - Val(c.Text(QStringLiteral("ACarmorBonusEdit"))) -
                    Val(c.Text(QStringLiteral("ACshieldBonusEdit"))) - Val(c.Text(QStringLiteral("ACnaturalArEdit")))),
            NumText(dex < 0 ? total : total - dex)};
}

} // namespace ArmorClassShown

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

    ACtotalEdit->setText(NumText(ArmorClassShown::PartsTotal(Record())));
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
    // As the last pass of ACupdate left them: a total typed after it runs nothing, so touch and
    // flat-footed follow the total of the parts, not the total shown.
    ShowTouchAndFlatFooted(*this);
    RecordSupport::SetTextColour(ACdexModEdit, DexCap(*this) ? RecordSupport::kCapRed : RecordSupport::kBlack);
}
