// Edit > Preferences...: the dialog's controls, what Save stores and writes, what Cancel and the
// close box leave alone, the page setup, and the Page Template Queue.
#include "PrintFixture.h"

#include "core/EasyPrefs.h"
#include "platform/Controls.h"
#include "common/ListKeys.h"
#include "common/ListTicks.h"
#include "common/StoppedWrite.h"
#include "core/OutsideFiles.h"
#include "platform/ListBox.h"
#include "print/preferences/PreferencesD.h"
#include "shell/App.h"
#include "shell/WindowFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Each test scripts the dialog through Open and then checks what it left behind. The function
// passed to Open works the controls and must also close the dialog, by a button, a key or the
// close box, since control comes back to the test after that. Results are then read from the
// preferences in memory, from the preferences file and from the page queue. A second Open in the
// same test sees what the first one stored, so the order of openings is part of what is tested.
class PreferencesTest : public PrintTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the preferences are loaded inside the environment
        // it prepares.
        PrintTest::SetUp();
        EasyPrefs::LoadPrefsFile();
    }

    // Opens the dialog through Edit > Preferences... and lets `act` work it.
    void Open(const std::function<void(PreferencesD*)>& act)
    {
        // The answer is registered before the menu item is chosen, because the modal dialog is
        // shown from inside that call and there is no later moment to hand it one.
        dialogs->AnswerModal([act](QWidget* w) {
            auto* d = qobject_cast<PreferencesD*>(w);
            // A fatal assertion returns from this lambda alone, not from the test. It keeps a null
            // pointer out of act when some other window comes up.
            ASSERT_TRUE(d);
            act(d);
        });
        App::ChooseMenuItem(QStringLiteral("EditPreferences"));
        // Objects released with deleteLater wait for an event loop. Their deletions are delivered
        // here so that a closed dialog does not linger into the next opening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Puts the tick of column 0 and the name of column 1 into one string per row, such as "[x]
    // Print Design 1st Page", so a single comparison checks order, ticks and names together.
    static QStringList Rows(const ListBox* list)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << (list->CellCheck(r, 0) ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + list->Cell(r, 1);
        return out;
    }

    // Reads the raw bytes, so a test can tell a value that reached the disk from one that is
    // merely held in memory.
    static QByteArray PrefsOnDisk() { return TestEnv::ReadFile(EasyPrefs::PrefFilePath()); }

    // A design file in the print template folder.
    static void Design(const QString& name, const QByteArray& firstLine = "Oakenmirror Print Design Template File")
    {
        // The first line is what makes the file a design to the dialog. A test that passes another
        // first line gets a file that must not be listed. Lines end in a carriage return.
        TestEnv::WriteFile(PageQueue::TemplateFolder() + "/" + name, firstLine + "\rVersion: 1.0\r\r0\r0\r0\r0\r0\r0\r");
    }
};

// The rows expected when neither a list nor a queue has been stored. Their order is fixed, and
// other designs found in the folder follow them unticked.
const QStringList kDefaultRows = {"[x] Print Design 1st Page", "[x] Print Design Second Page",
                                  "[x] Print Design Race and Class Page", "[x] Print Design Spell List Page"};

} // namespace

