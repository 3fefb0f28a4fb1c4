#include "ShellTestEnv.h"

#include "shell/InfoWindow.h"
#include "shell/WindowFactory.h"
#include "shell/Wire.h"

#include "platform/Exceptions.h"

#include <QAction>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>

TEST_F(ShellTest, ToolCommandsShowTheirWindowAndAddTheTitlesTheySay)
{
    struct Case {
        const char* item;
        const char* title;
        bool entry; // the title is in the Window menu afterwards
    };
    const Case cases[] = {
        {"ToolsDiceRoller", "Master Dice", true}, // the window adds its own title
        {"GenerateNames", "Name Generator", true},
        {"GenerateTreasure", "Treasure Generator", false},
        {"CustomizeClassFile", "Custom Character Class", true},
        {"CustomizeSkillList", "Customize Skill List", false},
        {"CustomizeCreatureClassFile", "Custom Creature Class", true},
        {"CustomizeRaceFile", "Custom Race", true},
        {"FileNewCharacter", "Character Generator", false},
        {"ToolsExperienceandWealth", "Experience Levels and Wealth", false},
        {"GenerateCreateCharacter", "Character Generator", true},
        {"ToolsCombatManager", "Combat Manager", true},
        {"GenerateCreateMonster", "Monster Generator", true},
        {"ToolsNewCampaignFile", "Campaign / Player Characters", true},
        {"ToolsExperienceCalculator", "Experience Calculator", true},
        {"GenerateExperienceCalculator", "Experience Calculator", true},
        {"ToolsOpenCampaignFile", "Campaign / Player Characters", true},
        {"CustomizeClassMenu", "Customize Class Menus", false},
        {"CustomizeCreatureMenu", "Customize Creature Menus", false},
        {"CustomizeRaceMenu", "Customize Race Menus", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        AppShell::Reset();
        App::ChooseMenuItem(c.item);
        App::ChooseMenuItem(c.item); // a second time: the same single window, one entry at most
        EXPECT_EQ(WindowTitles(), QStringList{c.title});
        EXPECT_EQ(EntryTexts(), c.entry ? QStringList{c.title} : QStringList{});
        // Closing the window takes its entry away.
        App::ChooseMenuItem("FileCloseWindow");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(App::Windows().isEmpty());
        EXPECT_EQ(EntryTexts(), QStringList{});
    }
}

TEST_F(ShellTest, CloseWindowWithNoWindowOpenDoesNothing)
{
    App::ChooseMenuItem("FileCloseWindow");
    EXPECT_TRUE(App::Windows().isEmpty());
}

TEST_F(ShellTest, StatBlockForThisCharacterNeedsASheetInFront)
{
    // With no window, or another window in front, nothing happens.
    App::_GenerateStatBlockforthisCharacter_Action();
    EXPECT_TRUE(App::Windows().isEmpty());
    NewWindow("Character Record:Aldo");
    NewWindow("Master Dice");
    App::_GenerateStatBlockforthisCharacter_Action();
    EXPECT_EQ(App::Windows().size(), 2);

    App::BringToFront(App::Windows().last()); // the sheet
    App::_GenerateStatBlockforthisCharacter_Action();
    QWidget* sb = App::FrontWindow();
    EXPECT_EQ(sb->windowTitle(), "Stat Block Text Output");
    EXPECT_EQ(sb->property("AllCharacters"), QVariant(false));
    EXPECT_EQ(EntryTexts(), QStringList{"Stat Block Text Output"});

    App::_GenerateStatBlockforAllOpenCharacters_Action();
    EXPECT_EQ(sb->property("AllCharacters"), QVariant(true));
}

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

TEST_F(ShellTest, ImportDataRunsTheImportHookAndKeepsItsShortcut)
{
    int imports = 0;
    App::ChooseMenuItem("AppleImportData"); // no import yet: nothing
    App::SetImportDataHandler([&] { ++imports; });
    App::ChooseMenuItem("AppleImportData");
    EXPECT_EQ(imports, 1);
    App::MenuItem("AppleImportData")->setVisible(false);
    QAction* shortcut = AppShell::Instance().findChild<QAction*>("AppleImportDataShortcut");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->shortcut(), QKeySequence("Ctrl+Shift+Alt+Meta+I"));
    shortcut->trigger();
    EXPECT_EQ(imports, 2);
}

TEST_F(ShellTest, PageSetupStoresTheConfirmedSettings)
{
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
}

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
    struct DerivedBounds : OutOfBoundsException {
        DerivedBounds() : OutOfBoundsException("derived") {}
    };
    struct Case {
        const char* what;
        std::function<void()> fail;
        QString message;
    };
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
        App::Guard(c.fail);
    }

    // Handed over by reference, a failure keeps its kind.
    dialogs->AnswerMessage(boundsMessage);
    App::Event_UnhandledException(DerivedBounds());
    dialogs->AnswerMessage(otherMessage);
    App::Event_UnhandledException(std::logic_error("x"));

    // Through a wired control and through a menu command: one message each, and on we go.
    QPushButton button;
    int after = 0;
    Wire(&button, &QPushButton::clicked, &button, [] { throw OutOfBoundsException("x"); });
    Wire(&button, &QPushButton::clicked, &button, [&after] { ++after; });
    dialogs->AnswerMessage(boundsMessage);
    button.click();
    EXPECT_EQ(after, 1);

    QWidget* sheet = NewWindow("Character Record:Aldo");
    App::AddMenuHandler(sheet, "FileCloseWindow", [] { throw NilObjectException("x"); });
    dialogs->AnswerMessage(nilMessage);
    App::ChooseMenuItem("FileCloseWindow");
    EXPECT_EQ(dialogs->messages.size(), 9);
}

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
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";
    field->setText("Aldo the Bold");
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
    field->setCursorPosition(1);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(field->text(), "Aldo");

    area->setFocus();
    area->setPlainText("Aldo the Bold");
    QTextCursor c = area->textCursor();
    c.setPosition(2);
    area->setTextCursor(c);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(area->toPlainText(), "Aldo the Bold");
    c.setPosition(4);
    c.setPosition(13, QTextCursor::KeepAnchor);
    area->setTextCursor(c);
    App::ChooseMenuItem("EditClear");
    EXPECT_EQ(area->toPlainText(), "Aldo");
}

TEST_F(ShellTest, EditItemsAreEnabledOnlyWhileATextFieldHasTheFocus)
{
    QWidget* w = NewWindow("Master Dice");
    auto* field = new QLineEdit(w);
    auto* shown = new QLineEdit(w);
    shown->setReadOnly(true);
    auto* button = new QPushButton(w);
    button->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* c : {static_cast<QWidget*>(field), static_cast<QWidget*>(shown), static_cast<QWidget*>(button)})
        c->show();
    w->activateWindow();
    (void)QTest::qWaitForWindowActive(w, 1000);
    field->setFocus();
    if (QApplication::focusWidget() != field)
        GTEST_SKIP() << "no keyboard focus on this platform";

    const char* const items[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};
    auto enabled = [&] {
        QString on;
        for (const char* name : items)
            on += App::MenuItem(QString::fromLatin1(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return on;
    };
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
        if (c.focus)
            c.focus->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        EXPECT_EQ(enabled().toStdString(), c.on) << "as the focus moves";
        App::UpdateMenuItems();
        EXPECT_EQ(enabled().toStdString(), c.on) << "when the menus open";
    }
}
