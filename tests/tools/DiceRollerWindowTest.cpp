// The dice window "Master Dice": single dice and the running total, expressions and the roll history,
// the custom dice buttons and their panel, what lasts across runs, and the bounds on what a user
// types or the preferences hold. Dice are scripted (exact results) or seeded (to check the sides).
#include "tools/DiceRollerWindow.h"

#include "ToolsTestEnv.h"
#include "common/ListKeys.h"

#include "core/AppCore.h"
#include "core/EasyPrefs.h"
#include "core/Random.h"
#include "platform/TextArea.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/dialogs/UserStringInputD.h"
#include "shell/lists/KeyState.h"
#include "common/ListKeys.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

class DiceWindowTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        LoadPrefs();
    }

    static void LoadPrefs()
    {
        EasyPrefs::Clear();
        EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
    }

    static DiceRollerWindow* Open()
    {
        DiceRollerWindow* w = DiceRollerWindow::Instance();
        w->show();
        return w;
    }

    // Quits as the program does (windows closed, preferences written) and starts again.
    static DiceRollerWindow* Restart(DiceRollerWindow* w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(EasyPrefs::WritePrefsFile());
        LoadPrefs();
        return Open();
    }

    // The custom dice panel opens with the window (the buttons can be clicked).
    static void OpenPanelAtStart()
    {
        EasyPrefs::SetPrefBoolean(QStringLiteral("DisclosureTriangleCustomDice"), true);
    }

    static QStringList HistoryLines(DiceRollerWindow* w)
    {
        const QString text = w->RollHistory->Text();
        return text.isEmpty() ? QStringList() : text.split(QChar(13));
    }

    // Answers the input dialog: checks the text it opened with, then types `typed` and presses OK,
    // or presses Cancel when there is nothing to type.
    void AnswerInput(const QString& expectedStart, std::optional<QString> typed)
    {
        dialogs->AnswerModal([expectedStart, typed](QWidget* window) {
            auto* input = qobject_cast<UserStringInputD*>(window);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->MainCaption->text(), QStringLiteral("Enter a valid custom dice roll:"));
            EXPECT_EQ(input->UserEdit->text(), expectedStart);
            if (typed) {
                input->UserEdit->setText(*typed);
                input->OKbutton->click();
            } else {
                input->CancelButton->click();
            }
        });
    }
};

} // namespace

TEST_F(DiceWindowTest, OpensWithItsInitialTextsAndAWindowMenuEntry)
{
    DiceRollerWindow* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Master Dice"));
    EXPECT_EQ(w->size(), QSize(1012, 87)); // the panel starts closed
    for (QLabel* label : {w->FourText, w->SixText, w->EightText, w->TenText, w->TwelveText, w->TwentyText,
                          w->HundredText, w->OtherText})
        EXPECT_EQ(label->text(), QStringLiteral("0")) << label->objectName().toStdString();
    EXPECT_EQ(w->OtherSidedEdit->text(), QStringLiteral("30"));
    EXPECT_EQ(w->CurrentRoll->text(), QString());
    EXPECT_EQ(w->TotalRoll->text(), QString());
    EXPECT_EQ(w->CurrentMultiRollEdit->text(), QStringLiteral("0"));
    EXPECT_EQ(w->RollHistory->Text(), QString());
    EXPECT_EQ(w->StaticCustomDice->text(), QStringLiteral("Custom Dice"));
    for (int i = 0; i < DiceRollerWindow::kCustomDice; ++i)
        EXPECT_EQ(w->CustomDiceButtons[size_t(i)]->Caption(), QStringLiteral("0"));
    for (QPushButton* die : {w->FourSidedButton, w->SixSidedButton, w->EightSidedButton, w->TenSidedButton,
                             w->TwelveSidedButton, w->TwentySidedButton, w->HundredSidedButton})
        EXPECT_FALSE(die->icon().isNull()) << die->objectName().toStdString();
    EXPECT_EQ(EntryTexts(), QStringList{QStringLiteral("Master Dice")});

    // The window offers Close Window while it is in front.
    App::BringToFront(w);
    App::UpdateMenuItems();
    EXPECT_TRUE(App::MenuItem(MenuItemId::FileCloseWindow)->isEnabled());
}

