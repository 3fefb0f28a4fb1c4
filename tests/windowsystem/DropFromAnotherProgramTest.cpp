// A text dragged onto a one-line field by the mouse, on a desktop as a user has it: a display of
// the tests' own with a window manager (on-xvfb.sh starts them so), the pointer moved and its
// button pressed and let go by xdotool, as the X server delivers a user's hand. The text comes
// from another program (a small text editor of the tests' own, tests_windowsystem_dragsource,
// which offers its selection as a move): the drag and the answers to it go between the two
// programs as the window system carries them, and the other program cuts its text when told the
// drop was a move. Or it comes from another window of this program (a name out of the name
// generator's list).
//
// A field refuses what it will refuse while the drag hovers over it: the pointer shows that no
// drop is taken there, the tip under the field says why, and the text stays whole where it came
// from. A text the field takes only in part is taken as a copy. Once a refused drag is let go over
// the field, the tip still says why.
#include "drag/DragSupport.h"

#include "combat/window/CombatManager.h"
#include "common/ShownText.h"
#include "core/Orlek.h"
#include "core/TextUtil.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "generators/names/NameGenerator.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"
#include "tools/DiceRollerWindow.h"

#include <QCursor>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace DragSupport;

// How long the window system may take to carry a step of a gesture through both programs.
constexpr int kSettleMs = 400;

QStringList MoveTo(QPoint at)
{
    return {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("sleep"),
            QStringLiteral("0.1")};
}

// The user's hand, by xdotool's commands: presses the button at `from` (on a selected text), moves
// the pointer a step at a time to `over`, which starts a drag and takes it there, rests there a
// while and lets go. While the pointer rests there, `resting` runs every few milliseconds (within
// the drag's own loop when this program runs the drag, which holds the program's every turn of
// the event loop until the drop). This program goes on answering the window system meanwhile (a
// drag over its windows asks it at every move). Whether the hand's commands ran.
bool DragAndLetGo(QPoint from, QPoint over, const std::function<void()>& resting)
{
    QStringList moves = MoveTo(from);
    moves << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep") << QStringLiteral("0.1");
    moves << MoveTo(from + QPoint(20, -10)) << MoveTo((from + over) / 2) << MoveTo(over + QPoint(6, 3)) << MoveTo(over);
    moves << QStringLiteral("sleep") << QStringLiteral("0.8");
    QProcess moving;
    QProcess lettingGo;
    bool moved = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!moved && QCursor::pos() == over)
            resting();
    });
    QObject::connect(&moving, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), [&] {
        moved = true;
        lettingGo.start(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    });
    watch.start(20);
    moving.start(QStringLiteral("xdotool"), moves);
    if (!QTest::qWaitFor([&] { return moved && lettingGo.state() == QProcess::NotRunning; }, 30000))
        return false;
    return moving.exitCode() == 0 && lettingGo.exitCode() == 0;
}

// The middle of `w` on the screen.
QPoint OnScreen(const QWidget* w)
{
    return w->mapToGlobal(w->rect().center());
}

// The other program: a small text editor holding `text`, selected, in a window of its own at the
// bottom right of the screen, away from this program's windows. It offers its text as a move or a
// copy, or as a move only.
class OtherProgram {
public:
    OtherProgram(const QString& text, bool moveOnly) : m_text(text)
    {
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
                if (line.startsWith(QStringLiteral("text ")))
                    m_text = line.mid(5);
                else if (line.startsWith(QStringLiteral("pointer ")))
                    m_pointer = line.mid(8);
                else if (line.startsWith(QStringLiteral("ready "))) {
                    const QStringList at = line.mid(6).split(QLatin1Char(' '));
                    if (at.size() == 4)
                        m_field = QRect(at[0].toInt(), at[1].toInt(), at[2].toInt(), at[3].toInt());
                }
            }
        });
        QStringList arguments{text, QStringLiteral("1000"), QStringLiteral("900")};
        if (moveOnly)
            arguments << QStringLiteral("move-only");
        m_process.start(QStringLiteral(OAKENMIRROR_DRAG_SOURCE), arguments);
        // Ready() tells the caller whether it came up in time.
        static_cast<void>(QTest::qWaitFor(
            [this] { return m_field.isValid() || m_process.state() == QProcess::NotRunning; }, 10000));
    }
    ~OtherProgram()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool Ready() const { return m_field.isValid(); }
    // A point on its selected text, a few pixels into the field's first line.
    QPoint OnTheText() const { return m_field.topLeft() + QPoint(12, 12); }
    // What its pointer shows while a drag runs ("none" once none runs).
    const QString& Pointer() const { return m_pointer; }
    const QString& Text() const { return m_text; }

