/*
 * Checks how a name is built from a text file of prefix and suffix sections, and how the name
 * files in the data folder are listed and picked. Drawing tests script the dice with
 * Random::Script and read ScriptLeft to see how many rolls were used; others draw hundreds of
 * times with real rolls and check the spread. Listing tests need the files on disk first, then
 * Load::NameFilesSetup, then Orlek::NameFileRows.
 */
#include "core/AppCore.h"
#include "core/MacRoman.h"
#include "core/Orlek.h"
#include "common/TestEnv.h"
#include "core/Paths.h"
#include "core/Random.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The list of name files lives outside the fixture, so it is reset on both sides of a test: no
// test sees a list filled earlier, and no paths into this test's folder outlast it.
class NamesTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        Orlek::ResetNameFiles();
    }
    void TearDown() override
    {
        Orlek::ResetNameFiles();
        OakTest::TearDown();
    }
    // Without `rel` each call writes the same path, NameData/Test, so a second call replaces the
    // first file; the run test below relies on that to change a file between draws.
    QString Write(const QByteArray& bytes, const QString& rel = QStringLiteral("Test"))
    {
        const QString path = DataDir() + QStringLiteral("/NameData/") + rel;
        TestEnv::WriteFile(path, bytes);
        return path;
    }
};

// Three prefixes and two suffixes make six names. The title stands before the first marker, so it
// is no entry and does not shift the rolls.
const QByteArray kRiverFile = "River folk\r#PRE\rBran\rTal\rMor\r#SUF\rwen\rric\r#END\r";

TEST_F(NamesTest, JoinsOneDrawnPrefixAndSuffix)
{
    struct Case { const char* what; QByteArray file; std::deque<int> rolls; const char* name; };
    // The first roll picks the prefix, the second the suffix, both counted from 1: 2, 2 in the
    // river file takes Tal and ric. The line right after an opening marker is an entry even if it
    // reads like a marker, so in #PRE, #SUF, ric the prefixes are #SUF and ric and there is no
    // suffix. Empty lines keep their number: with Al, an empty line and Bo, roll 3 is Bo.
    const Case cases[] = {
        {"the river file", kRiverFile, {2, 2}, "Talric"},
        {"first of each", kRiverFile, {1, 1}, "Branwen"},
        {"title and lines after #END never drawn", "Names\r#PRE\rAl\r#SUF\rric\rdan\r#END\rafter\r", {1, 2}, "Aldan"},
        {"no #END: suffixes run to the end", "#PRE\rAl\r#SUF\rric\rdan\rwin", {1, 3}, "Alwin"},
        {"suffixes before prefixes", "#SUF\rric\rdan\r#PRE\rAl\rBo\r", {2, 2}, "Bodan"},
        {"an empty prefix adds nothing", "#PRE\rAl\r\r#SUF\rric\r", {2, 1}, "ric"},
        {"an empty suffix gives the prefix alone", "#PRE\rAl\r#SUF\rric\r\rdan\r", {1, 2}, "Al"},
        {"#PRE then #SUF: the marker is the first prefix", "#PRE\r#SUF\rric\r#END\r", {1, 1}, "#SUF"},
        {"#PRE then #SUF: later lines are prefixes too", "#PRE\r#SUF\rric\r#END\r", {2, 1}, "ric"},
        {"#SUF then #END: the marker is the first suffix", "#PRE\rAl\r#SUF\r#END\rx\r", {1, 1}, "Al#END"},
        {"#SUF then #END: the section goes on", "#PRE\rAl\r#SUF\r#END\rx\r", {1, 2}, "Alx"},
        {"a marker with a trailing blank is an entry", "#PRE\rAl\r#SUF \rBo\r#SUF\rric\r", {2, 1}, "#SUF ric"},
        {"markers respect letter case", "#pre\rAl\r#SUF\rric\r", {1, 1}, "ric"},
        {"a line starting with # inside a section", "#PRE\r#Al\r#SUF\rric\r", {1, 1}, "#Alric"},
        {"letter case kept", "#PRE\ral\r#SUF\rRIC\r", {1, 1}, "alRIC"},
        {"no #PRE: the suffix alone", "#SUF\rric\r", {1, 1}, "ric"},
        {"no #SUF: the prefix alone", "#PRE\rAl\r", {1, 1}, "Al"},
        {"neither: empty", "just\rlines\r", {1, 1}, ""},
        {"a marker on the last line opens nothing", "#PRE\rAl\r#SUF", {1, 1}, "Al"},
        {"two prefix sections add up", "#PRE\rAl\r#SUF\rric\r#PRE\rBo\r", {2, 1}, "Boric"},
        {"a draw past the section picks nothing", "#PRE\rAl\rBo\r#SUF\rric\r#END\rTail\r", {3, 1}, "ric"},
        {"a draw of 0 picks nothing", "#PRE\rAl\r#SUF\rric\r", {0, 1}, "ric"},
        {"LF line ends", "#PRE\nAl\nBo\n#SUF\nric\n", {2, 1}, "Boric"},
        {"CR LF line ends", "#PRE\r\nAl\r\nBo\r\n#SUF\r\nric\r\ndan\r\n", {2, 2}, "Bodan"},
        {"CR LF: an empty line is one entry", "#PRE\r\nAl\r\n\r\nBo\r\n#SUF\r\nric\r\n", {3, 1}, "Boric"},
        {"MacRoman letters", "#PRE\r\x83l\r#SUF\rri\x8E\r", {1, 1}, "\xC3\x89l" "ri\xC3\xA9"},
    };
    for (const Case& c : cases) {
        Random::Script(c.rolls);
        EXPECT_EQ(App::RandomNameGen(Write(c.file)).toStdString(), c.name) << c.what;
        // Both rolls are used up in each case, also when a section is missing: a file with neither
        // marker still takes two. Skipping the roll for a missing section would shift the rolls of
        // later draws.
        EXPECT_EQ(Random::ScriptLeft(), 0) << c.what;
        Random::ClearScript();
    }
}

