/*
 * Runs the shell's commands, mostly by choosing menu items through App, and checks what follows
 * from each: the windows shown, the entries of the Window menu, the calls to the hooks, the texts
 * of the dialogs. The fixture's `dialogs` stands between the program and its dialogs: an answer is
 * queued before the command that will ask, because the dialog runs inside that command, and
 * captions, titles, addresses and messages are recorded for the checks. Hook tests put a recording
 * handler in App and compare what it received. The later tests cover failures thrown by handlers,
 * the Edit commands, which need a window with the keyboard focus, and a sheet opened from a file.
 */
#include "ShellTestEnv.h"

#include "common/ListKeys.h"
#include "common/MenuByHand.h"

#include "sheet/layout/CharacterW.h"
#include "shell/DocumentWindow.h"
#include "shell/InfoWindow.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"

#include "core/Exceptions.h"
#include "core/TextUtil.h"
#include "platform/Controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Each item goes through a whole life: chosen twice, checked as one window of the right class with
// the right entry, then closed and checked as gone with its entry.
TEST_F(ShellTest, ToolCommandsShowTheirWindowAndAddTheTitlesTheySay)
{
    // One menu item and what choosing it must lead to.
    struct Case {
        const char* item;
        const char* title;
        const char* className; // the real window, never a stand-in
        bool entry;            // the title is in the Window menu afterwards
    };
    // The entry depends on the command and not on the window: FileNewCharacter and
    // GenerateCreateCharacter both show a CharacterGenWindow titled "Character Generator", but
    // only the second leaves an entry. The three menu customizers share one class too, and are
    // told apart by their titles.
    const Case cases[] = {
        {"ToolsDiceRoller", "Master Dice", "DiceRollerWindow", true}, // the window adds its own title
        {"GenerateNames", "Name Generator", "NameGenerator", true},
        {"GenerateTreasure", "Treasure Generator", "TreasureGenWindow", false},
        {"CustomizeClassFile", "Custom Character Class", "CustomChClassWindow", true},
        {"CustomizeSkillList", "Customize Skill List", "SkillListCustomWindow", false},
        {"CustomizeCreatureClassFile", "Custom Creature Class", "CustomCreatureClassWindow", true},
        {"CustomizeRaceFile", "Custom Race", "CustomRaceWindow", true},
        {"FileNewCharacter", "Character Generator", "CharacterGenWindow", false},
        {"ToolsExperienceandWealth", "Experience Levels and Wealth", "XPWealthWindow", false},
        {"GenerateCreateCharacter", "Character Generator", "CharacterGenWindow", true},
        {"ToolsCombatManager", "Combat Manager", "CombatManager", true},
        {"GenerateCreateMonster", "Monster Generator", "MonsterGenWindow", true},
        {"ToolsNewCampaignFile", "Campaign / Player Characters", "PlayerCharacterWindow", true},
        {"ToolsExperienceCalculator", "Experience Calculator", "ExpCalculatorWindow", true},
        {"GenerateExperienceCalculator", "Experience Calculator", "ExpCalculatorWindow", true},
        {"ToolsOpenCampaignFile", "Campaign / Player Characters", "PlayerCharacterWindow", true},
        {"CustomizeClassMenu", "Customize Class Menus", "ClassMenuSelector", false},
        {"CustomizeCreatureMenu", "Customize Creature Menus", "ClassMenuSelector", false},
        {"CustomizeRaceMenu", "Customize Race Menus", "ClassMenuSelector", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The checks below compare whole lists of windows and entries, so a window left from the
        // case before would fail this one.
        AppShell::Reset();
        // "Open Campaign File..." shows the open dialog (cancelled here); closing a document window
        // (the campaign, a rules editor) asks about saving (answered "Don't Save").
        if (TextEquals(QString::fromLatin1(c.item), u"ToolsOpenCampaignFile")) {
            // One answer for each of the two choices below; the empty path is a cancelled dialog.
            dialogs->AnswerOpenFile(QString());
            dialogs->AnswerOpenFile(QString());
        }
        App::ChooseMenuItem(c.item);
        App::ChooseMenuItem(c.item); // a second time: the same single window, one entry at most
        // The whole list is compared, so a second window with the same title fails just as a wrong
        // title does.
        EXPECT_EQ(WindowTitles(), QStringList{c.title});
        ASSERT_TRUE(App::FrontWindow());
        // The meta-object names the object's real class whatever pointer type it is held by, so a
        // plain widget that merely carries the right title fails here.
        EXPECT_STREQ(App::FrontWindow()->metaObject()->className(), c.className);
        // A command without an entry must leave the list empty, not just lack its own title.
        EXPECT_EQ(EntryTexts(), c.entry ? QStringList{c.title} : QStringList{});
        if (const DocumentWindow* document = DocumentWindow::FromWindow(App::FrontWindow());
            document && document->AsksBeforeClosing())
            dialogs->AnswerModal([](QWidget* prompt) { Control<QPushButton>(prompt, "DontSave")->click(); });
        // Closing the window takes its entry away.
        App::ChooseMenuItem("FileCloseWindow");
        // An object given to deleteLater() goes only when its DeferredDelete event is handled, and
        // no event loop runs here to do that. Sending those events now lets the next checks see
        // the state after the deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(App::Windows().isEmpty());
        EXPECT_EQ(EntryTexts(), QStringList{});
    }
}

// Closing must cope with there being no front window; coming back from the call is half of the
// test.
TEST_F(ShellTest, CloseWindowWithNoWindowOpenDoesNothing)
{
    App::ChooseMenuItem("FileCloseWindow");
    EXPECT_TRUE(App::Windows().isEmpty());
}

// The handler records each call, so the test can check which window was passed, whether it was the
// command for one sheet or for all, and which sheets came in which order.
TEST_F(ShellTest, StatBlockCommandsHandTheSheetsToTheStatBlockHook)
{
    // The arguments of one call to the hook, in the order the handler receives them.
    struct Call {
        QWidget* window;
        bool all;
        QList<CharacterWindow*> characters;
    };
    QList<Call> calls;
    App::SetStatBlockHandler([&calls](QWidget* w, bool all, const QList<CharacterWindow*>& characters) {
        calls.append({w, all, characters});
    });
    // With no window, or another window in front, nothing happens; a window titled like a sheet
    // is not a sheet.
    App::ChooseMenuItem(MenuItemId::GenerateStatBlockforthisCharacter);
    // The stat block window must not open when there is no sheet to describe.
    EXPECT_TRUE(App::Windows().isEmpty());
    CharacterW* aldo = CharacterW::OpenNew();
    aldo->NameEdit->setText("Aldo");
    CharacterW* bo = CharacterW::OpenNew();
    bo->NameEdit->setText("Bo");
    NewWindow("Character Record:Cy");
    // The action is called directly here, with the look-alike window in front, so it is the action
    // itself that has to turn it down.
    App::_GenerateStatBlockforthisCharacter_Action();
    EXPECT_TRUE(calls.isEmpty());
    // Two sheets and the look-alike: a stat block window opened in spite of the refusal would make
    // four.
    EXPECT_EQ(App::Windows().size(), 3);

    // The command for one character takes the sheet in front, so the choice of sheet is made here.
    App::BringToFront(aldo);
    App::ChooseMenuItem(MenuItemId::GenerateStatBlockforthisCharacter);
    QWidget* sb = App::FrontWindow();
    EXPECT_EQ(sb->windowTitle(), "Stat Block Text Output");
    EXPECT_TRUE(EntryTexts().contains("Stat Block Text Output"));
    // Stops the test if the hook was not called, since the next lines read calls[0].
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].window, sb);
    EXPECT_FALSE(calls[0].all);
    ASSERT_EQ(calls[0].characters.size(), 1);
    // The hook gets the sheet as a CharacterWindow, and Window() leads back to the widget that can
    // be compared with the one opened above.
    EXPECT_EQ(calls[0].characters[0]->Window(), aldo);
    EXPECT_EQ(calls[0].characters[0]->Record().Text("NameEdit"), "Aldo");

    // All open sheets, front to back, with the stat block window in front.
    App::BringToFront(bo);
    // Aldo was in front when the stat block window opened over it, and Bo has just been raised
    // over both, so front to back the sheets are Bo, Aldo. The order they were opened in would
    // give Aldo, Bo, which is how the check below tells the two orders apart.
    App::ChooseMenuItem(MenuItemId::GenerateStatBlockforAllOpenCharacters);
    ASSERT_EQ(calls.size(), 2);
    // The second command uses the stat block window already open instead of making another.
    EXPECT_EQ(calls[1].window, sb);
    EXPECT_TRUE(calls[1].all);
    EXPECT_EQ(calls[1].characters, (QList<CharacterWindow*>{bo, aldo}));
    EXPECT_EQ(calls[1].characters[0]->Record().Text("NameEdit"), "Bo");
    EXPECT_EQ(App::FrontWindow(), sb);
    delete aldo; // unsaved: closing them would ask
    delete bo;
    // The stat block window asks before it closes.
    dialogs->AnswerModal([](QWidget* prompt) { Control<QPushButton>(prompt, "DontSave")->click(); });
    sb->close();
}

