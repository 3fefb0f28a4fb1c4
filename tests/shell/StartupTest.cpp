/*
 * Drives the shell through start-up and quit and checks which windows are open, what the user was
 * told and what the preferences file holds. Most tests write a preferences file with WritePrefs,
 * run App::Event_Open, change something and then compare the windows or the file. The small window
 * classes stand in for the program's own and differ in what matters to a quit: whether they are a
 * DocumentWindow, and what their closeEvent does. Shell, preferences and startup rules are shared
 * by the whole process, so a test that starts up more than once resets them between runs. An
 * answer to a dialog has to be queued on `dialogs` before the call that shows it.
 */
#include "ShellTestEnv.h"

#include "shell/DocumentWindow.h"
#include "shell/InfoWindow.h"

#include "core/OutsideFiles.h"
#include "core/Paths.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

namespace {

QString PrefsText()
{
    // Latin-1 turns each byte into one character, so the carriage returns between keys and values
    // stay in the text and can be compared.
    return QString::fromLatin1(TestEnv::ReadFile(Paths::PrefsFile()));
}

// A window that stores an option when it closes, as the tool windows store their positions.
class RemembersOnClose : public QWidget {
public:
    explicit RemembersOnClose(const QString& title)
    {
        // An accepted close deletes the window, so the tests create it with new and keep no owner
        // for it.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(title);
        show();
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // The key is the title plus " Window": "Master Dice" stores under "Master Dice Window".
        // This changes the preferences in memory only, so the value reaches the disk only if the
        // file is written after the close.
        EasyPrefs::SetPrefString(windowTitle() + " Window", "40,60,500,320");
        e->accept();
    }
};

// The same, as a document window (a sheet, a campaign): it asks about unsaved changes itself.
class DocumentRemembersOnClose : public RemembersOnClose, public DocumentWindow {
public:
    using RemembersOnClose::RemembersOnClose;
};

// A document window with nothing to store.
class PlainDocument : public QWidget, public DocumentWindow {
public:
    // closeEvent is left as QWidget has it, which accepts, so this window never holds up a quit
    // that closes it.
    explicit PlainDocument(const QString& title)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(title);
        resize(200, 100);
        show();
    }
};

// A document window whose unsaved-changes prompt the user answers with Cancel.
class RefusesToClose : public QWidget, public DocumentWindow {
public:
    explicit RefusesToClose(const QString& title)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(title);
        show();
    }
    // Counts the close attempts, so a test can tell one question from none or from a repeated one.
    int asked = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++asked;
        // An ignored event makes QWidget::close() return false and leaves the window open.
        // WA_DeleteOnClose does not act then either, so the test has to delete the window itself.
        e->ignore();
    }
};

} // namespace

