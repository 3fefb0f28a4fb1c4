#include "combat/window/CombatQuestions.h"

#include "core/TextUtil.h"
#include "shell/dialogs/ConfirmD.h"

#include <QPointer>

namespace CombatQuestions {

bool AskWithConfirmD(const CombatRoster::Question& question, QWidget* parent)
{
    // The dialog's label breaks lines at LF only; the question's lines are separated by CR.
    return ConfirmD::Ask(parent, CrToLf(question.message), question.okCaption, question.cancelCaption);
}

CombatRoster::Asker ConfirmDAsker(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const CombatRoster::Question& question) { return AskWithConfirmD(question, owner); };
}

} // namespace CombatQuestions
