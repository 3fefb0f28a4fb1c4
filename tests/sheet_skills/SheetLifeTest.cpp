// The sheet's life: opening, the menu items it serves, Save Character, Save Character as, and the
// close prompt with its Window-menu entry.
#include "SheetSkillsSupport.h"

#include "common/ListKeys.h"

#include "sheet/files/SheetFiles.h"
#include "core/StartupItems.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/MenuText.h"
#include "shell/dialogs/ConfirmD.h"
#include "shell/dialogs/SaveChanges.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes a character sheet through opening, menu commands, saving and closing, with the dialogs
// answered by scripts. A test queues its answers first, then runs the command, and last compares
// the file on disk with the bytes the sheet gives for itself. CharacterFileName links these steps:
// while it is empty a save has to ask for a file, and once set a plain save writes there. Closing
// a changed sheet goes through the save prompt, and a sheet that did close is deleted through a
// posted event, which Close delivers before the guard is looked at.
class SheetLife : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        AppShell::Reset();
        AppShell::Instance();
    }
    void TearDown() override
    {
        // Closed sheets are deleted by a posted event, which has to be delivered by hand here. It
        // is done first so that they are gone before the shell is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppShell::Reset();
        StartupItems::Reset();
        OakTest::TearDown();
    }
    QString File(const char* name) const { return appDir.path() + QLatin1Char('/') + QLatin1String(name); }

    // Answers the close prompt with the button of that caption ("" leaves it to its close box).
    void AnswerPrompt(const QString& button, const QString& expectedQuestion = QString())
    {
        // A caption that matches none of the three buttons clicks nothing, and the prompt is left
        // to its close box.
        dialogs->AnswerModal([=](QWidget* w) {
            auto* prompt = qobject_cast<SaveChanges*>(w);
            ASSERT_NE(prompt, nullptr);
            // The question is compared only when a test passes one.
            if (!expectedQuestion.isEmpty())
                EXPECT_EQ(prompt->InfoText->text(), expectedQuestion);
            if (button == QLatin1String("Save"))
                prompt->Save->click();
            else if (button == QLatin1String("Don't Save"))
                prompt->DontSave->click();
            else if (button == QLatin1String("Cancel"))
                prompt->Cancel->click();
        });
    }
    // Closes the sheet as its close box does; true when it closed.
    static bool Close(SheetGuard& sheet)
    {
        const bool closed = sheet->close();
        // Delivering the deferred deletion now destroys a closed sheet at once, and the guard's
        // QPointer turns null. Without this, get() would still return the sheet after a successful
        // close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }
};

TEST_F(SheetLife, OpeningShowsTheRulesBaseAcAndMakesTheTypedColumnsEditable)
{
    UseShippedDataReadOnly();
    // Read before the sheet is opened, because the base AC is checked straight after opening.
    ASSERT_TRUE(StartupItems::ReadStartupFile());
    SheetGuard sheet;
    EXPECT_EQ(sheet->BaseACstatic->text(), QStringLiteral("10"));
    EXPECT_EQ(sheet->CcloseWin, QString());
    using T = ListBox::CellType;
    for (int column = 0; column < 7; ++column) {
        // The class mark, ranks and misc modifier are typed by the user. Name, ability code, total
        // and ability modifier, columns 1 to 4, are not open to typing.
        const bool typed = column == 0 || column == 5 || column == 6;
        EXPECT_EQ(sheet->SkillsListBox->ColumnType(column) == T::Editable, typed) << column;
    }
    EXPECT_EQ(sheet->MovementModeList->ColumnType(0), T::Editable);
    EXPECT_NE(sheet->MovementModeList->ColumnType(1), T::Editable);
    EXPECT_EQ(sheet->CondSaveList->ColumnType(0), T::Editable);
}