TEST_F(ShellTest, StartUpOpensTheWindowTheAutoOpenPreferenceNames)
{
    struct Case {
        const char* what;
        const char* selection; // nullptr: no entry
        const char* expectedFront; // nullptr: no window
    };
    // The last two rows show the fallback: a value that matches no choice exactly, even "combat
    // manager" in small letters, opens the dice roller just as a missing entry does.
    const Case cases[] = {
        {"no preference", nullptr, "Master Dice"},
        {"none", "None (Do not open a window)", nullptr},
        {"dice", "Master Dice", "Master Dice"},
        {"character generator", "Character Generator", "Character Generator"},
        {"monster generator", "Monster Generator", "Monster Generator"},
        {"combat manager", "Combat Manager", "Combat Manager"},
        {"unknown value", "Treasure Generator", "Master Dice"},
        {"letter case counts", "combat manager", "Master Dice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the splash off, no modal dialog comes up that would need an answer.
        QList<QPair<QString, QString>> prefs = {{"SplashScreen", "false"}};
        if (c.selection)
            prefs.append(qMakePair(QString("AutoOpenMenuSelection"), QString(c.selection)));
        WritePrefs(prefs);
        // The shell and the name files outlive a case. Without these resets the menu entries and
        // the name-file count checked below could be left over from the case before.
        AppShell::Reset();
        Orlek::ResetNameFiles();

        EXPECT_TRUE(App::Event_Open());
        EXPECT_EQ(App::DirSep(), ":");
        if (c.expectedFront) {
            // The whole list is compared, so a second window opened beside the expected one fails
            // too.
            EXPECT_EQ(WindowTitles(), QStringList{c.expectedFront});
        } else {
            EXPECT_TRUE(App::Windows().isEmpty());
        }
        // Only the dice roller adds its own title; the generators and the combat manager shown at
        // start-up get no entry.
        const bool dice = c.expectedFront && QString(c.expectedFront) == "Master Dice";
        EXPECT_EQ(EntryTexts(), dice ? QStringList{"Master Dice"} : QStringList{});
        // EntryTexts covers the entries from index 0 up, so the one at -1 is checked by itself.
        EXPECT_FALSE(App::ViewWindowName(-1)->isVisible());
        EXPECT_TRUE(App::MenuItem("AppleImportData")->isVisible());
        EXPECT_GT(Orlek::NameFiles.size(), 1); // the name files are listed
        EXPECT_TRUE(dialogs->modalTitles.isEmpty()); // no splash
        // Also runs the deferred deletions, so the next case does not find this case's window in
        // its list.
        CloseAllWindows();
    }
}

TEST_F(ShellTest, StartUpShowsTheSplashModallyFirst)
{
    // The checks in the lambda count only if it runs. An ASSERT in it leaves just the lambda, so a
    // dialog of the wrong type also keeps this false and fails the test further down.
    bool splashSeen = false;
    dialogs->AnswerModal([&](QWidget* w) {
        auto* info = qobject_cast<InfoWindow*>(w);
        ASSERT_NE(info, nullptr);
        splashSeen = true;
        EXPECT_TRUE(info->Timer1->isActive());
        EXPECT_TRUE(info->Timer1->isSingleShot());
        EXPECT_EQ(info->Timer1->interval(), 1300);
        // isHidden() is true only for a widget hidden explicitly. A check for not visible would
        // also pass while the window around it is not shown.
        EXPECT_TRUE(info->Infotext->isHidden());
        EXPECT_TRUE(info->StaticText3->isHidden());
        EXPECT_TRUE(info->StaticText5->isHidden());
        EXPECT_TRUE(App::Windows().isEmpty()); // the auto-open window comes after the splash
    });
    EXPECT_TRUE(App::Event_Open());
    EXPECT_TRUE(splashSeen);
    EXPECT_EQ(dialogs->modalTitles, QStringList{"About Oakenmirror"});
    EXPECT_EQ(WindowTitles(), QStringList{"Master Dice"});
    EXPECT_TRUE(QFile::exists(Paths::PrefsFile())); // a missing preferences file is created
}

TEST_F(ShellTest, StartUpStopsWhenTheStartupRulesCannotBeRead)
{
    struct Case {
        const char* what;
        QByteArray content; // empty: no file
        QString message;
    };
    // Rows Size0 to Size9, closed by the end tag, so the table differs from an acceptable one by
    // its number of rows and not by a missing end.
    QByteArray tenRows = "<SizeChart>\r";
    for (int i = 0; i < 10; ++i)
        tenRows += "Size" + QByteArray::number(i) + ":+0:30\r";
    tenRows += "</SizeChart>\r";
    const Case cases[] = {
        {"missing", QByteArray(), StartupItems::kMissingMessage},
        {"a tenth size row", tenRows, StartupItems::kBadDataMessage},
        {"no end of the size chart", "<SizeChart>\rSmall:+1:20\r", StartupItems::kBadDataMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = DataDir() + "/StartupItemsData";
        // Removes the shipped copy or the last case's file; the "missing" case then writes nothing
        // in its place.
        QFile::remove(path);
        if (!c.content.isEmpty())
            TestEnv::WriteFile(path, c.content);
        AppShell::Reset();
        // Drops rules already in memory, so the start-up depends on the file just put in place.
        StartupItems::Reset();
        dialogs->AnswerMessage(c.message);
        EXPECT_FALSE(App::Event_Open());
        EXPECT_TRUE(App::Windows().isEmpty());
        EXPECT_EQ(EasyPrefs::PrefFilePath(), QString()); // nothing after the rules was done
    }
}

TEST_F(ShellTest, TheFileTypePassSkipsDotNamesAtEveryDepth)
{
    const QString root = appDir.path() + "/Tree";
    TestEnv::WriteFile(root + "/a", "x");
    TestEnv::WriteFile(root + "/.hidden", "x");
    TestEnv::WriteFile(root + "/.folder/inside", "x");
    TestEnv::WriteFile(root + "/sub/b", "x");
    TestEnv::WriteFile(root + "/sub/deeper/c", "x");
    // The three are a, sub/b and sub/deeper/c. The file "inside" has no dot of its own but is
    // skipped with its folder, and the folders themselves are not counted.
    EXPECT_EQ(App::FixCreatorCodes(root), 3);
    EXPECT_EQ(App::FixCreatorCodes(root + "/a"), 0); // not a folder
    EXPECT_EQ(App::FixCreatorCodes(root + "/missing"), 0);
}

TEST_F(ShellTest, QuitClosesToolWindowsThenWritesThePreferences)
{
    // No window opens at start-up, so the list checked after the close holds only windows made
    // here.
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "None (Do not open a window)"}});
    ASSERT_TRUE(App::Event_Open());
    new RemembersOnClose("Combat Manager");
    QWidget* sheet1 = new PlainDocument("Character Record:Aldo");
    QWidget* campaign = new PlainDocument("Campaign / Player Characters");
    new RemembersOnClose("Master Dice");
    QWidget* sheet2 = new PlainDocument("Notes");
    NewWindow("Character Record:Cy"); // titled like a sheet, but no document

    // Event_Close is called directly, without the round of the documents that App::Quit makes
    // first. Of the six windows the three that are no documents go, and the remaining ones are
    // listed newest first.
    EXPECT_TRUE(App::Event_Close());
    // The document windows are left to their own prompts; they are told apart by type, not title.
    EXPECT_EQ(App::Windows(), (QList<QWidget*>{sheet2, campaign, sheet1}));
    const QString prefs = PrefsText();
    // The text comes from closeEvent, so it is in the file only when the tool windows were closed
    // before the write.
    EXPECT_TRUE(prefs.contains("Combat Manager Window\r40,60,500,320\r"));
    EXPECT_TRUE(prefs.contains("Master Dice Window\r40,60,500,320\r"));
}

