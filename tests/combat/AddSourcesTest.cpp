// Combatants from character files and sheets: the exact record a tagged file gives (free text that
// looks like a tag stays text), the armour class arithmetic, which files count as tagged character
// files, exact-title matching of open sheets, and a campaign file's party.
#include "AddTestSupport.h"
#include "CombatTestSupport.h"
#include "combat/roster/CombatSources.h"
#include "core/StartupItems.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

using namespace AddTest;

// Feeds CombatSources with character files, campaign files and sheet records made on the spot, and
// compares the records, names and verdicts that come back. Some tests pass bytes straight to the
// parsing functions, others write a file first so that the checks made on a path take part too.
// Adding through the roster is covered as well, where a source that gives nothing must leave both
// the count and the running number alone. Names are cut to one common length on each of these ways
// in, so a name taken from a list still finds its sheet.
class AddSourcesTest : public CombatTest {
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        // Writing the same name again replaces the file at the same path, which lets a test change
        // a file behind a path it already holds. The path is returned so that a case table can
        // create its files while it is being built.
        const QString path = appDir.path() + QStringLiteral("/files/") + name;
        TestEnv::WriteFile(path, bytes);
        return path;
    }
};

TEST_F(AddSourcesTest, ATaggedFileGivesEveryFigureOfTheCombatant)
{
    // BaseAC is global state, so it is set here rather than left to whatever ran before.
    StartupItems::BaseAC = 10;
    const QString path = Write(QStringLiteral("Goblin"), GoblinBytes());
    const std::optional<CombatCharRecord> read = CombatSources::ReadCharFile(path);
    ASSERT_TRUE(read.has_value());
    const CombatCharRecord& r = *read;
    EXPECT_EQ(r.Name, "Goblin");
    EXPECT_EQ(r.CharClass, "Warrior 1");
    // The file holds only the scores; the modifiers are worked out as half of the score less 10,
    // rounded down. WIS 9 therefore gives -1, where cutting off the fraction would give 0. The
    // text ends with a space.
    EXPECT_EQ(r.Abilities, "STR: 11 (0) DEX: 13 (1) CON: 12 (1) INT: 10 (0) WIS: 9 (-1) CHA: 6 (-2) ");
    EXPECT_EQ(r.SAVEfort, "+3");
    EXPECT_EQ(r.SAVEref, "+1");
    EXPECT_EQ(r.SAVEwill, "-1");
    // The total as the file holds it, though its parts give 19 (10 + 4 + 1 + 2 - 1 + 3); touch and
    // flat-footed come off that total, as a sheet opened from the file shows them.
    EXPECT_EQ(r.ArmorClass, "17");
    // 17 less the Dexterity bonus of 2 gives 15 flat-footed. Touch takes off armour 4, shield 1
    // and natural armour 3, which leaves 9.
    EXPECT_EQ(r.FlatAC, "15");
    EXPECT_EQ(r.TouchAC, "9");
    // The description's "<HitPoints>" and "<Weapons>" lines are text, not elements.
    EXPECT_EQ(r.HPtotal, "5");
    // This field carries the sheet's current hit points, 4, and not the difference between total
    // and current, which would be 1.
    EXPECT_EQ(r.HPDamage, "4");
    EXPECT_EQ(r.HPSubd, "1");
    EXPECT_EQ(r.DamageReduction, "5/magic");
    EXPECT_EQ(r.Initiative, "+1");
    // The goblin has two movement rows, Standard 30 and Fly 60; the first one supplies the speed.
    EXPECT_EQ(r.Speed, "30");
    EXPECT_EQ(r.Nattacks, "1");
    EXPECT_EQ(r.Weapon1.Name, "Morningstar");
    EXPECT_EQ(r.Weapon1.ToHit, "+2");
    EXPECT_EQ(r.Weapon1.Damage, "1d8");
    EXPECT_EQ(r.Weapon1.DamageBonus, "+0");
    EXPECT_EQ(r.Weapon1.Range, "-");
    EXPECT_EQ(r.Weapon1.Critical, "X2");
    EXPECT_EQ(r.Weapon2.Name, "Javelin");
    EXPECT_EQ(r.Weapon2.Critical, "19-20/X2");
    EXPECT_EQ(r.Weapon2.SpecialProperties, QStringLiteral("Keen\rFlaming"));
    // The sheet fills only two weapons, so the third must equal a default record, with no
    // placeholder text in it.
    EXPECT_EQ(r.Weapon3, WeaponRecord());
    EXPECT_EQ(r.SpecialAttack.Name, "Bite");
    EXPECT_EQ(r.SpecialAttack.Damage, "1d4");
    EXPECT_EQ(r.SpecialAttack.SpecialProperties, "Poison");
    EXPECT_TRUE(r.SpecialAttack.CurrentToHitRoll.isEmpty());
    EXPECT_EQ(r.CharFile, path);
}

