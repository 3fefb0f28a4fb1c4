// The Combat Manager window: each tab's controls found by name and index on their page, and the
// window driven through its controls: opening, Next Round clicks with and without the Option key,
// the default button, options kept over a restart, the initiative list following the combat, the
// view scroll bars and arrow keys, the info tip, closing, and Tools > Combat Manager.
#include "CombatWindowTestSupport.h"
#include "combat/window/CellEditListBox.h"
#include "combat/window/CombatManager.h"
#include "core/Exceptions.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/MenuText.h"
#include "shell/lists/KeyState.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

// Drives a CombatManager window and compares what its controls show with what its CombatRoster
// holds. The first tests look controls up through ExpectControls, against tables of Expected
// entries; the later ones click, type or change the roster and check that the other side follows.
// The window comes from the fixture and, once closed, is gone only after its deferred deletion has
// been delivered, so tests that close it send that event before they look. The Option key, the die
// and the preferences are shared state outside the window, set before the action that depends on
// them.
struct Expected {
    const char* name;
    int index; // -1: not an array member
    const char* qtClass;
    const char* text; // caption or initial text; null: not checked
};

class CombatManagerTest : public CombatWindowFixture {
protected:

    // Every expected control is found by name and index, is of its class, shows its text, and lies
    // on `page` (null: on the window's content area, on no tab page).
    void ExpectControls(std::initializer_list<Expected> controls, QWidget* page)
    {
        for (const Expected& e : controls) {
            SCOPED_TRACE(testing::Message() << e.name << "(" << e.index << ")");
            QWidget* c = nullptr;
            // Control throws when nothing matches. The assertion turns that into a failure and
            // leaves this helper before the null pointer is used, but the calling test itself runs
            // on.
            ASSERT_NO_THROW(c = Control<QWidget>(window, QString::fromLatin1(e.name), e.index));
            // A derived class passes too; the message shows the actual class when the check fails.
            EXPECT_TRUE(c->inherits(e.qtClass)) << c->metaObject()->className();
            // An empty string is a real expectation, that the control has no text; null skips the
            // check. Reading the text as a property lets labels, buttons and check boxes share
            // this line.
            if (e.text)
                EXPECT_EQ(c->property("text").toString(), QString::fromUtf8(e.text));
            // On a tab page the control may be nested at some depth. Without a page it must be a
            // direct child of the content area, which rules out anything sitting inside a tab.
            if (page) {
                EXPECT_TRUE(page->isAncestorOf(c));
            } else {
                EXPECT_EQ(c->parentWidget(), window->centralWidget());
            }
        }
    }
    QWidget* Page(QTabWidget* panel, int page) { return panel->widget(page); }
    // A row is one string with tabs between its columns. The check box column adds no text, so an
    // initiative row begins with a tab, as in "\t04\tOrc(1)".
    QStringList ListRows(ListBox* list) const
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->RowText(r);
        return out;
    }
};

TEST_F(CombatManagerTest, InitiativeTabControls)
{
    ExpectControls({{"InitiativeListBox", -1, "DoubleClickLB", nullptr},
                    {"ClearRowInit", -1, "QPushButton", "Remove"},
                    {"ClearAllinit", -1, "QPushButton", "Remove All"},
                    {"RollInitButton", -1, "QPushButton", "Roll"},
                    {"AddRowInit", -1, "QPushButton", "Add (New)"},
                    {"AddFromInitMenu", -1, "QComboBox", nullptr},
                    {"StaticText45", -1, "QLabel", "Hold Alt to remove an item from the menu."},
                    {"InitArrows", -1, "LittleArrows", nullptr},
                    {"StaticText30", -1, "QLabel",
                     "(Double Click to Edit Fields)\n(Alt Click (double) to Show Character)"}},
                   Page(window->TabPanel1, 0));
    // Column 0 holds the turn mark, 1 the score and 2 the name; the editing tests below pass these
    // same numbers to EditCell.
    auto* list = Control<ListBox>(window, "InitiativeListBox");
    EXPECT_EQ(list->ColumnCount(), 3);
    EXPECT_EQ(list->Heading(1), QStringLiteral("Score"));
    EXPECT_EQ(list->Heading(2), QStringLiteral("Character Name"));
    EXPECT_EQ(list->ColumnType(0), ListBox::CellType::CheckBox);
    auto* menu = Control<QComboBox>(window, "AddFromInitMenu");
    // The count is a lower bound, so entries after the three fixed ones are allowed. It is
    // asserted first because the lines below read those items.
    ASSERT_GE(menu->count(), 3);
    EXPECT_EQ(menu->itemText(0), QStringLiteral("Add Names from..."));
    EXPECT_EQ(menu->itemText(1), QStringLiteral("A Saved Character File..."));
    EXPECT_EQ(menu->itemText(2), QStringLiteral("A Campaign File..."));
    EXPECT_EQ(window->TabPanel1->tabText(0), QStringLiteral("Initiative"));
}

