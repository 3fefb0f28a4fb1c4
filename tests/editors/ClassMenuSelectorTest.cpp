#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/SkillListCustomWindow.h"
#include "core/OutsideFiles.h"
#include "rulesdata/MenuList.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include "common/HostileTargets.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "platform/TextArea.h"
#include "rulesdata/RulesDataTestEnv.h"
#include "shell/WindowFactory.h"
#include "shell/dialogs/HelpInfoWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
const QString kInvalidFile =
    QStringLiteral("This is an invalid file or the file does not exist. Please choose a valid class file.");
const QString kDuplicate =
    QStringLiteral("A Class by that name already exists in the menu list. A duplicate will not be added.");
} // namespace

class ClassMenuSelectorTest : public RulesDataTest {
protected:
    void TearDown() override
    {
        delete window;
        RulesDataTest::TearDown();
    }
    // Opens a new editor on `list` as the Customize menu items do.
    ClassMenuSelector* Open(const QString& list)
    {
        if (!window)
            window = new ClassMenuSelector();
        if (list == QLatin1String(MenuList::kRaceList))
            window->Retarget(list, QStringLiteral("Customize Race Menus"), {"-", "Enable", "Race Name"},
                             QStringLiteral("0,15%"));
        else
            window->Retarget(list, QStringLiteral("Customize Class Menus"), {}, QString());
        window->show();
        return window;
    }
    bool Close()
    {
        const bool closed = window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
    ListBox* List() const { return Control<ListBox>(window, QStringLiteral("ClassMenuList")); }
    QLineEdit* NameEdit() const { return Control<QLineEdit>(window, QStringLiteral("ClassNameEdit")); }
    void Click(const char* button) const { Control<QPushButton>(window, QString::fromLatin1(button))->click(); }
    // The rows as the file would hold them.
    QStringList Rows() const
    {
        QStringList rows;
        for (int r = 0; r < List()->ListCount(); ++r)
            rows << (List()->CellCheck(r, 0) ? QStringLiteral("X,") : QStringLiteral("0,"))
                    + (List()->CellCheck(r, 1) ? QStringLiteral("X,") : QStringLiteral("0,")) + List()->Cell(r, 2);
        return rows;
    }

    QPointer<ClassMenuSelector> window;
};

TEST_F(ClassMenuSelectorTest, OpeningReadsTheListThenAddsUnlistedFilesUnticked)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("ChClassMenuList")),
                       CrLines({"X,X,Fighter", "X,X,<<Separator >>", "0,X,Gone"}));
    Open(QStringLiteral("ChClassMenuList"));
    EXPECT_EQ(window->CharacterClassFileName, QStringLiteral("ChClassMenuList"));
    EXPECT_EQ(Rows(), (QStringList{"X,X,Fighter", "X,X,<<Separator >>", "0,X,Gone", "0,0,Barbarian", "0,0,Loremaster",
                                   "0,0,Duelist"}));
    EXPECT_EQ(List()->ListIndex(), 5); // the last row added
    EXPECT_FALSE(Control<QLabel>(window, QStringLiteral("MessageText"))->isVisible());
    EXPECT_EQ(List()->Heading(0), QStringLiteral("Random"));
    EXPECT_FALSE(List()->isColumnHidden(0));

    ASSERT_TRUE(Close());
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("ChClassMenuList"))),
              CrLines({"X,X,Fighter", "X,X,<<Separator >>", "0,X,Gone", "0,0,Barbarian", "0,0,Loremaster", "0,0,Duelist"}));
}

TEST_F(ClassMenuSelectorTest, RaceListHidesTheFirstColumnAndKeepsItsFlags)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("RaceMenuList")), CrLines({"X,X,Elf", "X,0,Dwarf"}));
    Open(QStringLiteral("RaceMenuList"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Customize Race Menus"));
    EXPECT_TRUE(List()->isColumnHidden(0));
    EXPECT_EQ(List()->Heading(1), QStringLiteral("Enable"));
    EXPECT_EQ(List()->Heading(2), QStringLiteral("Race Name"));
    ASSERT_TRUE(Close());
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("RaceMenuList"))), CrLines({"X,X,Elf", "X,0,Dwarf", "0,0,Tiefling"}));
}