TEST_F(DiceWindowTest, EachDieRollsItsOwnNumberOfSides)
{
    struct Case {
        const char* what;
        std::function<QPushButton*(DiceRollerWindow*)> button;
        std::function<QLabel*(DiceRollerWindow*)> result;
        const char* sizeTyped; // for "?": the text of the size field
        std::int32_t sides;
    };
    const Case cases[] = {
        {"d4", [](auto* w) { return w->FourSidedButton; }, [](auto* w) { return w->FourText; }, nullptr, 4},
        {"d6", [](auto* w) { return w->SixSidedButton; }, [](auto* w) { return w->SixText; }, nullptr, 6},
        {"d8", [](auto* w) { return w->EightSidedButton; }, [](auto* w) { return w->EightText; }, nullptr, 8},
        {"d10", [](auto* w) { return w->TenSidedButton; }, [](auto* w) { return w->TenText; }, nullptr, 10},
        {"d12", [](auto* w) { return w->TwelveSidedButton; }, [](auto* w) { return w->TwelveText; }, nullptr, 12},
        {"d20", [](auto* w) { return w->TwentySidedButton; }, [](auto* w) { return w->TwentyText; }, nullptr, 20},
        {"d100", [](auto* w) { return w->HundredSidedButton; }, [](auto* w) { return w->HundredText; }, nullptr, 100},
        {"? as opened", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "30", 30},
        {"? 7", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "7", 7},
        {"? 1000", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "1000", 1000},
        {"? fraction dropped", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "12.9", 12},
        {"? empty", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "", 0},
        {"? not a number", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "abc", 0},
        {"? zero", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; }, "0", 0},
        // A size past the 32-bit range rolls the largest die there is, never a wrapped-round size.
        {"? huge", [](auto* w) { return w->OtherSidedButton; }, [](auto* w) { return w->OtherText; },
         "99999999999999999999", std::numeric_limits<std::int32_t>::max()},
    };
    DiceRollerWindow* w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sizeTyped)
            w->OtherSidedEdit->setText(QString::fromUtf8(c.sizeTyped));
        // The same seed gives the same uniform numbers: the window's rolls must be those of a die
        // of exactly `sides` sides.
        Random::Seed(2024);
        QStringList expected;
        for (int i = 0; i < 6; ++i)
            expected << QString::number(App::DieRoll(c.sides));
        Random::Seed(2024);
        QStringList shown;
        for (int i = 0; i < 6; ++i) {
            c.button(w)->click();
            shown << c.result(w)->text();
            EXPECT_EQ(w->CurrentRoll->text(), c.result(w)->text());
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(DiceWindowTest, SingleRollsAddUpUntilReset)
{
    DiceRollerWindow* w = Open();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::deque<int> dice;
        const char* current;
        const char* total;
    };
    const Step steps[] = {
        {"first roll starts the total", [w] { w->SixSidedButton->click(); }, {4}, "4", "4"},
        {"an equal roll still counts", [w] { w->SixSidedButton->click(); }, {4}, "4", "8"},
        {"another die adds on", [w] { w->TwentySidedButton->click(); }, {17}, "17", "25"},
        {"the ? die adds on", [w] { w->OtherSidedButton->click(); }, {30}, "30", "55"},
        {"reset keeps the current roll", [w] { w->ResetTotalButton->click(); }, {}, "30", "0"},
        {"a roll after reset", [w] { w->FourSidedButton->click(); }, {3}, "3", "3"},
        {"an expression leaves both alone",
         [w] {
             w->MultiRollEdit->setText(QStringLiteral("2d6"));
             w->MultiRollButton->click();
         },
         {1, 2, 5, 6}, "3", "3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        Random::Script(s.dice);
        s.act();
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentRoll->text(), QString::fromUtf8(s.current));
        EXPECT_EQ(w->TotalRoll->text(), QString::fromUtf8(s.total));
    }
    // Each label keeps the last result of its own die.
    EXPECT_EQ(w->SixText->text(), QStringLiteral("4"));
    EXPECT_EQ(w->TwentyText->text(), QStringLiteral("17"));
    EXPECT_EQ(w->OtherText->text(), QStringLiteral("30"));
    EXPECT_EQ(w->FourText->text(), QStringLiteral("3"));
    EXPECT_EQ(w->EightText->text(), QStringLiteral("0"));

    // Closed and opened again, the window starts from its initial texts.
    w = Restart(w);
    EXPECT_EQ(w->TotalRoll->text(), QString());
    EXPECT_EQ(w->SixText->text(), QStringLiteral("0"));
    EXPECT_EQ(w->RollHistory->Text(), QString());
}

