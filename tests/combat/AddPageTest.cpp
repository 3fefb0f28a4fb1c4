// Adding through the windows: the Add Character(s) page driven through its controls, the sheet's
// "Combat Mgr." button with "Number to Add", open sheets matched by their exact title, and the
// initiative page's "Add Names from..." menu with a campaign file and its remembered row.
#include "AddTestSupport.h"
#include "CombatTestSupport.h"
#include "combat/SheetToCombat.h"
#include "combat/window/AddCharactersPage.h"
#include "combat/window/CellEditListBox.h"
#include "combat/window/CombatManager.h"
#include "combat/window/GroupView.h"
#include "combat/window/ListView.h"
#include "core/StartupItems.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/AppShell.h"
#include "shell/lists/KeyState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {

using namespace AddTest;

class AddPageTest : public CombatTest {
protected:
    void SetUp() override
    {
        CombatTest::SetUp();
        AppShell::Reset();
        KeyState::Reset();
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& w : opened)
            delete w.data();
        KeyState::Reset();
        AppShell::Reset();
        CombatTest::TearDown();
    }

    CombatManager* Manager()
    {
        if (!manager) {
            manager = CombatManager::Instance();
            opened << manager.data();
        }
        return manager;
    }
    CharacterW* Sheet(const QString& name, const QString& numberToAdd = QStringLiteral("1"))
    {
        auto* sheet = new CharacterW();
        opened << sheet;
        sheet->Record().SetText(QStringLiteral("NameEdit"), name);
        sheet->Record().SetText(QStringLiteral("HitPointsTotalEdit"), QStringLiteral("7"));
        sheet->Record().SetText(QStringLiteral("CombatTrackerEdit"), numberToAdd);
        sheet->Present();
        return sheet;
    }
    QStringList Names() const
    {
        QStringList out;
        for (const CombatCharRecord& r : manager->Roster().Records())
            out << r.Name;
        return out;
    }
    QStringList InitRowsOf() const
    {
        QStringList out;
        for (const InitiativeRow& r : manager->Roster().Initiative().Rows())
            out << r.Score + QLatin1Char(' ') + r.Name;
        return out;
    }
    static QStringList Rows(const ListBox* list)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->RowText(r);
        return out;
    }
    QString Campaign(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(appDir.path()).filePath(name);
        TestEnv::WriteFile(path, bytes);
        return path;
    }

    QPointer<CombatManager> manager;
    QList<QPointer<QWidget>> opened;
};

TEST_F(AddPageTest, TheSheetButtonAddsNumberToAddCopiesOfThatSheetOnly)
{
    Sheet(QStringLiteral("Goblin Chief"));
    CharacterW* goblin = Sheet(QStringLiteral("Goblin"), QStringLiteral("3"));
    Manager()->Roster().AppendCombatant(CombatCharRecord{}, false);
    goblin->CombatMgrButton->click();
    EXPECT_EQ(Names(), (QStringList{QString(), "Goblin(1)", "Goblin(2)", "Goblin(3)"}));
    EXPECT_EQ(manager->Roster().Records()[2].HPtotal, "7");
    EXPECT_EQ(manager->Roster().GroupViewPointer(), 0); // the group view stops at its maximum
    EXPECT_EQ(manager->Roster().DetailViewPointer(), 1);
    EXPECT_EQ(manager->TabPanel2->currentIndex(), int(CombatRoster::Page::List));
    EXPECT_GE(App::WindowEntry(manager), 0);

    // "Number to Add" that is no count adds nothing; other pages stay shown.
    manager->TabPanel2->setCurrentIndex(int(CombatRoster::Page::Detail));
    for (const char* text : {"0", "", "-2", "many"}) {
        goblin->Record().SetText(QStringLiteral("CombatTrackerEdit"), QString::fromLatin1(text));
        goblin->CombatMgrButton->click();
    }
    goblin->Record().SetText(QStringLiteral("CombatTrackerEdit"), QStringLiteral("2.5"));
    goblin->CombatMgrButton->click();
    EXPECT_EQ(manager->Roster().Count(), 6);
    EXPECT_EQ(manager->TabPanel2->currentIndex(), int(CombatRoster::Page::Detail));
}

