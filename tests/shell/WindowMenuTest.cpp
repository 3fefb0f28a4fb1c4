#include "ShellTestEnv.h"

#include "common/ShownText.h"

#include "platform/Controls.h"
#include "sheet/layout/CharacterW.h"
#include "shell/MenuBar1.h"
#include "shell/MenuText.h"

#include <QAction>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include <map>
#include <memory>

namespace {

// One step of a Window-menu script: a window (named by the script) added (+), deleted from the menu
// (-), retitled and renamed in the menu (r, to `title`) or deleted itself (x); then the entry texts
// expected by index.
struct Step {
    char op;
    QString window;
    QString title;
    QStringList expected;
};

struct Script {
    const char* what;
    QList<Step> steps;
};

} // namespace

TEST_F(ShellTest, WindowMenuKeepsOneEntryPerWindow)
{
    const QString al = QStringLiteral("Character Record:Al");
    const Script scripts[] = {
        {"adding a window twice leaves one entry",
         {{'+', "gen", "Character Generator", {"Character Generator"}},
          {'+', "gen", "Character Generator", {"Character Generator"}}}},
        {"two windows of one title have an entry each; removing one leaves the other's",
         {{'+', "a", al, {al}}, {'+', "b", al, {al, al}}, {'-', "a", "", {al}}, {'+', "c", "Master Dice", {"Master Dice", al}},
          {'-', "b", "", {"Master Dice"}}}},
        {"removing a window without an entry does nothing",
         {{'+', "cm", "Combat Manager", {"Combat Manager"}}, {'-', "ng", "Name Generator", {"Combat Manager"}}}},
        {"a new entry takes the lowest free index",
         {{'+', "a", "A", {"A"}}, {'+', "b", "B", {"A", "B"}}, {'-', "a", "", {"B"}}, {'+', "c", "C", {"C", "B"}}}},
        {"renaming the entry of a sheet",
         {{'+', "bob", "Character Record:Bob", {"Character Record:Bob"}},
          {'r', "bob", "Character Record:Robert", {"Character Record:Robert"}},
          {'-', "bob", "", {}}}},
        {"renaming one of two windows of one title renames its own entry only",
         {{'+', "a", al, {al}}, {'+', "b", al, {al, al}}, {'r', "b", "Character Record:Bea", {al, "Character Record:Bea"}},
          {'r', "a", "Character Record:Bea", {"Character Record:Bea", "Character Record:Bea"}},
          {'-', "b", "", {"Character Record:Bea"}}}},
        {"a window without an entry is not renamed into the menu",
         {{'+', "a", "A", {"A"}}, {'r', "b", "A", {"A"}}}},
        {"a window deleted takes its entry with it",
         {{'+', "a", "A", {"A"}}, {'+', "b", "B", {"A", "B"}}, {'x', "a", "", {"B"}}}},
    };
    // Beyond the first 61 entries the same holds: 70 sheets open, then one of the last ones is
    // added again, one renamed and one closed.
    QStringList many;
    for (int i = 0; i < 70; ++i)
        many << QStringLiteral("Character Record:Goblin %1").arg(i);
    QStringList renamed = many;
    renamed[66] = QStringLiteral("Character Record:Chief");
    QList<Step> manySteps;
    for (int i = 0; i < 70; ++i)
        manySteps.append({'+', QString::number(i), many[i], many.mid(0, i + 1)});
    manySteps.append({'+', QStringLiteral("65"), many[65], many});
    manySteps.append({'r', QStringLiteral("66"), QStringLiteral("Character Record:Chief"), renamed});
    manySteps.append({'-', QStringLiteral("69"), QString(), renamed.mid(0, 69)});
    QList<Script> all(std::begin(scripts), std::end(scripts));
    all.append({"more entries than 61", manySteps});
    for (const Script& s : all) {
        SCOPED_TRACE(s.what);
        AppShell::Reset();
        std::map<QString, std::unique_ptr<QWidget>> windows;
        const auto window = [&](const Step& step) {
            std::unique_ptr<QWidget>& w = windows[step.window];
            if (!w) {
                w = std::make_unique<QWidget>();
                w->setWindowTitle(step.title);
            }
            return w.get();
        };
        for (const Step& step : s.steps) {
            QWidget* w = window(step);
            if (step.op == '+') {
                const int index = App::AddMenu(w);
                ASSERT_GE(index, 0);
                EXPECT_EQ(MenuText::Caption(App::ViewWindowName(index)), w->windowTitle());
                EXPECT_EQ(App::WindowEntry(w), index);
            } else if (step.op == '-') {
                App::DeleteMenu(w);
                EXPECT_EQ(App::WindowEntry(w), -1);
            } else if (step.op == 'r') {
                w->setWindowTitle(step.title);
                App::RenameMenu(w);
            } else {
                windows.erase(step.window);
            }
            EXPECT_EQ(EntryTexts(), step.expected);
        }
    }
    AppShell::Reset();
}

