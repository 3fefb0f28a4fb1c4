#include "ShellTestEnv.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "shell/MenuBar1.h"
#include "shell/MenuText.h"

namespace {

// One step of a Window-menu script: add (+), delete (-) or rename (entry index = from the text
// "old>new") a title, then the entry texts expected by index.
struct Step {
    char op;
    QString title;
    QStringList expected;
};

struct Script {
    const char* what;
    QList<Step> steps;
};

} // namespace

TEST_F(ShellTest, WindowMenuKeepsOneEntryPerTitle)
{
    const Script scripts[] = {
        {"adding a title twice leaves one entry",
         {{'+', "Character Generator", {"Character Generator"}}, {'+', "Character Generator", {"Character Generator"}}}},
        {"whole titles are compared, not beginnings",
         {{'+', "Character Record:Al", {"Character Record:Al"}},
          {'+', "Character Record:Alma", {"Character Record:Al", "Character Record:Alma"}},
          {'-', "Character Record:Al", {"Character Record:Alma"}}}},
        {"letter case counts",
         {{'+', "Master Dice", {"Master Dice"}}, {'+', "master dice", {"Master Dice", "master dice"}}}},
        {"deleting a title with no entry does nothing",
         {{'+', "Combat Manager", {"Combat Manager"}}, {'-', "Name Generator", {"Combat Manager"}}}},
        {"a new entry takes the lowest free index",
         {{'+', "A", {"A"}}, {'+', "B", {"A", "B"}}, {'-', "A", {"B"}}, {'+', "C", {"C", "B"}}}},
        {"renaming the entry of a sheet",
         {{'+', "Character Record:Bob", {"Character Record:Bob"}},
          {'r', "Character Record:Bob>Character Record:Robert", {"Character Record:Robert"}},
          {'-', "Character Record:Robert", {}}}},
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
        manySteps.append({'+', many[i], many.mid(0, i + 1)});
    manySteps.append({'+', many[65], many});
    manySteps.append({'r', many[66] + QStringLiteral(">Character Record:Chief"), renamed});
    manySteps.append({'-', many[69], renamed.mid(0, 69)});
    QList<Script> all(std::begin(scripts), std::end(scripts));
    all.append({"more entries than 61", manySteps});
    for (const Script& s : all) {
        SCOPED_TRACE(s.what);
        AppShell::Reset();
        for (const Step& step : s.steps) {
            const QString& title = step.title;
            if (step.op == '+') {
                const int index = App::AddMenu(title);
                ASSERT_GE(index, 0);
                EXPECT_EQ(App::ViewWindowName(index)->text(), title);
            } else if (step.op == '-') {
                App::DeleteMenu(title);
            } else {
                const QStringList parts = title.split('>');
                QAction* e = App::ViewWindowName(App::LastWindowEntry(parts[0]));
                ASSERT_NE(e, nullptr);
                MenuText::SetCaption(e, parts[1]);
            }
            EXPECT_EQ(EntryTexts(), step.expected);
        }
    }
}

TEST_F(ShellTest, WindowMenuEntriesStandInTheWindowMenu)
{
    QMenu* view = AppShell::Instance().MenuBar().Menu("View");
    const int before = view->actions().size();
    const int a = App::AddMenu("Master Dice");
    const int b = App::AddMenu("Combat Manager");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(view->actions().size(), before + 2);
    EXPECT_EQ(App::ViewWindowName(1)->objectName(), "ViewWindowName");
    EXPECT_EQ(App::ViewWindowName(1)->property("index").toInt(), 1);
    EXPECT_EQ(App::ViewWindowName(2), nullptr);
    EXPECT_EQ(App::ViewWindowName(-1)->text(), "WindowName");
    App::DeleteMenu("Master Dice");
    EXPECT_EQ(view->actions().size(), before + 1);
    EXPECT_EQ(App::ViewWindowName(0), nullptr);
}

TEST_F(ShellTest, ChoosingAnEntryBringsEveryWindowOfThatTitleToTheFront)
{
    QWidget* first = NewWindow("Character Record:Aldo");
    QWidget* other = NewWindow("Combat Manager");
    QWidget* second = NewWindow("Character Record:Aldo");
    QWidget* front = NewWindow("Master Dice");
    ASSERT_EQ(App::Windows(), (QList<QWidget*>{front, second, other, first}));

    const int index = App::AddMenu("Character Record:Aldo");
    App::ChooseMenuItem("ViewWindowName"); // the template: matches nothing
    AppShell::Instance().Dispatch("ViewWindowName", index);
    // The one that stood furthest back ends up frontmost.
    EXPECT_EQ(App::Windows(), (QList<QWidget*>{first, second, front, other}));

    // An entry whose windows are all gone does nothing.
    const int gone = App::AddMenu("Name Generator");
    AppShell::Instance().Dispatch("ViewWindowName", gone);
    EXPECT_EQ(App::FrontWindow(), first);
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
        App::AddMenu(title);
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
