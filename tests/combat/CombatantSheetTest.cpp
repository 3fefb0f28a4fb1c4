// Opening a combatant's character sheet from the detail page: the open sheet of exactly that
// character comes to the front; without one the combatant's character file opens in a new sheet
// while it exists and is a tagged character file; otherwise nothing happens.
#include "DetailViewTestSupport.h"
#include "combat/roster/CombatSources.h"
#include "combat/window/CombatantSheet.h"
#include "core/StartupItems.h"
#include "sheet/files/SheetFiles.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

#include <QFile>
#include <QLineEdit>

namespace {

class CombatantSheetTest : public CombatWindowTest {
protected:
    void SetUp() override
    {
        CombatWindowTest::SetUp();
        CopyShippedData();
        StartupItems::ReadStartupFile();
        App::SetOpenCharacterHandler([this](const QString& path) {
            opened << path;
            Keep(App::OpenCharacterFile(path));
        });
    }
    void TearDown() override
    {
        for (const QPointer<CharacterW>& s : sheets)
            delete s.data();
        CombatWindowTest::TearDown();
    }

    CharacterW* Keep(CharacterW* s)
    {
        if (s)
            sheets.push_back(s);
        return s;
    }
    CharacterW* OpenSheet(const char* name)
    {
        CharacterW* s = Keep(CharacterW::OpenNew());
        Control<QLineEdit>(s, QStringLiteral("NameEdit"))->setText(QString::fromUtf8(name));
        return s;
    }
    // A combatant added from a saved character file of that name (the sheet is closed again).
    QString SavedCharacter(const char* name)
    {
        CharacterW* s = OpenSheet(name);
        const QString file = appDir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(App::SaveTaggedCharacterFile(s, file));
        delete s;
        return file;
    }
    void AddCombatant(const char* name, const QString& file)
    {
        CombatCharRecord r;
        r.Name = QString::fromUtf8(name);
        r.CharFile = file;
        Combat().AppendCombatant(r, true);
    }
    QStringList SheetTitles() const
    {
        QStringList out;
        for (QWidget* w : App::Windows())
            if (CharacterW::FromWindow(w))
                out << w->windowTitle();
        return out;
    }
    void PressOpen()
    {
        QTest::mouseClick(Control<QPushButton>(window, QStringLiteral("OpenCharacterButton")), Qt::LeftButton);
    }