TEST_F(PreferencesTest, TheDialogHoldsEveryControlAndOpensOnGeneral)
{
    Open([](PreferencesD* d) {
        EXPECT_EQ(d->windowTitle(), "Oakenmirror Preference");
        EXPECT_EQ(d->TabPanel1->currentIndex(), 0);
        EXPECT_EQ(d->TabPanel1->tabText(0), "General");
        EXPECT_EQ(d->TabPanel1->tabText(1), "Printing");
        EXPECT_EQ(d->TabPanel1->tabText(2), "Rules");
        struct Captioned {
            const char* name;
            int index;
            const char* caption;
        };
        // An index of -1 marks a control that stands alone; 0 and up pick one button of a group
        // that shares a name, so "HPadjustRadio" with 3 is the fourth roll choice.
        const Captioned controls[] = {
            {"SaveButton", -1, "Save"},
            {"CancelButton", -1, "Cancel"},
            {"ShowSplashCB", -1, "Show Splash Screen when Oakenmirror opens"},
            {"GroupBox3", -1, "Hit Point Rolls"},
            {"HPadjustRadio", 0, "Unadjusted Rolls"},
            {"HPadjustRadio", 1, "25%  (1/4)"},
            {"HPadjustRadio", 2, "33%  (1/3)"},
            {"HPadjustRadio", 3, "50%  (1/2)"},
            {"StaticText37", -1, "Rolls below the percentage listed above will be thrown out."},
            {"StaticText1", -1, "(When leveling a character up to a higher level)"},
            {"AddPageButton", -1, "Add Page"},
            {"RemovePageButton", -1, "Remove Page"},
            {"StaticText2", -1, "Page Template Queue"},
            {"StaticText3", -1, "All enabled page templates listed will be printed when you print a character record"},
            {"PageSetupButton", -1, "Page Setup"},
            {"StaticText4", -1, "Auto open the following window at Launch."},
            {"GroupBox1", -1, "Print which skills"},
            {"SkillsRB", 0, "All skills"},
            {"SkillsRB", 1, "Ranked and untrained only"},
        };
        for (const Captioned& c : controls) {
            SCOPED_TRACE(c.name);
            QWidget* w = Control<QWidget>(d, c.name, c.index);
            EXPECT_EQ(Controls::Text(w), c.caption);
        }
        EXPECT_TRUE(d->SaveButton->isDefault());
        QStringList rows;
        for (int i = 0; i < d->AutoOpenMenu->count(); ++i)
            rows << d->AutoOpenMenu->itemText(i);
        // The order matters as well as the wording, because the choice is stored by position too:
        // 1 stands for Master Dice.
        EXPECT_EQ(rows, QStringList({"None (Do not open a window)", "Master Dice", "Character Generator",
                                     "Monster Generator", "Combat Manager"}));
        EXPECT_EQ(d->TemplateListBox->Heading(0), "Enable");
        EXPECT_EQ(d->TemplateListBox->Heading(1), "Page Name");
        d->CancelButton->click();
    });
    // Checks made inside the answer would pass silently if the answer never ran. One recorded
    // title proves the dialog was shown exactly once.
    EXPECT_EQ(dialogs->modalTitles, QStringList("Oakenmirror Preference"));
}

TEST_F(PreferencesTest, AFirstOpeningShowsTheDefaultsAndSaveStoresThem)
{
    Design("Print Design 1st Page");
    Design("Print Design Second Page");
    Design("Print Design Race and Class Page");
    Design("Print Design Spell List Page");
    Design("My Own Page");
    // Lies in the right folder but has the wrong first line, so it must get no row.
    Design("Notes", "Some other file");
    // The opposite case: a valid first line, but a place in the graphics folder, so it must get no
    // row either.
    TestEnv::WriteFile(PageQueue::GraphicsFolder() + "/Inside a folder", "Oakenmirror Print Design Template File\r");
    Open([](PreferencesD* d) {
        EXPECT_TRUE(d->ShowSplashCB->isChecked());
        EXPECT_EQ(d->AutoOpenMenu->currentText(), "Master Dice");
        EXPECT_TRUE(d->HPadjustRadio[0]->isChecked());
        EXPECT_TRUE(d->SkillsRB[0]->isChecked());
        // Five rows: the four defaults ticked, then the extra design unticked. A new design has to
        // be enabled before it prints.
        EXPECT_EQ(Rows(d->TemplateListBox), kDefaultRows + QStringList("[ ] My Own Page"));
        d->SaveButton->click();
    });
    EXPECT_EQ(EasyPrefs::GetPrefString("SplashScreen", ""), "true");
    EXPECT_EQ(EasyPrefs::GetPrefString("AutoOpenMenu Items", ""), "5");
    // Items count from 0, so item 4 is the last of the five.
    EXPECT_EQ(EasyPrefs::GetPrefString("AutoOpenMenu Item 4", ""), "Combat Manager");
    // The choice is stored twice, by position here and by text under the similar key without the
    // blank. Both have to agree.
    EXPECT_EQ(EasyPrefs::GetPrefString("AutoOpenMenu Selection", ""), "1");
    EXPECT_EQ(EasyPrefs::GetPrefString("AutoOpenMenuSelection", ""), "Master Dice");
    EXPECT_EQ(EasyPrefs::GetPrefString("HProllAdjust", ""), "Unadjusted Rolls");
    EXPECT_EQ(EasyPrefs::GetPrefString("PrintWhichSkills", ""), "All skills");
    EXPECT_EQ(EasyPrefs::GetPrefString("FirstRunTemplateCheck", ""), "false");
    EXPECT_EQ(EasyPrefs::GetPrefString("TemplateListBox NRows", ""), "5");
    // Cells are stored as (row, column) counted from 0. Row 4 is the fifth row, with its name in
    // column 1 and its tick in column 0.
    EXPECT_EQ(EasyPrefs::GetPrefString("TemplateListBox Cell(4,1)", ""), "My Own Page");
    EXPECT_EQ(EasyPrefs::GetPrefString("TemplateListBox CellCheck(4,0)", ""), "false");
    // Four names from five rows: the queue takes the ticked rows, while the stored list keeps the
    // unticked one as well.
    EXPECT_EQ(PageQueue::Read(), QStringList({"Print Design 1st Page", "Print Design Second Page",
                                              "Print Design Race and Class Page", "Print Design Spell List Page"}));
    // The preferences file was written, after the options were stored.
    EXPECT_TRUE(PrefsOnDisk().contains("PrintWhichSkills\rAll skills\r"));
    EXPECT_TRUE(PrefsOnDisk().contains("FirstRunTemplateCheck\rfalse\r"));
}