TEST_F(AddSourcesTest, AFileWithoutElementsGivesEmptyFields)
{
    // FromTaggedBytes does not check that the bytes are a character file; it takes what elements
    // it finds. Comparing whole records makes sure that a missing element leaves its field empty,
    // with nothing like a "0" filled in.
    const CombatCharRecord r = CombatSources::FromTaggedBytes("just\rsome\rtext\r", QStringLiteral("/x"));
    CombatCharRecord expected;
    expected.CharFile = QStringLiteral("/x");
    EXPECT_EQ(r, expected);
}

// Touch and flat-footed armour class of a file's armour class element (total, armour, shield, DEX,
// size, natural, misc, monk level, monk WIS), as a sheet opened from it shows them.
TEST_F(AddSourcesTest, FlatFootedAndTouchArmorClass)
{
    StartupItems::BaseAC = 10;
    struct Case {
        const char* what;
        const char* lines;
        const char *flat, *touch;
    };
    // Flat-footed is the total less a positive Dexterity bonus; touch is the total less armour,
    // shield and natural armour. In the first case 20 - 2 gives 18 and 20 - 4 - 1 - 3 gives 12. In
    // the second the Dexterity of -1 is not taken off, so flat-footed stays 17 while touch is 17 -
    // 8 = 9.
    const Case cases[] = {
        {"bonuses come off", "20|4|1|2|0|3|0|0|0", "18", "12"},
        {"a Dexterity penalty still counts", "17|4|1|-1|0|3|0|0|0", "17", "9"},
        {"size, misc and monk parts stay in", "16|0|0|2|-1|0|1|2|2", "14", "16"},
        {"empty parts count 0", "10||||||||", "10", "10"},
        {"both come off a total that is not the parts' sum", "25|0|0|1|0|3|0|0|0", "24", "22"},
        {"a fraction stays", "10.5|0|0|0|0|0|0.5|0|0", "10.5", "10.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An element holds one value per line, so the bars that keep the table readable become
        // carriage returns. Empty parts stay as empty lines, which keeps the later values in their
        // places.
        const QByteArray element = "<ArmorClass>\r" + QByteArray(c.lines).replace('|', '\r') + "\r</ArmorClass>\r";
        const CombatCharRecord r = CombatSources::FromTaggedBytes(element, QStringLiteral("/x"));
        // The total is passed on as text, just as it stands on the element's first line.
        EXPECT_EQ(r.ArmorClass, QString::fromLatin1(c.lines).section(QLatin1Char('|'), 0, 0));
        EXPECT_EQ(r.FlatAC, c.flat);
        EXPECT_EQ(r.TouchAC, c.touch);
    }
}

TEST_F(AddSourcesTest, OnlyTaggedCharacterFilesAreValid)
{
    const QString sub = appDir.path() + QStringLiteral("/files/Sub");
    QDir().mkpath(sub);
    struct Case {
        const char* what;
        QString path;
        bool valid;
    };
    const Case cases[] = {
        {"the current layout", Write(QStringLiteral("Goblin"), GoblinBytes()), true},
        {"LF line ends", Write(QStringLiteral("Lf"), "Oakenmirror Character Record\nVersion 3.0.8 Tagged\nQZML 1\n"), true},
        {"an older layout", Write(QStringLiteral("Old"), OlderLayoutBytes()), false},
        {"line 2 without the word", Write(QStringLiteral("Untagged"), "Oakenmirror Character Record\rVersion 3.0.8\rQZML version 1.0\r"), false},
        {"line 3 without the word", Write(QStringLiteral("NoQz"), "Oakenmirror Character Record\rVersion 3.0.8 Tagged\rqzml\r"), false},
        {"another text", Write(QStringLiteral("notes.txt"), "Oakenmirror\rTagged\rQZML\r"), false},
        {"an empty file", Write(QStringLiteral("empty"), QByteArray()), false},
        {"a folder", sub, false},
        {"a missing file", appDir.path() + QStringLiteral("/files/none"), false},
        {"no file", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CombatSources::ValidCharFile(c.path), c.valid);
    }
}

TEST_F(AddSourcesTest, AFileNoLongerReadableAddsNothing)
{
    const QString path = Write(QStringLiteral("Goblin"), GoblinBytes());
    QFile::remove(path);
    EXPECT_FALSE(roster.AddCharFromFile({QStringLiteral("Goblin"), QStringLiteral("File"), path}));
    // Same path as before, so the item now leads to a file that exists but is no longer a
    // character file. Neither failure may use up a running number, hence the counter of 1 below.
    Write(QStringLiteral("Goblin"), "no longer a character\r");
    EXPECT_FALSE(roster.AddCharFromFile({QStringLiteral("Goblin"), QStringLiteral("File"), path}));
    EXPECT_EQ(roster.Count(), 0);
    EXPECT_EQ(roster.CharacterCounter(), 1);

    Write(QStringLiteral("Goblin"), GoblinBytes(QStringLiteral("Bob")));
    EXPECT_TRUE(roster.AddCharFromFile({QStringLiteral("Goblin"), QStringLiteral("File"), path}));
    EXPECT_TRUE(roster.AddCharFromFile({QStringLiteral("Goblin"), QStringLiteral("File"), path}));
    // The name comes from the file's record, not from the list item called "Goblin", and adding
    // the same file twice gives two combatants with numbers of their own.
    EXPECT_EQ(RosterNames(), Split("Bob(1)|Bob(2)"));
}

TEST_F(AddSourcesTest, OpenSheetsAreFoundByTheirExactTitle)
{
    const MemoryRecord bob = Goblin(QStringLiteral("Bob"));
    const MemoryRecord bobby = Goblin(QStringLiteral("Bobby"));
    const MemoryRecord bob2 = Goblin(QStringLiteral("Bob"));
    // The entries point to the records above, which must outlive this list. The titles are chosen
    // to catch loose matching: "Bob" is the start of "Bobby" and also the end of a window title
    // that belongs to no character sheet.
    const std::vector<CombatSources::OpenSheet> sheets = {
        {QStringLiteral("Character Record:Bobby"), &bobby, QString()},
        {QStringLiteral("Character Record:Bob"), &bob, QStringLiteral("/chars/Bob")},
        {QStringLiteral("Combat Manager Bob"), &bob2, QString()},
    };
    struct Case {
        const char* name;
        int added;
    };
    // All cases share one roster, so the names checked afterwards also show that the four misses
    // added nothing and left no gap in the numbering. The empty name must not match every title.
    const Case cases[] = {{"Bob", 1}, {"Bobby", 1}, {"Bo", 0}, {"a", 0}, {"Record", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roster.AddCharFromWindow({QString::fromLatin1(c.name), QStringLiteral("OpenCharacter"), QString()},
                                           sheets),
                  c.added);
    }
    EXPECT_EQ(RosterNames(), Split("Bob(1)|Bobby(2)"));
    const CombatCharRecord& r = roster.Records()[0];
    EXPECT_EQ(r.CharFile, "/chars/Bob");
    EXPECT_EQ(r.Speed, "30");
    EXPECT_EQ(r.Weapon2.SpecialProperties, QStringLiteral("Keen\rFlaming"));
}

TEST_F(AddSourcesTest, ACampaignFileGivesItsPartyNames)
{
    // The literal is split after \xBA because a hex escape swallows every hex digit that follows,
    // and both the F of "Fighter" and the 3 are hex digits.
    const QByteArray bytes = "Version 3.0.5\rAnna\xBA"
                             "Fighter\xBA"
                             "3\xBA\rno separator\r\rBob\xBA\rEndPlayerCharacters\rNotes\rEndNote0\r";
    // A name runs up to the first \xBA, or to the end of the line if there is none, and an empty
    // line gives an empty name. The version line is skipped and the list stops at
    // EndPlayerCharacters, so "Notes" is not a name.
    EXPECT_EQ(CombatSources::CampaignNamesFromBytes(bytes),
              (QStringList{"Anna", "no separator", "", "Bob"}));
    // With no end marker the list simply stops where the bytes do.
    EXPECT_EQ(CombatSources::CampaignNamesFromBytes("Version 3.0.5\rCut\xBA short"), QStringList{"Cut"});
    EXPECT_TRUE(CombatSources::ValidCampaignFile(Write(QStringLiteral("Camp"), bytes)));
    EXPECT_FALSE(CombatSources::ValidCampaignFile(Write(QStringLiteral("Other"), "Version 3.0.5 \r")));
}

TEST_F(AddSourcesTest, ACharacterFilesNameElement)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* name;
    };
    // Lines inside the element are joined with semicolons. A leading empty line adds nothing,
    // while an empty line in the middle keeps its separator, giving "Bob;;Lee". Without an end tag
    // the value runs to the end of the bytes.
    const Case cases[] = {
        {"one line", "<NameEdit>\rBob\r</NameEdit>\r", "Bob"},
        {"two lines joined", "<NameEdit>\r\rBob\r\rLee\r</NameEdit>\r", "Bob;;Lee"},
        {"no element", "<ClassEdit>\rBob\r</ClassEdit>\r", ""},
        {"no end", "<NameEdit>\rBob\rLee", "Bob;Lee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CombatSources::ExtractCharFileItemFromBytes(c.bytes, QStringLiteral("<NameEdit>"),
                                                              QStringLiteral("</NameEdit>")),
                  QString::fromLatin1(c.name));
    }
}

} // namespace

