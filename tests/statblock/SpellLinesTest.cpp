// The spell group lines of the styled blocks: the header with its counts and base DC, and the
// class's spells by level from the spell lists, a cleric's domain spells marked and named.
#include "StatBlockFixtures.h"

#include "statblock/SpellLines.h"
#include "statblock/SpellLists.h"

#include <functional>

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

// A spell group: the class, spells per day, bonus spells, spells known and save DCs of levels 0 to 9.
void AddGroup(MemoryRecord& r, const char* className, const QStringList& perDay, const QStringList& bonus = {},
              const QStringList& known = {}, const QStringList& dc = {})
{
    // Each row has twelve columns: the first text, an empty one, then levels 0 to 9.
    // QStringList::value returns an empty string past the end, so a short list such as "5" is
    // padded with nine empty cells, which is not the same as nine dashes.
    auto row = [](const QString& first, const QStringList& cells) {
        QStringList out{first, QString()};
        for (int i = 0; i < 10; ++i)
            out << cells.value(i);
        return out;
    };
    // The order of the four rows carries the meaning: per day, bonus, known, save DC. Just the
    // first names the class, so the next three belong to it by position and must follow it
    // directly.
    r.AddRow(u"SpellListBox"_s, row(QString::fromLatin1(className), perDay));
    r.AddRow(u"SpellListBox"_s, row(QString(), bonus));
    r.AddRow(u"SpellListBox"_s, row(QString(), known));
    r.AddRow(u"SpellListBox"_s, row(QString(), dc));
}

// Empty parts are kept, so a leading comma skips level 0: ",1,1" gives an empty cell, then 1 for
// level 1 and 1 for level 2.
QStringList Cells(const char* cells)
{
    return QString::fromLatin1(cells).split(u',');
}

// A made-up list small enough to check by hand. A class entry is the name, then parts of level,
// dot and spells split by commas. A domain entry is the name, its granted power, then one spell
// for each level from 1 to 9, so C is Air's level 1 spell. Light stands at both 0 and 1 for the
// wizard to show which level wins.
SpellLists SmallLists()
{
    SpellLists lists;
    lists.SpellListbyClass << u"Cleric;0.A;1.B;3.E"_s
                           << u"Sorcerer and Wizard;0.Light;1.Magic Missile,Shield;2.Web;3.Fireball;1.Light;5.Cone"_s
                           << u"Psionic;1.Mind Thrust;2.Ego Whip"_s;
    lists.SpellsByDomain << u"Air;Turn earth.;C;D;G3;G4;G5;G6;G7;G8;G9"_s << u"Luck;Reroll.;L1;L2;L3;L4;L5;L6;L7;L8;L9"_s;
    return lists;
}

// The line break as a QString, to be joined with + in the expected texts, even where it comes
// first.
const QString kCRs(kCR);

} // namespace