TEST_F(SheetLife, TheFrontSheetEnablesItsItemsAndNamesThePrintItem)
{
    SheetGuard sheet;
    App::BringToFront(sheet.get());
    // The empty name covers a sheet not yet named, whose print item reads "Print " with the space
    // kept.
    for (const char* name : {"", "Bob the Bold"}) {
        sheet->NameEdit->setText(QLatin1String(name));
        // The caption is looked at only after this call, as the name has changed since the last
        // update.
        App::UpdateMenuItems();
        for (const char* item : {"FileSaveCharacter", "FileSaveCharacteras", "FilePrintSheet", "FileCloseWindow",
                                 "GenerateStatBlockforthisCharacter", "GenerateStatBlockforAllOpenCharacters"}) {
            QAction* action = App::MenuItem(QLatin1String(item));
            ASSERT_NE(action, nullptr) << item;
            EXPECT_TRUE(action->isEnabled()) << item;
        }
        EXPECT_EQ(MenuText::Caption(App::MenuItem(QStringLiteral("FilePrintSheet"))), QStringLiteral("Print ") + QLatin1String(name));
    }
    // Print Sheet prints the sheet: with no print design queued, it says so.
    dialogs->SetMessagesAllowed(true);
    App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
    EXPECT_EQ(dialogs->messages.last(), "A Print Template file is not specified in the Preferences, please choose a "
                                        "Print Template file to print.");
}

TEST_F(SheetLife, SaveCharacterAsksForAFileOnceAndStripsThePathFromTheProposal)
{
    SheetGuard sheet;
    App::BringToFront(sheet.get());
    // Slashes and the colon are dropped while the dots stay, so this becomes "....etcBobJr", which
    // cannot lead out of the chosen folder.
    sheet->NameEdit->setText(QStringLiteral("../../etc/Bob:Jr"));

    dialogs->AnswerSaveFile(QString()); // cancelled: nothing written, still no file
    App::ChooseMenuItem(QStringLiteral("FileSaveCharacter"));
    EXPECT_EQ(sheet->CharacterFileName, QString());

    dialogs->AnswerSaveFile(File("Bob"));
    App::ChooseMenuItem(QStringLiteral("FileSaveCharacter"));
    // One proposal comes from the cancelled dialog and one from the accepted one, so cancelling
    // did not change the name offered.
    EXPECT_EQ(dialogs->proposedNames, (QStringList{"....etcBobJr", "....etcBobJr"}));
    EXPECT_EQ(sheet->CharacterFileName, File("Bob"));
    EXPECT_EQ(TestEnv::ReadFile(File("Bob")), App::TaggedCharacterBytes(sheet.get()));

    // The sheet has its file now: saved again at once, without a dialog.
    sheet->GenderEdit->setText(QStringLiteral("Male"));
    // No save dialog answer is queued this time. The new gender changes the bytes, so the file
    // matches only if it was written again.
    App::ChooseMenuItem(QStringLiteral("FileSaveCharacter"));
    EXPECT_EQ(TestEnv::ReadFile(File("Bob")), App::TaggedCharacterBytes(sheet.get()));
}

TEST_F(SheetLife, SaveCharacterAsMovesTheSheetToTheNewFileAndKeepsTheOld)
{
    SheetGuard sheet;
    dialogs->AnswerSaveFile(File("First"));
    sheet->_FileSaveCharacteras_Action();
    const QByteArray first = TestEnv::ReadFile(File("First"));
    // Later checks compare the file with these bytes, which would prove little if they were empty.
    ASSERT_FALSE(first.isEmpty());

    // The sheet now differs from its file, so a write to First by mistake would show in the
    // comparisons below.
    sheet->GenderEdit->setText(QStringLiteral("Female"));
    dialogs->AnswerSaveFile(QString()); // cancelled: the sheet keeps its file
    sheet->_FileSaveCharacteras_Action();
    EXPECT_EQ(sheet->CharacterFileName, File("First"));
    EXPECT_EQ(TestEnv::ReadFile(File("First")), first);

    dialogs->AnswerSaveFile(File("Second"));
    sheet->_FileSaveCharacteras_Action();
    // From here the sheet belongs to Second, while First keeps the bytes from before the gender
    // was changed.
    EXPECT_EQ(sheet->CharacterFileName, File("Second"));
    EXPECT_EQ(TestEnv::ReadFile(File("First")), first);
    EXPECT_EQ(TestEnv::ReadFile(File("Second")), App::TaggedCharacterBytes(sheet.get()));
}