TEST_F(CombatManagerTest, EventTrackerTabControls)
{
    ExpectControls({{"EventTrackerListBox", -1, "ListBox", nullptr},
                    {"RemoveEvent", -1, "QPushButton", "Remove Event(s)"},
                    {"AddEvent", -1, "QPushButton", "Add Event"},
                    {"LittleArrows1", -1, "LittleArrows", nullptr},
                    {"StaticText46", -1, "QLabel", "(Double Click to Edit Fields)"}},
                   Page(window->TabPanel1, 1));
    auto* list = Control<ListBox>(window, "EventTrackerListBox");
    EXPECT_EQ(list->ColumnCount(), 4);
    EXPECT_EQ(list->Heading(0), QStringLiteral("Event"));
    EXPECT_EQ(list->Heading(3), QStringLiteral("Notify"));
    EXPECT_EQ(list->ColumnType(2), ListBox::CellType::CheckBox);
    EXPECT_EQ(list->ColumnType(3), ListBox::CellType::CheckBox);
    // The remove button speaks of several events, so a list limited to one selected row would not
    // do.
    EXPECT_NE(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(window->TabPanel1->tabText(1), QStringLiteral("Event Tracker"));
}

TEST_F(CombatManagerTest, OptionsTabControls)
{
    // The check boxes carry no caption of their own; the wording sits in a separate label, so both
    // are listed.
    ExpectControls(
        {{"InitRemoveCheck", -1, "QCheckBox", ""},
         {"StaticText20", -1, "QLabel", "Remove Characters from Initiative when they are removed from the Manager."},
         {"ManagerRemoveCheck", -1, "QCheckBox", ""},
         {"StaticText21", -1, "QLabel", "Remove Characters from the Manager when they are removed from Initiative."},
         {"ShowCharCheck", -1, "QCheckBox", ""},
         {"StaticText29", -1, "QLabel", "Show Character in Manager when it is his/her turn."},
         {"AutoInitCheck", -1, "QCheckBox", ""},
         {"StaticText19", -1, "QLabel",
          "Automatically roll initiative for characters as they are added to the combat manager."},
         {"DisplayHPpercentCB", -1, "QCheckBox", ""},
         {"StaticText48", -1, "QLabel", "Show percent of Hit Points remaining instead of total Hit Points."}},
        Page(window->TabPanel1, 2));
    EXPECT_EQ(window->TabPanel1->tabText(2), QStringLiteral("Options"));
}

TEST_F(CombatManagerTest, ViewTabsAndTheirScrollBars)
{
    const char* const captions[] = {"Group View", "List View", "Single Record Detail", "Add Character(s)"};
    ASSERT_EQ(window->TabPanel2->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->TabPanel2->tabText(i), QString::fromLatin1(captions[i]));
    ExpectControls({{"ScrollBarGV", -1, "QScrollBar", nullptr}}, Page(window->TabPanel2, 0));
    ExpectControls({{"SRD_ScrollBar", -1, "QScrollBar", nullptr}}, Page(window->TabPanel2, 2));
    EXPECT_EQ(window->ScrollBarGV->pageStep(), 4);
    // With tracking on, the group view's bar reports values while it is being dragged; the detail
    // bar, with tracking off, reports them when it is let go.
    EXPECT_TRUE(window->ScrollBarGV->hasTracking());
    EXPECT_FALSE(window->SRD_ScrollBar->hasTracking());
}

TEST_F(CombatManagerTest, RoundBarCompassAndTipControls)
{
    ExpectControls({{"NextTurnButton", -1, "QPushButton", "Next Turn"},
                    {"NextRoundButton", -1, "QPushButton", "Next Round"},
                    {"TotalRoundsStatic", -1, "QLabel", "Total Rounds: 0"},
                    {"SortbyInitButton", -1, "QPushButton", "Sort by Initiative Score"},
                    {"SortByNumButton", -1, "QPushButton", "Sort by Character (Num)"},
                    {"LV_RollinitiativeAll", -1, "QPushButton", "Roll Initiative for all Characters"},
                    {"DirectionButton", -1, "QPushButton", "?"},
                    {"DirectionText", 1, "QLabel", "1"}, {"DirectionText", 2, "QLabel", "2"},
                    {"DirectionText", 3, "QLabel", "3"}, {"DirectionText", 4, "QLabel", "4"},
                    {"DirectionText", 5, "QLabel", "5"}, {"DirectionText", 6, "QLabel", "6"},
                    {"DirectionText", 7, "QLabel", "7"}, {"DirectionText", 8, "QLabel", "8"},
                    {"PopupInfoBack", -1, "QLabel", nullptr},
                    {"PopupInfoText", -1, "QLabel", "Label:"},
                    {"TabPanel1", -1, "QTabWidget", nullptr},
                    {"TabPanel2", -1, "QTabWidget", nullptr}},
                   nullptr);
    // The digits are numbered 1 to 8, so the index just outside either end has to throw.
    EXPECT_THROW(Control<QLabel>(window, "DirectionText", 0), NilObjectException);
    EXPECT_THROW(Control<QLabel>(window, "DirectionText", 9), NilObjectException);
    // The tip lies above everything: it is the content area's last child.
    const QList<QWidget*> children = window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.last()->objectName(), QStringLiteral("PopupInfoText"));
}