TEST_F(ClassMenuSelectorTest, AddingANameByHand)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("ChClassMenuList")), CrLines({"X,0,Fighter"}));
    Open(QStringLiteral("ChClassMenuList"));
    // Remove Barbarian so that it can be added by hand.
    List()->SetListIndex(1);
    ASSERT_EQ(List()->Cell(1, 2), QStringLiteral("Barbarian"));
    Click("DeleteRowButton");

    struct Case {
        const char* typed;
        bool byReturn;
        QString message;      // "" = none
        const char* fieldAfter;
        bool added;
    };
    const Case cases[] = {
        {"", false, "", "", false},
        {"Wizard", false, kInvalidFile, "", false},  // no such file
        {"Misfiled", true, kInvalidFile, "", false}, // a race file among the classes
        {"Fighter", false, kDuplicate, "Fighter", false},
        {"Elf, High", false, RulesFile::NameProblem(RulesFile::Kind::CharacterClass, QStringLiteral("Elf, High")),
         "Elf, High", false},
        {"../ClassFiles", false,
         RulesFile::NameProblem(RulesFile::Kind::CharacterClass, QStringLiteral("../ClassFiles")), "../ClassFiles",
         false},
        {"Barbarian", true, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NameEdit()->setText(QString::fromLatin1(c.typed));
        const int before = List()->ListCount();
        if (!c.message.isEmpty())
            dialogs->AnswerMessage(c.message);
        if (c.byReturn)
            QTest::keyClick(NameEdit(), Qt::Key_Return);
        else
            Click("AddtoListButton");
        EXPECT_EQ(dialogs->Pending(), 0);
        EXPECT_EQ(NameEdit()->text(), QString::fromLatin1(c.fieldAfter));
        EXPECT_EQ(List()->ListCount(), before + (c.added ? 1 : 0));
    }
    EXPECT_EQ(Rows().last(), QStringLiteral("0,0,Barbarian"));
    EXPECT_EQ(List()->ListIndex(), List()->ListCount() - 1);
    EXPECT_TRUE(Control<QLabel>(window, QStringLiteral("MessageText"))->isVisible());
}

// A class file whose name begins with "." is hidden: the program neither lists nor finds it. Typed
// into the name field and added with a click, such a name is refused for what it is (not as a file
// that is not there), and the field keeps it for the user to mend.
TEST_F(ClassMenuSelectorTest, AHiddenFilesNameIsRefusedSayingWhy)
{
    TestEnv::WriteFile(DataDir() + QStringLiteral("/ClassFiles/.Secret"), "StandardCharacterClass\r");
    Open(QStringLiteral("ChClassMenuList"));
    ASSERT_TRUE(ListKeys::Activate(window));
    const QStringList rows = Rows();
    QTest::mouseClick(NameEdit(), Qt::LeftButton);
    QTest::keyClicks(NameEdit(), QStringLiteral(".Secret"));
    dialogs->AnswerMessage();
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("AddtoListButton")), Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("\".Secret\" cannot be used")))
        << dialogs->messages.last().toStdString();
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("cannot begin with \".\"")));
    EXPECT_EQ(NameEdit()->text(), QStringLiteral(".Secret"));
    EXPECT_EQ(Rows(), rows);
}

