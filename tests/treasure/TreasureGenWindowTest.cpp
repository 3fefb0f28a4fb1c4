// The treasure generator window driven through its controls: its defaults, the level field, the
// check boxes, Generate with and without Append, the tier menus and the messages it gives.
#include "TreasureLists.h"
#include "tools/ToolsTestEnv.h"

#include "common/FieldsByHand.h"
#include "common/ListKeys.h"

#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "generators/treasure/TreasureGenWindow.h"
#include "shell/MenuText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using TreasureLists::Dice;
using TreasureLists::DiceLeft;

// Drives the real window: Open chooses the menu command and keeps the window in w, the lookup
// helpers find its controls by name, and Generate or Choose sets off a run whose text Treasure
// reads back. A test that draws items first writes the lists it needs, since the data folder
// starts empty, and scripts the dice before the click that uses them. Zero from DiceLeft
// afterwards shows that the run took the whole script.
class TreasureGenWindowTest : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        UseEmptyDataFolder();
    }
    void TearDown() override
    {
        // The script belongs to Random and not to the fixture, so rolls left over from a failed
        // test would otherwise feed the next one.
        Random::ClearScript();
        ToolWindowTest::TearDown();
    }
    void WriteList(const QString& name, const QStringList& lines) const { TreasureLists::Write(DataDir(), name, lines); }

    // Must run before any helper that looks up a control, and again after the window has been
    // closed. The null check is not fatal: a test carries on after it with w null.
    TreasureGenWindow* Open()
    {
        App::ChooseMenuItem("GenerateTreasure");
        w = qobject_cast<TreasureGenWindow*>(App::FrontWindow());
        EXPECT_NE(w, nullptr);
        return w;
    }
    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(w, QString::fromLatin1(name)); }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(w, QString::fromLatin1(name)); }
    QComboBox* Menu(const char* name) const { return Control<QComboBox>(w, QString::fromLatin1(name)); }
    QString Treasure() const { return Control<TextArea>(w, "TreasureEdit")->Text(); }
    // click() runs the connected slots before it returns, so the treasure can be read on the next
    // line.
    void Generate() const { Control<QPushButton>(w, "GenerateTreasureButton")->click(); }
    // The change of row is what starts the generation. setCurrentIndex signals only a real change,
    // so choosing the same row twice works because the menu goes back to its first row after each
    // run. A misspelt row gives -1 from findText and selects nothing.
    void Choose(const char* menu, const char* row) const
    {
        QComboBox* m = Menu(menu);
        m->setCurrentIndex(m->findText(QString::fromLatin1(row)));
    }
    // Only coins are wanted.
    void CoinsOnly() const
    {
        // Coins stay ticked from the defaults. With the other kinds off, Generate rolls once for
        // the coins row and then for the amount, so the scripts stay short.
        for (const char* name : {"ArtCheck", "MundaneItemsCheck", "MagicItemsCheck"})
            Check(name)->setChecked(false);
    }

    // Null until Open, and not reset when the window closes.
    TreasureGenWindow* w = nullptr;
};

QStringList Rows(const QComboBox* menu)
{
    QStringList rows;
    for (int i = 0; i < menu->count(); ++i)
        rows << menu->itemText(i);
    return rows;
}

} // namespace

TEST_F(TreasureGenWindowTest, OpensWithItsDefaults)
{
    Open();
    EXPECT_EQ(w->windowTitle(), "Treasure Generator");
    EXPECT_EQ(w->centralWidget()->size(), QSize(559, 384));
    EXPECT_EQ(w->centralWidget()->minimumSize(), QSize(400, 384));
    // The same 165 is the least top that a stored position may have.
    EXPECT_EQ(w->pos().y(), 165);
    EXPECT_EQ(Edit("EncounterLevelEdit")->text(), "1");
    EXPECT_EQ(Edit("NumberOfItemsEdit")->text(), "1");
    for (const char* name : {"CoinCheck", "ArtCheck", "MundaneItemsCheck", "MagicItemsCheck", "IntelligentItemsCheck",
                             "CursedItemsCheck", "AppendCheck"}) {
        EXPECT_TRUE(Check(name)->isChecked()) << name;
        EXPECT_TRUE(Check(name)->isEnabled()) << name;
    }
    // Shared by the medium and major menus. The minor menu is spelt out because it has no Rods or
    // Staffs.
    const QStringList tierRows = {"Armor and shields", "Potions", "Rings",   "Rods",           "Scrolls",
                                  "Staffs",            "Wands",   "Weapons", "Wondrous items", "Random item type"};
    EXPECT_EQ(Rows(Menu("MinorItemMenu")), (QStringList{"Minor", "Armor and shields", "Potions", "Rings", "Scrolls",
                                                        "Wands", "Weapons", "Wondrous items", "Random item type"}));
    EXPECT_EQ(Rows(Menu("MediumItemMenu")), QStringList{"Medium"} + tierRows);
    EXPECT_EQ(Rows(Menu("MajorItemMenu")), QStringList{"Major"} + tierRows);
    EXPECT_EQ(Menu("MajorItemMenu")->currentText(), "Major");
    EXPECT_EQ(Treasure(), QString());

    // One window, not listed in the Window menu.
    App::ChooseMenuItem("GenerateTreasure");
    // Choosing the command a second time brings back the open window instead of making another.
    EXPECT_EQ(App::Windows().size(), 1);
    for (int i = 0; i <= 60; ++i)
        EXPECT_EQ(App::ViewWindowName(i), nullptr);
}