TEST_F(SheetLife, SavingASheetFromAnOlderLayoutAsksBeforeReplacingThatFile)
{
    // Both answers to the question are tried, each with a new sheet and a freshly written old
    // file.
    for (bool replace : {false, true}) {
        TestEnv::WriteFile(File("Old"), "an older character file\r");
        // Removes what an earlier pass may have written, so that New can only hold this pass's
        // save.
        QFile::remove(File("New"));
        SheetGuard sheet;
        sheet->CharacterFileName = File("Old");
        // Set by hand to put the sheet in the state of one read from an older layout.
        sheet->setProperty(CharacterFiles::kOlderLayoutProperty, true);
        dialogs->AnswerModal([replace](QWidget* w) {
            auto* confirm = qobject_cast<ConfirmD*>(w);
            ASSERT_NE(confirm, nullptr);
            (replace ? confirm->OkayButton : confirm->CancelButton)->click();
        });
        // A save dialog follows only when replacing is declined, so an answer is queued for that
        // case alone.
        if (!replace)
            dialogs->AnswerSaveFile(File("New")); // declined: saved as a new file instead
        sheet->_FileSaveCharacter_Action();
        const QString written = replace ? File("Old") : File("New");
        EXPECT_EQ(sheet->CharacterFileName, written);
        EXPECT_EQ(TestEnv::ReadFile(written), App::TaggedCharacterBytes(sheet.get()));
        // Declining must leave the old file byte for byte as it was.
        if (!replace)
            EXPECT_EQ(TestEnv::ReadFile(File("Old")), QByteArray("an older character file\r"));
        // Written in the current layout, the sheet is saved to its file from now on without asking.
        sheet->GenderEdit->setText(QStringLiteral("Male"));
        // Neither a confirmation nor a save dialog is scripted for this second save, whichever
        // file the first one went to.
        sheet->_FileSaveCharacter_Action();
        EXPECT_EQ(TestEnv::ReadFile(written), App::TaggedCharacterBytes(sheet.get()));
    }
}

TEST_F(SheetLife, AnUnchangedSheetClosesQuietlyAndAChangedOneAsks)
{
    SheetGuard sheet;
    sheet->NameEdit->setText(QStringLiteral("Bob"));
    dialogs->AnswerSaveFile(File("Bob"));
    // This first save sets the state that later changes are measured against.
    sheet->_FileSaveCharacter_Action();

    sheet->GenderEdit->setText(QStringLiteral("Male"));
    AnswerPrompt(QStringLiteral("Cancel"), QStringLiteral("Would you like to save changes to Bob before closing?"));
    // Cancel makes close() return false, and the sheet must still exist and be visible. The ASSERT
    // that follows guards the use of the pointer after it.
    EXPECT_FALSE(Close(sheet));
    ASSERT_TRUE(sheet.get());
    EXPECT_TRUE(sheet->isVisible());

    sheet->GenderEdit->setText(QString()); // back to what the file holds
    // The gender was edited twice since the save but matches the file again, so it is the
    // difference from the file that counts, not the editing.
    EXPECT_TRUE(Close(sheet)); // no prompt scripted: none may be shown
    EXPECT_EQ(sheet.get(), nullptr);
}

// A name of a hundred thousand characters, pasted with Ctrl+V: the close prompt asks about the
// character by the ends of its name, so the question stays a few lines long.
TEST_F(SheetLife, TheClosePromptNamesALongNameByItsEnds)
{
    // The repeated part is 16 characters long, so 6250 copies make 100000, and the ending adds 7.
    const QString name = QStringLiteral("Harima the Tall ").repeated(6250) + QStringLiteral("the End");
    SheetGuard sheet;
    ASSERT_TRUE(ListKeys::Activate(sheet.get()));
    QGuiApplication::clipboard()->setText(name);
    // The click puts the keyboard focus into the name field, which the paste needs.
    QTest::mouseClick(sheet->NameEdit, Qt::LeftButton);
    ListKeys::Key(Qt::Key_V, Qt::ControlModifier);
    // Compared inside ASSERT_TRUE so that a failure prints only the length and not two huge
    // strings.
    ASSERT_TRUE(sheet->NameEdit->text() == name) << sheet->NameEdit->text().size() << " characters";

    // Kept outside the lambda because the prompt can no longer be asked for its text once Close
    // has returned.
    QString asked;
    dialogs->AnswerModal([&asked](QWidget* w) {
        auto* prompt = qobject_cast<SaveChanges*>(w);
        ASSERT_NE(prompt, nullptr);
        asked = prompt->InfoText->text();
        prompt->DontSave->click();
    });
    EXPECT_TRUE(Close(sheet));
    // The two checks look for the first words of the name after the fixed opening, and for its
    // last words before the fixed ending.
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Would you like to save changes to Harima the Tall Harima")))
        << asked.left(100).toStdString();
    EXPECT_TRUE(asked.endsWith(QStringLiteral("the Tall the End before closing?"))) << asked.right(100).toStdString();
    // The bound shows that the middle was left out: the full name alone would exceed it many times
    // over.
    EXPECT_LT(asked.size(), 400);
}