// Class files whose names the list cannot hold (an earlier build saved them): letters MacRoman
// lacks would be written "?", and the separator text, alone or inside a name, would read back as a
// separator. Opening the list leaves them out, so closing it writes only names that find their
// files; typed into the name field and added with a click, such a name is refused, saying why.
TEST_F(ClassMenuSelectorTest, NamesTheListCannotHoldAreNeitherListedNorAdded)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("ChClassMenuList")), CrLines({"X,0,Fighter"}));
    const QString polish = QString::fromUtf8("Łucznik");
    for (const QString& name : {QString::fromUtf8("Воин"), polish, QStringLiteral("<<Separator >>"),
                                QStringLiteral("Old <<Separator >> Guard")})
        TestEnv::WriteFile(UserPath(QStringLiteral("ClassFiles/") + name), "StandardCharacterClass\r");
    Open(QStringLiteral("ChClassMenuList"));
    ASSERT_TRUE(ListKeys::Activate(window));
    const QStringList rows = Rows();
    EXPECT_EQ(rows, (QStringList{"X,0,Fighter", "0,0,Barbarian", "0,0,Loremaster", "0,0,Duelist"}));

    QTest::mouseClick(NameEdit(), Qt::LeftButton);
    QTest::sendKeyEvent(QTest::Click, NameEdit(), Qt::Key(polish.at(0).unicode()), polish.left(1), Qt::NoModifier);
    QTest::keyClicks(NameEdit(), polish.mid(1));
    ASSERT_EQ(NameEdit()->text(), polish);
    dialogs->AnswerMessage();
    QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("AddtoListButton")), Qt::LeftButton);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.last().contains(QString::fromUtf8("cannot hold the character \"Ł\" (U+0141)")))
        << dialogs->messages.last().toStdString();
    EXPECT_EQ(Rows(), rows);

    ASSERT_TRUE(Close());
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("ChClassMenuList"))),
              CrLines({"X,0,Fighter", "0,0,Barbarian", "0,0,Loremaster", "0,0,Duelist"}));
}

TEST_F(ClassMenuSelectorTest, ChoosingAFileAddsItsNameWhenTheKindsFoldersHoldIt)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("ChClassMenuList")), CrLines({"X,0,Fighter"}));
    Open(QStringLiteral("ChClassMenuList"));
    List()->SetListIndex(1); // Barbarian
    Click("DeleteRowButton");

    TestEnv::WriteFile(appDir.path() + QStringLiteral("/elsewhere/Barbarian"), CrLines({"RaceFile"}));
    dialogs->AnswerOpenFile(appDir.path() + QStringLiteral("/elsewhere/Barbarian"));
    Click("ChooseClassFile");
    EXPECT_EQ(Rows().last(), QStringLiteral("0,0,Barbarian"));

    TestEnv::WriteFile(appDir.path() + QStringLiteral("/elsewhere/Nobody"), CrLines({"StandardCharacterClass"}));
    dialogs->AnswerOpenFile(appDir.path() + QStringLiteral("/elsewhere/Nobody"));
    dialogs->AnswerMessage(kInvalidFile);
    Click("ChooseClassFile");

    const int rows = List()->ListCount();
    dialogs->AnswerOpenFile(QString()); // cancelled
    Click("ChooseClassFile");
    EXPECT_EQ(List()->ListCount(), rows);
}

TEST_F(ClassMenuSelectorTest, SeparatorsMovesAndDeletes)
{
    TestEnv::WriteFile(UserPath(QStringLiteral("CrClassMenuList")), QByteArray());
    Open(QStringLiteral("CrClassMenuList"));
    ASSERT_EQ(Rows(), QStringList{"0,0,Humanoid"});
    List()->SetListIndex(-1);
    Click("AddSeparatorButton");
    EXPECT_EQ(List()->ListIndex(), -1); // the selection does not move
    List()->SetCellCheck(0, 1, true);

    auto* arrows = Control<LittleArrows>(window, QStringLiteral("MoveArrows"));
    List()->SetListIndex(1);
    arrows->ClickUp();
    arrows->ClickUp(); // already first: nothing
    EXPECT_EQ(List()->ListIndex(), 0);
    EXPECT_EQ(Rows(), (QStringList{"X,X,<<Separator >>", "0,X,Humanoid"})); // the ticks move with the names
    arrows->ClickDown();
    arrows->ClickDown();
    EXPECT_EQ(Rows(), (QStringList{"0,X,Humanoid", "X,X,<<Separator >>"}));

    List()->SetListIndex(-1);
    Click("DeleteRowButton"); // nothing selected: nothing
    EXPECT_EQ(List()->ListCount(), 2);
    List()->SetListIndex(1);
    Click("DeleteRowButton");
    List()->SetListIndex(0);
    Click("DeleteRowButton");
    ASSERT_TRUE(Close());
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("CrClassMenuList"))), QByteArray());

    // A deleted row whose file is still there comes back unticked the next time.
    Open(QStringLiteral("CrClassMenuList"));
    EXPECT_EQ(Rows(), QStringList{"0,0,Humanoid"});
}