TEST_F(ShellTest, WindowMenuEntriesStandInTheWindowMenu)
{
    QMenu* view = AppShell::Instance().MenuBar().Menu("View");
    const int before = view->actions().size();
    QWidget* dice = NewWindow("Master Dice");
    const int a = App::AddMenu(dice);
    const int b = App::AddMenu(NewWindow("Combat Manager"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(view->actions().size(), before + 2);
    EXPECT_EQ(App::ViewWindowName(1)->objectName(), "ViewWindowName");
    EXPECT_EQ(App::ViewWindowName(1)->property("index").toInt(), 1);
    EXPECT_EQ(App::ViewWindowName(2), nullptr);
    EXPECT_EQ(MenuText::Caption(App::ViewWindowName(-1)), "WindowName");
    App::DeleteMenu(dice);
    EXPECT_EQ(view->actions().size(), before + 1);
    EXPECT_EQ(App::ViewWindowName(0), nullptr);
}

TEST_F(ShellTest, ChoosingAnEntryBringsItsOwnWindowToTheFront)
{
    QWidget* first = NewWindow("Character Record:Aldo");
    QWidget* other = NewWindow("Combat Manager");
    QWidget* second = NewWindow("Character Record:Aldo");
    QWidget* front = NewWindow("Master Dice");
    ASSERT_EQ(App::Windows(), (QList<QWidget*>{front, second, other, first}));

    const int firstEntry = App::AddMenu(first);
    const int secondEntry = App::AddMenu(second);
    App::ChooseMenuItem("ViewWindowName"); // the template: stands for no window
    EXPECT_EQ(App::FrontWindow(), front);
    App::ViewWindowName(firstEntry)->trigger();
    EXPECT_EQ(App::Windows(), (QList<QWidget*>{first, front, second, other}));
    App::ViewWindowName(secondEntry)->trigger();
    EXPECT_EQ(App::Windows(), (QList<QWidget*>{second, first, front, other}));

    // A window hidden without closing comes back by its entry.
    const int otherEntry = App::AddMenu(other);
    other->hide();
    App::ViewWindowName(otherEntry)->trigger();
    EXPECT_TRUE(other->isVisible());
    EXPECT_EQ(App::FrontWindow(), other);
}

TEST_F(ShellTest, WindowOrderFollowsShowingAndClosing)
{
    QWidget* a = NewWindow("A");
    QWidget* b = NewWindow("B");
    EXPECT_EQ(App::FrontWindow(), b);
    App::BringToFront(a);
    EXPECT_EQ(WindowTitles(), (QStringList{"A", "B"}));
    a->close();
    EXPECT_EQ(WindowTitles(), (QStringList{"B"}));
    b->hide();
    EXPECT_EQ(App::FrontWindow(), nullptr);
}

TEST_F(ShellTest, AWindowRunActivatesOnlyTheWindowBroughtToTheFrontLast)
{
    AppShell& shell = AppShell::Instance();
    const int start = shell.Activations();
    const auto window = [](const char* title) {
        auto* w = new QWidget();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle(QString::fromLatin1(title));
        w->resize(200, 100);
        return w;
    };
    // Outside a run every window shown in front is activated.
    QWidget* before = window("Before");
    App::ShowInFront(before);
    EXPECT_EQ(shell.Activations() - start, 1);

    QWidget* a = window("A");
    QWidget* b = window("B");
    QWidget* c = window("C");
    {
        const App::WindowRun run;
        App::ShowInFront(a);
        {
            const App::WindowRun inner; // runs nest: only the outermost activates
            App::ShowInFront(b);
        }
        EXPECT_EQ(shell.Activations() - start, 1);
        App::ShowInFront(c);
        EXPECT_TRUE(c->windowHandle()->isExposed()); // on screen before the run goes on
        App::BringToFront(b);
        EXPECT_EQ(WindowTitles(), (QStringList{"B", "C", "A", "Before"}));
        EXPECT_EQ(shell.Activations() - start, 1);
        // Shown without asking to be activated, the attribute put back afterwards.
        EXPECT_FALSE(c->testAttribute(Qt::WA_ShowWithoutActivating));
    }
    EXPECT_EQ(shell.Activations() - start, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), b);

    // A run whose last window is gone when it ends activates nothing.
    {
        const App::WindowRun run;
        QWidget* gone = window("Gone");
        App::ShowInFront(gone);
        gone->close();
    }
    EXPECT_EQ(shell.Activations() - start, 2);
}

// However many windows are open, every entry of the Window menu can be reached: the menu is no
// larger than the screen, and the keys bring its last entry into view on the screen and choose it.
TEST_F(ShellTest, EveryEntryOfALongWindowMenuCanBeReached)
{
    QList<QWidget*> windows;
    for (int i = 1; i <= 150; ++i) {
        const QString title = QStringLiteral("Character Record:Goblin Skirmisher %1").arg(i);
        windows << NewWindow(title);
        App::AddMenu(windows.last());
    }
    QAction* last = App::ViewWindowName(149);
    ASSERT_NE(last, nullptr);
    QMenu* view = AppShell::Instance().MenuBar().Menu("View");
    view->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_LE(view->width(), screen.width());
    EXPECT_LE(view->height(), screen.height());

    QTest::keyClick(view, Qt::Key_Down); // the first entry
    QTest::keyClick(view, Qt::Key_Up);   // round to the last
    EXPECT_EQ(view->activeAction(), last);
    const QRect shown = view->actionGeometry(last);
    EXPECT_TRUE(view->rect().contains(shown)) << shown.y() << " in a menu " << view->height() << " high";
    EXPECT_TRUE(screen.contains(view->mapToGlobal(shown.center()))); // where a click chooses it
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(App::FrontWindow(), windows.last());
    view->hide();
}

namespace {

// Sheets opened, chosen, renamed and closed as the user does: File > Open Character, the Window
// menu's entries, a click into the name field and typing, File > Close Window.
class WindowMenuSheets : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
    }

    void TearDown() override
    {
        // The sheets left open go without the question about saving them.
        for (QWidget* w : App::Windows())
            if (auto* sheet = CharacterW::FromWindow(w))
                sheet->CcloseWin = QStringLiteral("Close");
        ShellTest::TearDown();
    }

    // A sheet of the character `name`, opened from a file of its own (the fixture of an older
    // layout, whose third line is the name), named `file` (else as the character).
    CharacterW* Open(const QString& name, const QString& file = QString())
    {
        QByteArray bytes = TestEnv::ReadFile(TestEnv::FixturesFolder() + QStringLiteral("/charfile/Grak-3.0.8.txt"));
        bytes.replace("\rGrak\r", "\r" + name.toLatin1() + "\r");
        const QString path = appDir.path() + QLatin1Char('/') + (file.isEmpty() ? name : file);
        TestEnv::WriteFile(path, bytes);
        dialogs->AnswerOpenFile(path);
        App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
        return CharacterW::FromWindow(App::FrontWindow());
    }

    // The Window menu's entries that show `caption`.
    static QList<QAction*> Showing(const QString& name)
    {
        QList<QAction*> out;
        for (QAction* e : AppShell::Instance().Entries())
            if (MenuText::Caption(e) == QStringLiteral("Character Record:") + name)
                out << e;
        return out;
    }

    // Chooses a Window-menu entry; the window then in front.
    static QWidget* Choose(QAction* entry)
    {
        entry->trigger();
        QCoreApplication::processEvents();
        return App::FrontWindow();
    }

    // A click into the sheet's name field (the sheet in front).
    static void ClickName(CharacterW* sheet)
    {
        App::BringToFront(sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
        ASSERT_TRUE(sheet->NameEdit->hasFocus());
    }

    // The name typed over.
    static void TypeName(CharacterW* sheet, const QString& name)
    {
        ClickName(sheet);
        QTest::keyClick(sheet->NameEdit, Qt::Key_End);
        while (!sheet->NameEdit->text().isEmpty())
            QTest::keyClick(sheet->NameEdit, Qt::Key_Backspace);
        QTest::keyClicks(sheet->NameEdit, name);
        EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Character Record:") + name);
    }

    // File > Close Window with the sheet in front; asked about its changes, Don't Save.
    void Close(QWidget* sheet)
    {
        App::BringToFront(sheet);
        dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("DontSave"))->click(); });
        App::MenuItem(MenuItemId::FileCloseWindow)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