TEST_F(PreferencesTest, SaveStoresWhatWasChosenAndTheNextOpeningShowsIt)
{
    Open([](PreferencesD* d) {
        d->ShowSplashCB->setChecked(false);
        d->AutoOpenMenu->setCurrentIndex(4);
        d->HPadjustRadio[3]->setChecked(true);
        d->SkillsRB[1]->setChecked(true);
        d->TemplateListBox->SetCellCheck(1, 0, false);
        // The selected row is independent of the ticks and is stored as well; the second opening
        // looks for it.
        d->TemplateListBox->SetListIndex(3);
        // The key is sent to the dialog as a window, so it has to be visible first.
        d->show();
        QTest::keyClick(d, Qt::Key_Return); // Save is the default button
    });
    EXPECT_EQ(EasyPrefs::GetPrefString("SplashScreen", ""), "false");
    EXPECT_EQ(EasyPrefs::GetPrefString("AutoOpenMenuSelection", ""), "Combat Manager");
    EXPECT_EQ(EasyPrefs::GetPrefString("HProllAdjust", ""), "50%  (1/2)");
    EXPECT_EQ(EasyPrefs::GetPrefString("PrintWhichSkills", ""), "Ranked and untrained only");
    // Row 1 was unticked, so the queue closes up to three names without a gap.
    EXPECT_EQ(PageQueue::Read(), QStringList({"Print Design 1st Page", "Print Design Race and Class Page",
                                              "Print Design Spell List Page"}));
    Open([](PreferencesD* d) {
        // The new opening must not begin with the "Save" of the previous one.
        EXPECT_EQ(d->ButtonPressed, "");
        EXPECT_EQ(d->TabPanel1->currentIndex(), 0);
        EXPECT_FALSE(d->ShowSplashCB->isChecked());
        EXPECT_EQ(d->AutoOpenMenu->currentText(), "Combat Manager");
        EXPECT_TRUE(d->HPadjustRadio[3]->isChecked());
        EXPECT_FALSE(d->HPadjustRadio[0]->isChecked());
        EXPECT_TRUE(d->SkillsRB[1]->isChecked());
        // The queue no longer names the second page, yet its row keeps its old place, unticked,
        // because the stored list remembers it.
        EXPECT_EQ(Rows(d->TemplateListBox),
                  QStringList({"[x] Print Design 1st Page", "[ ] Print Design Second Page",
                               "[x] Print Design Race and Class Page", "[x] Print Design Spell List Page"}));
        EXPECT_EQ(d->TemplateListBox->ListIndex(), 3);
        d->CancelButton->click();
    });
}