// All groups sit in one record, so each lookup must pick its own rows among similar names such as
// Psion and Psion(Seer). For the cleric, 3,2,1 plus the bonuses 0,1,1 gives 3/3/2, and the base DC
// is the level 0 cell, 13.
TEST(SpellLines, HeadersCountSpellsAndPowers)
{
    MemoryRecord r = HumanFighter();
    AddGroup(r, "Cleric", Cells("3,2,1,-,-,-,-,-,-,-"), Cells(",1,1,,,,,,,"), {}, Cells("13,14,15"));
    // The per day row is all dashes here; the expected 3/1 comes from the known row, where the
    // dash at level 0 is left out.
    AddGroup(r, "Psion", Cells("-,-,-,-,-,-,-,-,-,-"), {}, Cells("-,3,1,-,-,-,-,-,-,-"), Cells("12"));
    AddGroup(r, "Wizard", Cells("-,-,-,-,-,-,-,-,-,-"), Cells(",2"), {}, Cells("14"));
    // Level 1 is an empty cell with the bonus x, which counts 0; level 2 is 5 + 1 = 6; the bonus 1
    // at level 3 is dropped because of the dash.
    AddGroup(r, "Sorcerer", Cells("6,,5,-,-,-,-,-,-,-"), Cells(",x,1,1"), {}, Cells("15"));
    AddGroup(r, "Sorceror", Cells("5"), {}, {}, Cells("11"));
    AddGroup(r, "Psion(Seer)", {}, {}, Cells("-,-,-,-,-,-,-,-,-,-"));
    // One field for the whole record, so both psionic headers show the same 12 points.
    Set(r, "PsionicPointsTotalEdit", "12");
    struct Case {
        const char* className;
        const char* magazine;
        const char* undead;
    };
    const Case cases[] = {
        {"Cleric", "Cleric Spells Prepared (3/3/2; base DC = 13 + spell level):", "Cleric Spells Prepared (3/3/2): "},
        {"Psion", "Psionic Powers (3/1 Points:12; base DC = 12 + spell level):", "Psionic Powers (3/1 Points:12): "},
        {"Wizard", "Wizard Spells Prepared (; base DC = 14 + spell level):", "Wizard Spells Prepared (): "},
        // An empty cell counts 0 with its bonus; a dash hides its level's bonus.
        {"Sorcerer", "Sorcerer Spells Known (6/0/6; base DC = 15 + spell level):", "Sorcerer Spells Known (6/0/6): "},
        {"Sorceror", "Sorceror Spells Known (5/0/0/0/0/0/0/0/0/0; base DC = 11 + spell level):",
         "Sorceror Spells Known (5/0/0/0/0/0/0/0/0/0): "},
        {"Psion(Seer)", "Psionic Powers ( Points:12; base DC =  + spell level):", "Psionic Powers ( Points:12): "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(BuildSpellHeaderString(r, StyleWord::Magazine, QString::fromLatin1(c.className)),
                  QString::fromUtf8(c.magazine));
        EXPECT_EQ(BuildSpellHeaderString(r, StyleWord::UndeadMage, QString::fromLatin1(c.className)),
                  QString::fromUtf8(c.undead));
    }
    // Two groups of one class: the later one counts.
    AddGroup(r, "Cleric", Cells("1,-,-,-,-,-,-,-,-,-"));
    // The new group has no DC cells, which does not matter here since this style prints no DC.
    EXPECT_EQ(BuildSpellHeaderString(r, StyleWord::UndeadMage, u"Cleric"_s), u"Cleric Spells Prepared (1): "_s);
}

// The cleric case traced: A is level 0 and B level 1, printed once though entered twice. E is
// level 3, where the per day cell is a dash, and X is on no list, so both drop out. The Air domain
// adds C at level 1 and D at level 2, each with a star.
TEST(SpellLines, SpellsByLevelFromTheClassList)
{
    const SpellLists lists = SmallLists();
    struct Case {
        const char* what;
        const char* className;
        QStringList perDay; // levels 0 to 9
        // Lines of the spell box. The name to look up ends at the first period, and a line without
        // one, such as Web, is matched whole.
        QStringList spells;
        QString expected;
    };
    const Case cases[] = {
        {"the worked example: a cleric of castable level 2 with a domain", "Cleric", Cells("3,2,1,-,-,-,-,-,-,-"),
         {u"A. t"_s, u"B. t"_s, u"B. t"_s, u"E. t"_s, u"X. t"_s, u"Air Domain\u2014"_s},
         u" 0\u2014A; 1\u2014B, C*; 2\u2014D*"_s + kCRs + u"* Domain Spell. Domain: Air(Turn earth.)"_s},
        {"a wizard: the first level that lists a spell, higher levels left out", "Wizard", Cells("4,3,2,1,-,-,-,-,-,-"),
         {u"Shield. t"_s, u"Light. t"_s, u"Web"_s, u"Magic Missile. t"_s, u"Fireball. t"_s, u"Cone. t"_s, u""_s},
         u" 0\u2014Light; 1\u2014Magic Missile, Shield; 2\u2014Web; 3\u2014Fireball"_s},
        {"a sorcerer uses the same list, each spell once", "Sorcerer", Cells("6,5,-"),
         {u"Shield. t"_s, u"Shield. t"_s, u"Shield. t"_s, u"Light. t"_s}, u" 0\u2014Light; 1\u2014Shield"_s},
        {"a dash hides the higher levels even with a number after it", "Sorcerer", Cells("6,-,5,5"),
         {u"Shield. t"_s, u"Light. t"_s}, u" 0\u2014Light"_s},
        {"any psionic class uses the psionic list", "Psion(Seer)", Cells(",,"),
         {u"Ego Whip. t"_s, u"Mind Thrust. t"_s}, u" 1\u2014Mind Thrust; 2\u2014Ego Whip"_s},
        {"a class without a list finds nothing", "Bard", Cells("3,2"), {u"Light. t"_s}, QString()},
        {"no spells at all", "Wizard", Cells("3,2"), {}, QString()},
        {"a domain line of a wizard is looked up as a spell", "Wizard", Cells("3,2"), {u"Air Domain\u2014"_s}, QString()},
        {"a cleric's domain without an entry adds nothing", "Cleric", Cells("3,2"), {u"Sun Domain\u2014"_s}, QString()},
        {"level 1 hidden: the domain is still named", "Cleric", Cells("3,-"), {u"A. t"_s, u"Luck Domain\u2014"_s},
         u" 0\u2014A"_s + kCRs + u"* Domain Spell. Domain: Luck(Reroll.)"_s},
        {"only the note when no spell is castable", "Cleric", Cells("-,-"), {u"Luck Domain\u2014"_s},
         kCRs + u"* Domain Spell. Domain: Luck(Reroll.)"_s},
        {"two domains", "Cleric", Cells("3,1,-"), {u"Luck Domain\u2014. Fortune"_s, u"Air Domain\u2014"_s},
         u" 1\u2014C*, L1*"_s + kCRs + u"* Domain Spell. Domains: Luck(Reroll.); Air(Turn earth.)"_s},
    };
    // A fresh record for each case, so groups and spells of one case cannot reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r = HumanFighter();
        AddGroup(r, c.className, c.perDay);
        Set(r, "SpellListEdit", c.spells.join(kCR));
        const QString className = QString::fromLatin1(c.className);
        EXPECT_EQ(BuildSpellListString(r, StyleWord::Magazine, className, lists), c.expected);
        // Unlike the header, the spell list is expected to be the same in both styles.
        EXPECT_EQ(BuildSpellListString(r, StyleWord::UndeadMage, className, lists), c.expected);
    }
}

