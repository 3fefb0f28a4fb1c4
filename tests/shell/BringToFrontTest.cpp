// A window is brought to the front by one routine (App::BringToFront and App::ShowInFront, over
// WindowFront::Raise below the shell): every way forward brings a minimized window back.
#include "ShellTestEnv.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The calls that raise, activate or restore a window, outside the one routine: "file: line".
QStringList RaisesOutsideTheRoutine(const QString& src)
{
    static const QRegularExpression call(
        QStringLiteral(R"(\b(raise|activateWindow|requestActivate|showNormal|setWindowState|setWindowStates)\s*\()"));
    // The routine itself, and widgets inside a window stacked over their neighbours (not windows).
    const QString routine = QStringLiteral("platform/WindowFront.cpp");
    const QStringList children = {
        QStringLiteral("combat/window/CombatManager.cpp: PopupInfoBack->raise();"),
        QStringLiteral("combat/window/CombatManager.cpp: PopupInfoText->raise();"),
    };
    QStringList found;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(src).relativeFilePath(path);
        if (name == routine)
            continue;
        const QStringList lines = QString::fromUtf8(TestEnv::ReadFile(path)).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString code = line.left(line.indexOf(QStringLiteral("//"))).trimmed();
            if (!call.match(code).hasMatch())
                continue;
            const QString where = name + QStringLiteral(": ") + code;
            if (!children.contains(where))
                found << where;
        }
    }
    return found;
}

} // namespace

TEST(BringToFrontSources, NoWindowIsRaisedButThroughTheOneRoutine)
{
    const QString src = TestEnv::SourceFolder() + QStringLiteral("/src");
    ASSERT_TRUE(QFileInfo::exists(src + QStringLiteral("/platform/WindowFront.cpp"))) << src.toStdString();
    EXPECT_EQ(RaisesOutsideTheRoutine(src), QStringList());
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
