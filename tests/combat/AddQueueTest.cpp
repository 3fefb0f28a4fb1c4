// The Add Character(s) page's model: a folder of character files listed (files and sub-folders,
// nothing else), browsing into and out of folders, the default folder kept in the preferences, and
// the add queue with its quantities turned into numbered combatants with their own initiative rolls.
#include "AddTestSupport.h"
#include "CombatTestSupport.h"
#include "combat/roster/AddCharacters.h"
#include "common/NamedPipe.h"
#include "core/OutsideFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

// Where the default folder of character files is remembered.
const QString kDefaultFolderKey = QStringLiteral("CombatManager.CHfileLocation");

using namespace AddTest;

// Drives an AddCharacters object through a real temporary folder and scripted dialogs, then checks
// what reaches the roster. A test lists a folder or the open sheets, moves rows from the available
// list to the queue, and lets FinishAddallCharacters turn the queue into combatants. Files and
// sheets are looked at again in that last step, so several tests change them between queueing and
// finishing. Dialog answers and dice are scripted before the call that uses them, and rows are
// looked up by name because a fresh listing can shift their positions.
class AddQueueTest : public CombatTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the folder is built below appDir. Of the files
        // written here only Goblin and bob.txt are to be listed: Old Layout and notes are not
        // tagged character files, and .hidden is left out although its bytes are the same as
        // Goblin's.
        CombatTest::SetUp();
        folder = QDir(appDir.path()).filePath(QStringLiteral("party"));
        TestEnv::WriteFile(folder + QStringLiteral("/Goblin"), GoblinBytes());
        TestEnv::WriteFile(folder + QStringLiteral("/bob.txt"), GoblinBytes(QStringLiteral("Bob")));
        TestEnv::WriteFile(folder + QStringLiteral("/Old Layout"), OlderLayoutBytes());
        TestEnv::WriteFile(folder + QStringLiteral("/notes"), "Not a character\r");
        TestEnv::WriteFile(folder + QStringLiteral("/.hidden"), GoblinBytes());
        TestEnv::WriteFile(folder + QStringLiteral("/Monsters/Orc"), GoblinBytes(QStringLiteral("Orc")));
    }

    QStringList AvailableTexts() const
    {
        QStringList out;
        // Folder names get brackets so that one string comparison checks both the order and the
        // kind of each row. Row() compares the bare name, so a folder is looked up as "Monsters",
        // not "[Monsters]".
        for (const AddCharacters::AvailableRow& r : add.Available())
            out << (r.folder ? QStringLiteral("[") + r.item.Name + QStringLiteral("]") : r.item.Name);
        return out;
    }
    QStringList QueueTexts() const
    {
        QStringList out;
        for (const AddCharacters::QueueRow& r : add.Queue())
            out << QString::number(r.quantity) + QLatin1Char(' ') + r.item.Name;
        return out;
    }
    // The available row with that text.
    int Row(const QString& text) const
    {
        // The first match wins when two rows share a name. A miss is recorded as a test failure
        // before -1 is returned, and the test carries on from there.
        for (int i = 0; i < int(add.Available().size()); ++i)
            if (add.Available()[std::size_t(i)].item.Name == text)
                return i;
        ADD_FAILURE() << "no available row " << text.toStdString();
        return -1;
    }

    QString folder;
    // The entries of openSheets point into this vector, so it must be filled before their
    // addresses are taken and not resized afterwards.
    std::vector<MemoryRecord> sheetRecords;
    std::vector<CombatSources::OpenSheet> openSheets;
    // The lambda reads openSheets each time it is called, so a test can open or close sheets after
    // this object has been built and the next call sees the change.
    AddCharacters add{roster, [this] { return openSheets; }, asker.Asker()};
};

TEST_F(AddQueueTest, AFolderListsItsCharacterFilesAndSubFolders)
{
    add.BuildCharacterFileList(folder);
    EXPECT_EQ(AvailableTexts(), Split("bob.txt|Goblin|[Monsters]"));
    const CharLocationListItem& goblin = add.Available()[std::size_t(Row("Goblin"))].item;
    EXPECT_EQ(goblin.Type, "File");
    EXPECT_EQ(goblin.File, QDir(folder).filePath("Goblin"));
}