TEST_F(ShellTest, QuitAsksTheDocumentWindowsFirstAndKeepsWhatTheyStoreOnClose)
{
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "None (Do not open a window)"}});
    ASSERT_TRUE(App::Event_Open());
    new RemembersOnClose("Combat Manager");
    new DocumentRemembersOnClose("Campaign / Player Characters");
    new DocumentRemembersOnClose("Character Record:Aldo");

    // Unlike Event_Close alone, Quit closes the documents as well. Their entries would be missing
    // below if the file were written before they had closed.
    EXPECT_TRUE(App::Quit());
    EXPECT_TRUE(App::Windows().isEmpty());
    const QString prefs = PrefsText();
    EXPECT_TRUE(prefs.contains("Campaign / Player Characters Window\r40,60,500,320\r"));
    EXPECT_TRUE(prefs.contains("Character Record:Aldo Window\r40,60,500,320\r"));
    EXPECT_TRUE(prefs.contains("Combat Manager Window\r"));
}

TEST_F(ShellTest, CancelInADocumentWindowStopsTheQuit)
{
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "Master Dice"}});
    ASSERT_TRUE(App::Event_Open());
    const QByteArray before = TestEnv::ReadFile(Paths::PrefsFile());
    auto* sheet = new RefusesToClose("Character Record:Aldo");
    // A change not yet on disk: if the cancelled quit still wrote the preferences, the file would
    // differ from `before`.
    EasyPrefs::SetPrefString("Changed", "yes");

    EXPECT_FALSE(App::Quit());
    EXPECT_EQ(sheet->asked, 1);
    // The dice roller is still open, so the refusal came before any tool window was closed.
    EXPECT_EQ(WindowTitles(), (QStringList{"Character Record:Aldo", "Master Dice"}));
    EXPECT_EQ(TestEnv::ReadFile(Paths::PrefsFile()), before);
    // Teardown only closes windows, which this one would refuse again, so it is deleted by hand.
    // The attribute goes first, so that no close during the deletion can ask for a second one.
    sheet->setAttribute(Qt::WA_DeleteOnClose, false);
    delete sheet;
}

TEST_F(ShellTest, TheNextStartHonoursWhatTheLastOneWrote)
{
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "None (Do not open a window)"}});
    ASSERT_TRUE(App::Event_Open());
    EasyPrefs::SetPrefString("AutoOpenMenuSelection", "Combat Manager");
    ASSERT_TRUE(App::Quit());

    // Empties the preferences in memory, so "Combat Manager" can come only from the file the quit
    // wrote.
    EasyPrefs::Clear();
    AppShell::Reset();
    ASSERT_TRUE(App::Event_Open());
    EXPECT_EQ(WindowTitles(), QStringList{"Combat Manager"});
}