TEST_F(SheetLife, ClosePromptAnswers)
{
    enum class Has { NoFile, File };
    struct Case {
        Has has;
        const char* answer;        // "" = the prompt's close box
        const char* saveDialog;    // file chosen in the save dialog; null = no dialog expected
        bool closes;
        bool written;
    };
    // Choosing Save without a file leads to the save dialog, and cancelling that dialog cancels
    // the close as well. Only Don't Save or a completed save lets the sheet go.
    const Case cases[] = {
        {Has::NoFile, "Don't Save", nullptr, true, false},
        {Has::NoFile, "Cancel", nullptr, false, false},
        {Has::NoFile, "", nullptr, false, false},
        {Has::NoFile, "Save", "", false, false},
        {Has::NoFile, "Save", "Chosen", true, true},
        {Has::File, "Save", nullptr, true, true},
        {Has::File, "Don't Save", nullptr, true, false},
    };
    for (const Case& c : cases) {
        const QString own = File("Own");
        // Written again for each case, since the case that saves to this file replaces its
        // contents.
        TestEnv::WriteFile(own, "before\r");
        QFile::remove(File("Chosen"));
        SheetGuard sheet;
        sheet->NameEdit->setText(QStringLiteral("Ann"));
        if (c.has == Has::File)
            sheet->CharacterFileName = own;
        AnswerPrompt(QLatin1String(c.answer));
        // A null entry queues nothing, an empty one queues a cancelled dialog, and a name queues
        // that file.
        if (c.saveDialog)
            dialogs->AnswerSaveFile(*c.saveDialog ? File(c.saveDialog) : QString());
        // Taken before closing, because the sheet may be deleted by the time the file is compared.
        const QByteArray expected = App::TaggedCharacterBytes(sheet.get());

        EXPECT_EQ(Close(sheet), c.closes) << c.answer;
        EXPECT_EQ(sheet.get() == nullptr, c.closes) << c.answer;
        // Sheets without a file are checked against Chosen even when no dialog is expected, which
        // would catch an unwanted save there.
        const QString target = c.has == Has::File ? own : File("Chosen");
        if (c.written)
            EXPECT_EQ(TestEnv::ReadFile(target), expected) << c.answer;
        else
            EXPECT_NE(TestEnv::ReadFile(target), expected) << c.answer;
        if (!c.closes) {
            // Still open and unanswered: the next close asks again.
            EXPECT_EQ(sheet->CcloseWin, QString());
            // A new answer is needed as the first was used up, and Don't Save lets this sheet
            // close whatever the case did before.
            AnswerPrompt(QStringLiteral("Don't Save"));
            EXPECT_TRUE(Close(sheet));
        }
    }
}

TEST_F(SheetLife, AFailedSaveKeepsTheSheetOpen)
{
    // The failed save reports itself in a message, so messages have to be allowed beforehand.
    dialogs->SetMessagesAllowed(true);
    SheetGuard sheet;
    // The folder does not exist, so the file cannot be created and the save fails without any
    // dialog for a file name.
    sheet->CharacterFileName = File("no such folder/Ann");
    AnswerPrompt(QStringLiteral("Save"));
    // Save was chosen, but a failed write counts like a cancel: closing now would lose the
    // character.
    EXPECT_FALSE(Close(sheet));
    ASSERT_TRUE(sheet.get());
    EXPECT_EQ(dialogs->messages.size(), 1) << "the user is told the save failed";
    EXPECT_EQ(sheet->CcloseWin, QString());
    AnswerPrompt(QStringLiteral("Don't Save"));
    EXPECT_TRUE(Close(sheet));
}