// The sheet's button shows the manager in front: one the user minimized comes back (not only
// raised behind its icon), as the first of the open windows, with the combatant added.
TEST_F(AddPageTest, TheSheetButtonBringsBackAMinimizedManager)
{
    CharacterW* goblin = Sheet(QStringLiteral("Goblin"));
    Manager();
    struct Case {
        const char* what;
        Qt::WindowStates before;
        Qt::WindowStates after;
    };
    const Case cases[] = {
        {"minimized", Qt::WindowMinimized, Qt::WindowNoState},
        {"minimized from maximized", Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App::BringToFront(goblin);
        manager->setWindowState(c.before); // as the title bar's button does
        QCoreApplication::processEvents();
        ASSERT_TRUE(manager->isMinimized());
        QTest::mouseClick(goblin->CombatMgrButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(manager->windowState() & ~Qt::WindowActive, c.after);
        EXPECT_TRUE(manager->isVisible());
        EXPECT_EQ(App::FrontWindow(), manager.data());
        EXPECT_EQ(manager->Roster().Count(), ++added);
    }
}

// The view shown draws the combatants a sheet's button adds at once, without a switch of tabs: the
// list view, and the empty columns of a group view whose first column does not move.
TEST_F(AddPageTest, TheShownViewDrawsCombatantsAddedFromASheet)
{
    CharacterW* goblin = Sheet(QStringLiteral("Goblin"));
    CharacterW* orc = Sheet(QStringLiteral("Orc"), QStringLiteral("2"));
    Manager()->TabPanel2->setCurrentIndex(int(CombatRoster::Page::List));
    goblin->CombatMgrButton->click();
    EXPECT_EQ(Rows(manager->List().LV_CharacterListBox).size(), 1);
    orc->CombatMgrButton->click();
    const QStringList rows = Rows(manager->List().LV_CharacterListBox);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Orc(3)"))) << rows[2].toStdString();

    manager->TabPanel2->setCurrentIndex(int(CombatRoster::Page::Group));
    EXPECT_TRUE(manager->Group().CHnameEdit[3]->text().isEmpty());
    goblin->CombatMgrButton->click();
    EXPECT_EQ(manager->Roster().GroupViewPointer(), 0);
    EXPECT_EQ(manager->Group().CHnameEdit[3]->text(), QStringLiteral("Goblin(4)"));
}

TEST_F(AddPageTest, OpenSheetsAreListedAndAddedByExactTitle)
{
    Sheet(QStringLiteral("Bobby"));
    Sheet(QStringLiteral("Bob"));
    Manager();
    AddCharactersPage& page = manager->AddPage();
    EXPECT_EQ(manager->AddCharFromWindow({QStringLiteral("Bob"), QString(), QString()}), 1);
    EXPECT_EQ(manager->AddCharFromWindow({QStringLiteral("a"), QString(), QString()}), 0);
    EXPECT_EQ(Names(), Split("Bob(1)"));

    page.AddFromPopupMenu->setCurrentIndex(AddCharacters::SourceOpenSheets);
    EXPECT_EQ(page.AddFromPopupMenu->currentIndex(), 0);
    EXPECT_EQ(Rows(page.AvailableCharacterList), Split("Bob|Bobby"));
    page.AvailableCharacterList->SetSelected(1, true);
    page.AddCharactersButton->click();
    page.AddCHqueList->SetSelected(0, true);
    Control<LittleArrows>(manager, "AddQtyCHarrows")->ClickUp();
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList{QStringLiteral("2\tBobby")});
    page.FinishAddButton->click();
    EXPECT_EQ(Names(), Split("Bob(1)|Bobby(2)|Bobby(3)"));
    EXPECT_EQ(page.AddCHqueList->ListCount(), 0);
    EXPECT_EQ(manager->TabPanel2->currentIndex(), int(CombatRoster::Page::Add));
}

TEST_F(AddPageTest, TheDefaultFolderIsListedWhenTheWindowOpens)
{
    const QString folder = QDir(appDir.path()).filePath(QStringLiteral("chars"));
    TestEnv::WriteFile(folder + "/Goblin", GoblinBytes());
    TestEnv::WriteFile(folder + "/Caves/Orc", GoblinBytes(QStringLiteral("Orc")));
    EasyPrefs::SetPrefFolderItem(QStringLiteral("CombatManager.CHfileLocation"), folder);
    Manager();
    AddCharactersPage& page = manager->AddPage();
    EXPECT_EQ(page.CHfileLocationPathStatic->text(), "Path: " + folder);
    ASSERT_EQ(Rows(page.AvailableCharacterList), Split("Caves|Goblin"));
    EXPECT_FALSE(page.AvailableCharacterList->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(page.AvailableCharacterList->topLevelItem(1)->icon(0).isNull());
    // A double click on a file queues it, one on a folder opens it; a click on the arrow goes up.
    const auto doubleClick = [&](int row) {
        ListBox* list = page.AvailableCharacterList;
        const QPoint at = list->visualItemRect(list->topLevelItem(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at); // a click, then the second
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    doubleClick(1);
    EXPECT_EQ(Rows(page.AddCHqueList), QStringList{QStringLiteral("1\tGoblin")});
    doubleClick(0);
    EXPECT_EQ(Rows(page.AvailableCharacterList), Split("Orc"));
    QTest::mouseClick(page.Canvas1, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_EQ(Rows(page.AvailableCharacterList), Split("Caves|Goblin"));
    page.FinishAddButton->click();
    EXPECT_EQ(Names(), Split("Goblin(1)"));
    EXPECT_EQ(manager->Roster().Records()[0].Speed, "30");
}

TEST_F(AddPageTest, ACampaignsPartyIsAddedAndRememberedUnderItsOwnKey)
{
    EasyPrefs::SetPrefString(QStringLiteral("SplashScreen"), QStringLiteral("true"));
    const QString path = Campaign(QStringLiteral("SplashScreen"),
                                  "Version 3.0.5\rAnna\xBA"
                                  "Fighter\xBA\rBob\xBA\rEndPlayerCharacters\rnotes\r");
    QComboBox* menu = Manager()->AddFromInitMenu;
    ASSERT_EQ(menu->count(), 4); // the three rows and the separator

    dialogs->AnswerOpenFile(path);
    menu->setCurrentIndex(2);
    EXPECT_EQ(InitRowsOf(), Split(" Anna| Bob"));
    EXPECT_EQ(menu->currentIndex(), 0);
    ASSERT_EQ(menu->count(), 5);
    EXPECT_EQ(menu->itemText(4), "SplashScreen");
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("SplashScreen"), QString()), "true");

    // The rows come back with the window.
    manager->close();
    delete manager.data();
    Manager();
    menu = manager->AddFromInitMenu;
    ASSERT_EQ(menu->count(), 5);
    menu->setCurrentIndex(4);
    EXPECT_EQ(InitRowsOf(), Split(" Anna| Bob"));

    // A remembered file replaced by another text is checked again.
    Campaign(QStringLiteral("SplashScreen"), "Version 3.0.4\rCarl\r");
    dialogs->AnswerMessage(QStringLiteral("Invalid File!"));
    menu->setCurrentIndex(4);
    EXPECT_EQ(InitRowsOf(), Split(" Anna| Bob"));

    // A vanished file is forgotten, and only its own entry goes.
    QFile::remove(path);
    dialogs->AnswerMessage(QStringLiteral("This Campaign File was not found, it has been deleted from the menu."));
    menu->setCurrentIndex(4);
    EXPECT_EQ(menu->count(), 4);
    EXPECT_TRUE(EasyPrefs::GetPrefCampaignFile(QStringLiteral("SplashScreen")).isEmpty());
    EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("SplashScreen"), QString()), "true");
}

// A campaign file of more names than the initiative list holds fills the list, and the user hears
// that the rest was left out.
TEST_F(AddPageTest, ACampaignOfMoreNamesThanTheListHoldsFillsItAndSaysSo)
{
    QByteArray bytes = "Version 3.0.5\r";
    for (int i = 0; i < InitiativeList::kMostRows + 5; ++i)
        bytes += "Hero" + QByteArray::number(i) + "\xbaPlayer\xba\r";
    const QString path = Campaign(QStringLiteral("Legion"), bytes + "EndPlayerCharacters\r");
    QComboBox* menu = Manager()->AddFromInitMenu;
    manager->Roster().AddNewInit(QStringLiteral("Anna"), QStringLiteral("12"));
    dialogs->AnswerOpenFile(path);
    dialogs->AnswerMessage(
        QStringLiteral("The initiative list holds at most 10,000 rows. 9,999 names got a row; 6 did not."));
    menu->setCurrentIndex(2);
    const QStringList rows = InitRowsOf();
    ASSERT_EQ(rows.size(), InitiativeList::kMostRows);
    EXPECT_EQ(rows.first(), "12 Anna");
    EXPECT_EQ(rows.last(), QStringLiteral(" Hero%1").arg(InitiativeList::kMostRows - 2));
    EXPECT_EQ(manager->InitiativeListBox->ListCount(), InitiativeList::kMostRows);
    EXPECT_EQ(menu->itemText(4), "Legion"); // remembered all the same

    // Chosen again from its row: still more names than room, said again; a file of listed names
    // says nothing.
    dialogs->AnswerMessage(QStringLiteral("The initiative list holds at most 10,000 rows. 6 names got no row."));
    menu->setCurrentIndex(4);
    EXPECT_EQ(InitRowsOf(), rows);
    Campaign(QStringLiteral("Legion"), "Version 3.0.5\rAnna\xba\rHero7\xba\r");
    menu->setCurrentIndex(4);
    EXPECT_EQ(InitRowsOf(), rows);
}

TEST_F(AddPageTest, OptionForgetsARememberedRowAndCharacterFilesGiveTheirName)
{
    const QString camp = Campaign(QStringLiteral("Keep"), "Version 3.0.5\rAnna\xBA\r");
    const QString goblin = Campaign(QStringLiteral("Goblin"), GoblinBytes());
    QComboBox* menu = Manager()->AddFromInitMenu;
    dialogs->AnswerOpenFile(camp);
    menu->setCurrentIndex(2);
    dialogs->AnswerOpenFile(goblin); // a character file picked as a campaign: its name, no row
    menu->setCurrentIndex(2);
    dialogs->AnswerOpenFile(goblin);
    menu->setCurrentIndex(1);
    dialogs->AnswerOpenFile(camp);
    dialogs->AnswerMessage(QStringLiteral(
        "This is an INVALID Character File. (You must use characters saved with version 3.0.8 or later!)"));
    menu->setCurrentIndex(1);
    EXPECT_EQ(InitRowsOf(), Split(" Anna| Goblin"));
    ASSERT_EQ(menu->count(), 5);
    // Each chooser says what to choose.
    const QString campaignPrompt = QStringLiteral("Select a valid Campaign File (NOT a Saved Character File!).");
    const QString characterPrompt = QStringLiteral("Select a valid Character File (version 3.0.8 or later).");
    EXPECT_EQ(dialogs->filePrompts, (QStringList{campaignPrompt, campaignPrompt, characterPrompt, characterPrompt}));
    EXPECT_EQ(dialogs->fileCaptions.value(0), QStringLiteral("Select a Campaign File."));
    EXPECT_EQ(dialogs->fileCaptions.value(2), QStringLiteral("Select a Saved Character File."));

    KeyState::SimulateOption(true);
    menu->setCurrentIndex(1); // a fixed row: nothing, no dialog
    menu->setCurrentIndex(4);
    EXPECT_EQ(menu->count(), 4);
    EXPECT_TRUE(EasyPrefs::GetPrefCampaignFile(QStringLiteral("Keep")).isEmpty());
}

// With the initiative list full, every way of adding to it tells the user that the initiative list
// is full (not the roster, which holds one combatant or none), and what was added and what was not:
// the add queue's Finish (whose combatants still join the roster), a saved character file, a
// campaign file and its remembered row, "Add (New)" and "Roll Initiative for all Characters".
TEST_F(AddPageTest, EveryWayOfAddingToAFullInitiativeListNamesItAndSaysWhatWasAdded)
{
    const QString character = QDir(appDir.path()).filePath(QStringLiteral("Goblin"));
    TestEnv::WriteFile(character, GoblinBytes());
    const QString party = Campaign(QStringLiteral("Party"), "Version 3.0.5\rAnna\xba\rBob\xba\rEndPlayerCharacters\r");
    Sheet(QStringLiteral("Orc"));
    CombatRoster& roster = Manager()->Roster();
    Control<QCheckBox>(manager, "AutoInitCheck")->setChecked(true);
    QStringList names;
    for (int i = 0; i < InitiativeList::kMostRows; ++i)
        names << QStringLiteral("Hero%1").arg(i);
    ASSERT_EQ(roster.AddNewInits(names).leftOut, 0);
    AddCharactersPage& page = manager->AddPage();
    QComboBox* menu = manager->AddFromInitMenu;
    const QString full = QStringLiteral("The initiative list holds at most 10,000 rows. ");
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };

    struct Way {
        const char* what;
        std::function<void()> add;
        QString told;
        QStringList roster;
    };
    const Way ways[] = {
        {"Roll Initiative for all Characters, no combatant", [&] { click(manager->LV_RollinitiativeAll); }, QString(),
         {}},
        {"Add (New), no combatant", [&] { click(manager->AddRowInit); }, full + "No new row was added.", {}},
        {"Finish on the add queue",
         [&] {
             page.AddFromPopupMenu->setCurrentIndex(AddCharacters::SourceOpenSheets);
             page.AvailableCharacterList->SetSelected(0, true);
             click(page.AddCharactersButton);
             click(page.FinishAddButton);
         },
         "1 character was added to the Combat Manager. " + full + "1 character got no row.", {"Orc(1)"}},
        {"A Saved Character File...",
         [&] {
             dialogs->AnswerOpenFile(character);
             menu->setCurrentIndex(1);
         },
         full + "\"Goblin\" was not added.", {"Orc(1)"}},
        {"A Campaign File...",
         [&] {
             dialogs->AnswerOpenFile(party);
             menu->setCurrentIndex(2);
         },
         full + "2 names got no row.", {"Orc(1)"}},
        {"the campaign's remembered row", [&] { menu->setCurrentIndex(4); }, full + "2 names got no row.", {"Orc(1)"}},
        {"Add (New), one combatant", [&] { click(manager->AddRowInit); }, full + "No new row was added.", {"Orc(1)"}},
        {"Roll Initiative for all Characters, one combatant", [&] { click(manager->LV_RollinitiativeAll); },
         full + "1 character got no row.", {"Orc(1)"}},
    };
    dialogs->SetMessagesAllowed(true);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        dialogs->messages.clear();
        way.add();
        EXPECT_EQ(dialogs->messages, way.told.isEmpty() ? QStringList() : QStringList{way.told});
        EXPECT_EQ(roster.Initiative().Count(), InitiativeList::kMostRows);
        EXPECT_EQ(Names(), way.roster);
    }

    // The open sheet queued three times over, then Finish.
    const auto finishThreeCopies = [&] {
        page.AvailableCharacterList->SetSelected(0, true);
        click(page.AddCharactersButton);
        page.AddCHqueList->SetSelected(0, true);
        page.AddQtyCHarrows->ClickUp();
        page.AddQtyCHarrows->ClickUp();
        dialogs->messages.clear();
        click(page.FinishAddButton);
    };

    // Room for one row: of three copies queued, all three join the roster and one gets a row.
    roster.RemoveInitChar(0);
    finishThreeCopies();
    EXPECT_EQ(Names(), Split("Orc(1)|Orc(2)|Orc(3)|Orc(4)"));
    EXPECT_EQ(dialogs->messages,
              QStringList{"3 characters were added to the Combat Manager. " + full + "1 character got a row; 2 did not."});
    EXPECT_EQ(roster.Initiative().Rows().back().Name, "Orc(2)");

    // Room in the roster for one of three copies, none in the list: both limits, in one message.
    while (roster.Count() < CombatRoster::kMostCombatants - 1)
        roster.AppendCombatant(CombatCharRecord{}, false);
    finishThreeCopies();
    EXPECT_EQ(roster.Count(), CombatRoster::kMostCombatants);
    EXPECT_EQ(dialogs->messages, QStringList{CombatRoster::FullMessage() + ' ' + full + "1 character got no row."});
}

} // namespace

