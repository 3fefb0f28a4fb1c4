// The experience calculator driven through its fields, arrows and buttons.
#include "ToolsTestEnv.h"

#include "common/FieldsByHand.h"
#include "common/ListKeys.h"

#include "platform/ListBox.h"

#include "core/TextUtil.h"
#include "platform/TextArea.h"
#include "tools/ExpCalculatorWindow.h"
#include "tools/ExperienceAward.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Drives the experience calculator as a user would, through its named fields, arrows and buttons,
// and reads the outcome back from the texts they show. Each test gets its window from Open and
// finds the controls by object name. The window reacts within the call that changes a field or
// clicks a button, so expectations can follow directly. Calculate appends one award to the list;
// total and share are then worked out from the whole list and the party size, and they follow
// edits to either. That is why some tests write into the list themselves.
class ExpCalculatorWindowTest : public ToolWindowTest {
protected:
    // A front window of another type casts to null. The check is EXPECT and not ASSERT because a
    // fatal GoogleTest assertion cannot stand in a function that returns a value.
    ExpCalculatorWindow* Open(const char* item = "ToolsExperienceCalculator")
    {
        App::ChooseMenuItem(item);
        auto* w = qobject_cast<ExpCalculatorWindow*>(App::FrontWindow());
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QLineEdit* Field(QWidget* w, const char* name) { return Control<QLineEdit>(w, QString::fromLatin1(name)); }
    static TextArea* Awards(QWidget* w) { return Control<TextArea>(w, "ExperienceEdit"); }
    // click() triggers the button in code, without mouse events, so the window need not be active
    // or in front.
    static void Click(QWidget* w, const char* button) { Control<QPushButton>(w, QString::fromLatin1(button))->click(); }
    static void Close()
    {
        App::ChooseMenuItem("FileCloseWindow");
        // Qt holds back deferred deletions until control returns to the event loop, which does not
        // happen inside a test body. Sending them here destroys a window waiting for deletion, so
        // the next Open cannot meet a leftover.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST_F(ExpCalculatorWindowTest, OpensWithItsDefaults)
{
    ExpCalculatorWindow* w = Open();
    EXPECT_EQ(w->windowTitle(), "Experience Calculator");
    for (const char* f : {"ChallengeRatingEdit", "NumCalcEdit", "PartyLevelEdit"})
        EXPECT_EQ(Field(w, f)->text(), "1") << f;
    EXPECT_EQ(Field(w, "DivideNumberEdit")->text(), "4");
    EXPECT_EQ(Awards(w)->Text(), "");
    // The empty text matters: once a handler has run, an empty list gives "0", as the Clear button
    // shows in the next test.
    EXPECT_EQ(Field(w, "TotalExpEdit")->text(), "") << "building the window runs no handler";
    EXPECT_EQ(Field(w, "SplitExpEdit")->text(), "");
    EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(300, 214));
    // Opened from the other menu as well: one window, one Window-menu entry.
    Open("GenerateExperienceCalculator");
    EXPECT_EQ(App::Windows().size(), 1);
    EXPECT_EQ(EntryTexts(), QStringList{"Experience Calculator"});
}

// A party of four of level 5 meets creatures of challenge rating 5, 7 and 3.
TEST_F(ExpCalculatorWindowTest, AwardsForAPartyOfFour)
{
    ExpCalculatorWindow* w = Open();
    Field(w, "PartyLevelEdit")->setText("5");
    struct Step {
        const char* cr;
        const char* creatures;
        const char* list;
        const char* total;
        const char* share;
    };
    // The steps build on each other, because every Calculate adds to the list and the total covers
    // all of it. Level 5 against rating 5 earns 300 x 5 = 1500, two ratings higher doubles that to
    // 3000, and two lower halves it to 750, which two creatures bring back to 1500. The shares are
    // a quarter of the running total: 4500 / 4 = 1125.
    const Step steps[] = {
        {"5", "1", "1500\r", "1500", "375"},
        {"7", "1", "1500\r3000\r", "4500", "1125"},
        {"3", "2", "1500\r3000\r1500\r", "6000", "1500"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cr);
        Field(w, "ChallengeRatingEdit")->setText(QString::fromLatin1(s.cr));
        Field(w, "NumCalcEdit")->setText(QString::fromLatin1(s.creatures));
        Click(w, "CalculateButton");
        EXPECT_EQ(Awards(w)->Text(), QString::fromLatin1(s.list));
        EXPECT_EQ(Field(w, "TotalExpEdit")->text(), QString::fromLatin1(s.total));
        EXPECT_EQ(Field(w, "SplitExpEdit")->text(), QString::fromLatin1(s.share));
    }
    // A hand-typed line counts too; the share follows the party size.
    Awards(w)->SetText(Awards(w)->Text() + "100 for the riddle");
    // The list ended in a line break, so the typed text became a line of its own and counts by its
    // leading number: 6000 + 100.
    EXPECT_EQ(Field(w, "TotalExpEdit")->text(), "6100");
    Field(w, "DivideNumberEdit")->setText("5");
    // 6100 / 5 = 1220, with no new click on Calculate.
    EXPECT_EQ(Field(w, "SplitExpEdit")->text(), "1220");
    Click(w, "ClearButton");
    EXPECT_EQ(Awards(w)->Text(), "");
    EXPECT_EQ(Field(w, "TotalExpEdit")->text(), "0");
    EXPECT_EQ(Field(w, "SplitExpEdit")->text(), "0");
    EXPECT_EQ(Field(w, "ChallengeRatingEdit")->text(), "3") << "Clear keeps the inputs";
}

// No party members to share with: the share reads 0, the window goes on.
TEST_F(ExpCalculatorWindowTest, PartySizeOfZeroSharesNothing)
{
    ExpCalculatorWindow* w = Open();
    // The defaults, level 1 against one creature of rating 1, put 300 in the list, so there is a
    // total that must outlast every party size below.
    Click(w, "CalculateButton");
    // An empty text and a word both read as 0, so all three sizes take the same path.
    for (const char* size : {"0", "", "none"}) {
        SCOPED_TRACE(size);
        Field(w, "DivideNumberEdit")->setText(QString::fromLatin1(size));
        EXPECT_EQ(Field(w, "TotalExpEdit")->text(), "300");
        EXPECT_EQ(Field(w, "SplitExpEdit")->text(), "0");
    }
}

TEST_F(ExpCalculatorWindowTest, InputsStayInRange)
{
    ExpCalculatorWindow* w = Open();
    struct Case {
        const char* field;
        const char* typed;
        const char* kept;
    };
    // A text whose number is below 1 becomes "1" before its point is looked at: "0.5" gives 1, not
    // 5. Otherwise the point is dropped and the upper bound applied to what remains, so "2.5"
    // turns into 25 and then 20. The number of creatures has no bound of 20, so 150 stays and
    // "1.5" becomes 15. Text after a valid number is left alone, as in "7abc".
    const Case cases[] = {
        {"ChallengeRatingEdit", "", "1"},      {"ChallengeRatingEdit", "0", "1"},   {"PartyLevelEdit", "-3", "1"},
        {"ChallengeRatingEdit", "25", "20"},   {"PartyLevelEdit", "25", "20"},      {"NumCalcEdit", "150", "150"},
        {"NumCalcEdit", "", "1"},              {"ChallengeRatingEdit", "2.5", "20"}, {"ChallengeRatingEdit", "0.5", "1"},
        {"NumCalcEdit", "1.5", "15"},          {"PartyLevelEdit", "7abc", "7abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        Field(w, c.field)->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(Field(w, c.field)->text(), QString::fromLatin1(c.kept));
    }
    QLineEdit* cr = Field(w, "ChallengeRatingEdit");
    cr->setText("4");
    // A key event edits the text as typing does, where setText replaces it whole; the field must
    // settle on both routes.
    QTest::keyClicks(cr, ".");
    EXPECT_EQ(cr->text(), "4") << "a typed point disappears at once";
}

TEST_F(ExpCalculatorWindowTest, ArrowsStepTheirFields)
{
    ExpCalculatorWindow* w = Open();
    Field(w, "ChallengeRatingEdit")->setText("20");
    // Already at the upper bound of 20, so the step up changes nothing; the step down then proves
    // that the arrow works.
    Control<LittleArrows>(w, "LittleArrows1")->ClickUp();
    EXPECT_EQ(Field(w, "ChallengeRatingEdit")->text(), "20");
    Control<LittleArrows>(w, "LittleArrows1")->ClickDown();
    EXPECT_EQ(Field(w, "ChallengeRatingEdit")->text(), "19");
    Control<LittleArrows>(w, "LittleArrows3")->ClickDown();
    EXPECT_EQ(Field(w, "PartyLevelEdit")->text(), "1");
    Control<LittleArrows>(w, "LittleArrows2")->ClickUp();
    EXPECT_EQ(Field(w, "NumCalcEdit")->text(), "2");
    Field(w, "DivideNumberEdit")->setText("1");
    // A party size of 0 can be typed, but the arrow does not go below 1.
    Control<LittleArrows>(w, "DivideArrows")->ClickDown();
    EXPECT_EQ(Field(w, "DivideNumberEdit")->text(), "1");
    Field(w, "DivideNumberEdit")->setText("4");
    Awards(w)->SetText("1000");
    // The step must reach the share as well as the field: 1000 / 5 = 200.
    Control<LittleArrows>(w, "DivideArrows")->ClickUp();
    EXPECT_EQ(Field(w, "DivideNumberEdit")->text(), "5");
    EXPECT_EQ(Field(w, "SplitExpEdit")->text(), "200");
}

// Each input holds a whole number: a fraction typed by hand (no point, so the clamps keep it) steps
// from the field's whole number to a whole number, not to a text the clamps would turn into another
// figure ("3.5" into "35"). Typed, then the arrow clicked.
TEST_F(ExpCalculatorWindowTest, ArrowsStepATypedFractionFromItsWholeNumber)
{
    ExpCalculatorWindow* w = Open();
    // The cases below type and click by hand, unlike the tests that only call setText and click(),
    // so the window is made active first.
    ASSERT_TRUE(ListKeys::Activate(w));
    struct Case {
        const char* field;
        const char* arrows;
        const char* typed;
        bool up;
        const char* shown;
    };
    // Both directions start from 2, the whole part of the typed text: up gives 3, down gives 1.
    // The text is typed anew for each case, so no step builds on the one before.
    const Case cases[] = {
        {"NumCalcEdit", "LittleArrows2", "2\u00BD", true, "3"},
        {"NumCalcEdit", "LittleArrows2", "2\u00BD", false, "1"},
        {"ChallengeRatingEdit", "LittleArrows1", "2\u00BD", true, "3"},
        {"ChallengeRatingEdit", "LittleArrows1", "2\u00BD", false, "1"},
        {"PartyLevelEdit", "LittleArrows3", "2\u00BD", true, "3"},
        {"PartyLevelEdit", "LittleArrows3", "2\u00BD", false, "1"},
        {"DivideNumberEdit", "DivideArrows", "2\u00BD", true, "3"},
        {"DivideNumberEdit", "DivideArrows", "2\u00BD", false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed + (c.up ? " up" : " down"));
        // The fraction sign takes two bytes in UTF-8; read as Latin-1 it would arrive as two wrong
        // characters.
        FieldsByHand::Retype(Field(w, c.field), QString::fromUtf8(c.typed));
        // The fraction must still be in the field before the arrow is clicked; otherwise the step
        // would start from a plain number and prove nothing.
        ASSERT_EQ(Field(w, c.field)->text(), QString::fromUtf8(c.typed));
        FieldsByHand::ClickArrow(Control<QWidget>(w, QString::fromLatin1(c.arrows)), c.up);
        EXPECT_EQ(Field(w, c.field)->text(), QString::fromLatin1(c.shown));
    }
}

// The party level's line of the table is found by the level's number, however it is typed, and a
// typed number of creatures counts whole: level 12 against challenge rating 12 is 3600 a creature.
// Every field typed by hand, Calculate clicked.
TEST_F(ExpCalculatorWindowTest, TheAwardIsFoundByTheNumbersTheFieldsRead)
{
    ExpCalculatorWindow* w = Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    struct Case {
        const char* level;
        const char* creatures;
        const char* award;
    };
    // Half a creature is dropped, so 2½ creatures earn 2 x 3600 = 7200.
    const Case cases[] = {
        {"12", "1", "3600"},
        {"\uFF11\uFF12", "1", "3600"}, // full-width digits
        {"12\u00BD", "1", "3600"},
        {"12", "2\u00BD", "7200"},
        {"12", "\uFF12", "7200"},
    };
    // Typed once for all cases, since Clear leaves the inputs as they are.
    FieldsByHand::Retype(Field(w, "ChallengeRatingEdit"), QStringLiteral("12"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.creatures);
        FieldsByHand::Retype(Field(w, "PartyLevelEdit"), QString::fromUtf8(c.level));
        FieldsByHand::Retype(Field(w, "NumCalcEdit"), QString::fromUtf8(c.creatures));
        // Calculate appends, so without this Clear the list would still hold the awards of the
        // earlier cases.
        QTest::mouseClick(Control<QAbstractButton>(w, "ClearButton"), Qt::LeftButton);
        QTest::mouseClick(Control<QAbstractButton>(w, "CalculateButton"), Qt::LeftButton);
        EXPECT_EQ(Awards(w)->Text(), QString::fromLatin1(c.award) + kCR);
    }
    // A level that was not found for want of a table would have raised a message.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(ExpCalculatorWindowTest, KeepsItsBoundsAndStartsFreshEachTime)
{
    // Stored as left, top, width, height, and set before Open because the window takes its bounds
    // when it opens.
    EasyPrefs::SetPrefString("ExperienceCalculatorWindow", "30,40,360,260");
    ExpCalculatorWindow* w = Open();
    EXPECT_EQ(w->geometry(), QRect(30, 165, 360, 260)) << "a stored top less than 165 comes down to 165";
    Field(w, "PartyLevelEdit")->setText("9");
    w->setGeometry(50, 300, 400, 280);
    Close();
    EXPECT_EQ(EasyPrefs::GetPrefString("ExperienceCalculatorWindow", QString()), "50,300,400,280");
    EXPECT_EQ(EntryTexts(), QStringList{});
    w = Open();
    EXPECT_EQ(w->geometry(), QRect(50, 300, 400, 280));
    // Only the bounds outlive the window; the 9 typed before closing is gone.
    EXPECT_EQ(Field(w, "PartyLevelEdit")->text(), "1");
}

TEST_F(ExpCalculatorWindowTest, MissingAwardTableIsReported)
{
    UseEmptyDataFolder();
    ExpCalculatorWindow* w = Open();
    // Set up before the click, because the message comes up while the click is still being
    // handled.
    dialogs->AnswerMessage(kAwardTableMissing);
    Click(w, "CalculateButton");
    // A missing table adds no line at all, not even an award of 0.
    EXPECT_EQ(Awards(w)->Text(), "");
}
