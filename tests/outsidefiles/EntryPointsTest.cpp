// Every place where a user makes the program open a file from outside, met with a named pipe nobody
// writes to, a folder, and a file above its kind's size limit. The pipe must be refused without
// waiting; where the program tells of a file it refused, the message names the file (not its path)
// and says why: it is not a regular file, or it is larger than the limit, and nothing else.
#include "common/NamedPipe.h"
#include "shell/ShellTestEnv.h"

#include "core/EasyPrefs.h"
#include "core/MemoryRecord.h"
#include "core/Orlek.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "common/RecordingSurface.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/creatureeditor/CustomCreatureClassWindow.h"
#include "editors/raceeditor/CustomRaceWindow.h"
#include "generators/names/NameGenerator.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "print/PageQueue.h"
#include "print/PrintClass.h"
#include "print/design/PrintDesignFile.h"
#include "print/preferences/PreferencesD.h"
#include "shell/WindowFactory.h"
#include "shell/lists/ListBrowserWindow.h"
#include "tools/PlayerCharacterWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <optional>
#include <ostream>

using OutsideFiles::Kind;

namespace {

class EntryPointsTest;

struct EntryPoint {
    const char* name; // the test's name
    Kind kind;        // the kind of file the entry point opens
    // Where the file lies, and what the user does that opens it.
    QString (*place)(EntryPointsTest& t);
    void (*open)(EntryPointsTest& t, const QString& file);
    // What the user is told when the file is a named pipe, and after the message for a file above
    // the limit (the message itself is the first, with `tooLargeGoesOn` after it).
    QStringList whenPipe;
    QStringList afterTooLarge;
    QString tooLargeGoesOn = QString();
    // What a folder in the file's place gives, where it is not what a pipe gives.
    std::optional<QStringList> whenFolder = std::nullopt;
};

// A preferences file that was not read is kept aside, and the user told where.
const QString kPrefsKeptAside =
    QStringLiteral(" It was kept as \"Oakenmirror Prefs (not read)\", and your preferences start afresh.");

void PrintTo(const EntryPoint& e, std::ostream* os)
{
    *os << e.name;
}

class EntryPointsTest : public ShellTest, public ::testing::WithParamInterface<EntryPoint> {
public:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        EasyPrefs::LoadPrefsFile();
    }
    void TearDown() override
    {
        // Editors and the campaign window go without their save question.
        if (auto* w = WindowFactory::Existing<CustomChClassWindow>())
            w->DontSave = true;
        if (auto* w = WindowFactory::Existing<CustomCreatureClassWindow>())
            w->DontSave = true;
        if (auto* w = WindowFactory::Existing<CustomRaceWindow>())
            w->DontSave = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
                campaign->DontSave = true;
        ShellTest::TearDown();
    }

    QString Data(const char* rel) const { return DataDir() + QLatin1Char('/') + QString::fromLatin1(rel); }
    QString Outside(const char* rel) const { return appDir.filePath(QString::fromLatin1(rel)); }
    ScriptedDialogs& Dialogs() { return *dialogs; }

    // A page design of its own, queued alone, then printed on a recording surface.
    void PrintPage(const PrintDesign& design)
    {
        TestEnv::WriteFile(PageQueue::TemplateFolder() + QStringLiteral("/Test Page"), PrintDesignFile::Format(design));
        PrintQueued(QStringLiteral("Test Page"));
    }
    void PrintQueued(const QString& page)
    {
        ASSERT_TRUE(PageQueue::Write({page}));
        RecordingSurface surface;
        dialogs->AnswerPrint(surface);
        MemoryRecord sheet;
        PrintClass().PrintCharacterSheet(sheet);
    }

