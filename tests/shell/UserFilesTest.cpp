// Where the dialogs for the user's own files start: Open Character, Save Character, Import Data,
// the combat manager's "Add Names from..." with a character or a campaign file and its folder of
// character files, the campaign window's Load and Save, and the stat block window's Save. Each
// starts in the folder last used for its kind of file, else in the documents folder, else in the
// home folder, and never inside the data folder.
#include "shell/ShellTestEnv.h"

#include "core/EasyPrefs.h"
#include "platform/Controls.h"
#include "platform/UserFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"
#include "tools/PlayerCharacterWindow.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

using UserFiles::Kind;

namespace {

class UserFilesTest;

struct Dialog {
    const char* name;
    Kind kind;
    bool save; // a save dialog (else an open dialog)
    // What the user does that shows the dialog; it is answered with `path` ("": cancelled).
    void (*show)(UserFilesTest& t, const QString& path);
};

class UserFilesTest : public ShellTest {
public:
    void SetUp() override
    {
        ShellTest::SetUp();
        dialogs->SetMessagesAllowed(true); // a file that is no file of its kind is only told about
    }
    void TearDown() override
    {
        CloseEverything();
        ShellTest::TearDown();
    }

    // Every window, the campaign and stat block windows without their save questions.
    static void CloseEverything()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
                campaign->DontSave = true;
            else if (auto* statBlock = qobject_cast<SBWindow*>(w))
                statBlock->Closing = true;
        }
        CloseAllWindows();
    }

    // The folder the dialog started in, answered with `path`.
    QString StartOf(const Dialog& d, const QString& path = QString())
    {
        QStringList& folders = d.save ? dialogs->saveFolders : dialogs->openFolders;
        const qsizetype before = folders.size();
        if (d.save)
            dialogs->AnswerSaveFile(path);
        else
            dialogs->AnswerOpenFile(path);
        d.show(*this, path);
        EXPECT_EQ(folders.size(), before + 1) << d.name;
        return folders.value(before);
    }

    void AddNamesFrom(int row)
    {
        App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
        Control<QComboBox>(App::FrontWindow(), QStringLiteral("AddFromInitMenu"))->setCurrentIndex(row);
    }
    void PressCampaignButton(const char* button)
    {
        App::ChooseMenuItem(QStringLiteral("ToolsNewCampaignFile"));
        QWidget* campaign = App::FrontWindow();
        ASSERT_NE(qobject_cast<PlayerCharacterWindow*>(campaign), nullptr);
        Control<QPushButton>(campaign, QString::fromLatin1(button))->click();
        // The window forgets the file it saved to, so that the next Save asks again.
        static_cast<PlayerCharacterWindow*>(campaign)->PlayerFile.clear();
    }

    TemporaryHome home;
};

const Dialog kDialogs[] = {
    {"OpenCharacter", Kind::Character, false,
     [](UserFilesTest&, const QString&) { App::ChooseMenuItem(QStringLiteral("FileOpenCharacter")); }},
    {"SaveCharacter", Kind::Character, true,
     [](UserFilesTest&, const QString&) {
         CharacterW* sheet = CharacterW::OpenNew();
         App::ChooseMenuItem(QStringLiteral("FileSaveCharacter"));
         delete sheet; // unsaved: closing it would ask
     }},
    {"AddNamesFromACharacterFile", Kind::Character, false, [](UserFilesTest& t, const QString&) { t.AddNamesFrom(1); }},
    {"ImportData", Kind::Import, false,
     [](UserFilesTest&, const QString&) { App::ChooseMenuItem(QStringLiteral("AppleImportData")); }},
    {"AddNamesFromACampaignFile", Kind::Campaign, false, [](UserFilesTest& t, const QString&) { t.AddNamesFrom(2); }},
    {"LoadCampaign", Kind::Campaign, false, [](UserFilesTest& t, const QString&) { t.PressCampaignButton("LoadButton"); }},
    {"SaveCampaign", Kind::Campaign, true, [](UserFilesTest& t, const QString&) { t.PressCampaignButton("SaveButton"); }},
    {"SaveStatBlock", Kind::StatBlock, true,
     [](UserFilesTest&, const QString&) {
         CharacterW* sheet = CharacterW::OpenNew();
         App::ChooseMenuItem(QStringLiteral("GenerateStatBlockforthisCharacter"));
         delete sheet;
         auto* statBlock = WindowFactory::Existing<SBWindow>();
         ASSERT_NE(statBlock, nullptr);
         Control<QPushButton>(statBlock, QStringLiteral("SaveButton"))->click();
     }},
};

TEST_F(UserFilesTest, EveryDialogStartsInTheDocumentsFolderElseTheHomeFolder)
{
    for (const Dialog& d : kDialogs)
        EXPECT_EQ(StartOf(d), home.Path()) << d.name;
    const QString documents = home.MakeDocuments();
    for (const Dialog& d : kDialogs)
        EXPECT_EQ(StartOf(d), documents) << d.name;
}

