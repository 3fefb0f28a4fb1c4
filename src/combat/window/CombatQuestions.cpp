#include "combat/window/CombatQuestions.h"

#include "core/TextUtil.h"
#include "shell/dialogs/ConfirmD.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace CombatQuestions {

bool AskWithConfirmD(const CombatRoster::Question& question, QWidget* parent)
{
    ConfirmD* d = ConfirmD::Instance();
    d->Message->setWordWrap(true);
    d->Message->setText(CrToLf(question.message));
    d->OkayButton->setText(question.okCaption);
    d->CancelButton->setText(question.cancelCaption);
    d->ShowModalWithin(parent);
    const bool okay = d->Okay;
    d->close();
    return okay;
}

CombatRoster::Asker ConfirmDAsker(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const CombatRoster::Question& question) { return AskWithConfirmD(question, owner); };
}

} // namespace CombatQuestions