TEST_F(DiceWindowTest, ExpressionsShowALiveTotalAndRerollIntoTheHistory)
{
    struct Case {
        const char* expression;
        std::deque<int> dice;
        const char* total;
        const char* line;
    };
    const Case cases[] = {
        {"2d6+3", {4, 1}, "8", "•2d6(4,1)+3=8"},
        {"1d6-2", {5}, "3", "•1d6(5)-2=3"},
        {"d20", {}, "0", "•d20()=0"},
        {"+5", {}, "5", "•0+5=5"},
        {"4d6+2d8-1", {3, 4, 5, 6, 1, 8}, "26", "•4d6(3,4,5,6)+2d8(1,8)-1=26"},
        {"3D6", {1, 1, 3}, "5", "•3D6(1,1,3)=5"},
        {"2d8+1d4+3", {7, 2, 4}, "16", "•2d8(7,2)+1d4(4)+3=16"},
        {"", {}, "0", "•0=0"},
        {"fireball", {}, "0", "•0=0"},
    };
    DiceRollerWindow* w = Open();
    QStringList lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // The live total: rolled at the change, nothing recorded.
        w->MultiRollEdit->setText(QStringLiteral("x")); // so that every case is a change
        Random::Script(c.dice);
        w->MultiRollEdit->setText(QString::fromUtf8(c.expression));
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentMultiRollEdit->text(), QString::fromUtf8(c.total));
        EXPECT_EQ(HistoryLines(w), lines);

        // Reroll: rolled again and recorded.
        Random::Script(c.dice);
        w->MultiRollButton->click();
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentMultiRollEdit->text(), QString::fromUtf8(c.total));
        lines << QString::fromUtf8(c.line);
        EXPECT_EQ(HistoryLines(w), lines);
    }
    // One CR between lines; none before the first or after the last.
    EXPECT_FALSE(w->RollHistory->Text().startsWith(QChar(13)));
    EXPECT_FALSE(w->RollHistory->Text().endsWith(QChar(13)));
    EXPECT_EQ(w->CurrentRoll->text(), QString());
    EXPECT_EQ(w->TotalRoll->text(), QString());

    // "Clear >>" empties the history; the next roll is its only line.
    w->ClearHistory->click();
    EXPECT_EQ(w->RollHistory->Text(), QString());
    EXPECT_EQ(w->CurrentMultiRollEdit->text(), QStringLiteral("0"));
    Random::Script({6});
    w->MultiRollEdit->setText(QStringLiteral("1d6"));
    Random::Script({2});
    w->MultiRollButton->click();
    EXPECT_EQ(w->RollHistory->Text(), QStringLiteral("•1d6(2)=2"));
}