TEST_F(CombatManagerTest, OpensOnTheAddPageWithAFreshCombat)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Combat Manager"));
    EXPECT_EQ(window->size(), QSize(950, 560));
    // Equal limits mean that the user cannot resize the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // Page 3 is the Add Character(s) view, and page 0 of the other panel is Initiative.
    EXPECT_EQ(window->TabPanel2->currentIndex(), 3);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(window->y(), 165);
    EXPECT_FALSE(window->NextRoundButton->isDefault());
    EXPECT_TRUE(window->PopupInfoBack->isHidden());
    EXPECT_TRUE(window->PopupInfoText->isHidden());
    // A first run: every option ticked but the percentages.
    for (const auto& [box, ticked] : {std::pair{"InitRemoveCheck", true}, {"ManagerRemoveCheck", true},
                                      {"ShowCharCheck", true}, {"AutoInitCheck", true}, {"DisplayHPpercentCB", false}})
        EXPECT_EQ(Control<QCheckBox>(window, QString::fromLatin1(box))->isChecked(), ticked) << box;
    EXPECT_EQ(window->ScrollBarGV->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->minimum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->value(), 0);
}

TEST_F(CombatManagerTest, NextRoundRunsOnceAClick)
{
    QTest::mouseClick(window->NextRoundButton, Qt::LeftButton);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 1"));

    KeyState::SimulateOption(true); // held through the click: one round, at the release
    QTest::mousePress(window->NextRoundButton, Qt::LeftButton);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 1"));
    QTest::mouseRelease(window->NextRoundButton, Qt::LeftButton);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 2"));

    // The plain click above counted without Option, but a click begun with Option held counts only
    // if the key is still down at the release.
    QTest::mousePress(window->NextRoundButton, Qt::LeftButton);
    KeyState::SimulateOption(false); // let go before the release: none
    QTest::mouseRelease(window->NextRoundButton, Qt::LeftButton);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 2"));

    // The last turn makes Next Round the default button; Return works it only with Option held.
    window->Roster().AddNewInit(QStringLiteral("Nix"), QStringLiteral("12"));
    QTest::mouseClick(window->NextTurnButton, Qt::LeftButton);
    EXPECT_TRUE(window->NextRoundButton->isDefault());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 2"));
    KeyState::SimulateOption(true);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 3"));
    // Running the round takes the default state away again, so another Return would need a new
    // last turn first.
    EXPECT_FALSE(window->NextRoundButton->isDefault());

    // Return typed into a field that does not take it goes on to the window.
    QTest::mouseClick(window->NextTurnButton, Qt::LeftButton);
    // Option is still held from the step above, so the Return below depends only on this default
    // state and on the key press getting from the field to the window.
    ASSERT_TRUE(window->NextRoundButton->isDefault());
    QTest::keyClick(Control<QLineEdit>(window, "LV_DamageEdit"), Qt::Key_Return);
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 4"));
}