// A character whose name is longer than a combatant's name is kept: the sheet's button adds it as
// the Add Character(s) page does, under its name as kept.
TEST_F(AddPageTest, TheSheetButtonAddsACharacterOfAVeryLongName)
{
    QString name;
    while (name.size() <= CombatSources::kMaxNameLength)
        name += QStringLiteral("Aldo Brightwater of the Seven Hills ");
    const QString kept = CombatSources::CutName(name);
    ASSERT_LT(kept.size(), name.size());
    CharacterW* sheet = Sheet(QString());
    Manager();
    QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
    QTest::keyClicks(sheet->NameEdit, name);
    ASSERT_EQ(sheet->NameEdit->text(), name);
    QTest::mouseClick(sheet->CombatMgrButton, Qt::LeftButton);
    EXPECT_EQ(Names(), QStringList{kept + QStringLiteral("(1)")});

    AddCharactersPage& page = manager->AddPage();
    page.AddFromPopupMenu->setCurrentIndex(AddCharacters::SourceOpenSheets);
    ASSERT_EQ(Rows(page.AvailableCharacterList), QStringList{kept});
    page.AvailableCharacterList->SetSelected(0, true);
    QTest::mouseClick(page.AddCharactersButton, Qt::LeftButton);
    QTest::mouseClick(page.FinishAddButton, Qt::LeftButton);
    EXPECT_EQ(Names(), (QStringList{kept + QStringLiteral("(1)"), kept + QStringLiteral("(2)")}));
}