TEST_F(ClassMenuSelectorTest, RetargetingWritesTheRowsShownFirst)
{
    Open(QStringLiteral("ChClassMenuList"));
    List()->SetCellCheck(0, 0, true); // tick Barbarian, not yet written
    Open(QStringLiteral("RaceMenuList"));
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("ChClassMenuList"))),
              CrLines({"X,0,Barbarian", "0,0,Fighter", "0,0,Loremaster", "0,0,Duelist"}));
    EXPECT_EQ(Rows(), (QStringList{"0,0,Dwarf", "0,0,Elf", "0,0,Tiefling"}));

    // Back on a class list, the class lists' columns return.
    Open(QStringLiteral("ChClassMenuList"));
    EXPECT_FALSE(List()->isColumnHidden(0));
    EXPECT_EQ(List()->Heading(2), QStringLiteral("ClassName"));
    EXPECT_EQ(Rows().first(), QStringLiteral("X,0,Barbarian"));
}

TEST_F(ClassMenuSelectorTest, AFailedWriteIsReportedAndKeepsTheRows)
{
    Open(QStringLiteral("RaceMenuList"));
    List()->SetCellCheck(0, 1, true);
    ASSERT_TRUE(QDir(DataDir() + QStringLiteral("/UserData")).removeRecursively());
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData"), "not a folder");

    QString asked;
    dialogs->AnswerModal([&](QWidget* q) {
        asked = ControlText(q, QStringLiteral("Message"));
        Control<QPushButton>(q, QStringLiteral("CancelButton"))->click();
    });
    Open(QStringLiteral("ChClassMenuList")); // retarget refused: the race rows stay
    EXPECT_EQ(asked, QStringLiteral("The file \"RaceMenuList\" could not be saved: its folder is missing or cannot be "
                                    "written. Nothing was changed on disk. Open the other list anyway and lose your "
                                    "changes?"));
    EXPECT_EQ(window->CharacterClassFileName, QStringLiteral("RaceMenuList"));
    EXPECT_EQ(Rows(), (QStringList{"0,X,Dwarf", "0,0,Elf", "0,0,Tiefling"}));

    dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("CancelButton"))->click(); });
    EXPECT_FALSE(Close());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("OkayButton"))->click(); });
    EXPECT_TRUE(Close());
    EXPECT_TRUE(window.isNull());
}

TEST_F(ClassMenuSelectorTest, TheMenuCommandsOpenTheEditorThroughItsHook)
{
    ASSERT_TRUE(WindowFactory::IsRegistered<ClassMenuSelector>());
    App::ChooseMenuItem(MenuItemId::CustomizeRaceMenu);
    window = WindowFactory::Existing<ClassMenuSelector>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(App::FrontWindow(), window.data());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Customize Race Menus"));
    EXPECT_EQ(List()->Heading(1), QStringLiteral("Enable"));
    EXPECT_EQ(Rows(), (QStringList{"0,0,Dwarf", "0,0,Elf", "0,0,Tiefling"}));

    // Help: the shared help window shows the two paragraphs, replacing what it held.
    HelpInfoWindow::Instance()->InfoTextEdit->SetText(QStringLiteral("old text"));
    Click("HelpButton");
    HelpInfoWindow* help = HelpInfoWindow::Instance();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->InfoTextEdit->Text(),
              QStringLiteral("Classes included in the 'Random' List will be available when Creating a character from "
                             "scratch. Do not include a Class in this list if you do not want to randomly genterate this "
                             "type of class. (ie Prestige Classes)\rClasses included in the 'Multi' List will be "
                             "available when you wish to add another class to a character."));
    help->close();

    // The rules-file editors open it the same way on their list after saving a new file.
    EXPECT_EQ(ClassMenuSelector::OpenOnList(QStringLiteral("CrClassMenuList")), window.data());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Customize Creature Menus"));
    EXPECT_EQ(List()->Heading(0), QStringLiteral("Random"));
    EXPECT_EQ(Rows(), QStringList{"0,0,Humanoid"});
    EXPECT_EQ(TestEnv::ReadFile(UserPath(QStringLiteral("RaceMenuList"))), CrLines({"0,0,Dwarf", "0,0,Elf", "0,0,Tiefling"}));

    ASSERT_TRUE(Close());
    EXPECT_EQ(WindowFactory::Existing<ClassMenuSelector>(), nullptr);
}