TEST_F(ShellTest, WithNoWindowToOpenOnlyTheMenuBarIsShown)
{
    struct Case {
        const char* selection;
        bool standIn;
    };
    const Case cases[] = {{"None (Do not open a window)", true}, {"Master Dice", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", c.selection}});
        AppShell::Reset();
        AppShell& shell = AppShell::Instance();
        // As the program starts: menu bars on, then the start-up sequence from the event loop.
        shell.starting = true;
        shell.SetWindowMenuBars(true);
        QCoreApplication::processEvents();
        EXPECT_EQ(shell.MenuBarWindow(), nullptr);
        ASSERT_TRUE(App::Event_Open());
        // Lets work posted to the event loop during the start-up run before the result is looked
        // at.
        QCoreApplication::processEvents();
        const bool shown = shell.MenuBarWindow() && shell.MenuBarWindow()->isVisible();
        EXPECT_EQ(shown, c.standIn) << WindowTitles().join("|").toStdString();
        if (!c.standIn)
            EXPECT_NE(App::FrontWindow()->findChild<QMenuBar*>("MenuBar1"), nullptr);
        CloseAllWindows();
    }
}

TEST_F(ShellTest, APreferencesFileThatCannotBeWrittenAtQuitIsTold)
{
    WritePrefs({{"SplashScreen", "false"}, {"AutoOpenMenuSelection", "None (Do not open a window)"}});
    ASSERT_TRUE(App::Event_Open());
    // A folder where the preferences file belongs: nothing can be written there.
    ASSERT_TRUE(QFile::remove(Paths::PrefsFile()));
    // mkpath fails where a file of that name exists, which is why the file is removed first.
    ASSERT_TRUE(QDir().mkpath(Paths::PrefsFile()));
    dialogs->AnswerMessage(QStringLiteral("The file \"Oakenmirror Prefs\" could not be saved: it is not a regular file. "
                                          "Nothing was changed on disk."));
    EXPECT_FALSE(App::Event_Close());
    EXPECT_TRUE(QFileInfo(Paths::PrefsFile()).isDir());
}

// A preferences file refused at start-up (here too large) used to be replaced by the defaults at the
// next write. It is kept aside under a name of its own, the user is told, and only then are new
// preferences written.
TEST_F(ShellTest, APreferencesFileThatWasNotReadIsKeptAsideBeforeNewOnesAreWritten)
{
    const QString prefs = Paths::PrefsFile();
    // One byte over the limit, the smallest size that is refused.
    const qint64 tooLarge = OutsideFiles::LargestFile(OutsideFiles::Kind::Preferences) + 1;
    const auto makeTooLarge = [&] {
        QFile f(prefs);
        // resize() lengthens the file without the test having to build or write that much data.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(tooLarge));
    };
    const QString notRead = OutsideFiles::TooLargeMessage(prefs, OutsideFiles::Kind::Preferences);
    makeTooLarge();
    dialogs->AnswerMessage(notRead + QStringLiteral(" It was kept as \"Oakenmirror Prefs (not read)\", and your "
                                                    "preferences start afresh."));
    EasyPrefs::Clear();
    App::LoadPreferences();
    const QString aside = prefs + QStringLiteral(" (not read)");
    EXPECT_EQ(QFileInfo(aside).size(), tooLarge);
    EasyPrefs::SetPrefString(QStringLiteral("SplashScreen"), QStringLiteral("false"));
    ASSERT_TRUE(EasyPrefs::WritePrefsFile());
    // The exact content shows that nothing but the entry set here was written, neither defaults
    // nor anything of the refused file.
    EXPECT_EQ(TestEnv::ReadFile(prefs), QByteArray("SplashScreen\rfalse\r"));
    EXPECT_EQ(QFileInfo(aside).size(), tooLarge);

    // When no name is free to keep it under, the file stays and no preferences are written.
    for (int n = 2; n <= 100; ++n)
        TestEnv::WriteFile(prefs + QStringLiteral(" (not read %1)").arg(n), "kept");
    // The first refused file still holds the plain "(not read)" name and the loop took numbers 2
    // to 100, so all 100 names are in use.
    makeTooLarge();
    dialogs->AnswerMessage(notRead + QStringLiteral(" It could not be set aside either, so your preferences will not "
                                                    "be saved while it is there."));
    EasyPrefs::Clear();
    App::LoadPreferences();
    EasyPrefs::SetPrefString(QStringLiteral("SplashScreen"), QStringLiteral("false"));
    // The write itself has to refuse: the entry is set in memory as before, but saving it would
    // replace the user's unread file. The unchanged size confirms that the file was left alone.
    EXPECT_FALSE(EasyPrefs::WritePrefsFile());
    EXPECT_EQ(QFileInfo(prefs).size(), tooLarge);
}