TEST_F(PreferencesTest, CancelEscapeAndTheCloseBoxStoreNothing)
{
    // Gives the queue file a known content, so that an unwanted write by the dialog shows up as a
    // difference in its bytes.
    PageQueue::Write({"Kept"});
    const QByteArray queue = TestEnv::ReadFile(PageQueue::QueueFile());
    const QByteArray prefs = PrefsOnDisk();
    // The number of entries catches a value stored in memory without the file being written, which
    // the comparison of bytes would miss.
    const int entries = EasyPrefs::Count();
    using Close = std::function<void(PreferencesD*)>;
    const Close closes[] = {
        [](PreferencesD* d) { d->CancelButton->click(); },
        [](PreferencesD* d) {
            d->show();
            QTest::keyClick(d, Qt::Key_Escape);
        },
        [](PreferencesD* d) { d->close(); }, // the close box
    };
    for (const Close& close : closes) {
        Open([&, this](PreferencesD* d) {
            // Registered before the button is clicked, since the page setup is answered during
            // that click.
            dialogs->AnswerPageSetup("page=5;orient=L;units=mm;margins=0,0,0,0");
            d->ShowSplashCB->setChecked(false);
            d->HPadjustRadio[2]->setChecked(true);
            d->TemplateListBox->SetCellCheck(0, 0, false);
            d->PageSetupButton->click(); // confirmed, but kept only by Save
            close(d);
        });
        // Memory, preferences file and queue file are compared with the same starting state after
        // each way of closing, so a leak from one round would also show in the next.
        EXPECT_EQ(EasyPrefs::Count(), entries);
        EXPECT_EQ(PrefsOnDisk(), prefs);
        EXPECT_EQ(TestEnv::ReadFile(PageQueue::QueueFile()), queue);
    }
    // The page setup confirmed in a showing that is saved is kept.
    Open([this](PreferencesD* d) {
        dialogs->AnswerPageSetup("page=5;orient=L;units=mm;margins=0,0,0,0");
        d->PageSetupButton->click();
        d->SaveButton->click();
    });
    EXPECT_EQ(EasyPrefs::GetPrefString("PrinterSettings", ""), "page=5;orient=L;units=mm;margins=0,0,0,0");
}

TEST_F(PreferencesTest, StoredValuesThatMatchNoCaptionLeaveTheButtonsAsBuilt)
{
    // Stored choices are matched to captions by their exact text, so one missing blank is enough
    // to match no button.
    EasyPrefs::SetPrefString("HProllAdjust", "50% (1/2)"); // one blank where the caption has two
    EasyPrefs::SetPrefString("PrintWhichSkills", "Some skills");
    Open([](PreferencesD* d) {
        EXPECT_TRUE(d->HPadjustRadio[0]->isChecked());
        // The two groups differ when nothing matches: the roll group falls back to its first
        // button, while the skills group is left with no button chosen.
        EXPECT_FALSE(d->SkillsRB[0]->isChecked());
        EXPECT_FALSE(d->SkillsRB[1]->isChecked());
        d->SaveButton->click();
    });
    EXPECT_EQ(EasyPrefs::GetPrefString("HProllAdjust", ""), "Unadjusted Rolls");
    // With no skills button chosen, Save has nothing to store and leaves the old text alone. The
    // roll group does have a chosen button, so its bad value is replaced by that caption.
    EXPECT_EQ(EasyPrefs::GetPrefString("PrintWhichSkills", ""), "Some skills");
}

