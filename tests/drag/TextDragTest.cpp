// A drag of selected text out of a field of several lines, by the mouse as a user makes it: the
// button pressed on the selection a few pixels inside the field's left edge, the pointer taken out
// to the left and on, then the drop (or the cancel). Once it is over, the program takes the next
// click and key at once, in every window.
//
// Every press, move, release and key goes to the window as the window system delivers it. Qt's
// offscreen platform ends every drag at once with nothing dropped, so these tests run on its
// minimal platform (ctest sets it), whose drag runs a loop of its own until the button's release
// or Escape and takes every other input of the program meanwhile, as a window system's does.
#include "common/TestEnv.h"
#include "core/EasyPrefs.h"
#include "core/Random.h"
#include "platform/Controls.h"
#include "platform/TextArea.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"
#include "tools/DiceRollerWindow.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Whether a drag runs: one shows its own pointer while it runs.
bool ADragRuns()
{
    const QCursor* pointer = QGuiApplication::overrideCursor();
    if (!pointer)
        return false;
    switch (pointer->shape()) {
    case Qt::DragCopyCursor:
    case Qt::DragMoveCursor:
    case Qt::DragLinkCursor:
    case Qt::ForbiddenCursor:
        return true;
    default:
        return false;
    }
}

// From its making, looks out for a drag, and once `endAfterMs` have passed ends every drag that
// still runs, by Escape in `window` as the user would press it, so that a test of a drag that holds
// the program fails rather than hangs. It goes on until it is gone.
class DragWatch {
public:
    DragWatch(QWindow* window, int endAfterMs)
    {
        m_since.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this, window, endAfterMs] {
            if (!ADragRuns())
                return;
            m_seen = true;
            if (m_since.elapsed() < endAfterMs)
                return;
            ++m_ended;
            QTest::keyClick(window, Qt::Key_Escape);
        });
        m_timer.start(20);
    }
    bool SawADrag() const { return m_seen; }
    int Ended() const { return m_ended; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    bool m_seen = false;
    int m_ended = 0;
};

class TextDragTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "the offscreen platform ends every drag at once: run on one whose drag runs a loop "
               "(ctest sets QT_QPA_PLATFORM=minimal:enable_fonts)";
        UseShippedDataReadOnly();
        AppShell::Instance();
        EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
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
    // `point` of `control` in its window's own coordinates.
    static QPoint InWindow(QWidget* control, QPoint point) { return control->mapTo(control->window(), point); }
    static QPoint Middle(QWidget* control) { return InWindow(control, control->rect().center()); }

    static void Click(QWidget* control)
    {
        QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, Middle(control));
    }
    static void Type(QWidget* window, const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(window->windowHandle(), *c);
    }

    // Shows the race information's tab by a click on its caption and types four lines into the
    // field, then selects the second by the keyboard: Ctrl+Home, Down, Shift+End.
    TextArea* RaceInformationWithASelectedLine()
    {
        auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
        auto* tabs = Control<QTabWidget>(sheet, "TabPanel1");
        QWidget* page = field;
        while (page && tabs->indexOf(page) < 0)
            page = page->parentWidget();
        if (!page)
            return nullptr;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(bar, bar->tabRect(tabs->indexOf(page)).center()));
        if (!field->isVisible())
            return nullptr;
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(field->viewport(), QPoint(8, 8)));
        for (const char* line : {"Vision:", "Darkvision 60 ft.", "Languages:"}) {
            Type(sheet, line);
            QTest::keyClick(SheetWindow(), Qt::Key_Return);
        }
        Type(sheet, "Common");
        QTest::keyClick(SheetWindow(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(SheetWindow(), Qt::Key_Down);
        QTest::keyClick(SheetWindow(), Qt::Key_End, Qt::ShiftModifier);
        return field;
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
};

// The selected line is pressed a few pixels inside the field's left edge and taken out to the left,
// which starts the drag; the pointer goes on up onto Alignment, and the case ends the drag. Then the
// user clicks Master Dice's d20 and types into its expression field: the d20 rolls and the field
// takes the keys.
TEST_F(TextDragTest, TheProgramTakesInputAtOnceAfterADragOutOfAField)
{
    struct Case {
        const char* what;
        std::function<void(TextDragTest*, TextArea*)> end; // during the drag, the pointer over Alignment
        const char* raceInformation;                        // after the drag, lines joined by CR
        const char* alignment;
    };
    const Case cases[] = {
        {"dropped on Alignment",
         [](TextDragTest* t, TextArea*) {
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, Middle(Control<QLineEdit>(t->sheet, "AlignmentEdit")));
         },
         "Vision:\r\rLanguages:\rCommon", "Darkvision 60 ft."},
        {"dropped outside every window of the program",
         [](TextDragTest* t, TextArea*) {
             const QPoint outside = t->OutsideEveryWindow();
             QTest::mouseMove(t->SheetWindow(), outside);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, outside);
         },
         "Vision:\rDarkvision 60 ft.\rLanguages:\rCommon", ""},
        {"cancelled by Escape, the button let go afterwards",
         [](TextDragTest* t, TextArea*) {
             QTest::keyClick(t->SheetWindow(), Qt::Key_Escape);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, Middle(Control<QLineEdit>(t->sheet, "AlignmentEdit")));
         },
         "Vision:\rDarkvision 60 ft.\rLanguages:\rCommon", ""},
        {"brought back and dropped at the end of the field's last line",
         [](TextDragTest* t, TextArea* field) {
             QTextCursor end(field->document());
             end.movePosition(QTextCursor::End);
             const QPoint after = InWindow(field->viewport(), field->cursorRect(end).center() + QPoint(20, 0));
             QTest::mouseMove(t->SheetWindow(), after);
             QTest::mouseRelease(t->SheetWindow(), Qt::LeftButton, {}, after);
         },
         "Vision:\r\rLanguages:\rCommonDarkvision 60 ft.", ""},
    };
    int roll = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenSheet());
        TextArea* field = RaceInformationWithASelectedLine();
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->textCursor().selectedText(), QStringLiteral("Darkvision 60 ft."));
        auto* alignment = Control<QLineEdit>(sheet, "AlignmentEdit");

        const int line = field->cursorRect().center().y();
        const QPoint onTheSelection = InWindow(field->viewport(), QPoint(5, line));
        QTest::mouseMove(SheetWindow(), onTheSelection);
        QTest::mousePress(SheetWindow(), Qt::LeftButton, {}, onTheSelection);
        // The drag runs within the move that starts it; the rest of the gesture comes meanwhile.
        bool dragged = false;
        QTimer::singleShot(0, [&] {
            dragged = ADragRuns();
            const QPoint onAlignment = Middle(alignment);
            QTest::mouseMove(SheetWindow(), (onTheSelection + onAlignment) / 2);
            QTest::mouseMove(SheetWindow(), onAlignment);
            c.end(this, field);
        });
        QTest::mouseMove(SheetWindow(), InWindow(field->viewport(), QPoint(-12, line)));
        EXPECT_TRUE(dragged) << "the move out of the field started no drag";
        EXPECT_EQ(field->Text(), QString::fromUtf8(c.raceInformation));
        EXPECT_EQ(alignment->text(), QString::fromUtf8(c.alignment));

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
        }
        EXPECT_FALSE(ADragRuns());
        Random::ClearScript();
    }
}

} // namespace