TEST_F(TreasureGenWindowTest, TheMenuItemHasItsShortcut)
{
    QAction* item = App::MenuItem(MenuItemId::GenerateTreasure);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(MenuText::Caption(item), "Treasure");
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
}

TEST_F(TreasureGenWindowTest, TheLevelFieldTakesWholeNumbers)
{
    Open();
    QLineEdit* level = Edit("EncounterLevelEdit");
    // The field opens with "1", which would otherwise stand before the typed keys. The keys arrive
    // one by one: "3" is taken, the point empties the field, and "5" is left alone.
    level->clear();
    QTest::keyClicks(level, "3.5");
    EXPECT_EQ(level->text(), "5") << "a point empties the field";

    LittleArrows* arrows = Control<LittleArrows>(w, "EncounterLevelArrows");
    struct Case {
        const char* before;
        bool up;
        const char* after;
    };
    // Going up, an empty field or a word counts as 0 and gives 1, while -4 gives -3. Going down
    // stops at 1: "1", "0" and an empty field keep their text.
    const Case cases[] = {
        {"", true, "1"},   {"20", true, "21"}, {"word", true, "1"}, {"-4", true, "-3"},
        {"1", false, "1"}, {"5", false, "4"},  {"0", false, "0"},   {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + (c.up ? " up" : " down"));
        level->setText(QString::fromLatin1(c.before));
        if (c.up)
            arrows->ClickUp();
        else
            arrows->ClickDown();
        EXPECT_EQ(level->text(), QString::fromLatin1(c.after));
    }
}

// The level is a whole number wherever it comes from: a fraction typed by hand steps from the level's
// whole number and leaves a whole number, and Generate makes treasure of the level the field shows.
// The level is typed, its arrow clicked, the other kinds unticked and Generate clicked, by mouse.
TEST_F(TreasureGenWindowTest, ATypedFractionStepsFromItsWholeLevel)
{
    // Each level pays as many gp as its number, so the treasure tells which level was used. The
    // bound of 100 takes any percentile roll, and a quantity of 1 needs no die.
    WriteList("Coins", {"1;Level", "100;1;1;gp", "2;Level", "100;1;2;gp", "3;Level", "100;1;3;gp"});
    Open();
    ASSERT_TRUE(ListKeys::Activate(w));
    // Append goes off too, so each case reads only its own treasure.
    for (const char* kind : {"ArtCheck", "MundaneItemsCheck", "MagicItemsCheck", "AppendCheck"})
        QTest::mouseClick(Check(kind), Qt::LeftButton);
    struct Case {
        const char* typed;
        bool up;
        const char* shown;
        const char* treasure;
    };
    // The half is dropped before the step: 2½ goes up to 3 and down to 1, not to 2.
    const Case cases[] = {
        {"2\u00BD", true, "3", "3 gp\r\r"},
        {"2\u00BD", false, "1", "1 gp\r\r"},
        {"2 \u00BD", true, "3", "3 gp\r\r"},
        {"1\u00BD", true, "2", "2 gp\r\r"},
        {"\uFF12", true, "3", "3 gp\r\r"}, // a full-width 2
    };
    QLineEdit* level = Edit("EncounterLevelEdit");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.up ? " up" : " down"));
        FieldsByHand::Retype(level, QString::fromUtf8(c.typed));
        // Makes sure the typed text arrived unchanged, so that the arrow really starts from the
        // fraction.
        ASSERT_EQ(level->text(), QString::fromUtf8(c.typed));
        FieldsByHand::ClickArrow(Control<QWidget>(w, "EncounterLevelArrows"), c.up);
        EXPECT_EQ(level->text(), QString::fromLatin1(c.shown));
        // One roll picks the coins row. It stays below 96, from where a second result would be
        // rolled.
        Dice({50});
        QTest::mouseClick(Control<QPushButton>(w, "GenerateTreasureButton"), Qt::LeftButton);
        EXPECT_EQ(Treasure(), QString::fromLatin1(c.treasure));
        EXPECT_EQ(DiceLeft(), 0);
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(TreasureGenWindowTest, MagicItemsGreysTheChecksThatDependOnIt)
{
    Open();
    // One mark off and one on, so the test can tell kept marks from marks that greying sets all
    // one way.
    Check("CursedItemsCheck")->setChecked(false);
    Check("MagicItemsCheck")->setChecked(false);
    EXPECT_FALSE(Check("IntelligentItemsCheck")->isEnabled());
    EXPECT_FALSE(Check("CursedItemsCheck")->isEnabled());
    EXPECT_TRUE(Check("IntelligentItemsCheck")->isChecked()) << "marks are kept";
    EXPECT_FALSE(Check("CursedItemsCheck")->isChecked());
    Check("MagicItemsCheck")->setChecked(true);
    EXPECT_TRUE(Check("IntelligentItemsCheck")->isEnabled());
    EXPECT_TRUE(Check("CursedItemsCheck")->isEnabled());
}