TEST_F(CombatManagerTest, OptionsSurviveARestart)
{
    // One option is changed by a mouse click and the other by setChecked, so both ways of changing
    // a box have to reach the roster.
    QTest::mouseClick(window->OptionBoxes[std::size_t(CombatOption::ShowCharCheck)], Qt::LeftButton);
    window->OptionBoxes[std::size_t(CombatOption::DisplayHPpercentCB)]->setChecked(true);
    EXPECT_FALSE(window->Roster().Option(CombatOption::ShowCharCheck)) << "a click takes effect at once";
    EXPECT_TRUE(window->Roster().ShowPercentHP());
    window->close();
    // Closing only schedules the deletion. No event loop is running here to carry it out, so the
    // event is sent by hand; without this the window pointer would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(window.isNull()) << "a closed combat manager is gone";
    // The fallback is an empty string, so "false" can only come from a stored value. The
    // percentage option is stored under "HPasPercentage", which differs from its control's name.
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("ShowCharCheck"), QString()), QStringLiteral("false"));
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("HPasPercentage"), QString()), QStringLiteral("true"));

    // A second window has to take its options from the preferences, as the first one and its
    // roster are gone.
    window = new CombatManager();
    EXPECT_FALSE(window->OptionBoxes[std::size_t(CombatOption::ShowCharCheck)]->isChecked());
    EXPECT_TRUE(window->OptionBoxes[std::size_t(CombatOption::DisplayHPpercentCB)]->isChecked());
    // An option that was not touched keeps its first-run value, and the round count below starts
    // again from 0.
    EXPECT_TRUE(window->OptionBoxes[std::size_t(CombatOption::AutoInitCheck)]->isChecked());
    EXPECT_TRUE(window->Roster().ShowPercentHP());
    EXPECT_EQ(window->TotalRoundsStatic->text(), QStringLiteral("Total Rounds: 0"));
}

