// A drag of selected text out of a field of several lines, by the mouse as a user makes it, in a
// field that holds more lines than it shows. The drag starts one of two ways: the button pressed on
// the selection a few pixels inside the field's left edge and the pointer taken out to the left in
// one move; or the button pressed on the last whole line in view a few pixels above the field's
// bottom edge, the pointer taken down out of the field a step at a time and held still, so that the
// field scrolls under it until the drag starts (within a move of Qt's auto-scroll timer, not of the
// pointer). Then the drop, or the cancel. Once it is over, the field shows the cursor and the
// selection it claims to leave, and the program takes the next click and key at once, in every
// window.
//
// Every press, move, release and key goes to the window as the window system delivers it. Qt's
// offscreen platform ends every drag at once with nothing dropped, so these tests run on its
// minimal platform (ctest sets it), whose drag runs a loop of its own until the button's release
// or Escape and takes every other input of the program meanwhile, as a window system's does.
#include "DragSupport.h"

#include "common/TestEnv.h"
#include "core/EasyPrefs.h"
#include "core/Random.h"
#include "platform/Controls.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"
#include "tools/DiceRollerWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace DragSupport;

constexpr int kLines = 40;

QString Line(int number)
{
    return QStringLiteral("Line %1").arg(number);
}

class TextDragTest : public DragTest {
protected:
    void SetUp() override
    {
        DragTest::SetUp();
        if (HasFatalFailure())
            return;
        dice = DiceRollerWindow::Instance();
        dice->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dice));
    }

    // A new sheet, with Master Dice beside it, as the user keeps them.
    bool OpenSheet()
    {
        sheet = CharacterW::OpenNew();
        dice->move(sheet->frameGeometry().right() + 40, sheet->frameGeometry().top());
        return QTest::qWaitForWindowExposed(sheet);
    }

public:
    // For the cases' steps, too.
    QWindow* SheetWindow() const { return sheet->windowHandle(); }

    // Where line `number` (from 0) of `field` stands in its viewport.
    static QRect LineBox(TextArea* field, int number)
    {
        const QTextBlock block = field->document()->findBlockByNumber(number);
        return field->document()->documentLayout()->blockBoundingRect(block).toRect().translated(
            0, -field->verticalScrollBar()->value());
    }

    // Shows the race information's tab by a click on its caption, clicks into the field and pastes
    // kLines lines into it, then selects the last line wholly in view by the keyboard: Ctrl+Home,
    // Down to it, Shift+End. Returns its number (from 0), or -1.
    int RaceInformationWithTheLastLineInViewSelected()
    {
        field = Control<TextArea>(sheet, "RaceInfoEdit");
        auto* tabs = Control<QTabWidget>(sheet, "TabPanel1");
        QWidget* page = field;
        while (page && tabs->indexOf(page) < 0)
            page = page->parentWidget();
        if (!page)
            return -1;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(bar, bar->tabRect(tabs->indexOf(page)).center()));
        if (!field->isVisible())
            return -1;
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(field->viewport(), QPoint(8, 8)));
        QStringList lines;
        for (int i = 1; i <= kLines; ++i)
            lines << Line(i);
        QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
        QTest::keyClick(SheetWindow(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(SheetWindow(), Qt::Key_Home, Qt::ControlModifier);
        if (field->verticalScrollBar()->maximum() == 0)
            return -1; // the field does not scroll
        int last = 0;
        while (LineBox(field, last + 1).bottom() < field->viewport()->height())
            ++last;
        for (int i = 0; i < last; ++i)
            QTest::keyClick(SheetWindow(), Qt::Key_Down);
        QTest::keyClick(SheetWindow(), Qt::Key_End, Qt::ShiftModifier);
        return last;
    }

    // A point, in the sheet window's coordinates, that lies in no window of the program.
    QPoint OutsideEveryWindow() const
    {
        QRect all;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                all |= w->frameGeometry();
        return SheetWindow()->mapFromGlobal(QPoint(all.right() + 60, all.top() + 60));
    }

    QPointer<CharacterW> sheet;
    QPointer<DiceRollerWindow> dice;
    TextArea* field = nullptr;
    int into = -1; // the line a drop back into the field landed at the end of
};