TEST_F(TreasureGenWindowTest, GenerateAppendsUnlessAppendIsOff)
{
    // Level 20 is the only section, so 25 gives coins only if it is brought down to 20. The roll
    // of 50 picks the row, then the d6 is multiplied by 10: a 3 gives 30 gp.
    WriteList("Coins", {"20;Level", "100;1d6;10;gp"});
    Open();
    CoinsOnly();
    Edit("EncounterLevelEdit")->setText("25"); // counts as 20
    Dice({50, 3});
    Generate();
    Dice({50, 4});
    Generate();
    EXPECT_EQ(Treasure(), "30 gp\r\r40 gp\r\r");
    // With Append off the new text replaces both earlier results.
    Check("AppendCheck")->setChecked(false);
    Dice({50, 5});
    Generate();
    EXPECT_EQ(Treasure(), "50 gp\r\r");
    EXPECT_EQ(DiceLeft(), 0);
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(TreasureGenWindowTest, ALevelBelowOneGeneratesLevelOneTreasure)
{
    // Only level 1 has a section, so a level taken as 0 or -2 would write nothing. Append stays
    // on, and the four runs add up to four lines of 7 sp.
    WriteList("Coins", {"1;Level", "100;1;7;sp"});
    Open();
    CoinsOnly();
    for (const char* level : {"", "0", "-2", "none"}) {
        SCOPED_TRACE(level);
        Edit("EncounterLevelEdit")->setText(QString::fromLatin1(level));
        Dice({50});
        Generate();
    }
    EXPECT_EQ(Treasure(), "7 sp\r\r7 sp\r\r7 sp\r\r7 sp\r\r");
}

TEST_F(TreasureGenWindowTest, TierMenusGenerateItemsOfTheChosenType)
{
    // The first three fields are the weights for minor, medium and major, so each tier can draw
    // just one potion here, and the text shows which tier was used.
    WriteList("Potions", {"1;0;0;Jump;50", "0;1;0;Fly;750", "0;0;1;Haste;750"});
    // The menu row says "Staffs", but the list it reads is named "Staves".
    WriteList("Staves", {"0;1;0;Fire;17750", "0;0;1;Power;211000"});
    WriteList("Random Magic Item Type", {"1;0;0;Potions", "0;1;0;Potions", "0;0;1;Staffs"});
    Open();
    // The curse roll is still taken with this off, so the scripts keep a die for it, and each item
    // is followed by a line of blanks.
    Check("CursedItemsCheck")->setChecked(false);
    Edit("NumberOfItemsEdit")->setText("2");
    struct Case {
        const char* menu;
        const char* row;
        std::deque<int> dice; // per item: the draws (a staff's intelligence roll), then the curse roll
        const char* text;
    };
    // A random type puts one more draw in front: 1, 1, 50 is the type, the potion and the curse
    // roll. For a major staff, 1, 1, 50, 50 is the type, the staff, its intelligence and the curse
    // roll.
    const Case cases[] = {
        {"MinorItemMenu", "Potions", {1, 50, 1, 50}, "Potion/Oil: Jump (50 gp)\r   \rPotion/Oil: Jump (50 gp)\r   \r"},
        {"MediumItemMenu", "Potions", {1, 50, 1, 50}, "Potion/Oil: Fly (750 gp)\r   \rPotion/Oil: Fly (750 gp)\r   \r"},
        {"MajorItemMenu", "Staffs", {1, 50, 50, 1, 50, 50}, "Staff: Power (211000 gp)\r   \rStaff: Power (211000 gp)\r   \r"},
        {"MediumItemMenu", "Random item type", {1, 1, 50, 1, 1, 50},
         "Potion/Oil: Fly (750 gp)\r   \rPotion/Oil: Fly (750 gp)\r   \r"},
        {"MajorItemMenu", "Random item type", {1, 1, 50, 50, 1, 1, 50, 50},
         "Staff: Power (211000 gp)\r   \rStaff: Power (211000 gp)\r   \r"},
    };
    Check("AppendCheck")->setChecked(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + c.row);
        Dice(c.dice);
        Choose(c.menu, c.row);
        EXPECT_EQ(Treasure(), QString::fromLatin1(c.text));
        EXPECT_EQ(DiceLeft(), 0);
        EXPECT_EQ(Menu(c.menu)->currentIndex(), 0) << "the menu shows its tier again";
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(TreasureGenWindowTest, ACountOfNothingOnlyEmptiesTheField)
{
    Open();
    // Text put in beforehand shows whether a run that makes nothing keeps or clears the field.
    Control<TextArea>(w, "TreasureEdit")->SetText("old");
    Edit("NumberOfItemsEdit")->setText("0");
    Choose("MinorItemMenu", "Potions");
    EXPECT_EQ(Treasure(), "old") << "Append is on";
    Check("AppendCheck")->setChecked(false);
    // A count that is no number is taken as nothing, like 0. No list exists in this test, so the
    // absence of messages also shows that none was read.
    Edit("NumberOfItemsEdit")->setText("none");
    Choose("MinorItemMenu", "Potions");
    EXPECT_EQ(Treasure(), QString());
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(TreasureGenWindowTest, ACountAboveTheBoundIsRefused)
{
    Open();
    Control<TextArea>(w, "TreasureEdit")->SetText("old");
    // With Append off a run would empty the field, so "old" still being there shows that the
    // refusal comes before the clearing.
    Check("AppendCheck")->setChecked(false);
    // The first count above the bound of 1000.
    Edit("NumberOfItemsEdit")->setText("1001");
    // The expected message is set up before the choice that brings it up.
    dialogs->AnswerMessage(QStringLiteral("The Number to Generate can be at most 1000."));
    Choose("MajorItemMenu", "Rings");
    EXPECT_EQ(Treasure(), "old");
    EXPECT_EQ(Menu("MajorItemMenu")->currentIndex(), 0);
}

TEST_F(TreasureGenWindowTest, MissingListsAreNamedOnce)
{
    Open();
    dialogs->AnswerMessage(QStringLiteral("These magic item lists are missing from the folder \u201CMagic Item Lists\u201D "
                                          "of the data folder, so nothing was drawn from them: \u201CCoins\u201D, "
                                          "\u201CGems and Art\u201D, \u201CItems\u201D."));
    // One roll each for coins, goods and items: the rolls are made even when the lists are
    // missing. The message names the lists in that same order.
    Dice({10, 10, 10});
    Generate();
    EXPECT_EQ(Treasure(), QString());
}

TEST_F(TreasureGenWindowTest, ClosingKeepsTheBounds)
{
    Open();
    w->setGeometry(40, 300, 600, 420);
    w->close();
    // The closed window is deleted through a posted event. Sending it now makes the next Open
    // build a new window, which has to read the stored bounds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stored as left, top, width and height.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("TreasureGenWindow"), QString()), "40,300,600,420");
    Open();
    EXPECT_EQ(w->geometry(), QRect(40, 300, 600, 420));
    EXPECT_EQ(Edit("EncounterLevelEdit")->text(), "1") << "a new window starts from its defaults";

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Written only after the window has closed, because closing stores its own bounds and would
    // overwrite this value. Only the top of 20 is raised; the left edge and the size are kept.
    EasyPrefs::SetPrefString(QStringLiteral("TreasureGenWindow"), QStringLiteral("40,20,600,420"));
    Open();
    EXPECT_EQ(w->geometry(), QRect(40, 165, 600, 420)) << "a stored top less than 165 comes down to 165";
}