TEST_F(PreferencesTest, AddPageTakesOnlyADesignAndRemovePageTheSelectedRow)
{
    const QString outside = appDir.filePath("Elsewhere/Borrowed Page");
    TestEnv::WriteFile(outside, "Oakenmirror Print Design Template File\rVersion: 1.0\r");
    const QString longer = appDir.filePath("Longer header");
    // Begins with the right words but goes on after them. The whole first line has to match, not
    // just its start.
    TestEnv::WriteFile(longer, "Oakenmirror Print Design Template File, more\r");
    Open([&](PreferencesD* d) {
        dialogs->AnswerOpenFile(outside);
        d->AddPageButton->click();
        // The same file is accepted a second time; adding does not look for duplicates.
        dialogs->AnswerOpenFile(outside);
        d->AddPageButton->click(); // listed twice
        dialogs->AnswerOpenFile(longer);
        dialogs->AnswerMessage("This is not a valid Print Template File!");
        d->AddPageButton->click();
        // An empty path is how a cancelled file dialog answers. It must add no row and show no
        // message.
        dialogs->AnswerOpenFile("");
        d->AddPageButton->click(); // cancelled
        // One beep for four clicks: the refused file beeps, while the two accepted ones and the
        // cancelled one do not.
        EXPECT_EQ(dialogs->beeps, 1);
        // Added pages go to the end, unticked, under their file name without its folder.
        EXPECT_EQ(Rows(d->TemplateListBox), kDefaultRows + QStringList({"[ ] Borrowed Page", "[ ] Borrowed Page"}));
        d->TemplateListBox->SetListIndex(-1);
        d->RemovePageButton->click(); // nothing selected: nothing happens
        // Four defaults and two added rows make six, so nothing was removed.
        EXPECT_EQ(d->TemplateListBox->ListCount(), 6);
        d->TemplateListBox->SetListIndex(1);
        d->RemovePageButton->click();
        // Removing row 1 moves the later rows up by one and leaves their ticks as they were.
        EXPECT_EQ(Rows(d->TemplateListBox),
                  QStringList({"[x] Print Design 1st Page", "[x] Print Design Race and Class Page",
                               "[x] Print Design Spell List Page", "[ ] Borrowed Page", "[ ] Borrowed Page"}));
        d->CancelButton->click();
    });
    EXPECT_EQ(dialogs->fileCaptions.first(), "Select Print Format File to Print From.");
}

TEST_F(PreferencesTest, ARemovedDesignComesBackAtTheEndWhileItsFileIsThere)
{
    // The file stays in the folder throughout. Remove Page takes out the row, not the design on
    // disk.
    Design("Print Design Second Page");
    Open([](PreferencesD* d) {
        d->TemplateListBox->SetListIndex(1);
        d->RemovePageButton->click();
        d->SaveButton->click();
    });
    Open([](PreferencesD* d) {
        // The stored list no longer has the page, but its file is still found, so it is treated as
        // a newly found design: last and unticked, whatever place and tick it had before.
        EXPECT_EQ(Rows(d->TemplateListBox),
                  QStringList({"[x] Print Design 1st Page", "[x] Print Design Race and Class Page",
                               "[x] Print Design Spell List Page", "[ ] Print Design Second Page"}));
        d->CancelButton->click();
    });
}

TEST_F(PreferencesTest, TheCopyAStoppedWriteLeftBesideADesignIsNoPage)
{
    // A new version of a design written by the build's placement or by the program, stopped between
    // writing its copy and putting the copy in the design's place: the copy is a whole design.
    Design("Print Design 1st Page");
    Design("My Own Page");
    const QString design = PageQueue::TemplateFolder() + "/Print Design 1st Page";
    // Hidden files are counted too, so the leftover copy is noticed even if its name hides it.
    const QStringList before = QDir(PageQueue::TemplateFolder()).entryList(QDir::Files | QDir::Hidden);
    const QByteArray newer = TestEnv::ReadFile(design).replace("Version: 1.0", "Version: 2.0");
    // The write must really have been stopped. One that finished would leave no copy behind, and
    // the check of the rows would prove nothing.
    ASSERT_EQ(StoppedWrite::Run(1, [&] { OutsideFiles::Write(design, newer, OutsideFiles::Kind::PrintDesign); }),
              StoppedWrite::Outcome::Stopped);
    // Exactly one more file than before shows that the copy is there for the dialog to come
    // across.
    ASSERT_EQ(QDir(PageQueue::TemplateFolder()).entryList(QDir::Files | QDir::Hidden).size(), before.size() + 1);

    Open([](PreferencesD* d) {
        // Five rows are expected; the copy, being a whole design, would make a sixth if it were
        // listed. Plain strings make a failure readable.
        EXPECT_EQ(Rows(d->TemplateListBox).join('\n').toStdString(),
                  (kDefaultRows + QStringList("[ ] My Own Page")).join('\n').toStdString());
        d->CancelButton->click();
    });
}