// "?" shows the help in front: a help window the user minimized comes back with the new text (it
// has no Window-menu entry, so without a taskbar nothing else would bring it back).
TEST_F(ClassMenuSelectorTest, HelpBringsBackAMinimizedHelpWindow)
{
    Open(QStringLiteral("ChClassMenuList"));
    auto* help = Control<QPushButton>(window, QStringLiteral("HelpButton"));
    QTest::mouseClick(help, Qt::LeftButton);
    QPointer<HelpInfoWindow> helpWindow = WindowFactory::Existing<HelpInfoWindow>();
    ASSERT_TRUE(helpWindow);
    helpWindow->InfoTextEdit->SetText(QStringLiteral("old text"));
    App::BringToFront(window);
    helpWindow->setWindowState(Qt::WindowMinimized); // as the title bar's button does
    QCoreApplication::processEvents();
    ASSERT_TRUE(helpWindow->isMinimized());

    QTest::mouseClick(help, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(WindowFactory::Existing<HelpInfoWindow>(), helpWindow.data());
    EXPECT_FALSE(helpWindow->isMinimized());
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_EQ(App::FrontWindow(), helpWindow.data());
    EXPECT_TRUE(helpWindow->InfoTextEdit->Text().startsWith(QStringLiteral("Classes included in the 'Random' List")));
    helpWindow->close();
}

// At quit, a list that cannot be written (its folder is gone) is told, and the quit stops before
// anything closes: both editors stay open with their lists. Once the folder is back, the next quit
// writes both lists and closes the editors.
TEST_F(ClassMenuSelectorTest, AtQuitAFailedWriteStopsTheQuitWithTheEditorsOpen)
{
    App::ChooseMenuItem(MenuItemId::CustomizeSkillList);
    const QPointer<QWidget> skills = qobject_cast<SkillListCustomWindow*>(App::FrontWindow());
    ASSERT_TRUE(skills);
    Open(QStringLiteral("RaceMenuList"));
    const QString userData = DataDir() + QStringLiteral("/UserData");
    ASSERT_TRUE(QDir(userData).removeRecursively());
    TestEnv::WriteFile(userData, "not a folder");

    dialogs->SetMessagesAllowed(true);
    EXPECT_FALSE(App::Quit());
    const QString keptOpen = QStringLiteral(" The program goes on running, with the window open and your changes in it.");
    const QStringList told{OutsideFiles::NotSavedMessage(UserPath(QStringLiteral("SkillsList")), OutsideFiles::Kind::RulesData,
                                                          OutsideFiles::Refusal::CannotOpen) + keptOpen,
                           OutsideFiles::NotSavedMessage(UserPath(QStringLiteral("RaceMenuList")),
                                                          OutsideFiles::Kind::RulesData, OutsideFiles::Refusal::CannotOpen)
                               + keptOpen};
    ASSERT_EQ(dialogs->messages.size(), 1) << "the first list that could not be written stops the quit";
    EXPECT_TRUE(told.contains(dialogs->messages[0])) << dialogs->messages[0].toStdString();
    EXPECT_TRUE(skills && skills->isVisible());
    EXPECT_TRUE(window && window->isVisible());
    EXPECT_FALSE(AppShell::Instance().quitting);

    ASSERT_TRUE(QFile::remove(userData));
    ASSERT_TRUE(QDir().mkpath(userData));
    EXPECT_TRUE(App::Quit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(skills.isNull());
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(QFileInfo::exists(UserPath(QStringLiteral("SkillsList"))));
    EXPECT_TRUE(TestEnv::ReadFile(UserPath(QStringLiteral("RaceMenuList"))).contains("Tiefling"));
    AppShell::Reset();
}

// A menu list refused when the window opened on it holds only the rules files listed afresh: neither
// closing nor opening another list writes that over the file, unless the user changed the rows and
// agrees to replace it.
TEST_F(ClassMenuSelectorTest, ARefusedMenuListIsWrittenOverOnlyAfterAChangeTheUserConfirms)
{
    const QString file = UserPath(QStringLiteral("ChClassMenuList"));
    const qint64 tooLarge = OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(tooLarge));
    }
    const QString notRead = OutsideFiles::RefusalMessage(file, OutsideFiles::Kind::RulesData, OutsideFiles::Refusal::TooLarge);
    dialogs->AnswerMessage(notRead + QStringLiteral(" It stays as it is unless you change the list and agree to replace "
                                                    "the file."));
    Open(QStringLiteral("ChClassMenuList"));
    EXPECT_EQ(Rows(), (QStringList{"0,0,Barbarian", "0,0,Fighter", "0,0,Loremaster", "0,0,Duelist"}));
    // Opening another list and coming back: nothing written, and the refusal told again.
    Open(QStringLiteral("RaceMenuList"));
    EXPECT_EQ(QFileInfo(file).size(), tooLarge);
    dialogs->AnswerMessage();
    Open(QStringLiteral("ChClassMenuList"));

    // A change, and the question: "Don't Replace" leaves the file.
    List()->SetCellCheck(0, 0, true);
    QString asked;
    dialogs->AnswerModal([&](QWidget* q) {
        asked = ControlText(q, QStringLiteral("Message"));
        Control<QPushButton>(q, QStringLiteral("CancelButton"))->click();
    });
    Open(QStringLiteral("RaceMenuList"));
    EXPECT_EQ(asked, notRead + QStringLiteral(" Replace it with the list shown?"));
    EXPECT_EQ(QFileInfo(file).size(), tooLarge);

    // "Replace" writes the list shown.
    dialogs->AnswerMessage();
    Open(QStringLiteral("ChClassMenuList"));
    List()->SetCellCheck(0, 0, true);
    dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("OkayButton"))->click(); });
    ASSERT_TRUE(Close());
    EXPECT_EQ(TestEnv::ReadFile(file), CrLines({"X,0,Barbarian", "0,0,Fighter", "0,0,Loremaster", "0,0,Duelist"}));
}

