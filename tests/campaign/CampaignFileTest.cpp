// The campaign file: its bytes, reading them back, the reader's treatment of odd and cut-short
// files, and saving that never loses the old file.
#include "campaign/CampaignFile.h"

#include "common/TestEnv.h"
#include "core/TextUtil.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

// Test bytes written readably: "|" stands for the separator byte 0xBA, "~" for 0x8E ("é").
QByteArray Bytes(std::string text)
{
    for (char& c : text) {
        if (c == '|')
            c = char(0xBA);
        else if (c == '~')
            c = char(0x8E);
    }
    return QByteArray::fromStdString(text);
}

PartyRow Row(const QString& name, const char* player = "", const char* exp = "", const char* treasure = "",
             const char* hp = "", const char* dmg = "")
{
    return PartyRow{name, QString::fromLatin1(player), QString::fromLatin1(exp), QString::fromLatin1(treasure),
                    QString::fromLatin1(hp), QString::fromLatin1(dmg)};
}

const QString cr(kCR);

CampaignFile::Campaign SampleCampaign()
{
    CampaignFile::Campaign c;
    c.party = {Row(QStringLiteral("Ren\u00e9"), "Player One", "2300", "1250", "18", "3"), Row(QString(), "", "5000"),
               Row(QStringLiteral("Dorran"), "Player Two", "2300", "900", "11", "0")};
    c.notes = {QStringLiteral("Met the guide at the ford.") + cr + QStringLiteral("Owes the party 50 gp."), QString(),
               QString(), QString()};
    return c;
}

const char* const kSampleBytes = "Version 3.0.5\r"
                                 "Ren~|Player One|2300|1250|18|3|\r"
                                 "Dorran|Player Two|2300|900|11|0|\r"
                                 "EndPlayerCharacters\r"
                                 "Met the guide at the ford.\r"
                                 "Owes the party 50 gp.\r"
                                 "EndNote0\r"
                                 "\r"
                                 "EndNote1\r"
                                 "\r"
                                 "EndNote2\r"
                                 "\r"
                                 "EndNote3\r"
                                 "EndCampaignNotes\r";

class CampaignFileTest : public OakTest {
protected:
    QString Path(const QString& name) const { return appDir.path() + QLatin1Char('/') + name; }
};

} // namespace

TEST(CampaignFile, WritesTheLayoutByteForByte)
{
    EXPECT_EQ(CampaignFile::Write(SampleCampaign()), Bytes(kSampleBytes));
    CampaignFile::Campaign empty;
    empty.party = QList<PartyRow>(6, PartyRow{"", "", "0", "0", "", ""}); // a new window's rows, none named
    EXPECT_EQ(CampaignFile::Write(empty),
              Bytes("Version 3.0.5\rEndPlayerCharacters\r\rEndNote0\r\rEndNote1\r\rEndNote2\r\rEndNote3\rEndCampaignNotes\r"));
}

TEST(CampaignFile, ReadsTheLayoutBack)
{
    const CampaignFile::ReadResult r = CampaignFile::Read(Bytes(kSampleBytes));
    ASSERT_TRUE(r.isCampaign);
    EXPECT_TRUE(r.partyEndSeen);
    EXPECT_TRUE(r.notesEndSeen);
    const CampaignFile::Campaign sample = SampleCampaign();
    EXPECT_EQ(r.campaign.party, (QList<PartyRow>{sample.party[0], sample.party[2]}));
    EXPECT_EQ(r.campaign.notes, sample.notes);
}

// Whatever a note holds comes back as it was: blank lines at its start or end, a line that looks
// like its own end line when it is the note's first, characters outside ASCII.
TEST(CampaignFile, NotesComeBackExactly)
{
    CampaignFile::Campaign c;
    c.party = {Row(QStringLiteral("\u222Bx"), "", "1"), Row(QStringLiteral(" "))};
    c.notes = {cr + cr + QStringLiteral("after two blank lines"), QStringLiteral("EndNote1") + cr + QStringLiteral("more"),
               QStringLiteral("caf\u00e9 ") + cr, cr};
    const CampaignFile::ReadResult r = CampaignFile::Read(CampaignFile::Write(c));
    ASSERT_TRUE(r.isCampaign);
    EXPECT_EQ(r.campaign.notes, c.notes);
    ASSERT_EQ(r.campaign.party.size(), 2);
    EXPECT_EQ(r.campaign.party[1], c.party[1]);
    // A separator inside a cell makes one more field: the later cells move right.
    EXPECT_EQ(r.campaign.party[0], Row(QString(), "x", "", "1", "", ""));
}