    QStringList opened;
    std::vector<QPointer<CharacterW>> sheets;
};

TEST(CombatantSheetNames, NameWithoutItsRunningNumber)
{
    struct Case { const char* combatant; const char* character; };
    const Case cases[] = {{"Orc(3)", "Orc"}, {"Orc(127)", "Orc"}, {"Orc (3)", "Orc "}, {"Orc", "Orc"},
                          {"Bob (the Bold)(2)", "Bob (the Bold)"}, {"(5)", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CombatantSheet::CharacterName(QString::fromUtf8(c.combatant)), QString::fromUtf8(c.character))
            << c.combatant;
}

TEST_F(CombatantSheetTest, AnOpenSheetComesToTheFront)
{
    const QString file = SavedCharacter("Orc");
    CharacterW* orc = Keep(App::OpenCharacterFile(file)); // the sheet of the combatant's file
    OpenSheet("Elf");
    AddCombatant("Orc", file);
    ShowDetailPage();
    ASSERT_EQ(SheetTitles(), (QStringList{"Character Record:Elf", "Character Record:Orc"}));
    PressOpen();
    EXPECT_EQ(App::FrontWindow(), orc);
    EXPECT_TRUE(opened.isEmpty()) << "the file is not read again";
    EXPECT_EQ(SheetTitles().size(), 2);
}

TEST_F(CombatantSheetTest, OnlyTheSheetOfExactlyThatNameCounts)
{
    // Sheets whose titles merely contain the name are not that character's.
    const QString file = SavedCharacter("Orc");
    OpenSheet("Orc Chieftain");
    OpenSheet("Half-Orc");
    AddCombatant("Orc", file);
    AddCombatant("Orc", QString()); // made from a sheet never saved: found by its name alone
    ShowDetailPage();
    window->SRD_ScrollBar->setValue(1);
    QWidget* front = App::FrontWindow();
    PressOpen();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(App::FrontWindow(), front);
    window->SRD_ScrollBar->setValue(0);
    PressOpen();
    EXPECT_EQ(opened, QStringList{file});
    ASSERT_NE(App::FrontWindow(), nullptr);
    EXPECT_EQ(App::FrontWindow()->windowTitle(), QStringLiteral("Character Record:Orc"));
    EXPECT_EQ(SheetTitles().size(), 3);
}

TEST_F(CombatantSheetTest, AClosedSheetOpensFromItsFileWhileTheFileIsThere)
{
    const QString file = SavedCharacter("Goblin");
    AddCombatant("Goblin", file);
    AddCombatant("Goblin", appDir.filePath(QStringLiteral("Moved away")));
    Combat().AppendCombatant([] { CombatCharRecord b; b.Name = QStringLiteral("Blank"); return b; }(), false);
    const QString older = appDir.filePath(QStringLiteral("Older"));
    TestEnv::WriteFile(older, "Oakenmirror Character Record\rVersion 3.0.8\rGoblin\r");
    AddCombatant("Goblin", older);
    AddCombatant("Goblin", appDir.path()); // a folder
    ShowDetailPage();

    // The file gone, blank, an older layout, a folder: nothing opens and nothing is said.
    for (int shown : {1, 2, 3, 4}) {
        window->SRD_ScrollBar->setValue(shown);
        PressOpen();
        EXPECT_TRUE(opened.isEmpty()) << "record " << shown;
        EXPECT_TRUE(SheetTitles().isEmpty()) << "record " << shown;
    }
    window->SRD_ScrollBar->setValue(0);
    PressOpen();
    EXPECT_EQ(opened, QStringList{file});
    EXPECT_EQ(SheetTitles(), QStringList{"Character Record:Goblin"});
    PressOpen(); // now open: brought forward, not read a second time
    EXPECT_EQ(opened.size(), 1);

    delete sheets.back().data();
    QFile::remove(file);
    PressOpen();
    EXPECT_EQ(opened.size(), 1) << "a file that is gone opens nothing";
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// Two characters whose names share all a combatant keeps of them: each combatant made from a file
// brings the sheet of its own file forward, wherever the other sheet stands, and with its sheet
// closed its file opens (the other character's sheet is not taken for it).
TEST_F(CombatantSheetTest, CharactersOfOneKeptNameAreToldApartByTheirFiles)
{
    const QString shared = QStringLiteral("Aldo Brightwater of the Seven Hills ").repeated(8);
    ASSERT_GT(shared.size(), CombatSources::kMaxNameLength);
    const auto saved = [&](const char* suffix, const char* fileName) {
        CharacterW* s = OpenSheet("");
        Control<QLineEdit>(s, QStringLiteral("NameEdit"))->setText(shared + QLatin1String(suffix));
        const QString file = appDir.filePath(QLatin1String(fileName));
        EXPECT_TRUE(App::SaveTaggedCharacterFile(s, file));
        delete s;
        return file;
    };
    const QString elderFile = saved("the Elder", "Elder");
    const QString youngerFile = saved("the Younger", "Younger");
    CharacterW* elder = Keep(App::OpenCharacterFile(elderFile));
    CharacterW* younger = Keep(App::OpenCharacterFile(youngerFile));
    ASSERT_TRUE(elder && younger);
    opened.clear();
    for (const QString& file : {elderFile, youngerFile}) {
        CombatCharRecord r;
        r.Name = CombatSources::CutName(CombatSources::CharFileName(file));
        r.CharFile = file;
        Combat().AppendCombatant(r, true);
    }
    ShowDetailPage();
    ASSERT_EQ(Combat().Record(0)->Name.chopped(3), Combat().Record(1)->Name.chopped(3)); // "(1)", "(2)"

    const std::pair<int, CharacterW*> cases[] = {{0, elder}, {1, younger}};
    for (const auto& [combatant, own] : cases) {
        SCOPED_TRACE(combatant);
        // The combatant's own sheet before the other one, the manager in front.
        App::BringToFront(own == elder ? younger : elder);
        App::BringToFront(own);
        App::BringToFront(window);
        window->SRD_ScrollBar->setValue(combatant);
        PressOpen();
        EXPECT_EQ(App::FrontWindow(), own);
    }
    EXPECT_TRUE(opened.isEmpty());

    // The elder's sheet saved and closed: its file opens, and the younger's sheet stays behind.
    delete elder;
    App::BringToFront(younger);
    App::BringToFront(window);
    window->SRD_ScrollBar->setValue(0);
    PressOpen();
    EXPECT_EQ(opened, QStringList{elderFile});
    auto* front = CharacterW::FromWindow(App::FrontWindow());
    ASSERT_TRUE(front);
    EXPECT_NE(front, younger);
    EXPECT_EQ(front->CharacterFileName, elderFile);
}

TEST_F(CombatantSheetTest, ValidCharFileWantsTheTaggedHeader)
{
    struct Case { const char* what; QByteArray bytes; bool valid; };
    const Case cases[] = {
        {"current header", "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rQZML version 1.0\r", true},
        {"LF line ends", "Oakenmirror Character Record\nVersion 3.0.8 Tagged\nQZML version 1.0\n", true},
        {"older layout", "Oakenmirror Character Record\rVersion 3.0.8\rQZML version 1.0\r", false},
        {"no QZML line", "Oakenmirror Character Record\rVersion 3.0.8 Tagged\r", false},
        {"other first line", "Oakenmirror Character Record \rVersion 3.0.8 Tagged\rQZML version 1.0\r", false},
        {"binary", QByteArray("Oakenmirror Character Record\rTagged\rQZML\r\0\0", 43), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        const QString path = appDir.filePath(QString::fromLatin1(c.what));
        TestEnv::WriteFile(path, c.bytes);
        EXPECT_EQ(CombatSources::ValidCharFile(path), c.valid) << c.what;
    }
    EXPECT_FALSE(CombatSources::ValidCharFile(QString()));
    EXPECT_FALSE(CombatSources::ValidCharFile(appDir.path()));
    EXPECT_FALSE(CombatSources::ValidCharFile(appDir.filePath(QStringLiteral("missing"))));
}

} // namespace