TEST_F(DiceWindowTest, TypingRollsAtEveryKeyAndReturnRecords)
{
    DiceRollerWindow* w = Open();
    struct Key {
        char key;
        std::deque<int> dice;
        const char* total;
    };
    const Key keys[] = {{'3', {}, "3"}, {'d', {1, 1, 1}, "3"}, {'6', {2, 5, 6}, "13"}, {'+', {3, 3, 3}, "9"},
                        {'2', {1, 2, 3}, "8"}};
    w->activateWindow();
    w->MultiRollEdit->setFocus();
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        Random::Script(k.dice);
        QTest::keyClick(w->MultiRollEdit, k.key);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentMultiRollEdit->text(), QString::fromUtf8(k.total));
    }
    EXPECT_EQ(w->MultiRollEdit->text(), QStringLiteral("3d6+2"));
    EXPECT_EQ(w->RollHistory->Text(), QString());
    Random::Script({6, 6, 1});
    QTest::keyClick(w->MultiRollEdit, Qt::Key_Return);
    EXPECT_EQ(w->RollHistory->Text(), QStringLiteral("•3d6(6,6,1)+2=15"));
    EXPECT_EQ(w->CurrentMultiRollEdit->text(), QStringLiteral("15"));
}

// An expression as an East Asian input method commits it, in full-width letters, digits and signs,
// or as a web page gives it, with no-break spaces, rolls as its plain form does: "１ｄ６＋２" is
// 1d6+2, the full-width plus and minus add and subtract the bonus, "２ｄ１" rolls its two dice, and a
// minus after a no-break space signs its term. The live total shows at the commit, and Return
// records the roll with the dice terms as they were written.
TEST_F(DiceWindowTest, FullWidthSignsDiceAndNoBreakSpacesRollAsTheirPlainForms)
{
    struct Case {
        const char* expression;
        std::deque<int> dice;
        const char* total;
        const char* line;
    };
    const Case cases[] = {
        {"\uFF11\uFF44\uFF16\uFF0B\uFF12", {4}, "6", "•\uFF11\uFF44\uFF16(4)\uFF0B2=6"},
        {"1d1\uFF0B2", {1}, "3", "•1d1(1)\uFF0B2=3"},
        {"1d1\uFF0D2", {1}, "-1", "•1d1(1)\uFF0D2=-1"},
        {"\uFF12\uFF44\uFF11", {1, 1}, "2", "•\uFF12\uFF44\uFF11(1,1)=2"},
        {"\uFF12\uFF24\uFF16\uFF0D\uFF11", {2, 5}, "6", "•\uFF12\uFF24\uFF16(2,5)\uFF0D1=6"},
        {"\u00A01d4+\u202F\u22121", {3}, "2", "•\u00A01d4(3)+-1=2"},
    };
    DiceRollerWindow* w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    QTest::mouseClick(w->MultiRollEdit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w->MultiRollEdit);
    QStringList lines;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        ListKeys::Key(Qt::Key_A, Qt::ControlModifier);
        ListKeys::Key(Qt::Key_Delete);
        ASSERT_EQ(w->MultiRollEdit->text(), QString());
        Random::Script(c.dice);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.expression));
        QApplication::sendEvent(w->MultiRollEdit, &commit);
        ASSERT_EQ(w->MultiRollEdit->text(), QString::fromUtf8(c.expression));
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentMultiRollEdit->text(), QString::fromUtf8(c.total)) << "the live total";

        Random::Script(c.dice);
        ListKeys::Key(Qt::Key_Return);
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->CurrentMultiRollEdit->text(), QString::fromUtf8(c.total));
        lines << QString::fromUtf8(c.line);
        EXPECT_EQ(HistoryLines(w), lines);
    }
}

