// The combat manager's questions shown with the shared confirmation dialog.
#include "combat/window/CombatQuestions.h"
#include "CombatTestSupport.h"
#include "platform/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Gives a roster the real dialog as its asker, then lets an expiring event and a cleared
// initiative list each raise a question. The reply is arranged before the call that asks, since a
// modal dialog would otherwise wait for a click. The checks cover the words shown and what each
// answer does to the roster.
class QuestionsTest : public CombatTest {};

TEST_F(QuestionsTest, RosterQuestionsAreAskedWithConfirmD)
{
    CombatRoster asked;
    asked.SetAsker(CombatQuestions::ConfirmDAsker(nullptr));
    asked.AddEvent();
    asked.FinishEventEdit(0, 0, QStringLiteral("Bless"));
    // A count of 1 in the second column lets a single DoNextRound expire the event.
    asked.FinishEventEdit(0, 1, QStringLiteral("1"));

    QStringList shown;
    const auto answer = [&](const char* button) {
        // The button is captured by value because this handler runs after answer has returned; the
        // captions are read before the click dismisses the dialog.
        dialogs->AnswerModal([&shown, button](QWidget* d) {
            shown << Control<QLabel>(d, "Message")->text() << Control<QPushButton>(d, "OkayButton")->text()
                  << Control<QPushButton>(d, "CancelButton")->text();
            Control<QPushButton>(d, button)->click();
        });
    };
    answer("CancelButton"); // "Leave it"
    asked.DoNextRound();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("The Event: Bless has expired!\nYou may Delete the event now or Leave it."),
                                  QStringLiteral("Delete"), QStringLiteral("Leave it")}));
    EXPECT_EQ(asked.Events().Count(), 1);

    // The next question starts from a fresh dialog with its own captions; OK answers true.
    shown.clear();
    asked.AddNewInit(QStringLiteral("Nix"), QStringLiteral("10"));
    answer("OkayButton");
    asked.ClearAllinit();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Remove ALL Characters from Initiative as well as the Manager? "
                                                 "(This cannot be undone!)"),
                                  QStringLiteral("OK"), QStringLiteral("Cancel")}));
    EXPECT_EQ(asked.Initiative().Count(), 0);
}

} // namespace