    // The combat manager's "Add Names from..." menu, on `row`.
    void AddNamesFrom(int row)
    {
        App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
        Control<QComboBox>(App::FrontWindow(), QStringLiteral("AddFromInitMenu"))->setCurrentIndex(row);
    }
    // The same on a campaign file the menu remembers.
    void AddNamesFromRemembered(const QString& file)
    {
        App::ChooseMenuItem(QStringLiteral("ToolsCombatManager"));
        auto* menu = Control<QComboBox>(App::FrontWindow(), QStringLiteral("AddFromInitMenu"));
        const QString name = QFileInfo(file).fileName();
        EasyPrefs::SetPrefCampaignFile(name, file);
        menu->addItem(name);
        menu->setCurrentIndex(menu->count() - 1);
        // Something is there: the menu keeps it.
        EXPECT_EQ(menu->findText(name), menu->count() - 1);
    }

    // The user picks `file` in the open dialog, then presses `button` of the editor that
    // `menuItem` opens.
    void LoadInEditor(const char* menuItem, const char* button, const QString& file)
    {
        App::ChooseMenuItem(QString::fromLatin1(menuItem));
        QWidget* editor = App::FrontWindow();
        ASSERT_NE(editor, nullptr);
        dialogs->AnswerOpenFile(file);
        Control<QPushButton>(editor, QString::fromLatin1(button))->click();
    }
};

const QString kGraphicsName = QStringLiteral("Hostile.png");