TEST_F(DiceWindowTest, CustomDiceRollIntoTheTotalAndTheHistory)
{
    OpenPanelAtStart();
    EasyPrefs::SetPrefString(QStringLiteral("CustomDiceButton4"), QStringLiteral("2d8+1"));
    DiceRollerWindow* w = Open();
    CustomDiceButton* set = w->CustomDiceButtons[4];
    CustomDiceButton* unset = w->CustomDiceButtons[9];
    EXPECT_EQ(set->Caption(), QStringLiteral("2d8+1"));

    Random::Script({7, 2});
    set->click();
    EXPECT_EQ(w->CurrentRoll->text(), QStringLiteral("10"));
    EXPECT_EQ(w->TotalRoll->text(), QStringLiteral("10"));
    // A button never set rolls 0: the total keeps its value.
    unset->click();
    EXPECT_EQ(w->CurrentRoll->text(), QStringLiteral("0"));
    EXPECT_EQ(w->TotalRoll->text(), QStringLiteral("10"));
    Random::Script({8, 1});
    set->click();
    EXPECT_EQ(w->TotalRoll->text(), QStringLiteral("20"));
    EXPECT_EQ(HistoryLines(w), (QStringList{QStringLiteral("•2d8(7,2)+1=10"), QStringLiteral("•0=0"),
                                            QStringLiteral("•2d8(8,1)+1=10")}));
    EXPECT_EQ(w->CurrentMultiRollEdit->text(), QStringLiteral("0"));
}

TEST_F(DiceWindowTest, OptionClickEditsACaptionWhichLastsAcrossARestart)
{
    struct Case {
        const char* what;
        std::function<void(CustomDiceButton*)> editClick;
    };
    const Case cases[] = {
        {"Option held", [](CustomDiceButton* b) {
             KeyState::SimulateOption(true);
             b->click();
             KeyState::SimulateOption(false);
         }},
        {"Alt-click", [](CustomDiceButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::AltModifier); }},
        {"Ctrl-click", [](CustomDiceButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::ControlModifier); }},
        {"right click", [](CustomDiceButton* b) {
             QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(b, &menu);
         }},
    };
    OpenPanelAtStart();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiceRollerWindow* w = Open();
        CustomDiceButton* b = w->CustomDiceButtons[size_t(index)];
        const QString typed = QStringLiteral("1d%1+%2").arg(6 + index).arg(index);

        // A button never set opens the dialog with an empty field; nothing is rolled or recorded.
        AnswerInput(QString(), typed);
        Random::Script({9});
        c.editClick(b);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(b->Caption(), typed);
        EXPECT_EQ(Random::ScriptLeft(), 1);
        EXPECT_EQ(w->RollHistory->Text(), QString());
        EXPECT_EQ(w->CurrentRoll->text(), QString());
        Random::ClearScript();

        // Cancel keeps the caption; the field showed it.
        AnswerInput(typed, std::nullopt);
        c.editClick(b);
        EXPECT_EQ(b->Caption(), typed);

        // A plain click rolls it.
        Random::Script({4});
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(w->CurrentRoll->text(), QString::number(4 + index));

        // After a quit and a new start, the caption is back.
        w = Restart(w);
        EXPECT_EQ(w->CustomDiceButtons[size_t(index)]->Caption(), typed);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++index;
    }
}