TEST_F(AddQueueTest, BrowsingIntoAndOutOfFolders)
{
    // The preference has to be set before InitializeData, which then lists that folder without
    // asking for one.
    EasyPrefs::SetPrefFolderItem(kDefaultFolderKey, folder);
    add.InitializeData();
    EXPECT_EQ(add.PathText(), "Path: " + folder);
    add.AvailableDoubleClick(Row("Monsters"));
    EXPECT_EQ(AvailableTexts(), Split("Orc"));
    EXPECT_EQ(add.CurrentFileLocation(), folder + "/Monsters");
    add.UpFolder();
    EXPECT_EQ(AvailableTexts(), Split("bob.txt|Goblin|[Monsters]"));

    // An empty folder says so, and the up arrow still leads out of it.
    QDir(folder).mkdir(QStringLiteral("Empty"));
    // The answer is queued ahead of the double click on "Empty" that brings the message up;
    // listing the parent folder does not use it, as that one has rows.
    dialogs->AnswerMessage(QStringLiteral("No Files in this directory"));
    add.BuildCharacterFileList(folder); // the new folder shows once listed again
    add.AvailableDoubleClick(Row("Empty"));
    EXPECT_TRUE(add.Available().empty());
    add.UpFolder();
    // Files and folders share one order that ignores case: bob.txt, Empty, Goblin, Monsters. A
    // case-sensitive sort would put bob.txt last.
    EXPECT_EQ(AvailableTexts(), Split("bob.txt|[Empty]|Goblin|[Monsters]"));
}

TEST_F(AddQueueTest, TheDefaultFolderIsAskedForOnceAndKept)
{
    EXPECT_EQ(add.PathText(), "Path:");
    // An empty path stands for a cancelled folder dialog. The caption and prompt lists checked
    // below show that the question was asked exactly once up to that point.
    dialogs->AnswerChooseFolder(QString()); // cancelled: nothing changes
    add.ChooseSource(AddCharacters::SourceDefaultFolder);
    EXPECT_TRUE(add.Available().empty());
    EXPECT_EQ(dialogs->fileCaptions, QStringList{"Select a Folder that contains Character Files"});
    EXPECT_EQ(dialogs->filePrompts, QStringList{"Choose a Folder that contains Character Files you wish to display."});
    dialogs->AnswerChooseFolder(folder);
    add.ChooseSource(AddCharacters::SourceDefaultFolder);
    EXPECT_EQ(AvailableTexts(), Split("bob.txt|Goblin|[Monsters]"));
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(kDefaultFolderKey), folder);
    add.ChooseSource(AddCharacters::SourceDefaultFolder); // no second question
    EXPECT_EQ(add.CurrentFileLocation(), folder);

    // Another folder listed by choice leaves the default alone; the button sets it without
    // changing a listing that exists.
    dialogs->AnswerChooseFolder(folder + "/Monsters");
    add.ChooseSource(AddCharacters::SourceFolder);
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(kDefaultFolderKey), folder);
    dialogs->AnswerChooseFolder(folder + "/Monsters");
    add.SetDefaultFolder();
    EXPECT_EQ(add.PathText(), "Path: " + folder + "/Monsters");
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(kDefaultFolderKey), folder + "/Monsters");
}

TEST_F(AddQueueTest, QueueQuantitiesBecomeNumberedCombatantsWithTheirOwnRolls)
{
    roster.SetOption(CombatOption::AutoInitCheck, true);
    add.BuildCharacterFileList(folder);
    // The rows are handed over as 2, 1, 0, yet bob.txt comes before Goblin in the queue. The
    // double click then queues Goblin a second time, which gives a row of its own instead of
    // raising the quantity of the first.
    const int rows[] = {Row("Monsters"), Row("Goblin"), Row("bob.txt")};
    add.AddCharsToQue(rows); // the folder is never queued
    add.AvailableDoubleClick(Row("Goblin"));
    EXPECT_EQ(QueueTexts(), Split("1 bob.txt|1 Goblin|1 Goblin"));

    // Row 1 goes 1, 2, 3, 2, 3, so it ends at three Goblins, while the other Goblin row keeps its
    // quantity of 1.
    const int first[] = {1};
    add.QuantityUp(first);
    add.QuantityUp(first);
    add.QuantityDown(first);
    add.QuantityUp(first);
    const int last[] = {0};
    add.QuantityDown(last); // never below 1
    EXPECT_EQ(QueueTexts(), Split("1 bob.txt|3 Goblin|1 Goblin"));

    Add(QStringLiteral("Wolf")); // already in the fight
    // One roll for each of the 1 + 3 + 1 new combatants, taken in queue order. Each goblin adds
    // its initiative of +1, so 5, 12, 20, 1 and 7 become 6, 13, 21, 2 and 8. The Wolf gets no
    // roll.
    Random::Script({5, 12, 20, 1, 7});
    add.FinishAddallCharacters();
    // Names come from the character record, so bob.txt gives "Bob". The running number counts on
    // across different names and continues after the Wolf's 1.
    EXPECT_EQ(RosterNames(), Split("Wolf(1)|Bob(2)|Goblin(3)|Goblin(4)|Goblin(5)|Goblin(6)"));
    EXPECT_EQ(InitRows(), Split("06 Bob(2)|13 Goblin(3)|21 Goblin(4)|02 Goblin(5)|08 Goblin(6)"));
    EXPECT_TRUE(add.Queue().empty());
    // Bob(2), the first combatant added, sits at index 1 of the roster, behind the Wolf at 0.
    EXPECT_EQ(roster.GroupViewPointer(), 1);
    EXPECT_EQ(roster.DetailViewPointer(), 1);
    EXPECT_EQ(roster.Records()[3].HPtotal, "5");
}