// The drag starts (one of two ways) and the pointer goes on onto Alignment, where the case ends
// it. Then the user clicks Master Dice's d20 and types into its expression field: the d20 rolls and
// the field takes the keys.
TEST_F(TextDragTest, TheProgramTakesInputAtOnceAfterADragOutOfAField)
{
    // How the drag ends, and what the race information, its cursor and Alignment then hold. The
    // lines are those pasted, the selected one `moved` (from 0); `into` is the line in view that a
    // drop back into the field lands at the end of.
    struct Outcome {
        QStringList lines;
        int anchor, position; // the cursor's, in the text with lines joined by one character
        QString alignment;
    };
    const auto position = [](const QStringList& lines, int line, int column) {
        int at = column;
        for (int i = 0; i < line; ++i)
            at += int(lines[i].size()) + 1;
        return at;
    };
    struct End {
        const char* what;
        std::function<void(TextDragTest*)> end; // during the drag, the pointer over Alignment
        std::function<Outcome(const QStringList& pasted, int moved, int into)> outcome;
    };
    const End ends[] = {
        {"dropped on Alignment",
         [](TextDragTest* t) {
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, Middle(Control<QLineEdit>(t->sheet, "AlignmentEdit")));
         },
         [&](const QStringList& pasted, int moved, int) {
             // The line's text is gone from it; the cursor stands where it was.
             QStringList lines = pasted;
             lines[moved].clear();
             const int at = position(lines, moved, 0);
             return Outcome{lines, at, at, pasted[moved]};
         }},
        {"dropped outside every window of the program",
         [](TextDragTest* t) {
             const QPoint outside = t->OutsideEveryWindow();
             QTest::mouseMove(t->SheetWindow(), outside);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, outside);
         },
         [&](const QStringList& pasted, int moved, int) {
             // Nothing changes: the line stays selected.
             return Outcome{pasted, position(pasted, moved, 0), position(pasted, moved, int(pasted[moved].size())), {}};
         }},
        {"cancelled by Escape, the button let go afterwards",
         [](TextDragTest* t) {
             QTest::keyClick(t->SheetWindow(), Qt::Key_Escape);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, Middle(Control<QLineEdit>(t->sheet, "AlignmentEdit")));
         },
         [&](const QStringList& pasted, int moved, int) {
             return Outcome{pasted, position(pasted, moved, 0), position(pasted, moved, int(pasted[moved].size())), {}};
         }},
        {"brought back and dropped at the end of a line in the middle of the field",
         [](TextDragTest* t) {
             TextArea* field = t->field;
             QTextCursor end = field->cursorForPosition(QPoint(4, field->viewport()->height() / 2));
             end.movePosition(QTextCursor::EndOfBlock);
             t->into = end.blockNumber();
             const QPoint after = InWindow(field->viewport(), field->cursorRect(end).center() + QPoint(20, 0));
             QTest::mouseMove(t->SheetWindow(), after);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, after);
         },
         [&](const QStringList& pasted, int moved, int into) {
             // The line's text is at the end of that line, the cursor after it.
             QStringList lines = pasted;
             lines[into] += lines[moved];
             lines[moved].clear();
             const int at = position(lines, into, int(lines[into].size()));
             return Outcome{lines, at, at, {}};
         }},
    };
    struct Start {
        const char* what;
        bool heldStill; // the auto-scroll timer's move starts the drag
    };
    const Start starts[] = {
        {"taken out to the left in one move", false},
        {"taken down out of the field in small steps and held still", true},
    };
    int roll = 10;
    for (const Start& s : starts) {
        for (const End& e : ends) {
            SCOPED_TRACE(std::string(s.what) + ", " + e.what);
            ASSERT_TRUE(OpenSheet());
            const int moved = RaceInformationWithTheLastLineInViewSelected();
            ASSERT_GT(moved, 0) << "a field of " << kLines << " lines that scrolls";
            QStringList pasted;
            for (int i = 1; i <= kLines; ++i)
                pasted << Line(i);
            ASSERT_EQ(field->textCursor().selectedText(), pasted[moved]);
            auto* alignment = Control<QLineEdit>(sheet, "AlignmentEdit");
            into = -1;

            // The rest of the gesture comes while the drag runs: once one does, the pointer goes
            // onto Alignment and the case ends the drag.
            std::optional<WhenADragRuns> gesture;
            const auto rest = [&] {
                const QPoint onAlignment = Middle(alignment);
                QTest::mouseMove(SheetWindow(), (SheetWindow()->mapFromGlobal(QCursor::pos()) + onAlignment) / 2);
                QTest::mouseMove(SheetWindow(), onAlignment);
                e.end(this);
            };
            const QRect line = LineBox(field, moved);
            if (!s.heldStill) {
                const QPoint onTheSelection = InWindow(field->viewport(), QPoint(5, line.center().y()));
                QTest::mouseMove(SheetWindow(), onTheSelection);
                QTest::mousePress(SheetWindow(), Qt::LeftButton, {}, onTheSelection);
                gesture.emplace(rest);
                // The drag runs within the move that starts it.
                QTest::mouseMove(SheetWindow(), InWindow(field->viewport(), QPoint(-12, line.center().y())));
            } else {
                const int bottom = field->viewport()->height();
                const int y = std::min(line.bottom() - 2, bottom - 3);
                ASSERT_GE(y, line.top());
                const QPoint pressed = InWindow(field->viewport(), QPoint(5, y));
                QTest::mouseMove(SheetWindow(), pressed);
                QTest::mousePress(SheetWindow(), Qt::LeftButton, {}, pressed);
                // Down out of the field two pixels at a time, no farther than a move may go
                // without starting a drag.
                for (int down = 2; down <= QApplication::startDragDistance(); down += 2)
                    QTest::mouseMove(SheetWindow(), pressed + QPoint(0, down));
                ASSERT_GE(pressed.y() + QApplication::startDragDistance(), InWindow(field->viewport(), QPoint(0, bottom)).y())
                    << "the pointer left the field";
                ASSERT_FALSE(ADragRuns()) << "the pointer's moves started the drag";
                gesture.emplace(rest);
                QElapsedTimer held;
                held.start();
                while (!gesture->Ran() && held.elapsed() < 3000)
                    QTest::qWait(20);
            }
            EXPECT_TRUE(gesture->Ran()) << "no drag started";
            gesture.reset();
            const Outcome expected = e.outcome(pasted, moved, into);
            EXPECT_EQ(field->Text(), expected.lines.join(QLatin1Char('\r')));
            EXPECT_EQ(field->textCursor().anchor(), expected.anchor);
            EXPECT_EQ(field->textCursor().position(), expected.position);
            EXPECT_EQ(alignment->text(), expected.alignment);

            // The user goes on to Master Dice a step at a time, whatever the program does meanwhile:
            // each step comes as the window system delivers it, into whatever runs then.
            ++roll;
            Random::Script({roll});
            const QByteArray expression = QByteArray::number(roll) + "d6";
            const std::pair<int, std::function<void()>> steps[] = {
                {300, [&] { Click(dice->TwentySidedButton); }},
                {450, [&] { Click(dice->MultiRollEdit); }},
                {600,
                 [&] {
                     QTest::keyClick(dice->windowHandle(), Qt::Key_A, Qt::ControlModifier);
                     Type(dice, expression.constData());
                 }},
            };
            for (const auto& [at, step] : steps)
                QTimer::singleShot(at, step);
            {
                DragWatch watch(SheetWindow(), 800);
                QTest::qWait(1100);
                EXPECT_FALSE(watch.SawADrag()) << "a drag ran after the drag was over, taking the input ("
                                               << watch.Ended() << " ended by Escape)";
                EXPECT_EQ(dice->TwentyText->text(), QString::number(roll)) << "the d20 did not roll";
                EXPECT_EQ(dice->MultiRollEdit->text(), QString::fromLatin1(expression)) << "the keys did not reach the field";
                // A field that still drags goes with its window, before the watch.
                delete sheet.data();
                field = nullptr;
            }
            EXPECT_FALSE(ADragRuns());
            Random::ClearScript();
        }
    }
}

} // namespace