// Web is level 2. The first group would allow it, but the later one has a dash at level 1, which
// also hides the levels above, so Light alone remains.
TEST(SpellLines, TwoGroupsOfAClassCountTheLaterOnesLevels)
{
    MemoryRecord r = HumanFighter();
    AddGroup(r, "Wizard", Cells("4,4,4,4"));
    AddGroup(r, "Wizard", Cells("4,-"));
    Set(r, "SpellListEdit", Lines({"Light. t", "Web. t"}));
    EXPECT_EQ(BuildSpellListString(r, StyleWord::Magazine, u"Wizard"_s, SmallLists()), u" 0\u2014Light"_s);
}

class ShippedSpellLines : public OakTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first and the lists are filled last, after the switch to the
        // shipped data. Googletest builds a new fixture for each test, so the lists are not shared
        // between tests.
        OakTest::SetUp();
        UseShippedDataReadOnly();
        lists.PopulateSpellLists();
        lists.PopulateDomainSpellsLists();
    }
    SpellLists lists;
};

TEST_F(ShippedSpellLines, AClericThreeWithADomainAndAWizardFive)
{
    MemoryRecord r = DwarfFighterWizard();
    Rows(r, "ClassListBox", {{"Cleric", "3"}, {"Wizard", "5"}});
    AddGroup(r, "Cleric", Cells("4,2,1,-,-,-,-,-,-,-"), Cells(",1,1"), {}, Cells("12,13,14"));
    AddGroup(r, "Wizard", Cells("4,3,2,1,-,-,-,-,-,-"), Cells(",1,1,1"), {}, Cells("13,14,15,16"));
    // Both classes read this one box, and each picks out the names on its own list. Detect Magic
    // and Light are on both, so they appear in both results.
    Set(r, "SpellListEdit", Lines({"Bless. Allies gain +1 on attack rolls.", "Light. Object shines like a torch.",
                                   "Air Domain\u2014", "Cure Light Wounds. Cures 1d8 damage.", "Aid. +1 on attack rolls.",
                                   "Detect Magic. Detects spells.", "Magic Missile. 1d4+1 damage.",
                                   "Fireball. 1d6 damage per level.", "Cone of Cold. 1d6/level cold damage."}));
    // Obscuring Mist and Wind Wall are not in the box; the domain line brings them in.
    const QString cleric = BuildSpellListString(r, StyleWord::Magazine, u"Cleric"_s, lists);
    EXPECT_EQ(cleric.section(kCR, 0, 0),
              u" 0\u2014Detect Magic, Light; 1\u2014Bless, Cure Light Wounds, Obscuring Mist*; 2\u2014Aid, Wind Wall*"_s);
    // The domain note follows the first line break. Its beginning alone is compared, so the rest
    // of the shipped wording is left open.
    EXPECT_TRUE(cleric.section(kCR, 1).startsWith(u"* Domain Spell. Domain: Air(Turn or destroy earth creatures"_s));
    EXPECT_EQ(BuildSpellHeaderString(r, StyleWord::Magazine, u"Cleric"_s),
              u"Cleric Spells Prepared (4/3/2; base DC = 12 + spell level):"_s);

    // The wizard's line lists only the spells of the sorcerer and wizard list, by its levels.
    EXPECT_EQ(BuildSpellListString(r, StyleWord::UndeadMage, u"Wizard"_s, lists),
              u" 0\u2014Detect Magic, Light; 1\u2014Magic Missile; 3\u2014Fireball"_s);
    // The bonuses count here: 4, 3+1, 2+1 and 1+1 give 4/4/3/2. In the list above, level 2 is
    // skipped as no wizard spell of that level was entered, and Cone of Cold is hidden by the dash
    // at level 5.
    EXPECT_EQ(BuildSpellHeaderString(r, StyleWord::UndeadMage, u"Wizard"_s), u"Wizard Spells Prepared (4/4/3/2): "_s);
}