// The default hooks are checked first, because the recording ones set below take their place.
TEST_F(ShellTest, TheSheetsCommandsHandTheSheetToTheirHooks)
{
    // Class application, the combat manager and printing register themselves.
    EXPECT_TRUE(App::Hooks().levelUp);
    EXPECT_TRUE(App::Hooks().multiClass);
    EXPECT_TRUE(App::Hooks().addToCombat);
    EXPECT_TRUE(App::Hooks().printSheet);

    QStringList handed; // "<hook> <name on the sheet's record>"
    // Makes a handler for one hook: it keeps the hook's name by value and the list by reference,
    // so the four handlers write to one list and their order can be checked.
    const auto recording = [&handed](const char* hook) {
        return [&handed, hook](CharacterWindow* sheet) {
            handed << QLatin1String(hook) + QLatin1Char(' ') + sheet->Record().Text(u"NameEdit"_s);
        };
    };
    App::SetLevelUpHandler(recording("levelUp"));
    App::SetMultiClassHandler(recording("multiClass"));
    App::SetAddToCombatHandler(recording("addToCombat"));
    App::SetPrintSheetHandler(recording("printSheet"));

    CharacterW* aldo = CharacterW::OpenNew();
    aldo->NameEdit->setText(u"Aldo"_s);
    aldo->ClassEdit->setText(u"Fighter"_s); // Level+ is enabled with a main class
    CharacterW* bo = CharacterW::OpenNew();
    bo->NameEdit->setText(u"Bo"_s);
    // Bo was opened last, yet Aldo's button must hand over Aldo: a button acts on the sheet it
    // sits on, while the Print command further down acts on the sheet in front.
    aldo->LevelUpButton->click();
    bo->MultiClassButton->click();
    aldo->CombatMgrButton->click();
    App::BringToFront(bo);
    App::ChooseMenuItem(MenuItemId::FilePrintSheet);
    EXPECT_EQ(handed, (QStringList{u"levelUp Aldo"_s, u"multiClass Bo"_s, u"addToCombat Aldo"_s, u"printSheet Bo"_s}));

    // A hook not set: the command does nothing.
    App::SetLevelUpHandler(nullptr);
    App::SetMultiClassHandler(nullptr);
    App::SetAddToCombatHandler(nullptr);
    App::SetPrintSheetHandler(nullptr);
    aldo->LevelUpButton->click();
    aldo->MultiClassButton->click();
    aldo->CombatMgrButton->click();
    App::ChooseMenuItem(MenuItemId::FilePrintSheet);
    // Still the four calls from before, so none of the three clicks nor the menu command reached
    // an old handler.
    EXPECT_EQ(handed.size(), 4);
    delete aldo; // unsaved: closing them would ask
    delete bo;
}

