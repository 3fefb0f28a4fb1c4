// Every place where the program writes a file, met with something that is no regular file where the
// file belongs: a named pipe, a device node, a folder, or a link to one of them; and with a file the
// user may not write. Nothing may be written there, nothing may take its place, no write waits on a
// pipe, and the user is told, with the file named and why.
#include "common/HostileTargets.h"
#include "common/NamedPipe.h"
#include "shell/ShellTestEnv.h"

#include "core/EasyPrefs.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "editors/classeditor/CustomChClassWindow.h"
#include "editors/lists/ClassMenuSelector.h"
#include "editors/lists/SkillListCustomWindow.h"
#include "platform/Controls.h"
#include "print/PageQueue.h"
#include "print/preferences/PreferencesD.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/WindowFactory.h"
#include "statblock/SBWindow.h"
#include "tools/PlayerCharacterWindow.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <ostream>
#include <string_view>

using HostileTargets::Kind;

namespace {

class EntryPointTest;

struct WriteEntryPoint {
    const char* name;
    // Where the file belongs.
    QString (*target)(EntryPointTest& t);
    // What the user does before the file is replaced by the hostile thing (opening the window that
    // writes it), and what makes the program write it. `write` answers the prompts and returns the
    // texts the user was shown.
    void (*before)(EntryPointTest& t);
    QStringList (*write)(EntryPointTest& t, const QString& target);
};

void PrintTo(const WriteEntryPoint& e, std::ostream* os)
{
    *os << e.name;
}

struct Case {
    WriteEntryPoint entry;
    Kind hostile;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.entry.name << '_' << HostileTargets::Name(c.hostile);
}

class EntryPointTest : public ShellTest {
public:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(StartupItems::ReadStartupFile());
        EasyPrefs::LoadPrefsFile();
    }
    void TearDown() override
    {
        // Sheets and editors go without their save questions.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (CharacterW* sheet = CharacterW::FromWindow(w))
                delete sheet;
            else if (auto* campaign = qobject_cast<PlayerCharacterWindow*>(w))
                campaign->DontSave = true;
            else if (auto* sb = qobject_cast<SBWindow*>(w))
                sb->Closing = true;
        }
        if (auto* w = WindowFactory::Existing<CustomChClassWindow>())
            w->DontSave = true;
        ShellTest::TearDown();
    }

    QString Data(const char* rel) const { return DataDir() + QLatin1Char('/') + QString::fromLatin1(rel); }
    QString Outside(const char* rel) const { return appDir.filePath(QString::fromLatin1(rel)); }
    QString Aside() const { return appDir.filePath(QStringLiteral("aside")); }
    ScriptedDialogs& Dialogs() { return *dialogs; }

    // Answers the next ConfirmD with its Okay button, keeping the question.
    void AnswerConfirm(QStringList* shown)
    {
        dialogs->AnswerModal([shown](QWidget* q) {
            *shown << ControlText(q, QStringLiteral("Message"));
            Control<QPushButton>(q, QStringLiteral("OkayButton"))->click();
        });
    }
};

class WriteEntryPointsTest : public EntryPointTest, public ::testing::WithParamInterface<Case> {};
class ReadOnlyEntryPointsTest : public EntryPointTest, public ::testing::WithParamInterface<WriteEntryPoint> {};
class LongNameEntryPointsTest : public EntryPointTest, public ::testing::WithParamInterface<WriteEntryPoint> {};

CharacterW* NewSheet(const QString& name)
{
    CharacterW* sheet = CharacterW::OpenNew();
    sheet->Record().SetText(QStringLiteral("NameEdit"), name);
    return sheet;
}

// A character's stat block, open before it is saved or printed.
void OpenStatBlock(EntryPointTest&)
{
    NewSheet(QStringLiteral("Ann"))->show();
    App::ChooseMenuItem(QStringLiteral("GenerateStatBlockforthisCharacter"));
}

// Clicks `button` of the open stat block, its dialog answered already: the texts the user was shown.
QStringList ClickOnStatBlock(EntryPointTest& t, const char* button)
{
    auto* sb = WindowFactory::Existing<SBWindow>();
    EXPECT_NE(sb, nullptr);
    t.Dialogs().SetMessagesAllowed(true);
    Control<QPushButton>(sb, QString::fromLatin1(button))->click();
    return t.Dialogs().messages;
}