TEST_F(CombatManagerTest, InitiativeListShowsTheTurnOrder)
{
    CombatRoster& roster = window->Roster();
    for (const char* name : {"Orc", "Elf", "Kobold"}) {
        CombatCharRecord r;
        r.Name = QString::fromLatin1(name);
        roster.AppendCombatant(r, true);
    }
    // The combatants have no initiative modifier, so the rolls are the scores: 4 is padded to
    // "04", while 100 keeps its three digits. The rows stay in the order of the roster until a
    // turn is taken.
    Random::Script({4, 15, 100});
    QTest::mouseClick(window->LV_RollinitiativeAll, Qt::LeftButton);
    EXPECT_EQ(ListRows(window->InitiativeListBox), Split("\t04\tOrc(1)|\t15\tElf(2)|\t100\tKobold(3)"));

    // Leaves the Initiative page first, so that the check below shows Next Turn bringing it back.
    window->TabPanel1->setCurrentIndex(2);
    QTest::mouseClick(window->NextTurnButton, Qt::LeftButton);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
    // The order is by number, highest first. Compared as texts, "15" would come before "100".
    EXPECT_EQ(ListRows(window->InitiativeListBox), Split("\t100\tKobold(3)|\t15\tElf(2)|\t04\tOrc(1)"));
    // The first turn belongs to the top row, which is both marked and selected.
    EXPECT_TRUE(window->InitiativeListBox->CellCheck(0, 0));
    EXPECT_EQ(window->InitiativeListBox->ListIndex(), 0);

    // The user ticks a mark, and selects a row: the combat state follows.
    window->InitiativeListBox->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(roster.Initiative().Row(2).Mark);
    window->InitiativeListBox->SetListIndex(1);
    EXPECT_EQ(roster.Initiative().Selected(), 1);

    // Add (New) opens the new row's score; an edit in place is stored padded and closes the cell.
    QTest::mouseClick(window->AddRowInit, Qt::LeftButton);
    // The new row goes to the end, at index 3, and both its score and its name start out editable.
    ASSERT_EQ(window->InitiativeListBox->ListCount(), 4);
    EXPECT_EQ(window->InitiativeListBox->CellTypeAt(3, 1), ListBox::CellType::Editable);
    EXPECT_EQ(window->InitiativeListBox->CellTypeAt(3, 2), ListBox::CellType::Editable);
    window->InitiativeListBox->EditCell(3, 1);
    // The open editor is a line edit somewhere below the list, so a search by type finds it.
    auto* editor = window->InitiativeListBox->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor hands its text over from the event loop
    EXPECT_EQ(roster.Initiative().Row(3).Score, QStringLiteral("07"));
    EXPECT_EQ(window->InitiativeListBox->Cell(3, 1), QStringLiteral("07"));
    // Only the cell that was filled in closes; the name next to it can still be edited.
    EXPECT_EQ(window->InitiativeListBox->CellTypeAt(3, 1), ListBox::CellType::Normal);
    EXPECT_EQ(window->InitiativeListBox->CellTypeAt(3, 2), ListBox::CellType::Editable);
}