// The item is chosen twice, first without a hook and then with one, so the second choice hands
// over a window that is already open. No answer for an open dialog is queued, since the recording
// hook asks for no file.
TEST_F(ShellTest, OpenCampaignFileHandsTheCampaignWindowToItsHook)
{
    QList<QWidget*> handed;
    App::SetOpenCampaignHandler(nullptr);
    App::ChooseMenuItem(MenuItemId::ToolsOpenCampaignFile); // no hook: the window is only shown
    App::SetOpenCampaignHandler([&handed](QWidget* w) { handed << w; });
    App::ChooseMenuItem(MenuItemId::ToolsOpenCampaignFile);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0], App::FrontWindow());
    EXPECT_EQ(handed[0]->windowTitle(), "Campaign / Player Characters");
    // The campaign window asks before it closes.
    dialogs->AnswerModal([](QWidget* prompt) { Control<QPushButton>(prompt, "DontSave")->click(); });
    handed[0]->close();
}

// An empty answer is a cancelled dialog. The dialog comes up all three times, even without a
// reader, but only the third choice gives a path to hand on: three captions, one opened file.
TEST_F(ShellTest, OpenCharacterHandsTheChosenFileToTheReader)
{
    QStringList opened;
    dialogs->AnswerOpenFile("");
    App::ChooseMenuItem("FileOpenCharacter"); // cancelled, and no reader yet either: nothing
    App::SetOpenCharacterHandler([&](const QString& path) { opened << path; });
    dialogs->AnswerOpenFile("");
    App::ChooseMenuItem("FileOpenCharacter");
    dialogs->AnswerOpenFile("/tmp/Aldo");
    App::ChooseMenuItem("FileOpenCharacter");
    EXPECT_EQ(opened, QStringList{"/tmp/Aldo"});
    EXPECT_EQ(dialogs->fileCaptions, (QStringList{"Open Character", "Open Character", "Open Character"}));
}