const WriteEntryPoint kEntryPoints[] = {
    {"RulesFile", [](EntryPointTest& t) { return t.Data("UserData/ClassFiles/Hostile"); },
     [](EntryPointTest&) {},
     [](EntryPointTest& t, const QString& target) {
         App::ChooseMenuItem(QStringLiteral("CustomizeClassFile"));
         QWidget* editor = App::FrontWindow();
         Control<QLineEdit>(editor, QStringLiteral("ClassNameEdit"))->setText(QStringLiteral("Hostile"));
         Control<QRadioButton>(editor, QStringLiteral("UserDataFile"))->click();
         // A class file of the name is there: the user says to replace it.
         if (QFileInfo(target).isFile())
             t.Dialogs().AnswerModal([](QWidget* q) { Control<QPushButton>(q, QStringLiteral("Save"))->click(); });
         t.Dialogs().SetMessagesAllowed(true);
         Control<QPushButton>(editor, QStringLiteral("SaveClassFileButton"))->click();
         return t.Dialogs().messages;
     }},
    {"SkillList", [](EntryPointTest& t) { return t.Data("UserData/SkillsList"); },
     [](EntryPointTest&) { WindowFactory::Get<SkillListCustomWindow>()->show(); },
     [](EntryPointTest& t, const QString& target) {
         // A list left as it was opened loses nothing over a read-only file (it closes without a
         // word): the user adds a skill first, one the shipped list does not hold.
         auto* w = WindowFactory::Existing<SkillListCustomWindow>();
         if (QFileInfo(target).isFile()) {
             Control<QRadioButton>(w, QStringLiteral("KeyAbilityRadio"), 0)->click();
             QTest::keyClicks(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), QStringLiteral("Sailing"));
             QTest::keyClick(Control<QLineEdit>(w, QStringLiteral("SkillEdit")), Qt::Key_Return);
         }
         // Told, the user closes the window anyway.
         QStringList shown;
         t.AnswerConfirm(&shown);
         w->close();
         return shown;
     }},
    {"MenuList", [](EntryPointTest& t) { return t.Data("UserData/ChClassMenuList"); },
     [](EntryPointTest&) { ClassMenuSelector::OpenOnList(QStringLiteral("ChClassMenuList")); },
     [](EntryPointTest& t, const QString& target) {
         // As for the skill list: the user changes the list first.
         auto* w = WindowFactory::Existing<ClassMenuSelector>();
         if (QFileInfo(target).isFile())
             QTest::mouseClick(Control<QPushButton>(w, QStringLiteral("AddSeparatorButton")), Qt::LeftButton);
         QStringList shown;
         t.AnswerConfirm(&shown);
         w->close();
         return shown;
     }},
    {"Preferences", [](EntryPointTest&) { return Paths::PrefsFile(); }, [](EntryPointTest&) {},
     [](EntryPointTest& t, const QString&) {
         t.Dialogs().SetMessagesAllowed(true);
         EXPECT_FALSE(App::Event_Close());
         return t.Dialogs().messages;
     }},
    {"Character", [](EntryPointTest& t) { return t.Outside("Hostile Character"); },
     [](EntryPointTest&) {},
     [](EntryPointTest& t, const QString& target) {
         t.Dialogs().SetMessagesAllowed(true);
         EXPECT_FALSE(App::SaveTaggedCharacterFile(NewSheet(QStringLiteral("Ann")), target));
         return t.Dialogs().messages;
     }},
    {"Campaign", [](EntryPointTest& t) { return t.Outside("Hostile Party"); }, [](EntryPointTest&) {},
     [](EntryPointTest& t, const QString& target) {
         App::ChooseMenuItem(QStringLiteral("ToolsNewCampaignFile"));
         QWidget* campaign = App::FrontWindow();
         t.Dialogs().AnswerSaveFile(target);
         t.Dialogs().SetMessagesAllowed(true);
         Control<QPushButton>(campaign, QStringLiteral("SaveButton"))->click();
         return t.Dialogs().messages;
     }},
    {"PageQueue", [](EntryPointTest&) { return PageQueue::QueueFile(); }, [](EntryPointTest&) {},
     [](EntryPointTest& t, const QString&) {
         t.Dialogs().AnswerModal([](QWidget* w) { qobject_cast<PreferencesD*>(w)->SaveButton->click(); });
         t.Dialogs().SetMessagesAllowed(true);
         App::ChooseMenuItem(QStringLiteral("EditPreferences"));
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         return t.Dialogs().messages;
     }},
    {"StatBlock", [](EntryPointTest& t) { return t.Outside("Hostile.html"); }, OpenStatBlock,
     [](EntryPointTest& t, const QString& target) {
         t.Dialogs().AnswerSaveFile(target);
         return ClickOnStatBlock(t, "SaveButton");
     }},
    {"PrintedSheet", [](EntryPointTest& t) { return t.Outside("Hostile Sheet.pdf"); },
     [](EntryPointTest&) { NewSheet(QStringLiteral("Ann"))->show(); },
     [](EntryPointTest& t, const QString& target) {
         t.Dialogs().AnswerPrintToPdf(target);
         t.Dialogs().SetMessagesAllowed(true);
         App::ChooseMenuItem(QStringLiteral("FilePrintSheet"));
         return t.Dialogs().messages;
     }},
    {"PrintedStatBlock", [](EntryPointTest& t) { return t.Outside("Hostile Stat Block.pdf"); }, OpenStatBlock,
     [](EntryPointTest& t, const QString& target) {
         t.Dialogs().AnswerPrintToPdf(target);
         return ClickOnStatBlock(t, "PrintButton");
     }},
};

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const WriteEntryPoint& e : kEntryPoints)
        for (const Kind k : HostileTargets::kAll)
            cases.push_back({e, k});
    return cases;
}

} // namespace