TEST_F(PreferencesTest, AQueueThatCannotBeWrittenIsTold)
{
    // A directory at that path makes the write fail without depending on file permissions.
    QDir().mkpath(PageQueue::QueueFile()); // a folder where the queue file belongs
    Open([this](PreferencesD* d) {
        dialogs->AnswerMessage(QStringLiteral("The file \"TemplateList\" could not be saved: it is not a regular file. "
                                              "Nothing was changed on disk."));
        d->SaveButton->click();
    });
    // The failed queue does not hold back the preferences: this value is stored all the same.
    EXPECT_EQ(EasyPrefs::GetPrefString("FirstRunTemplateCheck", ""), "false");
}

// A design whose file name the page queue cannot hold as it is, ticked by a click on its box: Save
// leaves it out of the queue (a plain form or "?" in its place would name no page, a line break
// would make two names of one) and says so; the pages the queue can hold are queued.
TEST_F(PreferencesTest, APageWhoseNameTheQueueCannotHoldIsLeftOutAndTold)
{
    Design(QString::fromUtf8("Seite \u2192 2"));
    // This name is outside plain ASCII too, but the queue can hold it, so the test separates what
    // cannot be held from what is merely accented.
    Design(QString::fromUtf8("Caf\u00E9 Page"));
    Design(QStringLiteral("Two\nLines"));
    Open([this](PreferencesD* d) {
        ListBox* list = d->TemplateListBox;
        ASSERT_TRUE(ListTicks::ShowForHand(list));
        // The first four rows are the defaults and are skipped. The three designs come in order of
        // name, not in the order they were made above.
        ASSERT_EQ(Rows(list).mid(4).join('|').toStdString(), "[ ] Caf\u00E9 Page|[ ] Seite \u2192 2|[ ] Two\nLines");
        ListTicks::ClickTick(list, 4, 0);
        ListTicks::ClickTick(list, 5, 0);
        ListTicks::ClickTick(list, 6, 0);
        // Registered before the click, as the message comes up while Save is still at work. The
        // line break in the second name is shown as it is.
        dialogs->AnswerMessage(QString::fromUtf8("The page queue cannot hold every character of the names "
                                                 "\"Seite \u2192 2\", \"Two\nLines\", so these pages were left out of "
                                                 "it. Rename their files in the print template folder to queue them."));
        QTest::mouseClick(d->SaveButton, Qt::LeftButton);
    });
    // Seven rows were ticked and two could not be held, which leaves five names. One bad name does
    // not cost the others their place.
    EXPECT_EQ(PageQueue::Read().join('|').toStdString(),
              "Print Design 1st Page|Print Design Second Page|Print Design Race and Class Page|"
              "Print Design Spell List Page|Caf\u00E9 Page");
}

TEST_F(PreferencesTest, ThePrintingPageShowsTheQueueThatPrintsAndSaveKeepsIt)
{
    // An earlier opening saved with the preferences of a program that shipped no race and class
    // page, then a build wrote the queue file (or it was edited by hand).
    const QString first = "Print Design 1st Page", second = "Print Design Second Page",
                  race = "Print Design Race and Class Page", spells = "Print Design Spell List Page";
    using Act = std::function<void(PreferencesD*)>;
    const Act olderList = [](PreferencesD* d) { d->TemplateListBox->RemoveRow(2); };
    // The order of the two steps matters: once row 2 is gone, the spells move up from row 3 to row
    // 2, and that is the row unticked next.
    const Act olderListSpellsOff = [](PreferencesD* d) {
        d->TemplateListBox->RemoveRow(2);
        d->TemplateListBox->SetCellCheck(2, 0, false);
    };
    struct Case {
        const char* what;
        Act earlierSave; // null: the dialog was never saved
        QStringList queue;
        QStringList rows;
    };
    // In these cases the queue file settles order and ticks, and known pages it does not name are
    // shown unticked. In the last case the queue is spells, first and a name without a design:
    // those three come first, ticked, then second and race follow unticked.
    const Case cases[] = {
        {"a stored list from before the new page, the queue refreshed", olderList, {first, second, race, spells},
         {"[x] " + first, "[x] " + second, "[x] " + race, "[x] " + spells}},
        {"a stored list without the spells, the queue gained the new page", olderListSpellsOff, {first, second, race},
         {"[x] " + first, "[x] " + second, "[x] " + race, "[ ] " + spells}},
        {"never saved, the queue gained the new page", nullptr, {first, second, race},
         {"[x] " + first, "[x] " + second, "[x] " + race, "[ ] " + spells}},
        {"a queue edited by hand", nullptr, {spells, first, "Not a design here"},
         {"[x] " + spells, "[x] " + first, "[x] Not a design here", "[ ] " + second, "[ ] " + race}},
    };
    // All four designs exist on disk, so a page absent from the queue can still be offered as a
    // row.
    for (const QString& name : {first, second, race, spells})
        Design(name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Preferences and queue file are both emptied, or the lists saved in one case would shape
        // the rows of the next.
        EasyPrefs::Clear();
        QFile::remove(PageQueue::QueueFile());
        if (c.earlierSave) {
            Open([&c](PreferencesD* d) {
                c.earlierSave(d);
                d->SaveButton->click();
            });
        }
        // Written after the earlier save, because Save writes the queue itself and would replace
        // this one.
        ASSERT_TRUE(PageQueue::Write(c.queue));
        Open([&c](PreferencesD* d) {
            EXPECT_EQ(Rows(d->TemplateListBox).join('\n').toStdString(), c.rows.join('\n').toStdString());
            d->SaveButton->click();
        });
        // Saving an untouched dialog must give back the same queue, including its order and the
        // name that has no design.
        EXPECT_EQ(PageQueue::Read().join('\n').toStdString(), c.queue.join('\n').toStdString());
    }
}

