// The spell lists by class and the cleric domains as the stat block reads them from the spell
// files, and the lookup of a spell's level.
#include "StatBlockFixtures.h"

#include "statblock/SpellLists.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Lines joined by CR, MacRoman as the files are.
QByteArray File(std::initializer_list<const char*> lines)
{
    // Only ASCII text and the em dash come out right: toLatin1 writes U+00D1 as the one byte 0xD1,
    // while an accented letter would get its Latin-1 byte and not its MacRoman one.
    QStringList parts;
    for (const char* l : lines)
        parts << QString::fromUtf8(l);
    QByteArray bytes;
    for (const QString& p : parts) {
        // A copy, because replace changes the string in place and p is const.
        QString line = p;
        bytes += line.replace(QChar(0x2014), QChar(0xD1)).toLatin1(); // the em dash is 0xD1 in MacRoman
        // The last line gets its CR too, unlike the field text that Lines in the fixtures builds.
        bytes += '\r';
    }
    return bytes;
}
} // namespace

TEST(SpellLists, EachLineAddsItsPiece)
{
    // Each piece carries its own separators, so pieces can be strung together. A leading # or
    // digit wins over the dot: the comment gives nothing, and a spell whose name starts with 9 is
    // taken for level 9. A title loses " Spells" but keeps a further column, and a slash or a
    // second colon ends it.
    const std::pair<const char*, const char*> cases[] = {
        {"CLERIC DOMAINS", "BAIL OUT"},
        {"ColumnTitles:Cleric Spells", "Cleric;"},
        {"ColumnTitles:Psionic Powers", "Psionic;"},
        {"ColumnTitles:Sorcerer and Wizard Spells", "Sorcerer and Wizard;"},
        {"ColumnTitles:Sorceror/Wizard Spells", "Sorceror;"},
        {"ColumnTitles:Bard Spells;Notes", "Bard;Notes;"},
        {"ColumnTitles:Druid Spells:extra", "Druid;"},
        {"#Comment. with a dot", ""},
        {"<ListHeader>", ""},
        {"0-Level Cleric Spells (Orisons)", ";0."},
        {"3rd-Level", ";3."},
        {"9 Lives. A spell whose name begins with a digit", ";9."},
        {"Bless. Allies gain +1 on attack rolls.", "Bless,"},
        {"No dot here", ""},
        {". Begins with a dot", ""},
        {"", ""},
    };
    for (const auto& [line, piece] : cases)
        EXPECT_EQ(SpellLists::ExtractSpellString(QString::fromUtf8(line)), QString::fromUtf8(piece)) << line;
}

TEST(SpellLists, AFileBecomesOneEntry)
{
    // Strung together the pieces read "Cleric;;0.Spell A,Spell B,;1.Spell C,". The entry has the
    // doubled semicolon made single and the comma dropped before a semicolon and at the end.
    EXPECT_EQ(SpellLists::ReadSpellFile(File({"ColumnTitles:Cleric Spells", "0 Level", "Spell A. Text", "Spell B. Text",
                                              "1st Level", "Spell C. Text"})),
              u"Cleric;0.Spell A,Spell B;1.Spell C"_s);
    // A level without spells keeps its field but loses its dot, so ";0.;1." becomes ";0;1.".
    EXPECT_EQ(SpellLists::ReadSpellFile(File({"ColumnTitles:Cleric Spells", "0 Level", "1st Level", "Spell C. Text"})),
              u"Cleric;0;1.Spell C"_s);
    // The same holds for a level that ends the file.
    EXPECT_EQ(SpellLists::ReadSpellFile(File({"ColumnTitles:Cleric Spells", "1st Level", "Spell C. Text", "2nd Level"})),
              u"Cleric;1.Spell C;2"_s);
    // The cleric's own list stops at the domains.
    EXPECT_EQ(SpellLists::ReadSpellFile(File({"<ListHeader>", "ColumnTitles:Cleric Spells", "</ListHeader>", "1st Level",
                                              "Bless. Text", "CLERIC DOMAINS", "Air Domain\u2014", "1 Obscuring Mist. Fog"})),
              u"Cleric;1.Bless"_s);
    EXPECT_EQ(SpellLists::ReadSpellFile(QByteArray()), QString());
    // Without a title line the entry has no class field and starts with the spell itself.
    EXPECT_EQ(SpellLists::ReadSpellFile(File({"Spell A. Text"})), u"Spell A"_s);
}

