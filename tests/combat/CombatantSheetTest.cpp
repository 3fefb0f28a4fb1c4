// Opening a combatant's character sheet from the detail page: the sheet it was added from while
// that is open, else the open sheet of exactly that character comes to the front; without one the
// combatant's character file opens in a new sheet while it exists and is a tagged character file;
// otherwise nothing happens.
#include "CombatantSheetTestSupport.h"
#include "combat/roster/CombatSources.h"
#include "combat/window/CombatantSheet.h"

#include <QFile>

#include <functional>

namespace {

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

// A combatant added from a sheet, then the sheet saved as another file: the combatant's command
// brings that very sheet forward, not a second sheet read from the file the combatant had, and not
// the sheet of that old file when one is open. With its sheet closed, the combatant goes to the
// sheet of the file it was added with, else opens that file: a Save As does not move the file a
// combatant keeps. The same whether it was added by the sheet's button or the Add Character(s) page.
TEST_F(CombatantSheetByHand, AfterSaveAsTheCombatantReachesTheSheetItWasAddedFrom)
{
    struct Way {
        const char* what;
        std::function<void(CharacterW*)> add;
    };
    const Way ways[] = {{"the sheet's button", [this](CharacterW* s) { AddByButton(s); }},
                        {"the Add Character(s) page", [this](CharacterW* s) { AddByPage(s); }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        const QString first = appDir.filePath(QStringLiteral("Grak"));
        const QString second = appDir.filePath(QStringLiteral("Grak at level 2"));
        QFile::remove(first);
        QFile::remove(second);
        opened.clear();

        CharacterW* grak = TypedSheet(QStringLiteral("Grak"));
        SaveAs(grak, first);
        way.add(grak);
        ASSERT_EQ(Combat().Count(), 1);
        EXPECT_EQ(Combat().Record(0)->CharFile, first);
        SaveAs(grak, second);

        OpenFromDetailPage();
        EXPECT_EQ(App::FrontWindow(), grak);
        EXPECT_TRUE(opened.isEmpty()) << "the old file was opened as a second sheet";
        EXPECT_EQ(SheetTitles().size(), 1);

        // The old file open in a sheet of its own, in front of the one the combatant came from.
        CharacterW* old = Keep(App::OpenCharacterFile(first));
        ASSERT_TRUE(old);
        OpenFromDetailPage();
        EXPECT_EQ(App::FrontWindow(), grak);

        // The sheet it came from closed: the sheet of its file, and with that closed, its file.
        CloseSheet(grak);
        OpenFromDetailPage();
        EXPECT_EQ(App::FrontWindow(), old);
        EXPECT_TRUE(opened.isEmpty());
        CloseSheet(old);
        OpenFromDetailPage();
        EXPECT_EQ(opened, QStringList{first});
        EXPECT_EQ(SheetTitles(), QStringList{"Character Record:Grak"});
        auto* reopened = CharacterW::FromWindow(App::FrontWindow());
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->CharacterFileName, first);

        for (QWidget* w : App::Windows())
            if (auto* s = CharacterW::FromWindow(w))
                CloseSheet(s);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two sheets never saved whose names share all a combatant keeps of them: the combatant's command
// brings forward the sheet it was added from, wherever the other stands.
TEST_F(CombatantSheetByHand, OfTwoUnsavedSheetsOfOneKeptNameTheOneItCameFromComesForward)
{
    const QString shared = QStringLiteral("Aldo Brightwater of the Seven Hills ").repeated(8);
    ASSERT_GT(shared.size(), CombatSources::kMaxNameLength);
    CharacterW* younger = TypedSheet(shared + QStringLiteral("the Younger"));
    CharacterW* elder = TypedSheet(shared + QStringLiteral("the Elder"));
    AddByButton(elder);
    ASSERT_EQ(Combat().Count(), 1);
    ASSERT_EQ(Combat().Record(0)->CharFile, QString());

    // The elder in front of the younger, the manager in front of both.
    ToFront(younger);
    ToFront(elder);
    OpenFromDetailPage();
    EXPECT_EQ(App::FrontWindow(), elder);

    // And the younger in front of the elder.
    ToFront(younger);
    OpenFromDetailPage();
    EXPECT_EQ(App::FrontWindow(), elder);
    EXPECT_TRUE(opened.isEmpty());
}

// A combatant taken from a sheet never saved has no file: with its sheet closed, a sheet of the
// same name that belongs to a file is another character's, and nothing comes forward.
TEST_F(CombatantSheetByHand, ACombatantWithoutAFileNeverTakesASheetThatHasOne)
{
    const QString file = SavedCharacter("Orc");
    CharacterW* unsaved = TypedSheet(QStringLiteral("Orc"));
    AddByButton(unsaved);
    ASSERT_EQ(Combat().Record(0)->CharFile, QString());
    CloseSheet(unsaved);

    CharacterW* saved = Keep(App::OpenCharacterFile(file));
    ASSERT_TRUE(saved);
    OpenFromDetailPage();
    EXPECT_EQ(App::FrontWindow(), window.data());
    EXPECT_TRUE(opened.isEmpty());

    // A sheet of that name without a file is the character's.
    CharacterW* another = TypedSheet(QStringLiteral("Orc"));
    OpenFromDetailPage();
    EXPECT_EQ(App::FrontWindow(), another);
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