// A name or number typed into a cell, without Return, is what the next command works on: the
// command stores it first, and the list's redraw does not reset it.
TEST_F(CombatManagerTest, ACommandStoresTheCellBeingTypedInto)
{
    // One way of leaving a cell without Return. The actions and lookups are functions because they
    // must run inside the loop, after the combat has been reset.
    struct Case {
        const char* what;
        int tab;                          // 0 initiative, 1 event tracker
        std::function<void()> prepare;    // makes the cell editable
        int row, column;                  // the cell typed into
        const char* typed;
        std::function<void()> command;    // what the user clicks next, without Return
        std::function<QString()> stored;  // what the combat holds of that cell afterwards
        int rows;                         // rows of the list afterwards
    };
    CombatRoster& roster = window->Roster();
    const auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); };
    // The adding commands leave two rows, the typed one and a new one, so the typed text must stay
    // in row 0. Roll must leave the typed 15 as the score and add no row.
    const Case cases[] = {
        {"a name, then Add (New)", 0, [&] { click(window->AddRowInit); }, 0, 2, "Gnoll",
         [&] { click(window->AddRowInit); }, [&] { return roster.Initiative().Row(0).Name; }, 2},
        {"a score, then Roll", 0, [&] { click(window->AddRowInit); }, 0, 1, "15",
         [&] { click(window->RollInitButton); }, [&] { return roster.Initiative().Row(0).Score; }, 1},
        {"an event, then Add Event", 1, [&] { click(window->AddEvent); }, 0, 0, "Bless",
         [&] { click(window->AddEvent); }, [&] { return roster.Events().Row(0).Event; }, 2},
        {"an event, then the arrows", 1,
         [&] {
             click(window->AddEvent);
             // The only event is selected before the arrow is clicked. The list still holds one
             // event afterwards, so the text is looked for in row 0.
             window->EventTrackerListBox->SetListIndex(0);
         },
         0, 0, "Haste", [&] { window->LittleArrows1->ClickUp(); }, [&] { return roster.Events().Row(0).Event; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the combat, so the row added by prepare is row 0 in each case.
        roster.InitializeData();
        window->TabPanel1->setCurrentIndex(c.tab);
        CellEditListBox* list = c.tab == 0 ? window->InitiativeListBox : window->EventTrackerListBox;
        c.prepare();
        // An editor that has been closed may still be a child of its list until its deletion is
        // delivered. Left there, it could be what findChild returns below instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // an earlier editor goes
        list->EditCell(c.row, c.column);
        auto* editor = list->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Sets the text without a Return, so at this point it exists only in the editor.
        editor->setText(QString::fromLatin1(c.typed));
        c.command();
        // Lets queued work from the editor run before the checks, so that a late write or redraw
        // which undid the stored text would show up here.
        QCoreApplication::processEvents();
        // The combat and the list are checked separately: the text could be stored and still be
        // missing from the redrawn cell, or the other way round.
        EXPECT_EQ(c.stored(), QString::fromLatin1(c.typed));
        EXPECT_EQ(list->Cell(c.row, c.column), QString::fromLatin1(c.typed));
        EXPECT_EQ(list->ListCount(), c.rows);
    }
}

// A redraw that comes from elsewhere (combatants added with their initiative) leaves the cell being
// typed into open, with its text.
TEST_F(CombatManagerTest, ARedrawFromElsewhereKeepsTheCellBeingTypedInto)
{
    CombatRoster& roster = window->Roster();
    QTest::mouseClick(window->AddRowInit, Qt::LeftButton);
    window->InitiativeListBox->EditCell(0, 2);
    auto* editor = window->InitiativeListBox->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Gnoll"));
    // Adds a second row while row 0 is being edited, and the mark set on the next line changes the
    // list once more.
    roster.AddNewInit(QStringLiteral("Orc(1)"), QStringLiteral("12"));
    roster.SetTurnMark(1, true);
    EXPECT_EQ(window->InitiativeListBox->ListCount(), 2);
    // The same editor object must have survived, not a new one with the same text. The assertion
    // also ends the test before a pointer to a deleted editor is read.
    ASSERT_EQ(window->InitiativeListBox->findChild<QLineEdit*>(), editor);
    EXPECT_EQ(editor->text(), QStringLiteral("Gnoll"));
    // The kept editor must still belong to its cell: Return stores the name in row 0, not in the
    // row added meanwhile.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(roster.Initiative().Row(0).Name, QStringLiteral("Gnoll"));
}

TEST_F(CombatManagerTest, ScrollBarsFollowTheRosterAndTheArrowKeys)
{
    CombatRoster& roster = window->Roster();
    // Empty records are enough, as the scroll ranges depend on the number of combatants alone.
    for (int i = 0; i < 6; ++i)
        roster.AppendCombatant({}, true);
    // The group view's limit leaves a full page of four at the end, 6 - 4 = 2. The detail view
    // shows one record, so its last index is 6 - 1 = 5.
    EXPECT_EQ(window->ScrollBarGV->maximum(), 2);
    EXPECT_EQ(window->SRD_ScrollBar->maximum(), 5);

    // A key pressed on a given page, and where both views must stand afterwards.
    struct Step { int page; Qt::Key key; int group; int detail; };
    // Both views start at 0 and the steps build on one another. On page 0 the third Right stays at
    // 2; on page 2 Left stays at 0 and Right then gives 1. Pages 1 and 3 move neither view.
    const Step steps[] = {
        {0, Qt::Key_Right, 1, 0}, {0, Qt::Key_Right, 2, 0}, {0, Qt::Key_Right, 2, 0}, // held at the maximum
        {1, Qt::Key_Right, 2, 0},                                                   // the list view: nothing
        {2, Qt::Key_Left, 2, 0},  {2, Qt::Key_Right, 2, 1}, {3, Qt::Key_Left, 2, 1},
    };
    for (const Step& s : steps) {
        window->TabPanel2->setCurrentIndex(s.page);
        QTest::keyClick(window, s.key);
        // Both bars are checked after each key, so a key that moved the wrong view would fail too.
        // The roster's pointers must agree with the bars.
        EXPECT_EQ(window->ScrollBarGV->value(), s.group);
        EXPECT_EQ(roster.GroupViewPointer(), s.group);
        EXPECT_EQ(window->SRD_ScrollBar->value(), s.detail);
        EXPECT_EQ(roster.DetailViewPointer(), s.detail);
    }
    window->ScrollBarGV->setValue(1); // the user moves a view
    EXPECT_EQ(roster.GroupViewPointer(), 1);

    // Deleting every combatant: ranges and values of 0, never -1.
    while (roster.Count() > 0)
        roster.DeleteCHrecord(roster.LastIndex(), true);
    // With no combatants, 0 - 4 and 0 - 1 would both fall below zero, so the limits have to be
    // held at 0.
    EXPECT_EQ(window->ScrollBarGV->minimum(), 0);
    EXPECT_EQ(window->ScrollBarGV->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->minimum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->maximum(), 0);
    EXPECT_EQ(window->SRD_ScrollBar->value(), 0);
    EXPECT_EQ(roster.DetailViewPointer(), 0);
}

TEST_F(CombatManagerTest, InfoTipFollowsThePointAndGoesHome)
{
    // Positions are measured from the point that puts TabPanel1 at (20, 14), so the numbers below
    // do not depend on where the content area places the panel.
    const QPoint origin = window->TabPanel1->pos() - QPoint(20, 14);
    // The point is (497, 88). The background goes 8 to the right and 2 below it, at (505, 90), and
    // the text another 4 in both directions, at (509, 94).
    window->ShowInfoTip(495 + 2, 85 + 3, QStringLiteral("STR: 16 (3) "));
    EXPECT_FALSE(window->PopupInfoBack->isHidden());
    EXPECT_FALSE(window->PopupInfoText->isHidden());
    EXPECT_EQ(window->PopupInfoBack->pos() - origin, QPoint(505, 90));
    EXPECT_EQ(window->PopupInfoText->pos() - origin, QPoint(509, 94));
    EXPECT_EQ(window->PopupInfoText->text(), QStringLiteral("STR: 16 (3) "));
    window->HideInfoTip();
    EXPECT_TRUE(window->PopupInfoBack->isHidden());
    // Hiding also moves the tip back to its resting place, where the text keeps its distance of 4
    // from the background.
    EXPECT_EQ(window->PopupInfoBack->pos() - origin, QPoint(720, 507));
    EXPECT_EQ(window->PopupInfoText->pos() - origin, QPoint(724, 511));
}

TEST_F(CombatManagerTest, DirectionShowsOneRedDigit)
{
    // The repeated 5 shows that rolling the same digit again leaves it red instead of switching it
    // off. The 2 shows that the earlier digit goes back to black.
    for (const int roll : {5, 5, 2}) {
        Random::Script({roll});
        QTest::mouseClick(window->DirectionButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(window->DirectionText[std::size_t(i)]->palette().color(QPalette::WindowText),
                      i == roll ? QColor(200, 0, 0) : QColor(0, 0, 0))
                << "digit " << i << " after rolling " << roll;
    }
}

TEST_F(CombatManagerTest, ToolsMenuOpensOneCombatManager)
{
    // The fixture's window has to go first, or the menu command would find it and there would be
    // no opening to test.
    delete window.data();
    App::_ToolsCombatManager_Action();
    CombatManager* opened = CombatManager::Existing();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    // The new window must have the first entry in the window list. The assertion guards the
    // caption lookup on the next line.
    ASSERT_NE(App::ViewWindowName(0), nullptr);
    EXPECT_EQ(MenuText::Caption(App::ViewWindowName(0)), QStringLiteral("Combat Manager"));
    // This combatant serves as a marker: a newly built window would start with an empty roster, so
    // a count of 1 shows that the same fight is still there.
    opened->Roster().AppendCombatant({}, true);
    App::_ToolsCombatManager_Action();
    EXPECT_EQ(CombatManager::Existing(), opened);
    EXPECT_EQ(opened->Roster().Count(), 1) << "opening it again keeps the fight";

    opened->close(); // closing takes its entry out of the Window menu
    // The window and its menu entry are checked after the deletion has been delivered, since until
    // then Existing could still find the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CombatManager::Existing(), nullptr);
    EXPECT_EQ(App::ViewWindowName(0), nullptr);
}

} // namespace