// Two sheets of one character each have an entry, each bringing its own sheet to the front; closing
// one leaves the other its entry.
TEST_F(WindowMenuSheets, TwoSheetsOfOneTitleHaveAnEntryEach)
{
    CharacterW* first = Open(QStringLiteral("Al"));
    CharacterW* second = Open(QStringLiteral("Al"));
    ASSERT_TRUE(first && second && first != second);
    const QList<QAction*> als = Showing(QStringLiteral("Al"));
    ASSERT_EQ(als.size(), 2);
    const QWidget* chosen = Choose(als[0]);
    EXPECT_TRUE(chosen == first || chosen == second);
    EXPECT_EQ(Choose(als[1]), chosen == first ? second : first);

    const QPointer<CharacterW> kept = second;
    Close(first);
    ASSERT_TRUE(kept);
    ASSERT_EQ(Showing(QStringLiteral("Al")).size(), 1);
    Open(QStringLiteral("Cy"));
    EXPECT_EQ(Choose(Showing(QStringLiteral("Al"))[0]), kept);
}

// A sheet renamed by typing a new name renames its own entry, never another window's, and closing it
// removes only its own.
TEST_F(WindowMenuSheets, ARenameAndACloseTouchOnlyTheSheetsOwnEntry)
{
    CharacterW* first = Open(QStringLiteral("Al"));
    CharacterW* second = Open(QStringLiteral("Al"));
    ASSERT_TRUE(first && second);
    ClickName(first);
    ClickName(second);
    Close(first);
    CharacterW* cy = Open(QStringLiteral("Cy"));
    CharacterW* di = Open(QStringLiteral("Di"));
    TypeName(second, QStringLiteral("Bea"));
    EXPECT_EQ(EntryTexts().size(), 3) << EntryTexts().join(u", ").toStdString();
    ASSERT_EQ(Showing(QStringLiteral("Bea")).size(), 1);
    ASSERT_EQ(Showing(QStringLiteral("Cy")).size(), 1);
    ASSERT_EQ(Showing(QStringLiteral("Di")).size(), 1);
    EXPECT_EQ(Choose(Showing(QStringLiteral("Bea"))[0]), second);
    EXPECT_EQ(Choose(Showing(QStringLiteral("Cy"))[0]), cy);
    EXPECT_EQ(Choose(Showing(QStringLiteral("Di"))[0]), di);

    Close(second);
    EXPECT_TRUE(Showing(QStringLiteral("Bea")).isEmpty());
    ASSERT_EQ(Showing(QStringLiteral("Di")).size(), 1);
    EXPECT_EQ(Choose(Showing(QStringLiteral("Di"))[0]), di);
    ASSERT_EQ(Showing(QStringLiteral("Cy")).size(), 1);
    EXPECT_EQ(Choose(Showing(QStringLiteral("Cy"))[0]), cy);
}