TEST_F(AddSourcesTest, OnlyARegularFileIsReadAsACampaignOrCharacterFile)
{
    // Opening a named pipe would wait for a writer: it is refused before it is opened.
    const QString folder = appDir.path() + QStringLiteral("/files");
    // Nothing has been written in this test yet, so the folder must be made before a pipe can be
    // placed in it.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = folder + QStringLiteral("/Party");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, folder}) {
        EXPECT_FALSE(CombatSources::ValidCampaignFile(path)) << path.toStdString();
        EXPECT_FALSE(CombatSources::ValidCharFile(path)) << path.toStdString();
        EXPECT_TRUE(CombatSources::CampaignNames(path).isEmpty()) << path.toStdString();
    }
}

TEST_F(AddSourcesTest, NamesAreCutWhereTheyAreRead)
{
    const qsizetype kept = CombatSources::kMaxNameLength;
    const QString longName(kept + 45, u'N');
    const QString cut(kept, u'N');
    // A character that takes two units is dropped whole rather than split.
    const QString straddling = QString(kept - 1, u'N') + QString::fromUcs4(U"\U0001F409") + QStringLiteral("tail");
    EXPECT_EQ(CombatSources::CutName(longName), cut);
    EXPECT_EQ(CombatSources::CutName(straddling), QString(kept - 1, u'N'));
    EXPECT_EQ(CombatSources::CutName(QStringLiteral("Bob")), QStringLiteral("Bob"));

    const QString path = Write(QStringLiteral("Long"), GoblinBytes(longName));
    const std::optional<CombatCharRecord> read = CombatSources::ReadCharFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Name, cut);
    EXPECT_EQ(CombatSources::CharFileName(path), cut);
    EXPECT_EQ(CombatSources::CampaignNamesFromBytes("Version 3.0.5\r" + longName.toLatin1() + "\xBA" "Fighter\xBA\r"),
              QStringList{cut});

    // An open sheet of that name is found by the name as listed, cut.
    const MemoryRecord sheet = Goblin(longName);
    // The sheet's title is made from the full name while the item below holds the cut one, so
    // comparing the two as they stand would find nothing.
    const std::vector<CombatSources::OpenSheet> sheets = {{CombatSources::SheetTitle(longName), &sheet, QString()}};
    EXPECT_EQ(roster.AddCharFromWindow({cut, QStringLiteral("OpenCharacter"), QString()}, sheets), 1);
    ASSERT_EQ(roster.Count(), 1);
    EXPECT_TRUE(roster.Records()[0].Name.startsWith(cut));
    // Leaves 10 characters beyond the cut name, enough for a running number such as "(1)".
    EXPECT_LE(roster.Records()[0].Name.size(), kept + 10);
}