// The page queue's ticks answer the user's hand: a page taken out is ticked back, a page added with
// Add Page is ticked, and Save writes the queue from the ticks (and stores them for the next opening).
TEST_F(PreferencesTest, ThePageQueueTicksByHandAndSaveWritesThem)
{
    const QString borrowed = appDir.filePath("Elsewhere/Borrowed Page");
    TestEnv::WriteFile(borrowed, "Oakenmirror Print Design Template File\rVersion: 1.0\r");
    const QString first = "Print Design 1st Page", second = "Print Design Second Page",
                  race = "Print Design Race and Class Page", spells = "Print Design Spell List Page";
    // Shows the dialog on its Printing page, as the user clicks it there.
    const auto showPrinting = [](PreferencesD* d) {
        d->show();
        // Mouse events need a window that is really on screen. A failure here leaves this helper
        // alone, and the caller goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        QTabBar* tabs = d->TabPanel1->tabBar();
        // Tab 1 is Printing. The click goes to the middle of the tab itself instead of setting the
        // page from code.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ASSERT_TRUE(d->TemplateListBox->isVisible());
    };
    // The whole round is repeated for each way of ticking, from an empty state, so that one
    // gesture cannot profit from what another one stored.
    for (const ListTicks::Gesture& g : ListTicks::kGestures) {
        SCOPED_TRACE(g.name);
        EasyPrefs::Clear();
        QFile::remove(PageQueue::QueueFile());
        Open([&](PreferencesD* d) {
            showPrinting(d);
            ListBox* list = d->TemplateListBox;
            g.work(list, 1, 0); // the second page out
            dialogs->AnswerOpenFile(borrowed);
            QTest::mouseClick(d->AddPageButton, Qt::LeftButton);
            // Fatal on purpose: the next step works on row 4, which exists only if the page was
            // added.
            ASSERT_EQ(list->ListCount(), 5);
            g.work(list, 4, 0); // the page added, in
            EXPECT_EQ(Rows(list), QStringList({"[x] " + first, "[ ] " + second, "[x] " + race, "[x] " + spells,
                                               "[x] Borrowed Page"}));
            QTest::mouseClick(d->SaveButton, Qt::LeftButton);
        });
        // The queue follows the order of the rows and skips the one unticked: rows 0, 2, 3 and 4.
        EXPECT_EQ(PageQueue::Read(), QStringList({first, race, spells, "Borrowed Page"}));
        EXPECT_EQ(EasyPrefs::GetPrefString("TemplateListBox CellCheck(1,0)", ""), "false");
        EXPECT_EQ(EasyPrefs::GetPrefString("TemplateListBox CellCheck(4,0)", ""), "true");
        Open([&](PreferencesD* d) {
            showPrinting(d);
            EXPECT_EQ(Rows(d->TemplateListBox), QStringList({"[x] " + first, "[ ] " + second, "[x] " + race,
                                                             "[x] " + spells, "[x] Borrowed Page"}));
            g.work(d->TemplateListBox, 1, 0); // and back in
            QTest::mouseClick(d->SaveButton, Qt::LeftButton);
        });
        // Ticked again, the second page returns to its old place between first and race, because
        // its row had stayed there.
        EXPECT_EQ(PageQueue::Read(), QStringList({first, second, race, spells, "Borrowed Page"}));
    }
}