// Queuing from the available list leaves it as it was: the keyboard goes on from the row it was on,
// and the rows shown selected stay selected, after Return, "Add" and "Finish" alike.
TEST_F(AddPageTest, QueuingKeepsTheKeyboardsRowInTheAvailableList)
{
    Sheet(QStringLiteral("Aldo"));
    Sheet(QStringLiteral("Bree"));
    Sheet(QStringLiteral("Cy"));
    Manager()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager));
    AddCharactersPage& page = manager->AddPage();
    ListBox* list = page.AvailableCharacterList;
    QTest::keyClick(page.AddFromPopupMenu, Qt::Key_Down); // "Characters Open in Oakenmirror"
    const QStringList rows = Rows(list);
    ASSERT_EQ(rows.size(), 3);
    const auto queued = [&] {
        QStringList names;
        for (int r = 0; r < page.AddCHqueList->ListCount(); ++r)
            names << page.AddCHqueList->Cell(r, 1);
        return names;
    };
    const auto selected = [&] {
        QList<int> out;
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Selected(r))
                out << r;
        return out;
    };

    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->topLevelItem(0)).center());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(selected(), QList<int>{0});
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(queued(), (QStringList{rows[0], rows[1]}));
    EXPECT_EQ(selected(), QList<int>{1});

    QTest::mouseClick(page.AddCharactersButton, Qt::LeftButton);
    EXPECT_EQ(queued(), (QStringList{rows[0], rows[1], rows[1]}));
    EXPECT_EQ(selected(), QList<int>{1});
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(queued(), (QStringList{rows[0], rows[1], rows[1], rows[2]}));

    QTest::mouseClick(page.FinishAddButton, Qt::LeftButton);
    EXPECT_EQ(manager->Roster().Count(), 4);
    EXPECT_EQ(Rows(list), rows);
    EXPECT_EQ(selected(), QList<int>{2});
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(queued(), QStringList{rows[1]});
}