TEST_F(NamesTest, EveryPairOfTheRiverFileComesUp)
{
    const QString path = Write(kRiverFile);
    QMap<QString, int> seen;
    // 600 draws over six pairs come to about 100 each, so the bound of 60 leaves room for chance
    // but not for a pair that is much rarer.
    for (int i = 0; i < 600; ++i)
        ++seen[App::RandomNameGen(path)];
    const QStringList expected = {QStringLiteral("Branric"), QStringLiteral("Branwen"), QStringLiteral("Morric"),
                                  QStringLiteral("Morwen"),  QStringLiteral("Talric"),  QStringLiteral("Talwen")};
    // QMap hands out its keys sorted, so the expected names are listed sorted too. A name outside
    // the six would also fail here.
    EXPECT_EQ(seen.keys(), expected);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_GT(it.value(), 60) << it.key().toStdString();
}

TEST_F(NamesTest, UnreadableFileGivesTheEmptyNameWithoutRolling)
{
    QDir().mkpath(DataDir() + QStringLiteral("/NameData/Folder"));
    // A named pipe nobody writes to: reading it must neither wait nor count as an empty file.
    const QString pipe = DataDir() + QStringLiteral("/NameData/Pipe");
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // here instead of failing. ASSERT, because without the pipe this path would merely be a second
    // missing file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString paths[] = {DataDir() + QStringLiteral("/NameData/Missing"), DataDir() + QStringLiteral("/NameData/Folder"),
                             pipe, QString()};
    for (const QString& path : paths) {
        // Both rolls must be left over, so the file has to prove readable before the dice are
        // touched. A readable file without entries also gives an empty name, but uses both rolls.
        Random::Script({1, 1});
        EXPECT_EQ(App::RandomNameGen(path), QString()) << path.toStdString();
        EXPECT_EQ(Random::ScriptLeft(), 2) << path.toStdString();
        Random::ClearScript();
    }
}

// A run of names reads each file once: it draws the names that single draws give for the same
// rolls, keeps drawing from the file as it was first read, and the next run sees the file anew.
TEST_F(NamesTest, ARunReadsItsFileOnceAndDrawsAsSingleDrawsDo)
{
    const QString path = Write("Names\r#PRE\rAl\rBo\rCy\rDa\r#SUF\rric\rwen\rdan\r#END\rTail\r");
    // The same seed before both loops gives them the same dice. A Draw that took its rolls in
    // another number or order would drift away from the single draws.
    Random::Seed(11);
    QStringList single;
    for (int i = 0; i < 40; ++i)
        single << App::RandomNameGen(path);
    Random::Seed(11);
    QStringList run;
    App::NameDraws draws;
    for (int i = 0; i < 40; ++i)
        run << draws.Draw(path);
    EXPECT_EQ(run, single);

    // The file changes during the run. Rolls 1, 1 still give Al and ric from the first reading,
    // while a new NameDraws finds Zed and one empty suffix, hence Zed.
    Write("#PRE\rZed\r#SUF\r\r");
    Random::Script({1, 1});
    EXPECT_EQ(draws.Draw(path), QStringLiteral("Alric"));
    Random::Script({1, 1});
    EXPECT_EQ(App::NameDraws().Draw(path), QStringLiteral("Zed"));
    // A file gone during the run still gives the run its names; an unreadable one never rolls.
    QFile::remove(path);
    Random::Script({2, 2});
    EXPECT_EQ(draws.Draw(path), QStringLiteral("Bowen"));
    Random::Script({1, 1});
    EXPECT_EQ(App::NameDraws().Draw(path), QString());
    EXPECT_EQ(Random::ScriptLeft(), 2);
    Random::ClearScript();
}