// The custom roll's question worked by the keys: Return in its field is OK (the default button), on
// a button Tab or Shift+Tab reached it presses that button; Escape does nothing there.
TEST_F(DiceWindowTest, TheCustomRollQuestionPressesTheButtonTheFocusIsOn)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Key tab{Qt::Key_Tab}, shiftTab{Qt::Key_Backtab, Qt::ShiftModifier}, ret{Qt::Key_Return};
    struct Case {
        const char* what;
        std::vector<Key> keys; // after "2d6" typed into the field
        bool ok;
    };
    const Case cases[] = {
        {"Return in the field: OK", {ret}, true},
        {"Tab to OK, Return", {tab, ret}, true},
        {"Tab to OK, Tab to Cancel, Return", {tab, tab, ret}, false},
        {"Shift+Tab to Cancel, Return", {shiftTab, ret}, false},
        {"Escape, then Shift+Tab to Cancel, Shift+Tab to OK, Enter on the keypad",
         {{Qt::Key_Escape}, shiftTab, shiftTab, {Qt::Key_Enter, Qt::KeypadModifier}}, true},
    };
    OpenPanelAtStart();
    DiceRollerWindow* w = Open();
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CustomDiceButton* b = w->CustomDiceButtons[size_t(index++)];
        dialogs->AnswerModal([&](QWidget* window) {
            auto* input = qobject_cast<UserStringInputD*>(window);
            ASSERT_NE(input, nullptr);
            ASSERT_TRUE(ListKeys::Activate(input));
            ASSERT_TRUE(QTest::qWaitFor([input] { return QApplication::activeWindow() == input; }, 1000));
            ASSERT_EQ(QApplication::focusWidget(), input->UserEdit);
            ListKeys::Type(QStringLiteral("2d6"));
            for (const Key& k : c.keys) {
                if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) // the button Return presses is drawn as the default
                    for (QPushButton* button : {input->OKbutton, input->CancelButton})
                        EXPECT_EQ(button->isDefault(), button == (QApplication::focusWidget() == input->CancelButton
                                                                      ? input->CancelButton
                                                                      : input->OKbutton));
                ListKeys::Key(k.key, k.modifiers);
            }
            EXPECT_FALSE(input->isVisible());
        });
        QTest::mouseClick(b, Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(b->Caption(), c.ok ? QStringLiteral("2d6") : QStringLiteral("0"));
    }
}

TEST_F(DiceWindowTest, AnEmptiedCaptionIsKeptAndRollsZero)
{
    OpenPanelAtStart();
    EasyPrefs::SetPrefString(QStringLiteral("CustomDiceButton13"), QStringLiteral("2d8"));
    DiceRollerWindow* w = Open();
    CustomDiceButton* b = w->CustomDiceButtons[13];
    AnswerInput(QStringLiteral("2d8"), QString());
    KeyState::SimulateOption(true);
    b->click();
    KeyState::SimulateOption(false);
    EXPECT_EQ(b->Caption(), QString());
    b->click();
    EXPECT_EQ(w->RollHistory->Text(), QStringLiteral("•0=0"));
    w = Restart(w);
    EXPECT_EQ(w->CustomDiceButtons[13]->Caption(), QString());
}

TEST_F(DiceWindowTest, RestoredCaptionsArePlainTextRolledAsTheCoreReadsThem)
{
    const QString tooLong = QStringLiteral("1d4+").repeated(100); // 400 characters
    struct Case {
        const char* what;
        QString stored;
        QString caption;
        std::deque<int> dice;
        QString line;
    };
    const Case cases[] = {
        {"an ampersand is a character", QStringLiteral("1d6&2"), QStringLiteral("1d6&2"), {4},
         QStringLiteral("•1d6&2(4)=4")},
        {"markup is text", QStringLiteral("<b>2d4</b>"), QStringLiteral("<b>2d4</b>"), {}, QStringLiteral("•<b>2d4</b>()=0")},
        {"no expression", QStringLiteral("Sneak attack!"), QStringLiteral("Sneak attack!"), {}, QStringLiteral("•0=0")},
        {"a trailing plus", QStringLiteral("1d8+"), QStringLiteral("1d8+"), {3}, QStringLiteral("•1d8(3)+0=3")},
        {"cut to the longest expression", tooLong, tooLong.left(DiceRollerWindow::kMaxExpressionLength), {}, QString()},
    };
    OpenPanelAtStart();
    for (int i = 0; i < int(std::size(cases)); ++i)
        EasyPrefs::SetPrefString(QStringLiteral("CustomDiceButton%1").arg(i), cases[i].stored);
    DiceRollerWindow* w = Open();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[size_t(i)];
        SCOPED_TRACE(c.what);
        CustomDiceButton* b = w->CustomDiceButtons[size_t(i)];
        EXPECT_EQ(b->Caption(), c.caption);
        // No keyboard shortcut is made of the caption.
        EXPECT_TRUE(b->shortcut().isEmpty());
        if (c.line.isEmpty())
            continue;
        w->ClearHistory->click();
        Random::Script(c.dice);
        b->click();
        EXPECT_EQ(Random::ScriptLeft(), 0);
        EXPECT_EQ(w->RollHistory->Text(), c.line);
    }
    // The ampersand is drawn as itself: the button looks like a button beside it whose caption
    // escapes the ampersand.
    CustomDiceButton* amp = w->CustomDiceButtons[0];
    QPushButton plain(amp->parentWidget());
    plain.setFocusPolicy(Qt::NoFocus);
    plain.setFont(amp->font());
    plain.setGeometry(amp->geometry().translated(0, 200));
    plain.setText(QStringLiteral("1d6&&2"));
    plain.show();
    EXPECT_EQ(amp->grab().toImage(), plain.grab().toImage());
}

