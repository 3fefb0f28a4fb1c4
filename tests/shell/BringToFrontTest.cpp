// A window is brought to the front by one routine (App::BringToFront and App::ShowInFront, over
// WindowFront::Raise below the shell): every way forward brings a minimized window back.
#include "ShellTestEnv.h"

#include "common/DialogRescue.h"
#include "common/ListKeys.h"
#include "common/MenuByHand.h"
#include "common/WindowSystemPress.h"
#include "platform/DialogService.h"
#include "print/preferences/PreferencesD.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr auto Button = WindowSystemPress::Kind::Button;
constexpr auto InputButton = WindowSystemPress::Kind::InputButton;
constexpr auto Key = WindowSystemPress::Kind::Key;

// The calls that raise, activate or restore a window, outside the one routine: "file: line".
QStringList RaisesOutsideTheRoutine()
{
    static const QRegularExpression call(
        QStringLiteral(R"(\b(raise|activateWindow|requestActivate|showNormal|setWindowState|setWindowStates)\s*\()"));
    // The routine itself, and widgets inside a window stacked over their neighbours (not windows).
    const QString routine = QStringLiteral("platform/WindowFront.cpp: ");
    const QStringList children = {
        QStringLiteral("combat/window/CombatManager.cpp: PopupInfoBack->raise();"),
        QStringLiteral("combat/window/CombatManager.cpp: PopupInfoText->raise();"),
    };
    QStringList found = TestEnv::SourceLinesMatching(call);
    found.removeIf([&](const QString& where) { return where.startsWith(routine) || children.contains(where); });
    return found;
}

} // namespace

TEST(BringToFrontSources, NoWindowIsRaisedButThroughTheOneRoutine)
{
    const QString src = TestEnv::SourceFolder() + QStringLiteral("/src");
    ASSERT_TRUE(QFileInfo::exists(src + QStringLiteral("/platform/WindowFront.cpp"))) << src.toStdString();
    EXPECT_EQ(RaisesOutsideTheRoutine(), QStringList());
}

// The window that holds the menus while no other window does comes back from minimized when the
// last window closes again: with it minimized, no menu could be reached.
TEST_F(ShellTest, TheMenuBarWindowComesBackFromMinimized)
{
    AppShell::Instance().SetWindowMenuBars(true);
    QWidget* dice = NewWindow(QStringLiteral("Master Dice"));
    dice->close();
    QCoreApplication::processEvents();
    QWidget* standIn = AppShell::Instance().MenuBarWindow();
    ASSERT_NE(standIn, nullptr);
    ASSERT_TRUE(standIn->isVisible());
    standIn->setWindowState(Qt::WindowMinimized); // as the title bar's button does
    QCoreApplication::processEvents();
    ASSERT_TRUE(standIn->isMinimized());

    QWidget* sheet = NewWindow(QStringLiteral("Character Record:Aldo"));
    QCoreApplication::processEvents();
    ASSERT_FALSE(standIn->isVisible());
    sheet->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(standIn->isVisible());
    EXPECT_FALSE(standIn->isMinimized());
}

// Preferences, chosen by the keys from a window's menus, belongs to that window while it is shown.
// Minimized, it leaves no window locked: a click on a window it blocks, or a key typed there, brings
// it back in front.
TEST_F(ShellTest, MinimizedPreferencesComeBackWhenABlockedWindowIsUsed)
{
    AppShell::Instance().SetWindowMenuBars(true);
    QWidget* generator = NewWindow(QStringLiteral("Character Generator"));
    QWidget* dice = NewWindow(QStringLiteral("Master Dice"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(dice->findChild<QMenuBar*>(QStringLiteral("MenuBar1")));
    ASSERT_TRUE(ListKeys::Activate(dice));
    DialogService::Install(nullptr); // the real dialogs: the test works them as the user does

    QPointer<PreferencesD> preferences;
    QWidget* owner = nullptr;
    bool seen = false;
    const auto minimizeThen = [&](const std::function<void()>& use, const char* what) {
        preferences->setWindowState(Qt::WindowMinimized); // the window manager's doing
        QCoreApplication::processEvents();
        ASSERT_TRUE(preferences->isMinimized()) << what;
        use();
        QCoreApplication::processEvents();
        EXPECT_FALSE(preferences->isMinimized()) << what;
        EXPECT_TRUE(preferences->isVisible()) << what;
    };
    // Preferences shows once the keys have chosen the item: the checks run in its modal wait.
    const auto shown = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreferencesD*>(w); p && p->isVisible())
                return p;
        return static_cast<PreferencesD*>(nullptr);
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seen || !shown())
            return;
        seen = true;
        preferences = shown();
        owner = preferences->parentWidget();
        minimizeThen([&] { WindowSystemPress::PressIn(generator, Button); }, "a click on another window");
        minimizeThen([&] { WindowSystemPress::PressIn(dice, Button); }, "a click on its own window");
        // As a real X server reports a click: by the input extension.
        minimizeThen([&] { WindowSystemPress::PressIn(generator, InputButton); },
                     "an input extension click on another window");
        minimizeThen([&] { WindowSystemPress::PressIn(dice, InputButton); },
                     "an input extension click on its own window");
        minimizeThen([&] { WindowSystemPress::PressIn(generator, Key); }, "a key in another window");
        QTest::mouseClick(preferences->CancelButton, Qt::LeftButton);
    });
    watch.start(10);
    const DialogRescue rescue(20000, DialogRescue::End::Close); // a dialog left open fails the test instead of holding it
    MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("EditPreferences")));
    DialogService::Install(dialogs);

    ASSERT_TRUE(seen) << "Edit > Preferences showed no Preferences";
    EXPECT_EQ(owner, dice);
    EXPECT_EQ(shown(), nullptr); // Cancel ended it
}