// The program installed in a folder whose path holds both "Character" and "NameData": only the
// part below the NameData folder decides the menu text and whether a file holds character names.
TEST_F(NamesTest, MenuTextAndCharacterFilesDependOnThePathBelowNameData)
{
    // Cutting the path at its first NameData would leave folders of the installation in the menu
    // text; cutting at the last would turn NameData/Inner into Inner instead of NameData:Inner.
    const QString install = appDir.path() + QStringLiteral("/Character NameData/Games/NameData");
    Paths::SetAppFolder(install);
    const QString root = install + QStringLiteral("/OakenmirrorData/NameData/");
    struct Case { const char* rel; const char* text; bool character; };
    // A file counts as a character file when Character, in that letter case, occurs in a folder or
    // file name below NameData: Places/Character Bits/Pirates does, characters does not.
    const Case cases[] = {
        {"Character/Dwarves", "Character:Dwarves", true},
        {"Elves", "Elves", false},
        {"Hero Characters", "Hero Characters", true},
        {"NameData/Inner", "NameData:Inner", false},
        {"Places/Coast/Ships", "Places:Coast:Ships", false},
        {"Places/Character Bits/Pirates", "Places:Character Bits:Pirates", true},
        {"characters", "characters", false},
    };
    QStringList expectedFiles{QString()};
    for (const Case& c : cases)
        TestEnv::WriteFile(root + QString::fromLatin1(c.rel), "#PRE\rA\r#SUF\rb\r");
    for (const Case& c : cases) {
        const QString path = root + QString::fromLatin1(c.rel);
        EXPECT_EQ(Orlek::NameFileMenuText(path).toStdString(), c.text) << c.rel;
        EXPECT_EQ(Orlek::IsCharacterNameFile(path), c.character) << c.rel;
    }
    // A path outside the NameData folder shows its file name and is no character file.
    EXPECT_EQ(Orlek::NameFileMenuText(install + QStringLiteral("/Character/Dwarves")), QStringLiteral("Dwarves"));
    EXPECT_FALSE(Orlek::IsCharacterNameFile(install + QStringLiteral("/Character/Dwarves")));
    EXPECT_FALSE(Orlek::IsCharacterNameFile(QString()));

    // The rows come from the list this call fills, so it has to follow the writing of the files.
    Load::NameFilesSetup();
    QStringList texts;
    for (const Orlek::NameFileRow& row : Orlek::NameFileRows())
        texts << row.text;
    // The order ignores letter case: characters stands right after the Character folder, where a
    // byte order would put it last, behind Places.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Character:Dwarves"), QStringLiteral("characters"),
                                  QStringLiteral("Elves"), QStringLiteral("Hero Characters"),
                                  QStringLiteral("NameData:Inner"), QStringLiteral("Places:Character Bits:Pirates"),
                                  QStringLiteral("Places:Coast:Ships")}));
    texts.clear();
    for (const Orlek::NameFileRow& row : Orlek::NameFileRows(true))
        texts << row.text;
    EXPECT_EQ(texts, QStringList({QStringLiteral("Character:Dwarves"), QStringLiteral("Hero Characters"),
                                  QStringLiteral("Places:Character Bits:Pirates")}));
}

TEST_F(NamesTest, EachRowStandsForTheFileItShows)
{
    Write("x\r", QStringLiteral("A"));
    QDir().mkpath(DataDir() + QStringLiteral("/NameData/B Empty"));
    Write("x\r", QStringLiteral("C/D"));
    Write("x\r", QStringLiteral("E"));
    Load::NameFilesSetup();
    // An empty entry (standing for no file) gives no row.
    Orlek::NameFiles.insert(2, QString());
    // The list now holds empty, A, empty, C/D, E, so row 1 belongs to element 3. Row numbers and
    // list positions differ, which is why a row must be used with its own path.
    const QList<Orlek::NameFileRow> rows = Orlek::NameFileRows();
    ASSERT_EQ(rows.size(), 3);
    const char* const texts[] = {"A", "C:D", "E"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].text.toStdString(), texts[i]);
        EXPECT_EQ(rows[i].path, DataDir() + QStringLiteral("/NameData/") + QString::fromLatin1(texts[i]).replace(u':', u'/'));
    }
}