TEST_F(DiceWindowTest, TypedSizesAndCountsAreBounded)
{
    DiceRollerWindow* w = Open();
    // The expression field takes no more than the longest expression.
    w->MultiRollEdit->setText(QStringLiteral("1d6+").repeated(200));
    EXPECT_EQ(w->MultiRollEdit->text().size(), DiceRollerWindow::kMaxExpressionLength);

    // A count past the core's cap rolls that many dice, and the long record still goes in.
    Random::Seed(7);
    w->MultiRollEdit->setText(QStringLiteral("99999999999d99999999999"));
    w->MultiRollButton->click();
    const QString line = w->RollHistory->Text();
    EXPECT_EQ(line.count(QLatin1Char(',')), App::kMaxDicePerTerm - 1);
    EXPECT_TRUE(line.startsWith(QStringLiteral("•99999999999d99999999999(")));
    // Such a line is laid out breaking anywhere; cleared, the history breaks at words again.
    EXPECT_EQ(w->RollHistory->wordWrapMode(), QTextOption::WrapAnywhere);
    w->ClearHistory->click();
    EXPECT_EQ(w->RollHistory->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    // A caption typed in the dialog is cut like a typed expression.
    AnswerInput(QString(), QStringLiteral("2d6+").repeated(100));
    KeyState::SimulateOption(true);
    w->CustomDiceButtons[0]->click();
    KeyState::SimulateOption(false);
    EXPECT_EQ(w->CustomDiceButtons[0]->Caption().size(), DiceRollerWindow::kMaxExpressionLength);
}

TEST_F(DiceWindowTest, TheTriangleOpensAndClosesThePanel)
{
    DiceRollerWindow* w = Open();
    auto expectPanel = [&w](bool open, int height) { // w: the window open now
        EXPECT_EQ(w->PanelOpen(), open);
        EXPECT_EQ(w->height(), height);
        EXPECT_EQ(w->StaticCustomDice->text(),
                  open ? QStringLiteral("Custom Dice (Alt Click to Set)") : QStringLiteral("Custom Dice"));
        EXPECT_EQ(w->CustomDiceButtons[0]->isVisible(), open);
        EXPECT_EQ(w->CustomDiceDisclosure->arrowType(), open ? Qt::DownArrow : Qt::RightArrow);
        // The history grows and shrinks with the window.
        EXPECT_EQ(w->RollHistory->geometry(), QRect(846, 5, w->width() - 1012 + 158, height - 150 + 136));
    };
    expectPanel(false, 87);
    EXPECT_EQ(w->minimumSize(), QSize(1012, 87));

    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    expectPanel(true, 150);
    EXPECT_EQ(w->minimumSize(), QSize(1012, 150));

    // Made taller, then closed: the height is stored and comes back when the panel opens.
    w->resize(1100, 200);
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    expectPanel(false, 87);
    EXPECT_EQ(EasyPrefs::GetPrefNumber(QStringLiteral("DiceWindowHeightMax"), 0), 200);
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    expectPanel(true, 200);

    // Closed with the panel open at 220: the next run opens it at 220.
    w->resize(1012, 220);
    w = Restart(w);
    expectPanel(true, 220);
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("DisclosureTriangleCustomDice"), QString()), QStringLiteral("true"));

    // Closed with the panel closed: the next run opens at 87, the open height kept for later.
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    w = Restart(w);
    expectPanel(false, 87);
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    expectPanel(true, 220);
}