TEST_F(UserFilesTest, EachKindStartsInTheFolderLastUsedForIt)
{
    const QString documents = home.MakeDocuments();
    for (const Dialog& chosen : kDialogs) {
        SCOPED_TRACE(chosen.name);
        EasyPrefs::Clear();
        const QString folder = home.Path() + QStringLiteral("/") + QString::fromLatin1(chosen.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        StartOf(chosen, folder + QStringLiteral("/Chosen"));
        for (const Dialog& d : kDialogs)
            EXPECT_EQ(StartOf(d), d.kind == chosen.kind ? folder : documents) << d.name;
        CloseEverything();
    }
    // The folders are kept with the preferences, so they hold from one run to the next (the last
    // dialog of the table chose last).
    const Dialog& last = kDialogs[std::size(kDialogs) - 1];
    EXPECT_EQ(EasyPrefs::GetPrefFolderItem(UserFiles::PrefName(last.kind)),
              home.Path() + QStringLiteral("/") + QString::fromLatin1(last.name));
}

// A folder named in letters the preferences file's MacRoman cannot hold comes back at the next
// start.
TEST_F(UserFilesTest, AFolderNamedInAnyLettersIsRememberedFromOneRunToTheNext)
{
    const Dialog& open = kDialogs[0];
    for (const QString name : {QStringLiteral("Персонажи"), QStringLiteral("角色文件")}) {
        SCOPED_TRACE(name.toStdString());
        const QString folder = home.Path() + QStringLiteral("/") + name;
        ASSERT_TRUE(QDir().mkpath(folder));
        EasyPrefs::Clear();
        EasyPrefs::LoadPrefsFile();
        StartOf(open, folder + QStringLiteral("/Chosen"));
        ASSERT_TRUE(EasyPrefs::WritePrefsFile()); // at quit

        EasyPrefs::Clear();
        EasyPrefs::LoadPrefsFile(); // the next start
        EXPECT_EQ(StartOf(open), folder);
    }
}

TEST_F(UserFilesTest, NoDialogStartsInsideTheDataFolder)
{
    const QString documents = home.MakeDocuments();
    const QString raceFiles = DataDir() + QStringLiteral("/RaceFiles");
    for (const Kind kind : {Kind::Character, Kind::Campaign, Kind::Import, Kind::StatBlock})
        EasyPrefs::SetPrefFolderItem(UserFiles::PrefName(kind), raceFiles);
    for (const Dialog& d : kDialogs)
        EXPECT_EQ(StartOf(d), documents) << d.name;
    // A file chosen there is not remembered either.
    for (const Dialog& d : kDialogs) {
        EasyPrefs::Clear();
        StartOf(d, raceFiles + QStringLiteral("/") + QString::fromLatin1(d.name));
        EXPECT_EQ(StartOf(d), documents) << d.name;
    }
    // A sheet read from a file there is saved elsewhere.
    CharacterW* sheet = CharacterW::OpenNew();
    sheet->CharacterFileName = raceFiles + QStringLiteral("/Human");
    dialogs->AnswerSaveFile(QString());
    App::ChooseMenuItem(QStringLiteral("FileSaveCharacteras"));
    EXPECT_EQ(dialogs->saveFolders.value(dialogs->saveFolders.size() - 1), documents);
    delete sheet;
}

TEST_F(UserFilesTest, TheCombatManagersFolderOfCharacterFilesStartsWhereCharacterFilesDo)
{
    App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
    auto* source = Control<QComboBox>(App::FrontWindow(), QStringLiteral("AddFromPopupMenu"));
    // "A Folder...": the folder dialog, answered with `folder` ("": cancelled); where it started.
    const auto chooseFolder = [&](const QString& folder) {
        dialogs->AnswerChooseFolder(folder);
        source->setCurrentIndex(3);
        return dialogs->chooseFolders.value(dialogs->chooseFolders.size() - 1);
    };
    const QString documents = home.MakeDocuments();
    EXPECT_EQ(chooseFolder(QString()), documents);
    // Inside the data folder it never starts.
    EasyPrefs::SetPrefFolderItem(UserFiles::PrefName(Kind::Character), DataDir() + QStringLiteral("/RaceFiles"));
    EXPECT_EQ(chooseFolder(QString()), documents);
    // It starts in the folder the character files' dialogs used last, and the folder chosen in it
    // is where they start next.
    const QString party = home.Path() + QStringLiteral("/Party");
    const QString heroes = home.Path() + QStringLiteral("/Heroes");
    ASSERT_TRUE(QDir().mkpath(party) && QDir().mkpath(heroes));
    dialogs->AnswerOpenFile(party + QStringLiteral("/Ann"));
    dialogs->AnswerMessage(); // Ann is no file at all
    App::ChooseMenuItem(QStringLiteral("FileOpenCharacter"));
    EXPECT_EQ(chooseFolder(heroes), party);
    dialogs->AnswerOpenFile(QString());
    App::ChooseMenuItem(QStringLiteral("FileOpenCharacter"));
    EXPECT_EQ(dialogs->openFolders.value(dialogs->openFolders.size() - 1), heroes);
    // Once a folder is listed, the dialog starts there.
    EXPECT_EQ(chooseFolder(QString()), heroes);
}

} // namespace