const EntryPoint kEntryPoints[] = {
    {"PrintDesign", Kind::PrintDesign,
     [](EntryPointsTest&) { return PageQueue::TemplateFolder() + QStringLiteral("/Hostile Design"); },
     [](EntryPointsTest& t, const QString&) { t.PrintQueued(QStringLiteral("Hostile Design")); },
     {QStringLiteral("The file \"Hostile Design\" was not read: it is not a regular file.")},
     {}},
    {"BackgroundPicture", Kind::Picture,
     [](EntryPointsTest&) { return PageQueue::GraphicsFolder() + QLatin1Char('/') + kGraphicsName; },
     [](EntryPointsTest& t, const QString&) {
         PrintDesign d;
         d.Background = kGraphicsName;
         t.PrintPage(d);
     },
     {},
     {}},
    {"GraphicsFolderPicture", Kind::Picture,
     [](EntryPointsTest&) { return PageQueue::GraphicsFolder() + QLatin1Char('/') + kGraphicsName; },
     [](EntryPointsTest& t, const QString&) {
         PrintDesign d;
         d.Picts << PICTS{10, 10, kGraphicsName, 40, 40};
         t.PrintPage(d);
     },
     {QStringLiteral("I couldn't read the PICT file Hostile.png")},
     {QStringLiteral("I couldn't read the PICT file Hostile.png")},
     QString(),
     // Folders of the Graphics folder are not looked into: no picture of that name is there.
     QStringList{QStringLiteral("I couldn't locate the PICT file Hostile.png")}},
    {"PreferencesAddPage", Kind::PrintDesign,
     [](EntryPointsTest&) { return PageQueue::TemplateFolder() + QStringLiteral("/Hostile Page"); },
     [](EntryPointsTest& t, const QString& file) {
         // The dialog's opening reads the first line of every file of the template folder, the
         // hostile one too, before Add Page is pressed on it.
         t.Dialogs().AnswerModal([&t, file](QWidget* w) {
             auto* d = qobject_cast<PreferencesD*>(w);
             ASSERT_NE(d, nullptr);
             t.Dialogs().AnswerOpenFile(file);
             d->AddPageButton->click();
             d->CancelButton->click();
         });
         App::ChooseMenuItem(QStringLiteral("EditPreferences"));
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
     },
     {QStringLiteral("The file \"Hostile Page\" was not read: it is not a regular file.")},
     {}},
    {"ClassEditorLoad", Kind::RulesData, [](EntryPointsTest& t) { return t.Data("UserData/ClassFiles/Hostile"); },
     [](EntryPointsTest& t, const QString& file) { t.LoadInEditor("CustomizeClassFile", "LoadClassFileButton", file); },
     {QStringLiteral("The file \"Hostile\" was not read: it is not a regular file.")},
     {}},
    {"CreatureEditorLoad", Kind::RulesData,
     [](EntryPointsTest& t) { return t.Data("UserData/CreatureClassFiles/Hostile"); },
     [](EntryPointsTest& t, const QString& file) { t.LoadInEditor("CustomizeCreatureClassFile", "LoadButton", file); },
     {QStringLiteral("The file \"Hostile\" was not read: it is not a regular file.")},
     {}},
    {"RaceEditorLoad", Kind::RulesData, [](EntryPointsTest& t) { return t.Data("UserData/RaceFiles/Hostile"); },
     [](EntryPointsTest& t, const QString& file) { t.LoadInEditor("CustomizeRaceFile", "LoadRaceButton", file); },
     {QStringLiteral("The file \"Hostile\" was not read: it is not a regular file.")},
     {}},
    {"PCGenImport", Kind::PCGen, [](EntryPointsTest& t) { return t.Outside("hostile.lst"); },
     [](EntryPointsTest& t, const QString& file) {
         t.Dialogs().AnswerOpenFile(file);
         App::ChooseMenuItem(QStringLiteral("AppleImportData"));
     },
     {QStringLiteral("The file \"hostile.lst\" was not read: it is not a regular file.")},
     {}},
    {"CharacterOpen", Kind::Character, [](EntryPointsTest& t) { return t.Outside("Hostile Character"); },
     [](EntryPointsTest& t, const QString& file) {
         t.Dialogs().AnswerOpenFile(file);
         App::ChooseMenuItem(MenuItemId::FileOpenCharacter);
     },
     {QStringLiteral("The file \"Hostile Character\" was not read: it is not a regular file.")},
     {}},
    {"CampaignOpen", Kind::Campaign, [](EntryPointsTest& t) { return t.Outside("Hostile Party"); },
     [](EntryPointsTest& t, const QString& file) {
         App::ChooseMenuItem(QStringLiteral("ToolsNewCampaignFile"));
         QWidget* campaign = App::FrontWindow();
         ASSERT_NE(qobject_cast<PlayerCharacterWindow*>(campaign), nullptr);
         t.Dialogs().AnswerOpenFile(file);
         Control<QPushButton>(campaign, QStringLiteral("LoadButton"))->click();
     },
     {QStringLiteral("The file \"Hostile Party\" was not read: it is not a regular file.")},
     {}},
    {"CombatAddNamesFromACharacterFile", Kind::Character, [](EntryPointsTest& t) { return t.Outside("Hostile Hero"); },
     [](EntryPointsTest& t, const QString& file) {
         t.Dialogs().AnswerOpenFile(file);
         t.AddNamesFrom(1);
     },
     {QStringLiteral("The file \"Hostile Hero\" was not read: it is not a regular file.")},
     {}},
    {"CombatAddNamesFromACampaignFile", Kind::Campaign, [](EntryPointsTest& t) { return t.Outside("Hostile Party"); },
     [](EntryPointsTest& t, const QString& file) {
         t.Dialogs().AnswerOpenFile(file);
         t.AddNamesFrom(2);
     },
     {QStringLiteral("The file \"Hostile Party\" was not read: it is not a regular file.")},
     {}},
    {"CombatAddNamesFromARememberedCampaign", Kind::Campaign,
     [](EntryPointsTest& t) { return t.Outside("Hostile Party"); },
     [](EntryPointsTest& t, const QString& file) { t.AddNamesFromRemembered(file); },
     {QStringLiteral("The file \"Hostile Party\" was not read: it is not a regular file.")},
     {}},
    {"ListFile", Kind::List, [](EntryPointsTest& t) { return t.Data("Weapons/Hostile Weapons"); },
     [](EntryPointsTest& t, const QString& file) {
         t.Dialogs().AnswerModal([file](QWidget* w) {
             auto* browser = static_cast<ListBrowserWindow*>(w);
             browser->ReadList(file);
             EXPECT_EQ(browser->Listbox1->ListCount(), 0);
             browser->Cancel();
         });
         ListBrowserWindow::Choose(nullptr, QStringLiteral("Weapon"));
     },
     {},
     {}},
    {"NameFile", Kind::Names, [](EntryPointsTest& t) { return t.Data("NameData/Hostile"); },
     [](EntryPointsTest&, const QString& file) {
         // The name files are listed at start-up, when this one was a plain name file; it became
         // the hostile file afterwards. Twenty names from it: one message, not one per name.
         const QString aside = file + QStringLiteral(".aside");
         ASSERT_TRUE(QFile::rename(file, aside));
         TestEnv::WriteFile(file, "#PRE\rAl\r#SUF\rric\r");
         Orlek::ResetNameFiles();
         Load::NameFilesSetup();
         ASSERT_TRUE(QFile::remove(file));
         ASSERT_TRUE(QFile::rename(aside, file));
         App::ChooseMenuItem(QStringLiteral("GenerateNames"));
         auto* generator = qobject_cast<NameGenerator*>(App::FrontWindow());
         ASSERT_NE(generator, nullptr);
         auto* menu = Control<QComboBox>(generator, QStringLiteral("NameTypeMenu"));
         const int row = menu->findText(QStringLiteral("Hostile"));
         ASSERT_GT(row, 0);
         menu->setCurrentIndex(row);
     },
     {},
     {}},
    {"StartupRules", Kind::StartupRules, [](EntryPointsTest& t) { return t.Data("StartupItemsData"); },
     [](EntryPointsTest&, const QString&) {
         AppShell::Reset();
         StartupItems::Reset();
         EXPECT_FALSE(App::Event_Open());
     },
     {StartupItems::kMissingMessage},
     {},
     QStringLiteral(" The application will shutdown now.")},
    {"Preferences", Kind::Preferences, [](EntryPointsTest&) { return Paths::PrefsFile(); },
     [](EntryPointsTest&, const QString&) {
         EasyPrefs::Clear();
         App::LoadPreferences();
         EXPECT_EQ(EasyPrefs::GetPrefString(QStringLiteral("AutoOpenMenuSelection"), QStringLiteral("none")),
                   QStringLiteral("none"));
     },
     {OutsideFiles::RefusalMessage(QStringLiteral("Oakenmirror Prefs"), Kind::Preferences,
                                   OutsideFiles::Refusal::NotAFile)
      + kPrefsKeptAside},
     {},
     kPrefsKeptAside},
};

} // namespace