// A line break in a cell would split the party line; the writer keeps the line whole.
TEST(CampaignFile, LineBreaksInCellsDoNotSplitTheLine)
{
    CampaignFile::Campaign c;
    c.party = {Row(QStringLiteral("Two") + cr + QStringLiteral("Lines"), "a\nb", "5")};
    const CampaignFile::ReadResult r = CampaignFile::Read(CampaignFile::Write(c));
    ASSERT_EQ(r.campaign.party.size(), 1);
    EXPECT_EQ(r.campaign.party[0], Row(QStringLiteral("Two Lines"), "a b", "5"));
    EXPECT_TRUE(r.notesEndSeen);
}

TEST(CampaignFile, ReaderCases)
{
    const std::string notesTail = "\r\rEndNote0\r\rEndNote1\r\rEndNote2\r\rEndNote3\rEndCampaignNotes\r";
    struct Case {
        const char* what;
        std::string file;
        bool isCampaign;
        QList<PartyRow> party;
        std::array<QString, 4> notes;
        bool notesEndSeen;
    };
    const Case cases[] = {
        {"a short party line fills the rest with empty cells", "Version 3.0.5\rA|B\rEndPlayerCharacters" + notesTail, true,
         {Row("A", "B")}, {}, true},
        {"an empty line is a row of empty cells", "Version 3.0.5\r\rEndPlayerCharacters" + notesTail, true, {Row("")}, {}, true},
        {"fields after the sixth are ignored", "Version 3.0.5\rA|1|2|3|4|5|6|7|\rEndPlayerCharacters" + notesTail, true,
         {Row("A", "1", "2", "3", "4", "5")}, {}, true},
        {"the version line alone", "Version 3.0.5\r", true, {}, {}, false},
        {"without the party's end every line is a row", "Version 3.0.5\rA|\rnote\rEndNote0\r", true,
         {Row("A"), Row("note"), Row("EndNote0")}, {}, false},
        {"letter case counts in the version line", "version 3.0.5\rA|\rEndPlayerCharacters" + notesTail, false, {}, {}, false},
        {"the version line is not trimmed", "Version 3.0.5 \rA|\rEndPlayerCharacters" + notesTail, false, {}, {}, false},
        {"an empty file", "", false, {}, {}, false},
        {"notes cut short keep what was read", "Version 3.0.5\rEndPlayerCharacters\rone\rtwo", true, {}, {"one\rtwo"}, false},
        {"the notes' end line as a note's first line ends the notes",
         "Version 3.0.5\rEndPlayerCharacters\rEndCampaignNotes\rlater\r", true, {}, {}, true},
        {"a later line equal to the note's end line ends the note",
         "Version 3.0.5\rEndPlayerCharacters\ra\rEndNote0\rb\rEndNote1\rc\rEndNote2\rd\rEndNote3\rEndCampaignNotes\r", true, {},
         {"a", "b", "c", "d"}, true},
        {"lines after the fourth note are ignored",
         "Version 3.0.5\rEndPlayerCharacters\ra\rEndNote0\rb\rEndNote1\rc\rEndNote2\rd\rEndNote3\rextra\rEndNote4\rmore\r"
         "EndCampaignNotes\rtrailing\r",
         true, {}, {"a", "b", "c", "d"}, true},
        {"LF and CR LF line ends", "Version 3.0.5\r\nA|\nEndPlayerCharacters\r\nx\nEndNote0\nEndCampaignNotes\n", true,
         {Row("A")}, {"x"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CampaignFile::ReadResult r = CampaignFile::Read(Bytes(c.file));
        EXPECT_EQ(r.isCampaign, c.isCampaign);
        EXPECT_EQ(r.campaign.party, c.party);
        std::array<QString, 4> notes = c.notes;
        for (QString& n : notes)
            n.replace(QLatin1Char('\r'), kCR);
        EXPECT_EQ(r.campaign.notes, notes);
        EXPECT_EQ(r.notesEndSeen, c.notesEndSeen);
    }
}

// A note line the reader would take for an end line is named before anything is written: the notes'
// end line anywhere in a note, and a note's own end line after the note's first line. Lines that
// only look like end lines (another note's, the note's own as its first line) read back as text and
// are saved. Each judgement is checked against what writing and reading the notes gives.
TEST(CampaignFile, ANoteLineTheReaderWouldTakeForAnEndLineIsNamed)
{
    struct Case {
        const char* what;
        int note;
        const char* text; // a CR between lines, as the notes hold them
        const char* named; // "" when the note reads back
    };
    const Case cases[] = {
        {"the notes' end line inside a note", 0, "first\rEndCampaignNotes\rlast", "EndCampaignNotes"},
        {"the notes' end line as a note's first line", 3, "EndCampaignNotes\rlast", "EndCampaignNotes"},
        {"the note's own end line after its first line", 1, "a\rEndNote1\rb", "EndNote1"},
        {"the note's own end line as its last line", 2, "a\rb\rEndNote2", "EndNote2"},
        {"the note's own end line as its first line", 1, "EndNote1\rb", ""},
        {"another note's end line", 0, "a\rEndNote1\rEndNote3", ""},
        {"the party's end line", 2, "a\rEndPlayerCharacters", ""},
        {"an end line with more on its line", 0, "a\rEndNote0 and more\r EndCampaignNotes", ""},
        {"a note's own end line its plain form makes", 2, "a\rEndNote\uFF12\rb", "EndNote2"},
        {"the notes' end line a zero-width space hides", 1, "a\rEnd\u200BCampaignNotes", "EndCampaignNotes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CampaignFile::Campaign campaign = SampleCampaign();
        campaign.notes[c.note] = QString::fromUtf8(c.text);
        const QString named = QString::fromUtf8(c.named);
        const QString problem = CampaignFile::Unreadable(campaign);
        EXPECT_EQ(CampaignFile::Read(CampaignFile::Write(campaign)).campaign.notes == campaign.notes, named.isEmpty());
        if (named.isEmpty())
            EXPECT_EQ(problem.toStdString(), "");
        else
            EXPECT_EQ(problem.toStdString(), "The line \"" + named.toStdString() +
                                                 "\" cannot be saved: the file marks its sections with that line, so it "
                                                 "would not read back. Please change it.");
    }
}

// Reading gives the file's notes and nothing else, however often a file is read: a window that
// loads one file after another shows only the last file's notes.
TEST(CampaignFile, EachReadHoldsOnlyItsOwnFilesNotes)
{
    CampaignFile::Campaign a = SampleCampaign();
    CampaignFile::Campaign b;
    b.notes = {QStringLiteral("B0"), QString(), QStringLiteral("B2"), QString()};
    const QByteArray fileA = CampaignFile::Write(a);
    const QByteArray fileB = CampaignFile::Write(b);
    EXPECT_EQ(CampaignFile::Read(fileA).campaign.notes, a.notes);
    EXPECT_EQ(CampaignFile::Read(fileB).campaign.notes, b.notes);
    EXPECT_EQ(CampaignFile::Read(fileA).campaign.notes, CampaignFile::Read(fileA).campaign.notes);
}

TEST_F(CampaignFileTest, SaveAndLoadThroughTheDisk)
{
    const QString file = Path(QStringLiteral("My Campaign"));
    TestEnv::WriteFile(file, QByteArray(100000, 'x'));
    ASSERT_TRUE(CampaignFile::Save(file, SampleCampaign()));
    EXPECT_EQ(TestEnv::ReadFile(file), Bytes(kSampleBytes)) << "a longer old file is replaced whole";
    const CampaignFile::ReadResult r = CampaignFile::Load(file);
    ASSERT_TRUE(r.isCampaign);
    EXPECT_EQ(r.campaign.party.size(), 2);
    EXPECT_FALSE(CampaignFile::Load(Path(QStringLiteral("missing"))).isCampaign);
    EXPECT_FALSE(CampaignFile::Load(appDir.path()).isCampaign) << "a folder is no campaign";
}

TEST_F(CampaignFileTest, FailedSaveKeepsTheOldFile)
{
    // A folder where the file should go, and a folder that does not exist.
    const QString folderInTheWay = Path(QStringLiteral("Campaign"));
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    EXPECT_FALSE(CampaignFile::Save(folderInTheWay, SampleCampaign()));
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    EXPECT_FALSE(CampaignFile::Save(Path(QStringLiteral("missing folder/Campaign")), SampleCampaign()));

    // A write that fails halfway (here: the file size limit) leaves the old file as it was.
    const QString folder = Path(QStringLiteral("saves"));
    const QString file = folder + QStringLiteral("/Campaign");
    const QByteArray old = Bytes("Version 3.0.5\rOld|\rEndPlayerCharacters\r");
    TestEnv::WriteFile(file, old);
    CampaignFile::Campaign big = SampleCampaign();
    big.notes[0] = QString(4096, QLatin1Char('n'));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = CampaignFile::Save(file, big);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(TestEnv::ReadFile(file), old);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Campaign")})
        << "no temporary file is left behind";
}

// A campaign whose file would exceed the campaign files' limit was written without a word, and then
// refused when opened: what the program saves, it must open again.
TEST_F(CampaignFileTest, ACampaignTooLargeToOpenAgainIsNotSavedAndItsLongestTextIsNamed)
{
    constexpr qint64 kLimit = OutsideFiles::LargestFile(OutsideFiles::Kind::Campaign);
    const QString file = Path(QStringLiteral("Party"));
    ASSERT_TRUE(CampaignFile::Save(file, SampleCampaign()));
    const QByteArray old = TestEnv::ReadFile(file);

    // A second note that brings the file to exactly the limit saves, and opens again.
    CampaignFile::Campaign big = SampleCampaign();
    big.notes[1] = QStringLiteral("n");
    const qint64 rest = CampaignFile::Write(big).size() - 1;
    big.notes[1] = QString(kLimit - rest, QLatin1Char('n'));
    ASSERT_EQ(CampaignFile::Write(big).size(), kLimit);
    ASSERT_TRUE(CampaignFile::Save(file, big));
    EXPECT_TRUE(CampaignFile::Load(file).isCampaign);
    ASSERT_TRUE(CampaignFile::Save(file, SampleCampaign()));

    // One more character is refused, and the file stays as it was.
    big.notes[1] += QLatin1Char('n');
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    EXPECT_FALSE(CampaignFile::Save(file, big, &why));
    EXPECT_EQ(why, OutsideFiles::Refusal::TooLarge);
    EXPECT_EQ(TestEnv::ReadFile(file), old);
    const SaveSize::Part notes = CampaignFile::LargestField(big);
    EXPECT_EQ(notes.name, QStringLiteral("Notes 2"));
    EXPECT_EQ(notes.bytes, kLimit - rest + 1);

    // A party cell can be the longest text too.
    big.party[1][0] = QString(kLimit, QLatin1Char('c'));
    EXPECT_EQ(CampaignFile::LargestField(big).name, QStringLiteral("Character Name in row 2"));
}

// A save refused for its size names what takes the room: a party of many short rows is too many
// rows, not a name to shorten; a long note is the text to shorten; text spread so that no one part
// is too much alone is told as such.
TEST_F(CampaignFileTest, ACampaignTooLargeToSaveSaysWhatTakesTheRoom)
{
    constexpr qint64 kLimit = OutsideFiles::LargestFile(OutsideFiles::Kind::Campaign);
    // A written party line of about 118 bytes.
    const auto party = [](int rows) {
        QList<PartyRow> p(rows, Row(QString(100, QLatin1Char('c')), "Player", "0", "0", "1", "0"));
        return p;
    };
    const struct {
        const char* what;
        std::function<void(CampaignFile::Campaign&)> fill;
        QString detail;
    } cases[] = {
        {"many rows", [&](CampaignFile::Campaign& c) {
             c.party = party(150000);
             c.party[6][0] = QString(1024, QLatin1Char('n')); // the longest text, 1 KB
         },
         "Its list \"Player Characters\" takes the most room, with 150000 rows: remove some and save again."},
        {"a long note", [&](CampaignFile::Campaign& c) {
             c.party = party(1000);
             c.notes[2] = QString(kLimit, QLatin1Char('n'));
         },
         "Its longest field, \"Notes 3\", holds more than 16 MB of text: shorten it and save again."},
        {"spread over the notes and the rows", [&](CampaignFile::Campaign& c) {
             c.party = party(36500);
             for (QString& note : c.notes)
                 note = QString(4300000, QLatin1Char('n'));
         },
         "Its text is spread over many fields, none of which makes it so large alone: shorten several and save "
         "again."},
    };
    const QString file = Path(QStringLiteral("Party"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CampaignFile::Campaign big = SampleCampaign();
        c.fill(big);
        OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
        EXPECT_FALSE(CampaignFile::Save(file, big, &why));
        EXPECT_EQ(why, OutsideFiles::Refusal::TooLarge);
        EXPECT_EQ(CampaignFile::TooLargeDetail(big).toStdString(), c.detail.toStdString());
    }
}