TEST(SpellLists, TheFirstFieldThatListsASpellGivesItsLevel)
{
    // Spell B stands under 0 and 2 and the earlier field wins. Names are compared whole and with
    // case, one between commas at a time, so "Spell" and "Spell A,Spell B" both miss. A field
    // whose level is no number, as "x.Odd", counts as level 0; -1 is kept for a spell that is not
    // found.
    const QString entry = u"Cleric;0.Spell A,Spell B;1.Spell C;2.Spell B;x.Odd"_s;
    const std::pair<const char*, int> cases[] = {
        {"Spell B", 0}, {"Spell C", 1}, {"Spell", -1}, {"Spell A,Spell B", -1}, {"Odd", 0}, {"spell c", -1},
    };
    SpellLists lists;
    // The entry lands at index 1, since new lists already hold an empty string at index 0.
    lists.SpellListbyClass << entry;
    for (const auto& [spell, level] : cases) {
        EXPECT_EQ(SpellLists::FindSpellInList(entry, QString::fromLatin1(spell)), level) << spell;
        EXPECT_EQ(lists.LevelIn(1, QString::fromLatin1(spell)), level) << spell;
    }
    EXPECT_EQ(SpellLists::FindSpellInList(QString(), u"Spell A"_s), -1);
    // Index 0 is what a failed EntryOf returns, so a lookup there must find no spell.
    EXPECT_EQ(lists.LevelIn(0, u"Spell A"_s), -1);
    // A level that got no spell holds the empty name.
    EXPECT_EQ(SpellLists::FindSpellInList(u"Cleric;0;1.A"_s, QString()), 0);
}

TEST(SpellLists, DomainSectionsGiveNameGrantedPowerAndNineSpells)
{
    // Nothing before CLERIC DOMAINS counts. After a header one line is passed over, then come the
    // granted power, a heading and nine numbered spells. The power loses its label but keeps its
    // final dot; a spell loses its number and its text, so "1 Obscuring Mist. Fog." gives
    // "Obscuring Mist".
    const QByteArray file = File({
        "1st Level", "Bless. Text", "CLERIC DOMAINS", "",
        "Air Domain\u2014", "Air Domain: granted power and domain spells.", "Granted Power: Turn earth creatures.",
        "Air Domain Spells", "1 Obscuring Mist. Fog.", "2 Wind Wall. Wall.", "3 Gaseous Form. Gas.", "4 Air Walk. Walk.",
        "5 Control Winds. Wind.", "6 Chain Lightning. Bolt.", "7 Control Weather. Weather.", "8 Whirlwind. Wind.",
        "9 Elemental Swarm. Elementals.",
        "Two  Domain\u2014 is no header",
        "Luck Domain\u2014", "skipped", "Granted Power: Reroll once a day.", "Luck Domain Spells", "1 Entropic Shield. Text",
    });
    const QStringList domains = SpellLists::ReadDomains(file);
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(domains.size(), 2);
    EXPECT_EQ(domains[0], u"Air;Turn earth creatures.;Obscuring Mist;Wind Wall;Gaseous Form;Air Walk;Control Winds;"
                          u"Chain Lightning;Control Weather;Whirlwind;Elemental Swarm"_s);
    // Cut short by the end of the file: empty spells for the lines that are missing.
    EXPECT_EQ(domains[1], u"Luck;Reroll once a day.;Entropic Shield;;;;;;;;"_s);
}

class SpellFolders : public OakTest {
protected:
    // The path is relative to the test's data folder, so a test builds just the spell files it
    // names.
    void Write(const QString& path, const QByteArray& bytes) { TestEnv::WriteFile(DataDir() + u'/' + path, bytes); }
};