// The keyboard goes on from the page shown selected: reopened with the third page selected, Down
// moves to the fourth and Space takes that page out, whatever row the keyboard was on before.
TEST_F(PreferencesTest, TheKeyboardGoesOnFromTheStoredSelection)
{
    const QString first = "Print Design 1st Page", second = "Print Design Second Page",
                  race = "Print Design Race and Class Page", spells = "Print Design Spell List Page";
    Open([](PreferencesD* d) {
        // Rows count from 0, so this selects the third page.
        d->TemplateListBox->SetListIndex(2);
        d->SaveButton->click();
    });
    Open([&](PreferencesD* d) {
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        QTabBar* tabs = d->TabPanel1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        ListBox* list = d->TemplateListBox;
        ASSERT_TRUE(list->Selected(2));
        // Tab goes to whatever has the focus, or to the dialog when nothing has it. The limit of
        // 40 turns a list that cannot be reached into a failure below instead of an endless loop.
        for (int presses = 0; presses < 40 && !list->hasFocus(); ++presses)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        // From the stored row 2, Down must land on row 3. A keyboard position left at the top
        // would lead to row 1 instead.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->ListIndex(), 3);
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(Rows(list), QStringList({"[x] " + first, "[x] " + second, "[x] " + race, "[ ] " + spells}));
        QTest::mouseClick(d->SaveButton, Qt::LeftButton);
    });
    EXPECT_EQ(PageQueue::Read(), QStringList({first, second, race}));
}

// By the keys alone: Return saves from a tick (Save is the default button), while on a button Tab
// reached it presses that button, so Cancel stores nothing.
TEST_F(PreferencesTest, ReturnPressesTheButtonTheFocusIsOn)
{
    struct Case {
        const char* what;
        // A pointer to member lets the table name a button before any dialog exists; it is applied
        // to the dialog once that is open.
        QPushButton* PreferencesD::*button; // Tab goes on to it after the tick; null: none
        bool saved;
    };
    const Case cases[] = {
        {"Space on the tick, Return", nullptr, true},
        {"Space on the tick, Tab to Cancel, Return", &PreferencesD::CancelButton, false},
        {"Space on the tick, Tab to Save, Return", &PreferencesD::SaveButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, since a case that saves changes the file the next one starts
        // from.
        const QByteArray prefs = PrefsOnDisk();
        bool ticked = false;
        Open([&](PreferencesD* d) {
            ASSERT_TRUE(ListKeys::Activate(d));
            ASSERT_TRUE(ListKeys::TabTo(d->ShowSplashCB));
            ListKeys::Key(Qt::Key_Space);
            // Space turns the stored state around, so the cases that save cover both values:
            // starting from the default tick, the first stores false, Cancel leaves that alone,
            // and the third stores true.
            ticked = d->ShowSplashCB->isChecked();
            if (c.button)
                ASSERT_TRUE(ListKeys::TabTo(d->*c.button));
            // The button Return presses is the one drawn as the default.
            for (QPushButton* b : {d->SaveButton, d->CancelButton})
                EXPECT_EQ(b->isDefault(), b == (c.button ? d->*c.button : d->SaveButton)) << b->text().toStdString();
            ListKeys::Key(Qt::Key_Return);
            EXPECT_EQ(d->ButtonPressed, c.saved ? "Save" : "Cancel");
        });
        // The fallback passed is the opposite of the expected value, so an entry that was never
        // stored cannot pass. With ticked false, a lacking entry would read as true.
        if (c.saved)
            EXPECT_EQ(EasyPrefs::GetPrefBoolean("SplashScreen", !ticked), ticked);
        else
            EXPECT_EQ(PrefsOnDisk(), prefs);
    }
}
