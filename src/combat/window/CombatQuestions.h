#pragma once
// How the combat manager asks its questions: through the shared confirmation dialog ConfirmD,
// modal to the combat manager window, with the captions the question gives. The combat state
// (CombatRoster) takes this as its Asker, so the state itself needs no widget.
#include "combat/roster/CombatRoster.h"

class QWidget;

namespace CombatQuestions {

// Asks `question` with ConfirmD (a fresh dialog each time) and returns true for its OK button.
bool AskWithConfirmD(const CombatRoster::Question& question, QWidget* parent);

// An Asker for a roster whose questions belong to `parent`'s window.
CombatRoster::Asker ConfirmDAsker(QWidget* parent);

} // namespace CombatQuestions
