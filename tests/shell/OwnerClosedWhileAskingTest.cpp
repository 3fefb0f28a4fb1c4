// A question shown within a window is that window's while it waits. Should the window close
// meanwhile (the whole program runs inside the question's loop), the question goes with it: the
// asking returns at once with nothing done, as for Cancel, and nothing of the window or of the
// dialog is read after it. Worked through the real dialog service and its modal loops.
#include "ShellTestEnv.h"

#include "common/DialogRescue.h"
#include "core/StartupItems.h"
#include "platform/DialogService.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"
#include "shell/dialogs/UserStringInputD.h"
#include "shell/lists/ListBrowserWindow.h"
#include "tools/DiceRollerWindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

class OwnerClosedWhileAskingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile()); // the chooser's lists
        DialogService::Install(nullptr);               // the real dialogs and their loops
    }
    void TearDown() override
    {
        CloseAllWindowsUnasked();
        ShellTest::TearDown();
        StartupItems::Reset();
    }
};

// Once a modal window of `owner`'s is on screen (checked each time the event loop turns, so inside
// that window's own loop), runs `work` on it; the watch ends with `watches`.
void WhenAskedWithin(QObject* watches, const QPointer<QWidget>& owner, std::function<void(QWidget*)> work)
{
    auto* poll = new QTimer(watches);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!owner || !shown || !shown->isVisible() || shown->parentWidget() != owner)
            return;
        poll->stop();
        poll->deleteLater();
        work(shown);
    });
    poll->start();
}

// One kind of question, asked within `owner`: what the asking returned, as a word.
struct Asking {
    const char* what;
    std::function<QString(QWidget* owner)> ask;
    std::function<void(QWidget* dialog)> work; // the user's keys in the dialog before the window closes
};

} // namespace

TEST_F(OwnerClosedWhileAskingTest, AQuestionWhoseWindowClosesEndsWithNothingDone)
{
    const auto answerOf = [](bool okay) { return okay ? QStringLiteral("okay") : QStringLiteral("cancel"); };
    const auto nothing = [](QWidget*) {};
    const Asking askings[] = {
        {"a confirmation",
         [&](QWidget* owner) {
             return answerOf(ConfirmD::Ask(owner, QStringLiteral("Go on?"), QStringLiteral("OK"),
                                           QStringLiteral("Cancel")));
         },
         nothing},
        {"a save question",
         [](QWidget* owner) {
             switch (SaveChanges::Ask(owner, QStringLiteral("Save the roll?"))) {
             case SaveChanges::Answer::Save:
                 return QStringLiteral("okay");
             case SaveChanges::Answer::DontSave:
                 return QStringLiteral("don't save");
             default:
                 return QStringLiteral("cancel");
             }
         },
         nothing},
        {"a prompt with a value typed",
         [](QWidget* owner) {
             const std::optional<QString> typed =
                 UserStringInputD::Ask(owner, QStringLiteral("Enter a roll:"), QString(), false);
             return typed ? QStringLiteral("typed ") + *typed : QStringLiteral("cancel");
         },
         [](QWidget* d) { QTest::keyClicks(qobject_cast<UserStringInputD*>(d)->UserEdit, QStringLiteral("2d6")); }},
        {"a chooser",
         [&](QWidget* owner) { return answerOf(ListBrowserWindow::Choose(owner, QStringLiteral("Weapon")).chosen); },
         nothing},
        {"a message",
         [](QWidget* owner) {
             MsgBox(QStringLiteral("The roll is 7."), owner);
             return QStringLiteral("cancel");
         },
         nothing},
        {"a file dialog",
         [](QWidget* owner) {
             const QString path =
                 DialogService::Instance().OpenFile(QStringLiteral("Open"), QString(), QDir::tempPath(), owner);
             return path.isEmpty() ? QStringLiteral("cancel") : path;
         },
         nothing},
    };
    const DialogRescue rescue(30000);
    for (const Asking& a : askings) {
        SCOPED_TRACE(a.what);
        const QPointer<QWidget> owner = DiceRollerWindow::Instance();
        owner->show();
        bool closed = false;
        QObject watches;
        WhenAskedWithin(&watches, owner, [&](QWidget* dialog) {
            a.work(dialog);
            // The program closes the window while its question waits.
            closed = owner->close();
        });
        EXPECT_EQ(a.ask(owner), "cancel");
        EXPECT_TRUE(closed) << "the question was never shown within its window";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(owner) << "the window stayed";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed";
    }
}