TEST_F(AddQueueTest, AFileThatCannotBeReadAnyMoreIsToldOncePerRow)
{
    add.BuildCharacterFileList(folder);
    add.AvailableDoubleClick(Row("Goblin"));
    add.AvailableDoubleClick(Row("bob.txt"));
    const int both[] = {0, 1};
    // Both rows go from 1 to 3, so six combatants are wanted. Only two messages are queued below,
    // one for each row and not one for each copy.
    add.QuantityUp(both);
    add.QuantityUp(both);
    QFile::remove(folder + "/Goblin");
    TestEnv::WriteFile(folder + "/bob.txt", "was a character\r");
    dialogs->AnswerMessage(QStringLiteral("The file \"Goblin\" was not read: there is no such file. It was not added."));
    dialogs->AnswerMessage(QStringLiteral("\"bob.txt\" can no longer be read as a character file. It was not added."));
    add.FinishAddallCharacters();
    EXPECT_EQ(roster.Count(), 0);
    // The counter still stands at its starting value of 1, so failed rows use up no running
    // number. The queue is emptied even though nothing was added.
    EXPECT_EQ(roster.CharacterCounter(), 1);
    EXPECT_TRUE(add.Queue().empty());
}

TEST_F(AddQueueTest, AFileThatBecameNoFileOrTooLargeIsToldWhyItWasNotRead)
{
    const QString goblin = folder + QStringLiteral("/Goblin");
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer. They return
        // void because ASSERT_TRUE needs that, and a failed assertion leaves only the lambda, not
        // the test.
        void (*replace)(const QString& file);
        QString message;
    } cases[] = {
        {"a folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
         QStringLiteral("The file \"Goblin\" was not read: it is not a regular file. It was not added.")},
        {"a file above the limit",
         [](const QString& file) {
             TestEnv::WriteFile(file, GoblinBytes());
             // One byte above the limit. The file still starts with a goblin's valid bytes, so its
             // size is the only ground for the refusal.
             ASSERT_TRUE(QFile::resize(file, OutsideFiles::LargestFile(OutsideFiles::Kind::Character) + 1));
         },
         QStringLiteral("The file \"Goblin\" was not read: it is larger than 16 MB, the most a character file may "
                        "hold. It was not added.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a readable file first, as only such a file is listed and can be queued.
        // It is removed before the replacement because a folder cannot be made where a file
        // stands.
        TestEnv::WriteFile(goblin, GoblinBytes());
        add.BuildCharacterFileList(folder);
        add.AvailableDoubleClick(Row("Goblin"));
        QFile::remove(goblin);
        c.replace(goblin);
        dialogs->AnswerMessage(c.message);
        add.FinishAddallCharacters();
        EXPECT_EQ(roster.Count(), 0);
        // The first call clears the folder case and the second the file case, so that the path is
        // free for the next WriteFile.
        QDir(goblin).removeRecursively();
        QFile::remove(goblin);
    }
    // A named pipe in its place is refused without waiting for a writer.
    TestEnv::WriteFile(goblin, GoblinBytes());
    add.BuildCharacterFileList(folder);
    add.AvailableDoubleClick(Row("Goblin"));
    QFile::remove(goblin);
    const NamedPipe pipe(goblin);
    dialogs->AnswerMessage(QStringLiteral("The file \"Goblin\" was not read: it is not a regular file. It was not added."));
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { add.FinishAddallCharacters(); }));
    EXPECT_EQ(roster.Count(), 0);
}