// Each menu list's ticks turn over by the user's hand (a click on the box, a double-click on it,
// Space), once each, and closing writes them: Random and Multi of the class and creature lists,
// Enable of the race list (whose hidden first column Space leaves alone).
TEST_F(ClassMenuSelectorTest, TicksTurnOverByHandAndClosingWritesThem)
{
    struct Case {
        const char* list;
        QList<int> columns; // the ticks shown
    };
    const Case cases[] = {
        {MenuList::kClassList, {0, 1}},
        {MenuList::kCreatureList, {0, 1}},
        {MenuList::kRaceList, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QString list = QString::fromLatin1(c.list);
        TestEnv::WriteFile(UserPath(list), CrLines({"0,0,First", "X,X,Second", "0,X,Third"}));
        Open(list);
        ASSERT_TRUE(ListTicks::ShowForHand(List()));
        QStringList expected = Rows();
        ASSERT_EQ(expected.mid(0, 3), (QStringList{"0,0,First", "X,X,Second", "0,X,Third"}));
        int row = 0;
        for (const ListTicks::Gesture& g : ListTicks::kGestures) {
            for (int column : c.columns) {
                SCOPED_TRACE(testing::Message() << g.name << ", row " << row << ", column " << column);
                g.work(List(), row, column);
                QString& flags = expected[row];
                flags[2 * column] = flags[2 * column] == u'X' ? u'0' : u'X';
                EXPECT_EQ(Rows(), expected);
            }
            ++row;
        }
        ASSERT_TRUE(Close());
        EXPECT_EQ(TestEnv::ReadFile(UserPath(list)), CrLines(expected));
    }
}

// By the keyboard alone: Right to a row's "Multi", Space turns it over; Left to "Random", Space
// turns that over; closing writes both.
TEST_F(ClassMenuSelectorTest, RandomAndMultiTurnOverByTheKeyboardAlone)
{
    const QString list = QString::fromLatin1(MenuList::kClassList);
    TestEnv::WriteFile(UserPath(list), CrLines({"X,X,Fighter", "X,0,Mystic", "0,0,Rogue"}));
    Open(list);
    ASSERT_TRUE(ListKeys::Activate(window));
    ASSERT_TRUE(ListKeys::TabTo(List()));
    ASSERT_TRUE(ListKeys::ToCell(List(), 1, 1));
    ListKeys::Key(Qt::Key_Space);
    EXPECT_EQ(Rows().mid(0, 3), (QStringList{"X,X,Fighter", "X,X,Mystic", "0,0,Rogue"}));
    ListKeys::Key(Qt::Key_Down);
    ListKeys::Key(Qt::Key_Space);
    ListKeys::Key(Qt::Key_Left);
    ListKeys::Key(Qt::Key_Space);
    const QStringList expected{"X,X,Fighter", "X,X,Mystic", "X,X,Rogue"};
    EXPECT_EQ(Rows().mid(0, 3), expected);
    ASSERT_TRUE(Close());
    EXPECT_TRUE(TestEnv::ReadFile(UserPath(list)).startsWith(CrLines(expected)));
}

// A list editor on a list file the user made read-only: opened and closed without a change it loses
// nothing, so it closes without a question, and a quit closes it without a word; the file stays as
// it was. A change that cannot be written is still asked about, and at a quit told, the quit stopping
// with the window open.
TEST_F(ClassMenuSelectorTest, AReadOnlyListClosedUnchangedAsksNothingAndAChangedOneAsks)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    struct Editor {
        const char* what;
        const char* file;
        QByteArray bytes;
        MenuItemId item;
        std::function<void(QWidget*)> change;
    };
    const Editor editors[] = {
        {"the skill list", "SkillsList", CrLines({kOgc, "X,STR,Climb"}), MenuItemId::CustomizeSkillList,
         [](QWidget* w) {
             QTest::mouseClick(Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), 3), Qt::LeftButton);
             QTest::keyClicks(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), QStringLiteral("Appraise"));
             QTest::keyClick(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), Qt::Key_Return);
         }},
        {"the class menu", "ChClassMenuList", CrLines({"X,X,Fighter"}), MenuItemId::CustomizeClassMenu,
         [](QWidget* w) {
             QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("AddSeparatorButton")), Qt::LeftButton);
         }},
    };
    const auto open = [](MenuItemId item) {
        App::ChooseMenuItem(item);
        QWidget* front = App::FrontWindow();
        EXPECT_TRUE(qobject_cast<SkillListCustomWindow*>(front) || qobject_cast<ClassMenuSelector*>(front));
        return QPointer<QWidget>(front);
    };
    const auto close = [](QPointer<QWidget>& w) {
        const bool closed = w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    };
    for (const Editor& e : editors) {
        SCOPED_TRACE(e.what);
        const QString file = UserPath(QString::fromLatin1(e.file));
        TestEnv::WriteFile(file, e.bytes);
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QString notSaved = OutsideFiles::NotSavedMessage(file, OutsideFiles::Kind::RulesData,
                                                               OutsideFiles::Refusal::ReadOnly);

        // Unchanged: no question, no message (the scripted dialogs fail on any).
        QPointer<QWidget> w = open(e.item);
        ASSERT_TRUE(w);
        EXPECT_TRUE(close(w));
        EXPECT_TRUE(w.isNull());
        w = open(e.item);
        EXPECT_TRUE(App::Quit());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        AppShell::Reset();
        EXPECT_EQ(TestEnv::ReadFile(file), e.bytes);

        // Changed: the question, answered "Discard"; at a quit, the message.
        w = open(e.item);
        e.change(w);
        QString asked;
        dialogs->AnswerModal([&](QWidget* q) {
            asked = ControlText(q, QStringLiteral("Message"));
            Control<QPushButton>(q, QStringLiteral("OkayButton"))->click();
        });
        EXPECT_TRUE(close(w));
        EXPECT_EQ(asked, notSaved + QStringLiteral(" Close the window anyway and lose your changes?"));
        w = open(e.item);
        e.change(w);
        dialogs->AnswerMessage(notSaved
                               + QStringLiteral(" The program goes on running, with the window open and your changes in it."));
        EXPECT_FALSE(App::Quit());
        EXPECT_TRUE(w && w->isVisible());
        dialogs->AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("OkayButton"))->click(); });
        EXPECT_TRUE(close(w));
        EXPECT_EQ(TestEnv::ReadFile(file), e.bytes);
    }
}