TEST_F(DiceWindowTest, AStoredPanelHeightIsBroughtWithinBounds)
{
    struct Case {
        const char* stored;
        int height;
    };
    // (0: taller than the screen, the window opens as tall as the screen holds it.)
    const Case cases[] = {{"200", 200}, {"100", 150}, {"-40", 150}, {"abc", 150}, {"0", 150}, {"99999999999", 0}};
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EasyPrefs::SetPrefString(QStringLiteral("DisclosureTriangleCustomDice"), QStringLiteral("true"));
        EasyPrefs::SetPrefString(QStringLiteral("DiceWindowHeightMax"), QString::fromUtf8(c.stored));
        DiceRollerWindow* w = Open();
        if (c.height > 0) {
            EXPECT_EQ(w->ContentHeight(), c.height);
        } else {
            EXPECT_LT(w->ContentHeight(), DiceRollerWindow::kMaxSize);
            EXPECT_EQ(w->frameGeometry().top(), area.top());
            EXPECT_EQ(w->frameGeometry().bottom(), area.bottom());
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(DiceWindowTest, UnderAMenuBarThePanelKeepsItsHeights)
{
    AppShell::Instance().SetWindowMenuBars(true);
    DiceRollerWindow* w = Open();
    const int bar = w->height() - w->ContentHeight();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(w->ContentHeight(), 87);
    EXPECT_EQ(w->minimumHeight(), 87 + bar);
    // The controls stand below the bar once it is laid out.
    QApplication::processEvents();
    EXPECT_EQ(w->FourSidedButton->mapTo(w, QPoint(0, 0)), QPoint(47, 11 + bar));
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    EXPECT_EQ(w->ContentHeight(), 150);
    QApplication::processEvents();
    EXPECT_EQ(QRect(w->CustomDiceButtons[1]->mapTo(w, QPoint(0, 0)), w->CustomDiceButtons[1]->size()),
              QRect(16, 119 + bar, 170, 22));
    EXPECT_EQ(w->minimumHeight(), 150 + bar);
    w = Restart(w);
    EXPECT_EQ(w->ContentHeight(), 150);

    // The largest stored height still leaves room for the bar within the largest window.
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    EasyPrefs::SetPrefString(QStringLiteral("DiceWindowHeightMax"), QStringLiteral("99999999999"));
    QTest::mouseClick(w->CustomDiceDisclosure, Qt::LeftButton);
    EXPECT_EQ(w->height(), DiceRollerWindow::kMaxSize);
}

TEST_F(DiceWindowTest, TheToolsMenuShowsOneWindowWithOneEntry)
{
    App::ChooseMenuItem(MenuItemId::ToolsDiceRoller);
    App::ChooseMenuItem(MenuItemId::ToolsDiceRoller);
    auto* w = qobject_cast<DiceRollerWindow*>(App::FrontWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(App::Windows().size(), 1);
    EXPECT_EQ(EntryTexts(), QStringList{QStringLiteral("Master Dice")});
    App::ChooseMenuItem(MenuItemId::FileCloseWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(App::Windows().isEmpty());
    EXPECT_EQ(EntryTexts(), QStringList());
    App::ChooseMenuItem(MenuItemId::ToolsDiceRoller);
    EXPECT_EQ(EntryTexts(), QStringList{QStringLiteral("Master Dice")});
}
