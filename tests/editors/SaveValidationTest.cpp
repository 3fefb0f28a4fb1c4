// The save routine the rules editors share: the name test, the clash with the other folder, the
// target (a file where it lies, else a new one), the overwrite question answered by Return with
// "Don't Save", the safe write and the menu-list offer.
#include "editors/common/SaveValidation.h"
#include "core/MemoryRecord.h"

#include "common/TestEnv.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/ListEditorSupport.h"
#include "platform/Controls.h"
#include "rulesdata/CreatureClassFile.h"
#include "shell/WindowFactory.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const SaveValidation::FileKind kCreature{RulesFile::Kind::CreatureClass, "A Class File named ", "CrClassMenuList"};

class SaveValidationTest : public OakTest {
protected:
    QString Standard(const QString& name) const { return DataDir() + QStringLiteral("/CreatureClassFiles/") + name; }
    QString User(const QString& name) const
    {
        return DataDir() + QStringLiteral("/UserData/CreatureClassFiles/") + name;
    }
    // Saves two lines under `name`; true when written.
    bool Save(const QString& name, bool userFolder, const QStringList& lines = {"CreatureClass", "New"})
    {
        MemoryRecord record;
        const SaveValidation::Request request{
            .kind = kCreature,
            .name = name,
            .userFolder = userFolder,
            .record = record,
            .write = [lines](const ControlRecord&) { return Sections::Writer().Lines(lines); },
            .markers = CreatureClassFile::Markers(),
            .lists = CreatureClassFile::ListSeparatorTable(),
        };
        return SaveValidation::Save(request);
    }
    // Answers the overwrite question by `button` ("Return" presses the default button), after
    // checking its text.
    void AnswerOverwrite(const QString& name, const char* button)
    {
        const QString question = SaveValidation::OverwriteQuestion(kCreature, name);
        dialogs->AnswerModal([question, button](QWidget* prompt) {
            EXPECT_EQ(Control<QLabel>(prompt, QStringLiteral("InfoText"))->text(), question);
            if (QString::fromLatin1(button) == QLatin1String("Return")) {
                // Return presses the default button.
                for (QPushButton* b : prompt->findChildren<QPushButton*>())
                    if (b->isDefault())
                        b->click();
            } else
                Control<QPushButton>(prompt, QString::fromLatin1(button))->click();
        });
    }
    void CloseMenuListEditor()
    {
        if (auto* w = WindowFactory::Existing<ClassMenuSelector>())
            w->close();
    }
};

TEST_F(SaveValidationTest, ANewNameIsWrittenIntoTheChosenFolderAndOfferedToTheMenuList)
{
    EXPECT_TRUE(Save(QStringLiteral("Wyrmling"), true));
    EXPECT_EQ(TestEnv::ReadFile(User(QStringLiteral("Wyrmling"))), QByteArray("CreatureClass\rNew\r"));
    EXPECT_EQ(SaveValidation::OverwriteQuestion(kCreature, QStringLiteral("Wyrmling")),
              QStringLiteral("A Class File named Wyrmling already exists. Do you wish to overwrite this file?"));
    // The creature menu list does not name it yet: the menu-list editor opens on that list.
    auto* menus = WindowFactory::Existing<ClassMenuSelector>();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(menus->CharacterClassFileName, QStringLiteral("CrClassMenuList"));
    EXPECT_EQ(menus->windowTitle(), QStringLiteral("Customize Creature Menus"));
    CloseMenuListEditor();

    // A name the list holds opens nothing; a missing standard folder is made.
    TestEnv::WriteFile(DataDir() + QStringLiteral("/UserData/CrClassMenuList"), "X,0,Wyrmling\r");
    QDir(DataDir() + QStringLiteral("/CreatureClassFiles")).removeRecursively();
    AnswerOverwrite(QStringLiteral("Wyrmling"), "Save");
    EXPECT_TRUE(Save(QStringLiteral("Wyrmling"), true, {"CreatureClass", "Again"}));
    EXPECT_EQ(WindowFactory::Existing<ClassMenuSelector>(), nullptr);
    EXPECT_EQ(TestEnv::ReadFile(User(QStringLiteral("Wyrmling"))), QByteArray("CreatureClass\rAgain\r"));
    EXPECT_TRUE(Save(QStringLiteral("Wyrmling Lord"), false));
    EXPECT_TRUE(QFile::exists(Standard(QStringLiteral("Wyrmling Lord"))));
    CloseMenuListEditor();
}