// A combatant whose name was kept shorter than its character's still reaches that character's
// sheet: "Open/View Detailed Character Record" brings the open sheet to the front, saved or not,
// and opens no second copy of a saved one.
TEST_F(AddPageTest, TheDetailPageOpensTheSheetOfACharacterOfAVeryLongName)
{
    CopyShippedData();
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    QString name;
    while (name.size() <= CombatSources::kMaxNameLength + 45)
        name += QStringLiteral("Aldo Brightwater of the Seven Hills ");
    const QString saved = QDir(appDir.path()).filePath(QStringLiteral("Aldo"));
    TestEnv::WriteFile(saved, GoblinBytes(name + QStringLiteral("the Elder")));
    CharacterW* unsavedSheet = Sheet(name);
    CharacterW* savedSheet = App::OpenCharacterFile(saved);
    ASSERT_TRUE(savedSheet);
    opened << savedSheet;
    Sheet(QStringLiteral("Orc"));
    Manager();
    QTest::mouseClick(unsavedSheet->CombatMgrButton, Qt::LeftButton);
    QTest::mouseClick(savedSheet->CombatMgrButton, Qt::LeftButton);
    const QString kept = CombatSources::CutName(name);
    ASSERT_EQ(Names(), (QStringList{kept + QStringLiteral("(1)"), CombatSources::CutName(name + "the Elder") + "(2)"}));
    const auto sheets = [] {
        QList<QWidget*> out;
        for (QWidget* w : App::Windows())
            if (CharacterW::FromWindow(w))
                out << w;
        return out;
    };
    ASSERT_EQ(sheets().size(), 3);

    manager->TabPanel2->setCurrentIndex(int(CombatRoster::Page::Detail));
    auto* open = Control<QPushButton>(manager, QStringLiteral("OpenCharacterButton"));
    const std::pair<int, CharacterW*> cases[] = {{0, unsavedSheet}, {1, savedSheet}};
    for (const auto& [combatant, sheet] : cases) {
        SCOPED_TRACE(combatant);
        App::BringToFront(manager);
        manager->SRD_ScrollBar->setValue(combatant);
        QTest::mouseClick(open, Qt::LeftButton);
        EXPECT_EQ(App::FrontWindow(), sheet);
        EXPECT_EQ(sheets().size(), 3) << "no second copy of the sheet";
    }
    for (QWidget* w : sheets())
        opened << w;
}
