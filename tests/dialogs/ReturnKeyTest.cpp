// Return in the program's questions and choosers, worked by the keys alone as a user without a mouse
// works them: Return presses the button the focus is on (Tab and Shift+Tab move it there), and the
// question's default button while no button has it; that button, and no other, is drawn as the
// default; Escape stays Cancel. A question that has no default button (the confirmation) opens with
// no button focused, so a stray Return does not answer it.
#include "shell/ShellTestEnv.h"

#include "common/ListKeys.h"
#include "generators/character/CharacterGenWindow.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/MenuBar1.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"
#include "shell/lists/HFileListBoxCustom.h"
#include "shell/lists/ListBrowserWindow.h"
#include "sheet/files/SheetFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// A key as the window system gives it: Shift+Tab comes as Backtab with Shift held.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Press kTab{Qt::Key_Tab};
const Press kShiftTab{Qt::Key_Backtab, Qt::ShiftModifier};
const Press kReturn{Qt::Key_Return};
const Press kEnter{Qt::Key_Enter, Qt::KeypadModifier};
const Press kSpace{Qt::Key_Space};
const Press kEscape{Qt::Key_Escape};

// Presses `keys` where the focus is, in order. Before each Return or Enter, the button it is to press
// must be the one drawn as the default: the push button the focus is on, else the default the
// question named (`named`, or none).
void PressKeys(QWidget* dialog, const std::vector<Press>& keys, QPushButton* named)
{
    for (const Press& p : keys) {
        if (!dialog->isVisible())
            return;
        if (p.key == Qt::Key_Return || p.key == Qt::Key_Enter) {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QPushButton* expected = focused ? focused : named;
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                EXPECT_EQ(b->isDefault(), b == expected)
                    << b->text().toStdString() << " drawn as the default: " << b->isDefault();
        }
        ListKeys::Key(p.key, p.modifiers);
    }
}

// Brings `window` in front and waits until it is the active window, the one that takes the keys (a
// window brought in front just before, the one that asked, may be activated after it).
bool TakesTheKeys(QWidget* window)
{
    return ListKeys::Activate(window)
           && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000);
}

class ReturnKeyTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        AppShell::Instance().SetWindowMenuBars(true); // Ctrl+W and Ctrl+Q in every window
    }

    // A sheet saved as `name` and opened from its file through File > Open Character, in front and
    // taking the keys, then its character's name changed by typing: the sheet (null when a step
    // failed) and, in `bytes`, what its file holds.
    CharacterW* ChangedSheetWithFile(const QString& name, QByteArray* bytes)
    {
        const QString file = appDir.filePath(name);
        CharacterW* fresh = CharacterW::OpenNew();
        if (!App::SaveTaggedCharacterFile(fresh, file))
            return nullptr;
        DocumentWindow::FromWindow(fresh)->CloseUnasked();
        fresh->close();
        dialogs->AnswerOpenFile(file);
        App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
        CharacterW* sheet = CharacterW::FromWindow(App::FrontWindow());
        if (!sheet || sheet->CharacterFileName != file || !ListKeys::Activate(sheet))
            return nullptr;
        *bytes = TestEnv::ReadFile(file);
        QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
        ListKeys::Key(Qt::Key_End);
        ListKeys::Type(QStringLiteral("Ann"));
        return sheet->NameEdit->text().endsWith(QStringLiteral("Ann")) ? sheet : nullptr;
    }
};

struct SaveCase {
    const char* what;
    std::vector<Press> keys; // in the question, as it opened
    bool saved;              // the typed name reached the file
    bool closed;             // the sheet closed
};

