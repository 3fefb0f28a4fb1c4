// A text dragged out of a field of several lines and dropped on a one-line field, by the mouse as a
// user makes it and as the window system delivers it (the minimal platform's drag runs its own loop,
// see TextDragTest). What the field does not take stays where it came from: a text longer than the
// field holds is taken as far as it goes, as a copy, and stays whole in its field, and a text the
// field's keys would not type is not taken at all: the pointer shows so while the drag is over the
// field.
#include "DragSupport.h"

#include "common/TestEnv.h"
#include "core/EasyPrefs.h"
#include "generators/monster/MonsterGenWindow.h"
#include "platform/Controls.h"
#include "platform/TextArea.h"
#include "platform/ValueField.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"
#include "tools/DiceRollerWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

namespace {
using namespace DragSupport;

class OneLineDropTest : public DragTest {
protected:
    void SetUp() override
    {
        DragTest::SetUp();
        if (HasFatalFailure())
            return;
        sheet = CharacterW::OpenNew();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }
    void TearDown() override
    {
        delete sheet.data();
        OakTest::TearDown();
    }

    QWindow* SheetWindow() const { return sheet->windowHandle(); }

    // The race information holding `line` (pasted by Ctrl+V), selected whole by the keyboard
    // (Ctrl+Home, Ctrl+Shift+End).
    TextArea* RaceInformationSelecting(const QString& line)
    {
        auto* field = Control<TextArea>(sheet, "RaceInfoEdit");
        auto* tabs = Control<QTabWidget>(sheet, "TabPanel1");
        QWidget* page = field;
        while (page && tabs->indexOf(page) < 0)
            page = page->parentWidget();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(bar, bar->tabRect(tabs->indexOf(page)).center()));
        QTest::mouseClick(SheetWindow(), Qt::LeftButton, {}, InWindow(field->viewport(), QPoint(8, 8)));
        QGuiApplication::clipboard()->setText(line);
        QTest::keyClick(SheetWindow(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(SheetWindow(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(SheetWindow(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        return field;
    }

    // Presses on the selection a few pixels inside the field's left edge, takes the pointer out to
    // the left (which starts the drag) and on to the middle of `target`, in another window, and
    // lets go there. What the pointer showed over `target` before letting go.
    Qt::CursorShape DragSelectionOnto(TextArea* field, QWidget* target)
    {
        const int line = field->cursorRect().center().y();
        const QPoint onTheSelection = InWindow(field->viewport(), QPoint(5, line));
        QTest::mouseMove(SheetWindow(), onTheSelection);
        QTest::mousePress(SheetWindow(), Qt::LeftButton, {}, onTheSelection);
        Qt::CursorShape over = Qt::ArrowCursor;
        const WhenADragRuns rest([&] {
            const QPoint onTarget = SheetWindow()->mapFromGlobal(target->mapToGlobal(target->rect().center()));
            QTest::mouseMove(SheetWindow(), (onTheSelection + onTarget) / 2);
            QTest::mouseMove(SheetWindow(), onTarget + QPoint(2, 0));
            QTest::mouseMove(SheetWindow(), onTarget); // the pointer shows the answer to the move before
            if (const QCursor* pointer = QGuiApplication::overrideCursor())
                over = pointer->shape();
            QTest::mouseRelease(SheetWindow(), Qt::LeftButton, {}, onTarget);
        });
        QTest::mouseMove(SheetWindow(), InWindow(field->viewport(), QPoint(-12, line)));
        EXPECT_TRUE(rest.Ran()) << "the move out of the field started no drag";
        QApplication::processEvents();
        return over;
    }

    QPointer<CharacterW> sheet;
};

// A line longer than Master Dice's expression holds, moved onto it: the expression takes what it
// holds, and the race information keeps the whole line.
TEST_F(OneLineDropTest, ATextLongerThanTheFieldHoldsStaysWholeWhereItCameFrom)
{
    DiceRollerWindow* dice = DiceRollerWindow::Instance();
    dice->show();
    dice->move(sheet->frameGeometry().right() + 40, sheet->frameGeometry().top());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dice));
    QString line;
    for (int i = 0; line.size() < dice->MultiRollEdit->maxLength() + 50; ++i)
        line += QStringLiteral("1d%1+").arg(i % 20 + 1);
    TextArea* field = RaceInformationSelecting(line);
    ASSERT_EQ(field->textCursor().selectedText(), line);

    EXPECT_EQ(DragSelectionOnto(field, dice->MultiRollEdit), Qt::DragCopyCursor) << "taken as a copy";
    EXPECT_EQ(dice->MultiRollEdit->text(), line.left(dice->MultiRollEdit->maxLength()));
    EXPECT_EQ(field->Text(), line) << "what the field did not take is lost";
    delete dice;
}

// A text the monster generator's hit dice field would not take from the keys ("5 6" and words),
// dropped on it: the field keeps its text and the race information its line, and says which
// character it refused and why.
TEST_F(OneLineDropTest, ATextTheFieldsKeysWouldNotTypeIsNotTaken)
{
    MonsterGenWindow* monsters = MonsterGenWindow::Instance();
    monsters->show();
    monsters->move(sheet->frameGeometry().right() + 40, sheet->frameGeometry().top());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(monsters));
    auto* level = Control<QLineEdit>(monsters, "LevelEdit");
    ASSERT_TRUE(level->isEnabled() && !level->isReadOnly());
    // What the field says (the minimal platform gives a tip's window the focus, and a tip given the
    // focus hides itself at once: what it was told is read from the field).
    QSignalSpy told(qobject_cast<ValueField*>(level), &ValueField::CharacterRefused);
    const std::pair<QString, QString> drops[] = {{QStringLiteral("5 6"), QStringLiteral("\" \" (U+0020)")},
                                                 {QStringLiteral("Darkvision 60 ft."), QStringLiteral("\"D\" (U+0044)")}};
    for (const auto& [dropped, named] : drops) {
        SCOPED_TRACE(dropped.toStdString());
        const QString before = level->text();
        TextArea* field = RaceInformationSelecting(dropped);
        told.clear();
        EXPECT_EQ(DragSelectionOnto(field, level), Qt::ForbiddenCursor) << "refused while the drag is over the field";
        EXPECT_EQ(level->text(), before);
        EXPECT_EQ(field->Text(), dropped);
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0][1].toString().contains(QStringLiteral("cannot hold ") + named
                                                   + QStringLiteral(": it takes a number of hit dice")))
            << told[0][1].toString().toStdString();
        field->SetText(QString());
    }
    QTest::qWait(50);
    delete monsters;
}

} // namespace