// Preferences' box "This is not a valid Print Template File!" after Add Page is modal to
// Preferences alone, which blocks every other window. Minimized, it leaves no window locked: a
// click or a key in any window under it (another window, Preferences' own, Preferences) brings it
// back.
TEST_F(ShellTest, AMinimizedBoxOverPreferencesComesBackWhenAnyWindowUnderItIsUsed)
{
    AppShell::Instance().SetWindowMenuBars(true);
    QWidget* generator = NewWindow(QStringLiteral("Character Generator"));
    QWidget* dice = NewWindow(QStringLiteral("Master Dice"));
    QCoreApplication::processEvents();
    ASSERT_TRUE(ListKeys::Activate(dice));
    // The real dialogs, but for the file dialog: it chooses a file that is no print design.
    class ChoosesAFile : public QtDialogService {
    public:
        QString path;
        QString OpenFile(const QString&, const QString&, const QString&, QWidget*, const QString&) override
        {
            return path;
        }
    } service;
    service.path = appDir.path() + QStringLiteral("/Not a page.txt");
    TestEnv::WriteFile(service.path, "Just some words\r");
    DialogService::Install(&service);

    static const QString kText = QStringLiteral("This is not a valid Print Template File!");
    const auto shownBox = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == kText)
                return box;
        return static_cast<QMessageBox*>(nullptr);
    };
    const auto shownPreferences = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PreferencesD*>(w); p && p->isVisible())
                return p;
        return static_cast<PreferencesD*>(nullptr);
    };
    QPointer<PreferencesD> preferences;
    bool preferencesSeen = false;
    bool boxSeen = false;
    // The box shows once Add Page has been clicked: the checks run in its modal wait.
    const auto checkBox = [&] {
        QMessageBox* box = shownBox();
        ASSERT_TRUE(box);
        boxSeen = true;
        EXPECT_EQ(box->parentWidget(), preferences.data());
        const auto minimizeThen = [&](QWidget* used, WindowSystemPress::Kind kind, const char* what) {
            box->setWindowState(Qt::WindowMinimized); // the window manager's doing
            QCoreApplication::processEvents();
            ASSERT_TRUE(box->isMinimized()) << what;
            WindowSystemPress::PressIn(used, kind);
            EXPECT_FALSE(box->isMinimized()) << what;
            EXPECT_TRUE(box->isVisible()) << what;
        };
        minimizeThen(generator, Button, "a click on another window");
        minimizeThen(generator, Key, "a key in another window");
        minimizeThen(dice, Button, "a click on Preferences' window");
        minimizeThen(preferences, Button, "a click on Preferences");
        minimizeThen(preferences, Key, "a key in Preferences");
        // As a real X server reports a click: by the input extension.
        minimizeThen(generator, InputButton, "an input extension click on another window");
        minimizeThen(dice, InputButton, "an input extension click on Preferences' window");
        minimizeThen(preferences, InputButton, "an input extension click on Preferences");
        QTest::keyClick(box, Qt::Key_Return);
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (preferencesSeen || !shownPreferences())
            return;
        preferencesSeen = true;
        preferences = shownPreferences();
        QTabBar* tabs = preferences->TabPanel1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTimer::singleShot(0, checkBox);
        QTest::mouseClick(preferences->AddPageButton, Qt::LeftButton); // waits in the box
        QTest::mouseClick(preferences->CancelButton, Qt::LeftButton);
    });
    watch.start(10);
    const DialogRescue rescue(20000, DialogRescue::End::Close); // dialogs left open fail the test instead of holding it
    MenuByHand::ChooseByKeys(App::MenuItem(QStringLiteral("EditPreferences")));
    DialogService::Install(dialogs);

    ASSERT_TRUE(preferencesSeen) << "Edit > Preferences showed no Preferences";
    EXPECT_TRUE(boxSeen) << "Add Page showed no box";
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_EQ(shownPreferences(), nullptr);
}