// The count tells the two ways in apart: 1 after the menu item, 2 after the shortcut.
TEST_F(ShellTest, ImportDataRunsTheImportHookFromTheFileMenuAndItsShortcut)
{
    int imports = 0;
    App::SetImportDataHandler(nullptr);
    App::ChooseMenuItem("AppleImportData"); // no import: nothing
    App::SetImportDataHandler([&] { ++imports; });
    App::ChooseMenuItem("AppleImportData");
    EXPECT_EQ(imports, 1);

    // The item is in the File menu, and its four-key shortcut answers in a window with the menus.
    QAction* item = App::MenuItem("AppleImportData");
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(AppShell::Instance().MenuBar().Menu("UntitledMenu9")->actions().contains(item));
    // Turned on before the window is made, so that the window has the menus the shortcut belongs
    // to.
    AppShell::Instance().SetWindowMenuBars(true);
    QWidget* w = NewWindow("Master Dice");
    QApplication::setActiveWindow(w);
    // Qt matches a shortcut against the active window, so a key sent before the activation would
    // be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    EXPECT_EQ(imports, 2);
}

// The settings are stored as the dialog returns them. A second confirmation replaces the first,
// and a cancelled dialog (the empty answer) leaves the stored text as it was.
TEST_F(ShellTest, PageSetupStoresTheConfirmedSettings)
{
    // The preferences have to be set up before Page Setup can store anything in them.
    EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
    dialogs->AnswerPageSetup("page=A4;orient=P");
    App::ChooseMenuItem("FilePageSetup");
    dialogs->AnswerPageSetup("page=Letter;orient=L");
    App::DoPageSetup();
    EXPECT_EQ(EasyPrefs::GetPrefString("PrinterSettings", ""), "page=Letter;orient=L");
    dialogs->AnswerPageSetup("");
    App::DoPageSetup(); // cancelled
    EXPECT_EQ(EasyPrefs::GetPrefString("PrinterSettings", ""), "page=Letter;orient=L");
}

TEST_F(ShellTest, PreferencesAreShownModally)
{
    // This check runs only if the window is really shown; the list of titles below catches the
    // case where it is not.
    dialogs->AnswerModal([](QWidget* w) { EXPECT_EQ(w->windowTitle(), "Oakenmirror Preference"); });
    App::ChooseMenuItem("EditPreferences");
    EXPECT_EQ(dialogs->modalTitles, QStringList{"Oakenmirror Preference"});
}