// A sheet minimized by its title bar's button comes back by its Window-menu entry, chosen with the
// mouse in another window's menu bar: it is shown normal again (a maximized sheet maximized), in
// front and active.
TEST_F(WindowMenuSheets, ChoosingTheEntryOfAMinimizedSheetBringsItBack)
{
    AppShell::Instance().SetWindowMenuBars(true);
    CharacterW* al = Open(QStringLiteral("Al"));
    CharacterW* bea = Open(QStringLiteral("Bea"));
    ASSERT_TRUE(al && bea);
    QMenu* windowMenu = AppShell::Instance().MenuBar().Menu("View");
    ASSERT_TRUE(windowMenu);
    const auto chooseFrom = [&](QWidget* window, const QString& name) {
        auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(windowMenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowMenu));
        const QList<QAction*> entries = Showing(name);
        ASSERT_EQ(entries.size(), 1);
        QTest::mouseClick(windowMenu, Qt::LeftButton, Qt::NoModifier, windowMenu->actionGeometry(entries[0]).center());
        QCoreApplication::processEvents();
    };
    struct Case {
        const char* what;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    const Case cases[] = {
        {"minimized", Qt::WindowMinimized, Qt::WindowNoState},
        {"minimized from maximized", Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::BringToFront(bea);
        al->setWindowState(c.before); // as the title bar's button does
        QCoreApplication::processEvents();
        ASSERT_TRUE(al->isMinimized());
        chooseFrom(bea, QStringLiteral("Al"));
        EXPECT_EQ(al->windowState() & ~Qt::WindowActive, c.after);
        EXPECT_TRUE(al->isVisible());
        EXPECT_EQ(App::FrontWindow(), al);
        EXPECT_TRUE(QTest::qWaitForWindowActive(al));
    }
}

// The entry of a sheet whose name is hundreds of letters without a blank is shortened, and its tip
// shows the whole title within the screen: the end of the name is seen.
TEST_F(WindowMenuSheets, TheTipOfAShortenedEntryShowsTheWholeTitleWithinTheScreen)
{
    AppShell::Instance().SetWindowMenuBars(true);
    const QString name = QStringLiteral("Grak") + QStringLiteral("Thistledown").repeated(27) + QStringLiteral("TheEnd");
    CharacterW* sheet = Open(name, QStringLiteral("Grak"));
    ASSERT_TRUE(sheet);
    QAction* entry = App::ViewWindowName(App::WindowEntry(sheet));
    ASSERT_TRUE(entry);
    ASSERT_LT(entry->text().size(), sheet->windowTitle().size()); // shortened

    QMenu* windowMenu = AppShell::Instance().MenuBar().Menu("View");
    auto* bar = sheet->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
    ASSERT_TRUE(windowMenu && bar);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(windowMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowMenu));
    // The pointer rests on the entry.
    const QPoint at = windowMenu->actionGeometry(entry).center();
    QTest::mouseMove(windowMenu, at);
    QHelpEvent rest(QEvent::ToolTip, at, windowMenu->mapToGlobal(at));
    QApplication::sendEvent(windowMenu, &rest);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tip = w;
    ASSERT_TRUE(tip);
    EXPECT_EQ(Seen(QToolTip::text()), sheet->windowTitle());
    EXPECT_LE(tip->width(), windowMenu->screen()->availableGeometry().width());
    QToolTip::hideText();
    windowMenu->hide();
}
