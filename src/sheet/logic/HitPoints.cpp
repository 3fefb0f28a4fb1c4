// Current hit points and subdual damage: their warning colours, and the "+" (heal) and "-" (damage)
// buttons with the amount field. Healing is not capped by the maximum hit points.
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/RecordSupport.h"

#include <QLineEdit>

namespace {

// The amount a push of "+" or "-" applies: the untouched amount "0" means one point.
double Amount(const QLineEdit* amount)
{
    return TextEquals(amount->text(), QStringLiteral("0")) ? 1 : Val(amount->text());
}

} // namespace

void CharacterW::HitPointsCurrentEdit_TextChange()
{
    RecordSupport::SetTextColour(HitPointsCurrentEdit, Val(HitPointsCurrentEdit->text()) <= 0 ? RecordSupport::kRed
                                                                                             : RecordSupport::kBlack);
    // The subdual colour compares with the current hit points, so it follows them too.
    SubdualDamageEdit_TextChange();
}

void CharacterW::SubdualDamageEdit_TextChange()
{
    const bool knockedOut = Val(HitPointsCurrentEdit->text()) <= Val(SubdualDamageEdit->text());
    RecordSupport::SetTextColour(SubdualDamageEdit, knockedOut ? RecordSupport::kRed : RecordSupport::kBlack);
}

void CharacterW::HealButton_Action()
{
    HitPointsCurrentEdit->setText(NumText(Val(HitPointsCurrentEdit->text()) + Amount(DamageEdit)));
    DamageEdit->setText(QStringLiteral("0"));
}

void CharacterW::DamageButton_Action()
{
    HitPointsCurrentEdit->setText(NumText(Val(HitPointsCurrentEdit->text()) - Amount(DamageEdit)));
    DamageEdit->setText(QStringLiteral("0"));
}