TEST_F(ShellTest, InfoItemsOpenTheMakersPages)
{
    dialogs->AnswerOpenUrl();
    dialogs->AnswerOpenUrl();
    App::ChooseMenuItem("InfoOakenmirrorSoftWebsite");
    App::ChooseMenuItem("InfoOakenmirrorSoftMessageBoard");
    EXPECT_EQ(dialogs->urls, (QStringList{InfoWindow::kWebsite, InfoWindow::kMessageBoard}));
    // A page that opened needs no word to the user, unlike in the next test.
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Where the desktop has no program to open an address, the item tells the user so, with the
// address.
TEST_F(ShellTest, InfoItemsSayWhenNoBrowserOpensThePage)
{
    struct Case {
        const char* item;
        QString address;
    };
    const Case cases[] = {
        {"InfoOakenmirrorSoftWebsite", InfoWindow::kWebsite},
        {"InfoOakenmirrorSoftMessageBoard", InfoWindow::kMessageBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Emptied for each case, so the count of one below belongs to this item alone.
        dialogs->messages.clear();
        // False makes the attempt to open the address fail, and the message queued for next is the
        // program's answer to that.
        dialogs->AnswerOpenUrl(false);
        dialogs->AnswerMessage();
        App::ChooseMenuItem(c.item);
        ASSERT_EQ(dialogs->messages.size(), 1);
        EXPECT_TRUE(dialogs->messages[0].contains(c.address));
        EXPECT_TRUE(dialogs->messages[0].contains("browser"));
    }
}

// The message is chosen by the type of what was thrown, not by its text. Each failure is sent
// first through Guard, then straight to the event, then through a control and a menu command, and
// the test carries on after each one.
TEST_F(ShellTest, UnhandledFailuresShowTheirKindsMessageAndTheProgramGoesOn)
{
    const QString nilMessage =
        "Unhandled NilObjectException! Please report this error to the Developer!\rPossible Explaination: Key Data "
        "Files are likely missing from Oakenmirror... Please make sure you have all the data files, and the "
        "Application is being run in the same folder as the OakenmirrorData folder.";
    const QString boundsMessage = "Woah! Unhandled Out of Bounds Exception! Please report this error to the "
                                  "Developer along with details of the state of the program at the time!";
    const QString otherMessage = "Unhandled Exception!  Please report this error to the developer!\rPlease note "
                                 "what you were doing at the time the error occured.";
    // A kind derived from a known one must get that kind's message, so the failure has to be told
    // by its base class and not by its exact type.
    struct DerivedBounds : OutOfBoundsException {
        DerivedBounds() : OutOfBoundsException("derived") {}
    };
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString message;
    };
    // The last case throws an int, which no handler for std::exception catches; it still gets the
    // general message.
    const Case cases[] = {
        {"nil object", [] { throw NilObjectException("x"); }, nilMessage},
        {"out of bounds", [] { throw OutOfBoundsException("x"); }, boundsMessage},
        {"derived kind", [] { throw DerivedBounds(); }, boundsMessage},
        {"other failure", [] { throw std::runtime_error("x"); }, otherMessage},
        {"not even an exception", [] { throw 42; }, otherMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->AnswerMessage(c.message);
        // Guard must return normally: an exception that got out would end the test here.
        App::Guard(c.fail);
    }

    // Handed over by reference, a failure keeps its kind.
    dialogs->AnswerMessage(boundsMessage);
    // Taken by value as its base, the object would be cut down to that base and lose its kind; by
    // reference it is still told as out of bounds.
    App::Event_UnhandledException(DerivedBounds());
    dialogs->AnswerMessage(otherMessage);
    App::Event_UnhandledException(std::logic_error("x"));

    // Through a wired control and through a menu command: one message each, and on we go.
    QPushButton button;
    // Qt calls the two handlers in the order they were connected, and the first one throws. The
    // second can count to 1 only if Wire stops the exception inside the first handler.
    int after = 0;
    Wire(&button, &QPushButton::clicked, &button, [] { throw OutOfBoundsException("x"); });
    Wire(&button, &QPushButton::clicked, &button, [&after] { ++after; });
    dialogs->AnswerMessage(boundsMessage);
    button.click();
    EXPECT_EQ(after, 1);

    QWidget* sheet = NewWindow("Character Record:Aldo");
    // The sheet's own handler for the close command is what runs when the item is chosen, so its
    // exception passes through the menu's path.
    App::AddMenuHandler(sheet, MenuItemId::FileCloseWindow, [] { throw NilObjectException("x"); });
    dialogs->AnswerMessage(nilMessage);
    App::ChooseMenuItem("FileCloseWindow");
    // Five cases, two failures handed over directly, one from the button and one from the menu
    // command: 9 messages, so none was shown twice or left out.
    EXPECT_EQ(dialogs->messages.size(), 9);
}

// The user sees a fixed message for each kind, so the failure's own text is kept on standard error
// instead. A thrown int has no text, and a set phrase is written in its place.
TEST_F(ShellTest, AFailuresOwnTextGoesToStandardError)
{
    testing::internal::CaptureStderr();
    // Lets the messages come without an answer queued for each, as this test looks only at their
    // number and at standard error.
    dialogs->SetMessagesAllowed(true);
    App::Guard([] { throw NilObjectException("No control X(2) of kind Y in window Z"); });
    App::Guard([] { throw 7; });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("No control X(2) of kind Y in window Z"), std::string::npos) << err;
    EXPECT_NE(err.find("not a standard exception"), std::string::npos) << err;
    EXPECT_EQ(dialogs->messages.size(), 2);
}

// Two handlers fail inside one menu command: the user gets one message, standard error gets both
// texts.
TEST_F(ShellTest, OneActionShowsTheFailureMessageOnceHoweverManyHandlersFail)
{
    const QString otherMessage = "Unhandled Exception!  Please report this error to the developer!\rPlease note "
                                 "what you were doing at the time the error occured.";
    QWidget* w = NewWindow("Master Dice");
    auto* a = new QLineEdit(w);
    auto* b = new QLineEdit(w);
    Wire(a, &QLineEdit::textChanged, a, [] { throw std::runtime_error("first field"); });
    Wire(b, &QLineEdit::textChanged, b, [] { throw std::runtime_error("second field"); });
    // setText emits textChanged before it returns, so both fields fail while this one command is
    // still running.
    App::AddMenuHandler(w, MenuItemId::FileCloseWindow, [a, b] {
        a->setText("1");
        b->setText("2");
    });
    testing::internal::CaptureStderr();
    dialogs->AnswerMessage(otherMessage);
    App::ChooseMenuItem(MenuItemId::FileCloseWindow);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dialogs->messages.size(), 1);
    // Every failure is still written down.
    EXPECT_NE(err.find("first field"), std::string::npos) << err;
    EXPECT_NE(err.find("second field"), std::string::npos) << err;

    // The next action is a new one: its failure is shown again.
    dialogs->AnswerMessage(otherMessage);
    // Set from outside any command, the field's own handler is the whole action now, so its
    // failure is not held back: 2 messages in all.
    a->setText("3");
    EXPECT_EQ(dialogs->messages.size(), 2);
}