private:
    QProcess m_process;
    QRect m_field;
    QString m_pointer = QStringLiteral("none");
    QString m_text;
};

class DropFromAnotherProgramTest : public DragTest {
protected:
    void SetUp() override
    {
        DragTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run on a display with a window manager: tests/windowsystem/on-xvfb.sh (ctest runs it so)";
    }
    void TearDown() override
    {
        QToolTip::hideText();
        if (auto* race = WindowFactory::Existing<CustomRaceWindow>())
            race->DontSave = true;
        DragTest::TearDown();
    }

    // Opens the window of the menu item `item` at the top left of the screen, shown.
    template <class T>
    static T* Open(const char* item)
    {
        App::ChooseMenuItem(QString::fromLatin1(item));
        auto* w = WindowFactory::Existing<T>();
        if (!w)
            return nullptr;
        w->move(0, 0);
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        QTest::qWait(kSettleMs); // the window manager has placed it
        return w;
    }

    // Clicks the tab of the page that holds `w`.
    static void ShowPageOf(QWidget* w)
    {
        for (QWidget* page = w; page && page->parentWidget(); page = page->parentWidget()) {
            if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())) {
                const int at = tabs->indexOf(page);
                if (at >= 0 && tabs->currentIndex() != at)
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(at).center());
            }
        }
        QTest::qWait(50);
    }

    // The race editor's minimum weight, on its page.
    static QLineEdit* MinimumWeight()
    {
        auto* race = WindowFactory::Existing<CustomRaceWindow>();
        if (!race)
            race = Open<CustomRaceWindow>("CustomizeRaceFile");
        if (!race)
            return nullptr;
        race->raise();
        auto* weight = Control<QLineEdit>(race, QStringLiteral("WeightEdit"), 0);
        ShowPageOf(weight);
        return weight;
    }

    // Master Dice's expression, emptied.
    static QLineEdit* MasterDiceExpression()
    {
        auto* dice = WindowFactory::Existing<DiceRollerWindow>();
        if (!dice)
            dice = Open<DiceRollerWindow>("ToolsDiceRoller");
        if (!dice)
            return nullptr;
        dice->raise();
        dice->MultiRollEdit->clear();
        return dice->MultiRollEdit;
    }

    // The tip shown now, as the user reads it; "" when none is.
    static QString Tip() { return QToolTip::isVisible() ? Seen(QToolTip::text()) : QString(); }
};