TEST_F(AddQueueTest, InitiativeIsRolledForEveryRecordAppendedAndNoOther)
{
    roster.SetOption(CombatOption::AutoInitCheck, true);
    sheetRecords = {Goblin(QStringLiteral("Bob")), Goblin(QStringLiteral("Bob"))};
    openSheets = {{QStringLiteral("Character Record:Bob"), &sheetRecords[0], QString()},
                  {QStringLiteral("Character Record:Bob"), &sheetRecords[1], QString()}};
    add.BuildOpenCharacterList();
    EXPECT_EQ(AvailableTexts(), Split("Bob|Bob"));
    // One queue row of quantity 1 yields two combatants here, because both open sheets carry the
    // title that belongs to "Bob".
    add.AvailableDoubleClick(0);
    Add(QStringLiteral("Wolf"));
    // Two rolls for two new records: 10 + 1 gives 11 and 11 + 1 gives 12. A roll for the Wolf
    // would take one of them and show up in InitRows.
    Random::Script({10, 11});
    const QSignalSpy redraws(&roster, &CombatRoster::InitiativeChanged);
    add.FinishAddallCharacters();
    // Two sheets of that name: both added, both rolled, and the initiative redrawn once.
    EXPECT_EQ(InitRows(), Split("11 Bob(2)|12 Bob(3)"));
    EXPECT_EQ(redraws.count(), 1);

    // The sheet was closed since it was queued: nothing added, nothing rolled (not the Wolf).
    add.AvailableDoubleClick(0);
    // The queue row outlives its sheet; the sheets are asked for again on finishing, and the empty
    // list gives no match.
    openSheets.clear();
    add.FinishAddallCharacters();
    EXPECT_EQ(RosterNames(), Split("Wolf(1)|Bob(2)|Bob(3)"));
    EXPECT_EQ(InitRows(), Split("11 Bob(2)|12 Bob(3)"));
    EXPECT_EQ(Random::ScriptLeft(), 0);
}

// The roster holds at most kMostCombatants: the add queue fills it up to that, says once that the
// rest was left out, and uses no running number for what it did not add.
TEST_F(AddQueueTest, TheRosterHoldsAtMostItsBound)
{
    // Leaves two places free. These records take no running number, which is why the first goblin
    // from the queue is still Goblin(1).
    for (int i = 0; i < CombatRoster::kMostCombatants - 2; ++i)
        roster.AppendCombatant(CombatCharRecord{}, false);
    add.BuildCharacterFileList(folder);
    add.AvailableDoubleClick(Row("Goblin"));
    add.AvailableDoubleClick(Row("bob.txt"));
    const int first[] = {0};
    // The queue now asks for three goblins and one Bob, four combatants for two places. Goblin(1)
    // and Goblin(2) fit, the rest of both rows is dropped with a single message, and the counter
    // stops at 3.
    add.QuantityUp(first);
    add.QuantityUp(first);
    dialogs->AnswerMessage(QStringLiteral("The Combat Manager holds at most 10,000 characters. No more were added."));
    add.FinishAddallCharacters();
    EXPECT_EQ(roster.Count(), CombatRoster::kMostCombatants);
    EXPECT_EQ(RosterNames().mid(roster.Count() - 2), Split("Goblin(1)|Goblin(2)"));
    EXPECT_EQ(roster.CharacterCounter(), 3);
    EXPECT_TRUE(add.Queue().empty());

    // Every other way in adds nothing more.
    EXPECT_EQ(roster.AppendCombatant(CombatCharRecord{}, false), -1);
    EXPECT_FALSE(roster.AddCharFromFile(add.Available()[std::size_t(Row("Goblin"))].item));
    EXPECT_EQ(roster.Count(), CombatRoster::kMostCombatants);
    EXPECT_EQ(roster.CharacterCounter(), 3);

    // A queue that fits exactly says nothing.
    roster.DeleteCHrecord(0, false);
    add.AvailableDoubleClick(Row("Goblin"));
    add.FinishAddallCharacters();
    EXPECT_EQ(roster.Count(), CombatRoster::kMostCombatants);
}

TEST_F(AddQueueTest, RemovingQueueRows)
{
    add.BuildCharacterFileList(folder);
    for (const char* name : {"Goblin", "bob.txt", "Goblin", "bob.txt", "Goblin"})
        add.AvailableDoubleClick(Row(name));
    const int third[] = {2};
    add.QuantityUp(third);
    // The indices refer to the queue as it stands before the call. Rows 2 and 4 remain, the former
    // with its quantity of 2; removing 0, 1 and 3 one after another without allowing for the shift
    // would take the wrong rows.
    const int gone[] = {0, 1, 3};
    add.RemoveQueueRows(gone);
    EXPECT_EQ(QueueTexts(), Split("2 Goblin|1 Goblin"));

    // The first RemoveAll is answered with no and must leave both rows, the second with yes.
    asker.answers = {false, true};
    add.RemoveAll();
    EXPECT_EQ(add.Queue().size(), 2u);
    add.RemoveAll();
    EXPECT_TRUE(add.Queue().empty());
    ASSERT_EQ(asker.asked.size(), 2u);
    EXPECT_EQ(asker.asked[0].message, "Remove all Characters from the queue?");
    add.RemoveAll(); // nothing to ask about
    add.FinishAddallCharacters();
    EXPECT_EQ(roster.Count(), 0);
}

} // namespace