TEST_F(SpellFolders, ShippedListsFirstThenTheUsers)
{
    // This file and the user's Bard Spells share the key Bard; both stay in the list, and EntryOf
    // decides between them.
    Write(u"Spells/Bard Spells"_s, File({"ColumnTitles:Bard Spells", "0 Level", "Light. Text"}));
    // Adds no entry from the shipped folder, whereas the user's file of the same name does.
    Write(u"Spells/Psionic Combat Modes"_s, File({"ColumnTitles:Psionic Combat Modes", "1st", "Mind Blast. Text"}));
    // One file feeds both lists: the class entry ends at CLERIC DOMAINS, where the domain entries
    // begin. The "-" stands in the line that is passed over.
    Write(u"Spells/Cleric Spells"_s, File({"ColumnTitles:Cleric Spells", "1st", "Bless. Text", "CLERIC DOMAINS",
                                           "War Domain\u2014", "-", "Granted Power: Weapon Focus.", "War Domain Spells",
                                           "1 Magic Weapon. T", "2 Spiritual Weapon. T", "3 Magic Vestment. T",
                                           "4 Divine Power. T", "5 Flame Strike. T", "6 Blade Barrier. T",
                                           "7 Power Word Blind. T", "8 Power Word Stun. T", "9 Power Word Kill. T"}));
    // Subfolders are not read, so EntryOf finds no Druid.
    Write(u"Spells/Old/Druid Spells"_s, File({"ColumnTitles:Druid Spells", "1st", "Entangle. Text"}));
    // An empty file still takes a place: it is the empty string at index 3, and the user's lists
    // follow from index 4.
    Write(u"Spells/Empty"_s, QByteArray());
    Write(u"UserData/Spells/Bard Spells"_s, File({"ColumnTitles:Bard Spells", "0 Level", "Homebrew. Text"}));
    Write(u"UserData/Spells/Psionic Combat Modes"_s, File({"ColumnTitles:Combat Modes", "1st", "Ego Whip. Text"}));
    SpellLists lists;
    lists.PopulateSpellLists();
    lists.PopulateDomainSpellsLists();
    EXPECT_EQ(lists.SpellListbyClass, (QStringList{QString(), u"Bard;0.Light"_s, u"Cleric;1.Bless"_s, QString(),
                                                   u"Bard;0.Homebrew"_s, u"Combat Modes;1.Ego Whip"_s}));
    // The first list of a key wins: a shipped list over a user's.
    EXPECT_EQ(lists.EntryOf(u"Bard"_s), 1);
    // 0 means not found, which works because index 0 holds the empty entry and no list.
    EXPECT_EQ(lists.EntryOf(u"Druid"_s), 0);
    EXPECT_EQ(lists.SpellsByDomain,
              (QStringList{QString(), u"War;Weapon Focus.;Magic Weapon;Spiritual Weapon;Magic Vestment;Divine Power;"
                                      u"Flame Strike;Blade Barrier;Power Word Blind;Power Word Stun;Power Word Kill"_s}));
    EXPECT_EQ(lists.DomainOf(u"War"_s), 1);
    EXPECT_EQ(lists.DomainOf(u"Sun"_s), 0);
}

TEST_F(SpellFolders, WithoutSpellFoldersNothingIsFound)
{
    SpellLists lists;
    lists.PopulateSpellLists();
    lists.PopulateDomainSpellsLists();
    // The empty entry is there even when no file was read, so index 0 stays valid for a caller
    // whose key was not found.
    EXPECT_EQ(lists.SpellListbyClass, QStringList{QString()});
    EXPECT_EQ(lists.SpellsByDomain, QStringList{QString()});
}

TEST_F(SpellFolders, TheShippedListsAndDomains)
{
    UseShippedDataReadOnly();
    SpellLists lists;
    lists.PopulateSpellLists();
    lists.PopulateDomainSpellsLists();
    // Only a find is asked for, not a position, so the order of the shipped files may change.
    for (const char* key : {"Bard", "Cleric", "Druid", "Paladin", "Psionic", "Psychic Warrior", "Ranger",
                            "Sorcerer and Wizard"})
        EXPECT_GT(lists.EntryOf(QString::fromLatin1(key)), 0) << key;
    // The last case looks up a wizard's spell in the cleric's list, to show that one class's
    // spells do not leak into another's.
    const std::tuple<const char*, const char*, int> spells[] = {
        {"Cleric", "Cure Light Wounds", 1}, {"Cleric", "Light", 0},           {"Cleric", "Miracle", 9},
        {"Sorcerer and Wizard", "Fireball", 3}, {"Sorcerer and Wizard", "Wish", 9}, {"Druid", "Entangle", 1},
        {"Paladin", "Bless", 1},            {"Bard", "Cure Light Wounds", 1}, {"Cleric", "Fireball", -1},
    };
    for (const auto& [key, spell, level] : spells)
        EXPECT_EQ(lists.LevelIn(lists.EntryOf(QString::fromLatin1(key)), QString::fromLatin1(spell)), level) << spell;
    // The empty entry plus 22 domains.
    ASSERT_EQ(lists.SpellsByDomain.size(), 23);
    // Starts at 1 to pass over the empty entry, which would not split into 11 fields.
    for (int d = 1; d < lists.SpellsByDomain.size(); ++d) {
        const QStringList fields = lists.SpellsByDomain[d].split(u';');
        // Name, granted power and nine spells make 11; the next check catches a spell line that
        // was missing or misread.
        EXPECT_EQ(fields.size(), 11) << lists.SpellsByDomain[d].toStdString();
        EXPECT_FALSE(fields.contains(QString())) << lists.SpellsByDomain[d].toStdString();
    }
    // Fields 2 to 10 are the spells of levels 1 to 9. If Air were not found, value would give
    // empty strings and the checks would fail without a crash.
    const QStringList air = lists.SpellsByDomain[lists.DomainOf(u"Air"_s)].split(u';');
    EXPECT_EQ(air.value(2), u"Obscuring Mist"_s);
    EXPECT_EQ(air.value(10), u"Elemental Swarm"_s);
    EXPECT_TRUE(air.value(1).startsWith(u"Turn or destroy earth creatures"_s));
    EXPECT_EQ(lists.SpellsByDomain[lists.DomainOf(u"War"_s)].section(u';', 2, 2), u"Magic Weapon"_s);
}