TEST_F(SheetLife, ClosingRemovesTheSheetsWindowMenuEntry)
{
    SheetGuard sheet;
    // The entry number is fetched while the sheet exists, because afterwards there is no sheet
    // left to look it up with.
    const int entry = App::WindowEntry(sheet.get());
    ASSERT_NE(App::ViewWindowName(entry), nullptr);
    AnswerPrompt(QStringLiteral("Don't Save"));
    EXPECT_TRUE(Close(sheet));
    // The same number was shown to name a window before closing, so the null here is due to the
    // close.
    EXPECT_EQ(App::ViewWindowName(entry), nullptr);
}

TEST_F(SheetLife, TheSaveDialogOpensInTheSheetsFolderElseTheLastUsedElseDocuments)
{
    // Declared before the sheets, so it is destroyed after them and the temporary home lasts as
    // long as they do.
    const TemporaryHome home;
    const QString documents = home.MakeDocuments();
    SheetGuard sheet;
    sheet->NameEdit->setText(QStringLiteral("Bob"));
    dialogs->AnswerSaveFile(QString());
    sheet->_FileSaveCharacteras_Action(); // nothing used yet: the documents folder
    // The folder has to exist for the save into it to succeed.
    ASSERT_TRUE(QDir().mkpath(File("party")));
    dialogs->AnswerSaveFile(File("party/Bob"));
    sheet->_FileSaveCharacteras_Action();
    dialogs->AnswerSaveFile(QString());
    sheet->_FileSaveCharacteras_Action(); // the sheet's own folder
    // The first dialog was cancelled and left no folder to remember, so the second still opens in
    // documents. The third follows the file just saved in party.
    EXPECT_EQ(dialogs->saveFolders, (QStringList{documents, documents, File("party")}));

    // A sheet without a file: the folder last used for a character.
    SheetGuard other;
    dialogs->AnswerSaveFile(QString());
    other->_FileSaveCharacter_Action();
    // This sheet has no file of its own, so the folder used by the first sheet applies to it.
    EXPECT_EQ(dialogs->saveFolders.last(), File("party"));
    // A sheet whose folder is gone: the same.
    sheet->CharacterFileName = File("gone/Bob");
    dialogs->AnswerSaveFile(QString());
    sheet->_FileSaveCharacteras_Action();
    EXPECT_EQ(dialogs->saveFolders.last(), File("party"));
}

TEST_F(SheetLife, TheFileMenuReachesTheSheetInFront)
{
    SheetGuard sheet;
    sheet->NameEdit->setText(QStringLiteral("Bob"));
    // The sheet is not brought to the front by hand here, and the menu still has to find it.
    App::UpdateMenuItems();
    EXPECT_TRUE(App::MenuItem(MenuItemId::FileSaveCharacter)->isEnabled());
    EXPECT_EQ(MenuText::Caption(App::MenuItem(MenuItemId::FilePrintSheet)), QStringLiteral("Print Bob"));
    dialogs->AnswerSaveFile(File("Bob"));
    App::ChooseMenuItem(MenuItemId::FileSaveCharacter);
    EXPECT_EQ(sheet->CharacterFileName, File("Bob"));
    EXPECT_EQ(TestEnv::ReadFile(File("Bob")), App::TaggedCharacterBytes(sheet.get()));
    dialogs->SetMessagesAllowed(true);
    App::ChooseMenuItem(MenuItemId::FilePrintSheet); // nothing queued to print: a message
    EXPECT_EQ(dialogs->beeps, 1);
    // Messages are disallowed again once the print message has been seen, as the save below should
    // show none.
    dialogs->SetMessagesAllowed(false);
    dialogs->AnswerSaveFile(QString());
    App::ChooseMenuItem(MenuItemId::FileSaveCharacteras);
    // The plain save and the save as each proposed a name, and printing in between proposed none.
    EXPECT_EQ(dialogs->proposedNames.size(), 2);
}

} // namespace
