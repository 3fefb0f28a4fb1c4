// A dialog that blocks the program's windows belongs to the window it was opened from and never
// locks the program: minimized, it comes back in front when the user clicks or types in a window it
// blocks. One dialog of each kind the dialog service shows.
#include "platform/DialogService.h"
#include "platform/PrintSurface.h"
#include "common/TestEnv.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Two windows of the program, the first active: the one a command opens a dialog from.
struct TwoWindows {
    QWidget dice;
    QWidget other;
    TwoWindows()
    {
        dice.setWindowTitle(QStringLiteral("Master Dice"));
        other.setWindowTitle(QStringLiteral("Character Generator"));
        dice.resize(300, 200);
        other.resize(300, 200);
        other.show();
        dice.show();
        dice.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dice));
    }
};

// The shown modal window, once the service has shown it.
QWidget* ShownModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

// The user minimizes the dialog (the window manager's doing: here the test's set-up), then works a
// window it blocks by `press`: the dialog is on screen again.
void MinimizeThenPress(QWidget* dialog, const std::function<void()>& press, const char* what)
{
    dialog->setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(dialog->isMinimized()) << what;
    press();
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isMinimized()) << what;
    EXPECT_TRUE(dialog->isVisible()) << what;
}

// While `open` runs a dialog of the real service with no parent, checks it belongs to the active
// window, comes back after a click and after a key in the windows it blocks, then ends it by Escape
// (or hides it, for a window Escape does not end).
void CheckDialog(const char* kind, const std::function<void(QtDialogService&)>& open)
{
    SCOPED_TRACE(kind);
    TwoWindows windows;
    QtDialogService real;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = ShownModal();
        ASSERT_TRUE(dialog);
        seen = true;
        EXPECT_EQ(dialog->parentWidget(), &windows.dice);
        MinimizeThenPress(dialog, [&] { QTest::mouseClick(&windows.other, Qt::LeftButton); }, "click on another window");
        MinimizeThenPress(dialog, [&] { QTest::mouseClick(&windows.dice, Qt::LeftButton); }, "click on its owner");
        MinimizeThenPress(dialog, [&] { QTest::keyClick(&windows.other, Qt::Key_A); }, "key in another window");
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog->isVisible())
            dialog->hide();
    });
    // Should the dialog fail to end, the test fails rather than hangs.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* stuck = ShownModal()) {
            ADD_FAILURE() << "the dialog stayed open";
            stuck->hide();
        }
    });
    rescue.start(20000);
    open(real);
    EXPECT_TRUE(seen);
}

} // namespace

TEST(ModalFront, EveryKindOfDialogComesBackWhenTheWindowsItBlocksAreUsed)
{
    CheckDialog("message box", [](QtDialogService& s) { s.Message(QStringLiteral("Done."), nullptr); });
    CheckDialog("open dialog", [](QtDialogService& s) {
        s.OpenFile(QStringLiteral("Open Character"), QStringLiteral("All files (*)"), QDir::tempPath(), nullptr,
                   QString());
    });
    CheckDialog("folder dialog", [](QtDialogService& s) {
        s.ChooseFolder(QStringLiteral("Choose"), QDir::tempPath(), nullptr, QStringLiteral("Pick a folder"));
    });
    CheckDialog("page setup", [](QtDialogService& s) { s.PageSetup(QString(), nullptr); });
    CheckDialog("print dialog", [](QtDialogService& s) { s.Print(QString(), nullptr); });
    CheckDialog("our dialog", [](QtDialogService& s) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Oakenmirror Preference"));
        s.RunModal(&dialog, nullptr);
        EXPECT_EQ(dialog.parentWidget(), nullptr); // it is the window's again, once shown
    });
    CheckDialog("our window", [](QtDialogService& s) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("Listless List Lister"));
        s.RunModal(&window, nullptr);
    });
}

// A dialog of ours that the user minimized, shown again, comes back: it is the one window that
// takes the user's input.
TEST(ModalFront, AMinimizedDialogShownAgainComesBack)
{
    QtDialogService real;
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Oakenmirror Preference"));
    dialog.resize(300, 200);
    dialog.show();
    dialog.setWindowState(Qt::WindowMinimized); // as the title bar's button did, last time
    dialog.hide();
    bool minimizedWhileShown = true;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = dialog.isVisible();
        minimizedWhileShown = dialog.isMinimized();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        if (dialog.isVisible())
            dialog.hide();
    });
    real.RunModal(&dialog, nullptr);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(minimizedWhileShown);
}

// The progress of long work belongs to the active window, and comes back when a window it blocks
// is clicked, between two steps of the work.
TEST(ModalFront, TheProgressComesBackWhenABlockedWindowIsClicked)
{
    TwoWindows windows;
    QtDialogService real;
    const std::unique_ptr<Progress> progress = real.StartProgress(QStringLiteral("Import Data"), 3, nullptr);
    auto* dialog = qobject_cast<QProgressDialog*>(ShownModal());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), &windows.dice);
    EXPECT_TRUE(progress->Step(1, QStringLiteral("Dwarf")));
    MinimizeThenPress(dialog, [&] { QTest::mouseClick(&windows.other, Qt::LeftButton); }, "click");
}
