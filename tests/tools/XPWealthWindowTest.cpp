// The experience, level and wealth converter driven through its fields and arrows.
#include "ToolsTestEnv.h"

#include "platform/ListBox.h"

#include "shell/ToolWindows.h"
#include "tools/LevelTable.h"
#include "tools/XPWealthWindow.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Opens the converter through its menu item and checks that a change to experience, level or
// wealth recomputes the other two. Most checks compare all three texts together, in the order
// experience, level, wealth, so a field that must keep its text is checked beside those that
// change. Without the level table, the expected message has to be announced before the edit that
// raises it.
class XPWealthWindowTest : public ToolWindowTest {
protected:
    XPWealthWindow* Open()
    {
        App::ChooseMenuItem("ToolsExperienceandWealth");
        auto* w = qobject_cast<XPWealthWindow*>(App::FrontWindow());
        EXPECT_NE(w, nullptr);
        return w;
    }
    static QLineEdit* Field(QWidget* w, const char* name) { return Control<QLineEdit>(w, QString::fromLatin1(name)); }
    static QStringList Fields(QWidget* w)
    {
        return {Field(w, "ExpEdit")->text(), Field(w, "LevelEdit")->text(), Field(w, "WealthEdit")->text()};
    }
};

} // namespace

TEST_F(XPWealthWindowTest, OpensWithItsDefaultsAtTheTop)
{
    XPWealthWindow* w = Open();
    EXPECT_EQ(w->windowTitle(), "Experience Levels and Wealth");
    EXPECT_EQ(Fields(w), (QStringList{"0", "1", ""}));
    EXPECT_EQ(w->pos().y(), 165);
    EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(327, 82));
    EXPECT_EQ(w->centralWidget()->maximumSize(), QSize(327, 82));
    EXPECT_EQ(EntryTexts(), QStringList{}) << "the converter has no Window-menu entry";
    // Choosing the item a second time must bring back the open window, so the count stays at one.
    App::ChooseMenuItem("ToolsExperienceandWealth");
    EXPECT_EQ(App::Windows().size(), 1);
}

// Each field drives the other two; the field typed in keeps the user's text.
TEST_F(XPWealthWindowTest, EachFieldFillsInTheOtherTwo)
{
    XPWealthWindow* w = Open();
    struct Case {
        const char* field;
        const char* typed;
        QStringList shown; // experience, level, wealth
    };
    // A value between two rows takes the lower row: wealth 6899.5 is just short of the 6,900 of
    // level 5, so it gives level 4 and 6,000. A level outside the table shows the top experience,
    // 190,000, but its wealth is 0 below the table and 510,000 above it.
    const Case cases[] = {
        {"ExpEdit", "3000", {"3000", "3", "2,400"}},
        {"ExpEdit", "2999", {"2999", "2", "1,000"}},
        {"ExpEdit", "-5", {"-5", "0", "0"}},
        {"ExpEdit", "15,000", {"15,000", "6", "10,000"}}, // the commas the window writes read as one number
        {"ExpEdit", "999999", {"999999", "20", "510,000"}},
        {"LevelEdit", "5", {"10,000", "5", "6,900"}},
        {"LevelEdit", "", {"190,000", "", "0"}},
        {"LevelEdit", "0", {"190,000", "0", "0"}},
        {"LevelEdit", "25", {"190,000", "25", "510,000"}},
        {"WealthEdit", "9000", {"10,000", "5", "9000"}},
        {"WealthEdit", "6899.5", {"6,000", "4", "6899.5"}},
        {"WealthEdit", "50", {"0", "1", "50"}},
        {"WealthEdit", "1,000,000", {"190,000", "20", "1,000,000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // All cases share one window. QLineEdit signals a change only when the text differs, so a
        // new case must not repeat what its field already shows.
        Field(w, c.field)->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(Fields(w), c.shown);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(XPWealthWindowTest, TypingKeysDrivesTheOthers)
{
    XPWealthWindow* w = Open();
    QLineEdit* exp = Field(w, "ExpEdit");
    // The selection lets the first key replace the default "0" instead of being added to it.
    exp->selectAll();
    QTest::keyClicks(exp, "6000");
    EXPECT_EQ(Fields(w), (QStringList{"6000", "4", "4,300"}));
}

TEST_F(XPWealthWindowTest, LevelArrowsStepTheLevel)
{
    XPWealthWindow* w = Open();
    LittleArrows* arrows = Control<LittleArrows>(w, "LevelArrows");
    arrows->ClickDown();
    EXPECT_EQ(Fields(w), (QStringList{"0", "1", ""})) << "down at level 1 does nothing";
    arrows->ClickUp();
    EXPECT_EQ(Fields(w), (QStringList{"1,000", "2", "1,000"}));
    Field(w, "LevelEdit")->setText("2.5");
    arrows->ClickUp();
    EXPECT_EQ(Field(w, "LevelEdit")->text(), "3.5") << "a typed fraction is kept";
    Field(w, "LevelEdit")->setText("20");
    arrows->ClickUp();
    EXPECT_EQ(Fields(w), (QStringList{"190,000", "21", "510,000"})) << "the arrow counts past the table";
}

TEST_F(XPWealthWindowTest, MissingTableShowsZerosAndTellsOnLevelChanges)
{
    UseEmptyDataFolder();
    XPWealthWindow* w = Open();
    Field(w, "ExpEdit")->setText("5000");
    EXPECT_EQ(Fields(w), (QStringList{"5000", "0", "0"}));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    // The experience edit above fell back to zeros silently; the wealth edit and the arrow each
    // raise the message, so each needs its own answer beforehand.
    dialogs->AnswerMessage(kLevelTableMissing);
    Field(w, "WealthEdit")->setText("400");
    EXPECT_EQ(Fields(w), (QStringList{"0", "1", "400"}));
    dialogs->AnswerMessage(kLevelTableMissing);
    Control<LittleArrows>(w, "LevelArrows")->ClickUp();
    // The arrow still counts from 1 to 2 without a table; only the looked-up values become 0.
    EXPECT_EQ(Fields(w), (QStringList{"0", "2", "0"}));
}

TEST_F(XPWealthWindowTest, ReopeningStartsFresh)
{
    XPWealthWindow* w = Open();
    Field(w, "LevelEdit")->setText("7");
    App::ChooseMenuItem("FileCloseWindow");
    // The test runs no event loop here, so the deferred deletion of the closed window is carried
    // out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(App::Windows().isEmpty());
    EXPECT_EQ(Fields(Open()), (QStringList{"0", "1", ""}));
}