// Texts dragged from the other program: a refused one stays whole there, the pointer shows that
// the field takes no drop while it hovers and the tip says why; a text the field takes is moved as
// the other program offers it, and one it takes only in part is copied, or refused when the other
// program offers no copy.
TEST_F(DropFromAnotherProgramTest, ARefusedTextStaysWholeInTheOtherProgram)
{
    QString longExpression;
    for (int i = 0; longExpression.size() < 300; ++i)
        longExpression += QStringLiteral("1d%1+").arg(i % 20 + 1);
    enum class Takes { Nothing, All, WhatFits };
    struct Case {
        const char* what;
        std::function<QLineEdit*()> field;
        QString dragged;
        const char* pointer; // over the field
        Takes takes;
        QString left;        // what the other program holds after
        QString tip;         // while the drag hovers and once it is let go: none when taken
        bool moveOnly = false; // the other program offers the text as a move only
    };
    const Case cases[] = {
        {"a height onto the race editor's minimum weight", &MinimumWeight, QStringLiteral("5 ft. 6 in."), "forbidden",
         Takes::Nothing, QStringLiteral("5 ft. 6 in."),
         QStringLiteral("This field cannot hold ") + CharacterNamed(u" ") + QStringLiteral(": it takes digits only.")},
        {"a number onto an empty column of the combat manager's group view",
         [] {
             auto* combat = WindowFactory::Existing<CombatManager>();
             if (!combat)
                 combat = Open<CombatManager>("ToolsCombatManager");
             if (!combat)
                 return static_cast<QLineEdit*>(nullptr);
             combat->raise();
             auto* name = Control<QLineEdit>(combat, QStringLiteral("CHnameEdit"), 0);
             ShowPageOf(name);
             return name;
         },
         QStringLiteral("12"), "forbidden", Takes::Nothing, QStringLiteral("12"),
         QStringLiteral("This field cannot hold ") + CharacterNamed(u"1")
             + QStringLiteral(": no combatant is shown in this column.")},
        {"a weight onto the race editor's minimum weight, moved", &MinimumWeight, QStringLiteral("120"), "move",
         Takes::All, QString(), QString()},
        {"an expression longer than Master Dice's holds, copied", &MasterDiceExpression, longExpression, "copy", Takes::WhatFits, longExpression, QString()},
        {"the same offered as a move only", &MasterDiceExpression, longExpression, "forbidden", Takes::Nothing,
         longExpression, QStringLiteral("This field cannot hold all of the text: it holds 255 characters at most."), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* field = c.field();
        ASSERT_TRUE(field);
        const QString before = field->text();
        const QString taken = c.takes == Takes::Nothing ? QString()
                              : c.takes == Takes::All ? c.dragged
                                                      : c.dragged.left(field->maxLength());
        OtherProgram other(c.dragged, c.moveOnly);
        ASSERT_TRUE(other.Ready()) << "the other program did not start";

        QString pointer, tip; // while the drag rests over the field, just before it is let go
        ASSERT_TRUE(DragAndLetGo(other.OnTheText(), OnScreen(field), [&] {
            pointer = other.Pointer();
            tip = Tip();
        }));
        EXPECT_EQ(pointer, QString::fromLatin1(c.pointer)) << "while the drag is over the field";
        EXPECT_EQ(tip, c.tip) << "while the drag is over the field";
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.Pointer() == QStringLiteral("none"); }, 5000)) << "the drag ran on";
        QTest::qWait(kSettleMs);
        EXPECT_EQ(field->text(), before + taken);
        EXPECT_EQ(other.Text(), c.left) << "what the field did not take is lost";
        EXPECT_EQ(Tip(), c.tip) << "once the drag is let go";
        QToolTip::hideText();
    }
}

// A name out of the name generator's list, dragged onto the race editor's minimum weight: refused
// while it hovers, the tip says why, and says it still once the drag is let go and over.
TEST_F(DropFromAnotherProgramTest, ARefusedDropFromAnotherWindowSaysWhyOnceItIsOver)
{
    // The shipped name files, as start-up lists them.
    Orlek::ResetNameFiles();
    Load::NameFilesSetup();
    QLineEdit* weight = MinimumWeight();
    ASSERT_TRUE(weight);
    auto* names = Open<NameGenerator>("GenerateNames");
    ASSERT_TRUE(names);
    names->move(1000, 600);
    QTest::qWait(kSettleMs);
    auto* list = Control<ListBox>(names, QStringLiteral("NameListBox"));
    QTest::mouseClick(Control<QPushButton>(names, QStringLiteral("MoreButton")), Qt::LeftButton);
    ASSERT_GT(list->ListCount(), 0);
    const QString name = list->List(0);
    ASSERT_FALSE(name.isEmpty());
    const QPoint row = list->viewport()->mapToGlobal(list->visualItemRect(list->topLevelItem(0)).center());

    QString tip; // while the drag rests over the field, just before it is let go
    bool dragging = false;
    ASSERT_TRUE(DragAndLetGo(row, OnScreen(weight), [&] {
        tip = Tip();
        dragging = ADragRuns();
    }));
    ASSERT_TRUE(dragging) << "no drag ran";
    const QString why = QStringLiteral("This field cannot hold ") + CharacterNamed(name.left(1))
                        + QStringLiteral(": it takes digits only.");
    EXPECT_EQ(tip, why) << "while the drag is over the field";
    EXPECT_TRUE(QTest::qWaitFor([] { return !ADragRuns(); }, 5000)) << "the drag ran on";
    QTest::qWait(kSettleMs);
    EXPECT_EQ(weight->text(), QString());
    EXPECT_EQ(list->List(0), name);
    EXPECT_EQ(Tip(), why) << "once the drag is over";
}

} // namespace