// Both handlers are wired to one signal that carries a text: one takes the text, the other takes
// nothing, and Wire must accept either.
TEST_F(ShellTest, WireCallsMemberHandlersWithOrWithoutTheSignalsArguments)
{
    struct Receiver : QObject {
        QString got;
        int bare = 0;
        void WithText(const QString& t) { got = t; }
        void Bare() { ++bare; }
    } r;
    QLineEdit edit;
    Wire(&edit, &QLineEdit::textChanged, &r, &Receiver::WithText);
    Wire(&edit, &QLineEdit::textChanged, &r, &Receiver::Bare);
    // One change of text emits the signal once, so the handler without arguments counts exactly 1.
    edit.setText("Aldo");
    EXPECT_EQ(r.got, "Aldo");
    EXPECT_EQ(r.bare, 1);
}

TEST_F(ShellTest, EditCommandsActOnTheFocusedField)
{
    QWidget* w = NewWindow("Master Dice");
    auto* field = new QLineEdit(w);
    field->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    field->setFocus();
    // The Edit commands look for the field with the focus, and some platforms give a test window
    // none; the test is then skipped rather than failed.
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";
    field->setText("Aldo the Bold");
    // From position 4, 9 characters: " the Bold" with its leading space, which leaves "Aldo". Undo
    // then brings back the full text in one step.
    field->setSelection(4, 9);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(field->text(), "Aldo");
    App::ChooseMenuItem("EditUndo");
    EXPECT_EQ(field->text(), "Aldo the Bold");
}

TEST_F(ShellTest, ClearRemovesTheSelectionOnly)
{
    QWidget* w = NewWindow("Master Dice");
    auto* field = new QLineEdit(w);
    auto* area = new QTextEdit(w);
    field->show();
    area->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    field->setFocus();
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";

    // Nothing selected: nothing goes, not the character after the cursor.
    field->setText("Aldo");
    // The cursor stands between A and l. A plain delete would take the l and leave "Ado".
    field->setCursorPosition(1);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(field->text(), "Aldo");

    area->setFocus();
    area->setPlainText("Aldo the Bold");
    // textCursor() returns a copy, so moving it changes nothing in the text area until
    // setTextCursor() gives it back.
    QTextCursor c = area->textCursor();
    c.setPosition(2);
    area->setTextCursor(c);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(area->toPlainText(), "Aldo the Bold");
    // The first call moves both ends of the selection to 4, the second only the moving end to 13,
    // the end of the text: " the Bold" is selected.
    c.setPosition(4);
    c.setPosition(13, QTextCursor::KeepAnchor);
    area->setTextCursor(c);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(area->toPlainText(), "Aldo");
}