TEST_P(WriteEntryPointsTest, NothingButARegularFileIsWrittenAndTheUserIsTold)
{
    const Case& c = GetParam();
    const QString target = c.entry.target(*this);
    c.entry.before(*this);
    if (!HostileTargets::Make(c.hostile, target, Aside()))
        GTEST_SKIP() << "a device node can be made only with root's rights";
    const QString before = HostileTargets::Look(target);

    // A write that waits on the pipe is let go (and fails the test) instead of hanging.
    QStringList shown;
    const auto write = [&] { shown = c.entry.write(*this, target); };
    if (c.hostile == Kind::Pipe || c.hostile == Kind::LinkToPipe)
        EXPECT_TRUE(NamedPipe::FinishesWithoutWaiting(target, write));
    else
        write();

    EXPECT_EQ(HostileTargets::Look(target), before);
    // One message names the file and says why.
    const QString named = QLatin1Char('"') + OutsideFiles::ShownName(target) + QLatin1Char('"');
    const bool told = std::any_of(shown.begin(), shown.end(), [&](const QString& text) {
        return text.contains(named) && text.contains(QStringLiteral("not a regular file"));
    });
    EXPECT_TRUE(told) << shown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, WriteEntryPointsTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.entry.name) + "_" + HostileTargets::Name(info.param.hostile);
                         });

TEST_P(ReadOnlyEntryPointsTest, AFileTheUserMayNotWriteIsLeftAsItWasAndTheUserIsToldWhy)
{
    if (HostileTargets::RanAsOrdinaryUser())
        return;
    const WriteEntryPoint& e = GetParam();
    const QString target = e.target(*this);
    e.before(*this);
    if (!QFileInfo::exists(target))
        TestEnv::WriteFile(target, "kept\r");
    const QByteArray before = TestEnv::ReadFile(target);
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    const QStringList shown = e.write(*this, target);

    EXPECT_EQ(TestEnv::ReadFile(target), before);
    const QString named = QLatin1Char('"') + OutsideFiles::ShownName(target) + QLatin1Char('"');
    const bool told = std::any_of(shown.begin(), shown.end(), [&](const QString& text) {
        return text.contains(named) && text.contains(QStringLiteral("it is read-only"));
    });
    EXPECT_TRUE(told) << shown.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWrite, ReadOnlyEntryPointsTest, ::testing::ValuesIn(kEntryPoints),
                         [](const ::testing::TestParamInfo<WriteEntryPoint>& info) {
                             return std::string(info.param.name);
                         });

// The writes whose file the user names in a save or print dialog, given a name longer than a file
// name may be: nothing is written, and the user is told that the name is too long (not that the
// folder is missing), by the name's ends, in a message of a few lines.
TEST_P(LongNameEntryPointsTest, ANameTooLongForAFileIsToldAsSuch)
{
    const WriteEntryPoint& e = GetParam();
    e.before(*this);
    const QString name = QStringLiteral("Begin") + QString(40000, u'n') + QStringLiteral("Finish");
    const QString target = appDir.filePath(name);
    const QStringList before = QDir(appDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    const QStringList shown = e.write(*this, target);

    EXPECT_EQ(QDir(appDir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    const auto told = std::find_if(shown.begin(), shown.end(), [](const QString& text) {
        return text.contains(QStringLiteral("its name is too long"));
    });
    ASSERT_NE(told, shown.end()) << shown.join(QLatin1Char('\n')).left(2000).toStdString();
    EXPECT_TRUE(told->contains(QStringLiteral("\"Beginnnn"))) << told->left(200).toStdString();
    EXPECT_TRUE(told->contains(QStringLiteral("nnnFinish\""))) << told->right(200).toStdString();
    EXPECT_LT(told->size(), 500);
}

INSTANTIATE_TEST_SUITE_P(EveryWriteToANamedFile, LongNameEntryPointsTest,
                         ::testing::ValuesIn([] {
                             std::vector<WriteEntryPoint> named;
                             for (const WriteEntryPoint& e : kEntryPoints)
                                 for (const char* n : {"Character", "Campaign", "StatBlock", "PrintedSheet",
                                                       "PrintedStatBlock"})
                                     if (std::string_view(e.name) == n)
                                         named.push_back(e);
                             return named;
                         }()),
                         [](const ::testing::TestParamInfo<WriteEntryPoint>& info) {
                             return std::string(info.param.name);
                         });