TEST_F(SaveValidationTest, ANameInTheOtherFolderIsRefusedWithItsMessage)
{
    TestEnv::WriteFile(Standard(QStringLiteral("Ooze")), "standard");
    TestEnv::WriteFile(User(QStringLiteral("Sub/Ooze")), "user");
    dialogs->AnswerMessage(QString::fromLatin1(SaveValidation::kInStandardFiles));
    EXPECT_FALSE(Save(QStringLiteral("Ooze"), true));
    dialogs->AnswerMessage(QString::fromLatin1(SaveValidation::kInUserFiles));
    EXPECT_FALSE(Save(QStringLiteral("Ooze"), false));
    EXPECT_EQ(TestEnv::ReadFile(Standard(QStringLiteral("Ooze"))), QByteArray("standard"));
    EXPECT_EQ(TestEnv::ReadFile(User(QStringLiteral("Sub/Ooze"))), QByteArray("user"));
}

TEST_F(SaveValidationTest, AnExistingFileIsOverwrittenWhereItLiesOnlyWhenTheUserSaysSave)
{
    const QString lying = User(QStringLiteral("Homebrew/Gloom"));
    TestEnv::WriteFile(lying, "old");
    struct Case {
        const char* answer;
        bool written;
    };
    // Return answers "Don't Save": a slip writes nothing.
    for (const Case& c : {Case{"Return", false}, Case{"Cancel", false}, Case{"DontSave", false}, Case{"Save", true}}) {
        SCOPED_TRACE(c.answer);
        AnswerOverwrite(QStringLiteral("Gloom"), c.answer);
        EXPECT_EQ(Save(QStringLiteral("Gloom"), true), c.written);
        EXPECT_EQ(TestEnv::ReadFile(lying), c.written ? QByteArray("CreatureClass\rNew\r") : QByteArray("old"));
        EXPECT_FALSE(QFile::exists(User(QStringLiteral("Gloom"))));
    }
    CloseMenuListEditor();
}

TEST_F(SaveValidationTest, NamesThatAreNoBareFileNamesAndLinesThatWouldNotReadBackAreRefused)
{
    for (const char* name : {"", "..", ".", "Deep/Gnome", "Deep:Gnome", "Deep\\Gnome", "Gnome, Deep", "Gno\tme"}) {
        SCOPED_TRACE(name);
        dialogs->AnswerMessage();
        EXPECT_FALSE(Save(QString::fromLatin1(name), true));
    }
    dialogs->AnswerMessage();
    EXPECT_FALSE(Save(QStringLiteral("Gnome"), true, {"CreatureClass", "NotesStart"}));
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("\"NotesStart\"")));
    EXPECT_TRUE(QDir(DataDir() + QStringLiteral("/UserData/CreatureClassFiles")).isEmpty());
    // The only files under the data folder are those the test made.
    EXPECT_FALSE(QFile::exists(DataDir() + QStringLiteral("/UserData/Deep")));
}

TEST_F(SaveValidationTest, AFileThatCannotBeWrittenIsReportedAndNotCountedAsSaved)
{
    // A folder stands where the new file would go.
    ASSERT_TRUE(QDir().mkpath(User(QStringLiteral("Blocked"))));
    dialogs->AnswerMessage();
    EXPECT_FALSE(Save(QStringLiteral("Blocked"), true));
    EXPECT_TRUE(dialogs->messages.last().contains(QStringLiteral("could not be saved")));
    EXPECT_EQ(WindowFactory::Existing<ClassMenuSelector>(), nullptr);
}

// A menu list too large to read, met once the file is saved: the menu list editor opens on it and
// says once why it was not read; the save itself says nothing more.
TEST_F(SaveValidationTest, AMenuListTooLargeToReadIsToldOnce)
{
    const QString list = DataDir() + QStringLiteral("/UserData/CrClassMenuList");
    TestEnv::WriteFile(list, "X,0,Wyrmling\r");
    ASSERT_TRUE(QFile::resize(list, OutsideFiles::LargestFile(OutsideFiles::Kind::RulesData) + 1));
    dialogs->SetMessagesAllowed(true);
    EXPECT_TRUE(Save(QStringLiteral("Wyrmling"), true));
    EXPECT_EQ(dialogs->messages, QStringList{ListEditorSupport::NotReadMessage(list, OutsideFiles::Refusal::TooLarge)});
    ASSERT_NE(WindowFactory::Existing<ClassMenuSelector>(), nullptr);
    CloseMenuListEditor();
}

} // namespace