// The state of the five items is checked twice for each kind of focus: right after the focus
// moves, and again after the update made when the menus open.
TEST_F(ShellTest, EditItemsAreEnabledOnlyWhileATextFieldHasTheFocus)
{
    QWidget* w = NewWindow("Master Dice");
    auto* field = new QLineEdit(w);
    auto* shown = new QLineEdit(w);
    shown->setReadOnly(true);
    auto* button = new QPushButton(w);
    // The style decides a button's default focus policy, so it is set here to be the same
    // everywhere.
    button->setFocusPolicy(Qt::StrongFocus);
    // The casts give the list a single type; a braced list of different pointer types cannot be
    // looped over.
    for (QWidget* c : {static_cast<QWidget*>(field), static_cast<QWidget*>(shown), static_cast<QWidget*>(button)})
        c->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    field->setFocus();
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";

    const char* const items[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
    // Writes the five items as one string in the order of the list, so "00100" means that only
    // Copy is enabled and a failure shows at once which items differ.
    auto enabled = [&] {
        QString on;
        for (const char* name : items)
            on += App::MenuItem(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return on;
    };
    // A null `focus` stands for no widget having the focus.
    struct Case {
        const char* what;
        QWidget* focus;
        const char* on; // Undo, Cut, Copy, Paste, Clear
    };
    const Case cases[] = {
        {"a text field", field, "11111"},
        {"a button", button, "00000"},
        {"a read-only field: Copy only", shown, "00100"},
        {"no focus", nullptr, "00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // setFocus() cannot take the focus away, so for the case without one it is cleared from
        // the widget that still holds it, the read-only field of the case before.
        if (c.focus)
            c.focus->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        // Nothing has asked for an update yet, so the move of the focus alone must have set the
        // items.
        EXPECT_EQ(enabled().toStdString(), c.on) << "as the focus moves";
        App::UpdateMenuItems();
        EXPECT_EQ(enabled().toStdString(), c.on) << "when the menus open";
    }
}

// A character file that holds no armour class (one of another program, holding only a name) opens
// with the armour class its empty parts give: the base armour class of the rules, in the total as
// in touch and flat-footed.
TEST_F(ShellTest, ASheetWhoseFileHoldsNoArmourClassShowsTheBase)
{
    // Read first, since the base armour class compared below comes from the startup data.
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    // With a base of 0, a sheet that had simply added up its empty parts would pass as well.
    ASSERT_NE(StartupItems::BaseAC, 0);
    const QString file = appDir.path() + u"/Alone"_s;
    // Only the header lines and a name, with \r as the line end: nothing in it gives an armour
    // class.
    TestEnv::WriteFile(file, "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r"
                             "<NameEdit>\rAlone\r</NameEdit>\r");
    AppShell::Instance().SetWindowMenuBars(true);
    QCoreApplication::processEvents();
    // No document window is open yet, so the keys go to the window that carries the menu bar, and
    // it must be active to receive them.
    QWidget* standIn = AppShell::Instance().MenuBarWindow();
    ASSERT_TRUE(standIn);
    ASSERT_TRUE(ListKeys::Activate(standIn));
    dialogs->AnswerOpenFile(file);
    // The command is reached through the menus by keys, as a user would, and the answer for its
    // open dialog is already waiting.
    MenuByHand::ChooseByKeys(App::MenuItem(u"FileOpenCharacter"_s));
    CharacterW* sheet = CharacterW::FromWindow(App::FrontWindow());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->NameEdit->text(), u"Alone"_s);
    const QString base = QString::number(StartupItems::BaseAC);
    // With nothing to add from the file, the three fields must agree with each other as well as
    // with the base.
    EXPECT_EQ(sheet->ACtotalEdit->text(), base);
    EXPECT_EQ(sheet->TouchST->text(), base);
    EXPECT_EQ(sheet->FlatFootedST->text(), base);
    sheet->CcloseWin = u"Close"_s;
}