TEST_F(NamesTest, RandomFileDrawReachesEveryRowAndNeverLeavesTheList)
{
    const QList<Orlek::NameFileRow> rows = {{QStringLiteral("A"), QStringLiteral("/a")},
                                            {QStringLiteral("B"), QStringLiteral("/b")},
                                            {QStringLiteral("C"), QStringLiteral("/c")}};
    struct Case { int roll; const char* path; };
    // Roll n takes row n, counted from 1. Past the end, at 0 and below it the answer is the empty
    // path, not the nearest row.
    const Case cases[] = {{1, "/a"}, {2, "/b"}, {3, "/c"}, {4, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : cases) {
        Random::Script({c.roll});
        EXPECT_EQ(Orlek::DrawNameFile(rows).toStdString(), c.path) << c.roll;
        EXPECT_EQ(Random::ScriptLeft(), 0);
    }
    // No rows: no file and no roll.
    Random::Script({1});
    EXPECT_EQ(Orlek::DrawNameFile({}), QString());
    EXPECT_EQ(Random::ScriptLeft(), 1);
    // The unused 1 is still in the script and has to go before the loop below, which needs real
    // rolls.
    Random::ClearScript();
    // With the real die every row comes up, about equally often.
    QMap<QString, int> seen;
    for (int i = 0; i < 300; ++i)
        ++seen[Orlek::DrawNameFile(rows)];
    EXPECT_EQ(seen.keys(), QStringList({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")}));
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        EXPECT_GT(it.value(), 60) << it.key().toStdString();
}

// The counts of a shipped name file, read the way the format is written: (prefixes, suffixes), and
// whether every entry is a non-blank line.
struct Sections {
    int prefixes = 0;
    int suffixes = 0;
    bool noBlankEntry = true;
};

// Simpler than the real reader: a marker is a marker wherever it stands, so #PRE followed at once
// by #SUF counts no prefixes here, while RandomNameGen would take #SUF as the first one. The river
// file gives 3 and 2.
Sections CountSections(const QString& path)
{
    Sections s;
    const QStringList lines = MacRoman::Decode(TestEnv::ReadFile(path)).split(QLatin1Char('\r'));
    int* count = nullptr;
    // Text ending in CR leaves an empty piece after the last split, which is dropped here. A file
    // without that final CR would lose its last line from the count.
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        if (line == QStringLiteral("#PRE"))
            count = &s.prefixes;
        else if (line == QStringLiteral("#SUF"))
            count = &s.suffixes;
        else if (line == QStringLiteral("#END"))
            count = nullptr;
        else if (count) {
            s.noBlankEntry = s.noBlankEntry && !line.trimmed().isEmpty();
            ++*count;
        }
    }
    return s;
}

TEST_F(NamesTest, ShippedNameFilesGiveNames)
{
    UseShippedDataReadOnly();
    Load::NameFilesSetup();
    QStringList texts;
    for (const Orlek::NameFileRow& row : Orlek::NameFileRows(true))
        texts << row.text;
    // One file per race, and the two human lists by sex.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Character:Dwarf"), QStringLiteral("Character:Elf"),
                                  QStringLiteral("Character:Gnome"), QStringLiteral("Character:Halfling"),
                                  QStringLiteral("Character:Human"), QStringLiteral("Character:Human Female"),
                                  QStringLiteral("Character:Human Male"), QStringLiteral("Character:Orc")}));
    texts.clear();
    for (const Orlek::NameFileRow& row : Orlek::NameFileRows())
        texts << row.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Taverns and Inns")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Villages")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ships")));

    for (const Orlek::NameFileRow& row : Orlek::NameFileRows()) {
        const std::string name = row.text.toStdString();
        const Sections s = CountSections(row.path);
        // Forty of each make 1600 pairs, so if the entries differ, fifty draws should hold about
        // one repeat; the check on `names` tolerates nine.
        EXPECT_GE(s.prefixes, 40) << name;
        EXPECT_GE(s.suffixes, 40) << name;
        EXPECT_TRUE(s.noBlankEntry) << name;
        QSet<QString> names;
        for (int k = 0; k < 50; ++k) {
            const QString drawn = App::RandomNameGen(row.path);
            EXPECT_GE(drawn.size(), 3) << name;
            // An entry may carry a blank where the two halves meet, but the joined name must not
            // begin or end with one.
            EXPECT_FALSE(drawn.startsWith(QLatin1Char(' ')) || drawn.endsWith(QLatin1Char(' '))) << name;
            names.insert(drawn);
        }
        EXPECT_GT(names.size(), 40) << name; // fifty draws seldom repeat
    }
}

} // namespace