const SaveCase kSaveCases[] = {
    {"Return: Save, which has the focus as the question opens", {kReturn}, true, true},
    {"Tab to Don't Save, Return", {kTab, kReturn}, false, true},
    {"Shift+Tab to Cancel, Return", {kShiftTab, kReturn}, false, false},
    {"Tab, Tab to Cancel, Enter on the keypad", {kTab, kTab, kEnter}, false, false},
    {"Tab to Don't Save, Shift+Tab back to Save, Return", {kTab, kShiftTab, kReturn}, true, true},
    {"Tab to Don't Save, Space", {kTab, kSpace}, false, true},
    {"Tab to Don't Save, Escape: Cancel", {kTab, kEscape}, false, false},
};

} // namespace

// Ctrl+W on a changed sheet with a file: the question answers with the button the focus is on.
TEST_F(ReturnKeyTest, TheSaveQuestionOnClosingASheetPressesTheButtonTheFocusIsOn)
{
    int n = 0;
    for (const SaveCase& c : kSaveCases) {
        SCOPED_TRACE(c.what);
        QByteArray before;
        const QPointer<CharacterW> sheet = ChangedSheetWithFile(QStringLiteral("Sheet %1").arg(++n), &before);
        ASSERT_TRUE(sheet);
        const QString file = sheet->CharacterFileName;
        bool asked = false;
        dialogs->AnswerModal([&](QWidget* w) {
            auto* question = qobject_cast<SaveChanges*>(w);
            ASSERT_TRUE(question);
            asked = true;
            ASSERT_TRUE(TakesTheKeys(question));
            EXPECT_EQ(QApplication::focusWidget(), question->Save);
            PressKeys(question, c.keys, question->Save);
            EXPECT_FALSE(question->isVisible());
        });
        ListKeys::Key(Qt::Key_W, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(asked);
        const QByteArray after = TestEnv::ReadFile(file);
        EXPECT_EQ(after != before, c.saved);
        EXPECT_EQ(after.contains("Ann\r"), c.saved);
        EXPECT_EQ(!sheet || !sheet->isVisible(), c.closed);
        if (sheet) {
            DocumentWindow::FromWindow(sheet)->CloseUnasked();
            sheet->close();
        }
    }
}

// Ctrl+Q asks the same question: Tab to Don't Save and Return quits without writing the change,
// Shift+Tab to Cancel and Return stops the quit.
TEST_F(ReturnKeyTest, TheSaveQuestionOnQuittingPressesTheButtonTheFocusIsOn)
{
    struct Case {
        const char* what;
        std::vector<Press> keys;
        bool quit;
    };
    const Case cases[] = {
        {"Shift+Tab to Cancel, Return", {kShiftTab, kReturn}, false},
        {"Tab to Don't Save, Return", {kTab, kReturn}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray before;
        const QPointer<CharacterW> sheet = ChangedSheetWithFile(QStringLiteral("Quitter %1").arg(++n), &before);
        ASSERT_TRUE(sheet);
        const QString file = sheet->CharacterFileName;
        dialogs->AnswerModal([&](QWidget* w) {
            auto* question = qobject_cast<SaveChanges*>(w);
            ASSERT_TRUE(question);
            ASSERT_TRUE(TakesTheKeys(question));
            PressKeys(question, c.keys, question->Save);
        });
        ListKeys::Key(Qt::Key_Q, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(TestEnv::ReadFile(file), before);
        EXPECT_EQ(!sheet, c.quit);
        if (sheet) {
            DocumentWindow::FromWindow(sheet)->CloseUnasked();
            sheet->close();
        }
    }
}

// The confirmation has no default button: as it opens no button has the focus, and Return and
// Escape leave it waiting; a button the user took the focus to answers by Return. Here the
// character generator asks before a large group.
TEST_F(ReturnKeyTest, AConfirmationAnswersOnlyByAButtonTheFocusWasTakenTo)
{
    struct Case {
        const char* what;
        std::vector<Press> keys; // after Return and Escape, which leave it waiting
        bool generates;
    };
    const Case cases[] = {
        {"Shift+Tab to Cancel, Return", {kShiftTab, kReturn}, false},
        {"Tab to Generate, Tab to Cancel, Return", {kTab, kTab, kReturn}, false},
        {"Tab to Generate, Return", {kTab, kReturn}, true},
        {"Shift+Tab to Cancel, Shift+Tab to Generate, Enter on the keypad", {kShiftTab, kShiftTab, kEnter}, true},
    };
    CharacterGenWindow* generator = CharacterGenWindow::Instance();
    ASSERT_TRUE(ListKeys::Activate(generator));
    QTest::mouseClick(generator->GenerateGroupEdit, Qt::LeftButton);
    QTest::keyClick(generator->GenerateGroupEdit, Qt::Key_A, Qt::ControlModifier);
    ListKeys::Type(QStringLiteral("250"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->progressTitles.clear();
        dialogs->AnswerModal([&](QWidget* w) {
            auto* question = qobject_cast<ConfirmD*>(w);
            ASSERT_TRUE(question);
            ASSERT_TRUE(TakesTheKeys(question));
            EXPECT_FALSE(qobject_cast<QPushButton*>(QApplication::focusWidget())) << "a button has the focus";
            PressKeys(question, {kReturn, kEscape}, nullptr);
            EXPECT_TRUE(question->isVisible()) << "Return or Escape answered it";
            PressKeys(question, c.keys, nullptr);
            EXPECT_FALSE(question->isVisible());
        });
        // A run begins by showing its progress, which the script stops before the first member.
        if (c.generates)
            dialogs->CancelProgressAfter(0);
        QTest::mouseClick(generator->GenerateButton, Qt::LeftButton);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(dialogs->progressTitles, c.generates ? QStringList{QStringLiteral("Character Generator / 250")}
                                                       : QStringList());
    }
}

// The class chooser of Multi Class: "Fighter" typed in its folder tree, then Return chooses it,
// while Return on a button Tab or Shift+Tab took the focus to presses that button.
TEST_F(ReturnKeyTest, TheMultiClassChooserPressesTheButtonTheFocusIsOn)
{
    struct Case {
        const char* what;
        std::vector<Press> keys; // after "Fighter" typed in the folder tree
        bool added;
    };
    const Case cases[] = {
        {"Return: Choose/Finish, the default", {kReturn}, true},
        {"Shift+Tab to Cancel, Return", {kShiftTab, kReturn}, false},
        {"Shift+Tab to Cancel, Shift+Tab to Choose/Finish, Return", {kShiftTab, kShiftTab, kReturn}, true},
        {"Shift+Tab to Cancel, Space", {kShiftTab, kSpace}, false},
        {"Escape: Cancel", {kEscape}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterW* sheet = CharacterW::OpenNew();
        ASSERT_TRUE(ListKeys::Activate(sheet));
        auto* classes = Control<ListBox>(sheet, "ClassListBox");
        const int rows = classes->ListCount();
        dialogs->AnswerModal([&](QWidget* w) {
            auto* chooser = qobject_cast<ListBrowserWindow*>(w);
            ASSERT_TRUE(chooser);
            ASSERT_TRUE(TakesTheKeys(chooser));
            ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(chooser->CategoryListB));
            ListKeys::Type(QStringLiteral("Fighter"));
            ASSERT_EQ(chooser->CategoryListB->currentItem()->text(0), QStringLiteral("Fighter"));
            PressKeys(chooser, c.keys, chooser->SubmitSelection);
            EXPECT_FALSE(chooser->isVisible());
        });
        QTest::mouseClick(sheet->MultiClassButton, Qt::LeftButton);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(classes->ListCount(), rows + (c.added ? 1 : 0));
        EXPECT_EQ(classes->ListCount() > 0 && classes->Cell(classes->ListCount() - 1, 0) == QStringLiteral("Fighter"),
                  c.added);
        DocumentWindow::FromWindow(sheet)->CloseUnasked();
        sheet->close();
    }
}