TEST_P(EntryPointsTest, ANamedPipeIsRefusedWithoutWaiting)
{
    const EntryPoint& e = GetParam();
    const NamedPipe pipe(e.place(*this));
    dialogs->SetMessagesAllowed(true);
    EXPECT_TRUE(pipe.FinishesWithoutWaiting([&] { e.open(*this, pipe.Path()); }));
    EXPECT_EQ(dialogs->messages, e.whenPipe);
}

TEST_P(EntryPointsTest, AFileAboveItsLimitIsRefusedWithTheLimitNamed)
{
    const EntryPoint& e = GetParam();
    const QString file = e.place(*this);
    {
        QFile::remove(file);
        QFile f(file);
        // Its bytes need no room on disk: the size alone refuses it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(OutsideFiles::LargestFile(e.kind) + 1));
    }
    dialogs->SetMessagesAllowed(true);
    e.open(*this, file);
    const QString tooLarge = OutsideFiles::TooLargeMessage(file, e.kind) + e.tooLargeGoesOn;
    EXPECT_EQ(dialogs->messages, QStringList{tooLarge} + e.afterTooLarge);
}

TEST_P(EntryPointsTest, AFolderInItsPlaceIsRefusedAsAPipeIs)
{
    const EntryPoint& e = GetParam();
    const QString folder = e.place(*this);
    QFile::remove(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    dialogs->SetMessagesAllowed(true);
    e.open(*this, folder);
    EXPECT_EQ(dialogs->messages, e.whenFolder.value_or(e.whenPipe));
    QDir(folder).removeRecursively();
}

INSTANTIATE_TEST_SUITE_P(EveryEntryPoint, EntryPointsTest, ::testing::ValuesIn(kEntryPoints),
                         [](const ::testing::TestParamInfo<EntryPoint>& info) { return std::string(info.param.name); });
