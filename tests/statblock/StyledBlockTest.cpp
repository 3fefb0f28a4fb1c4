// Whole "Magazine" and "Undead" blocks, run by run: the order of the pieces, their styles, the
// pieces that appear only when their control holds something, and where the possessions go.
#include "StatBlockFixtures.h"

#include "common/Golden.h"

#include "statblock/HitDice.h"
#include "statblock/SpellLines.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockStyles.h"

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

Run P(const char* text) { return {QString::fromUtf8(text), RunStyle::Plain}; }

// The runs one to a line, for a golden file: the style, then the text quoted, with backslash, quote,
// CR, LF and tab spelled out (so each run keeps its line and a blank at its end shows).
QString RunLines(const std::vector<::Run>& runs)
{
    QString out;
    for (const ::Run& run : runs) {
        QString text = run.text;
        text.replace(u'\\', u"\\\\"_s).replace(u'"', u"\\\""_s);
        text.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s).replace(u'\t', u"\\t"_s);
        out += StyleName(run.style).leftJustified(7) + u'"' + text + u"\"\n"_s;
    }
    return out;
}

} // namespace

class StyledBlockTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        UseShippedDataReadOnly();
    }
    std::vector<::Run> Block(const MemoryRecord& r, StyleWord style)
    {
        hitDice.PopulateHDList(r);
        StyledText out;
        GenerateStyledBlock(r, style, hitDice, spells, out);
        return out.Runs();
    }
    HitDieTable hitDice;
    SpellLists spells;
};

TEST_F(StyledBlockTest, HumanFighterInBothStyles)
{
    const MemoryRecord r = HumanFighter();
    const std::vector<::Run> magazine = Block(r, StyleWord::Magazine);
    ExpectMatchesGolden(u"statblock/magazine-human-fighter.txt"_s, RunLines(magazine));

    // The same sheet in the "Undead" style: the builders' other forms, the rest run for run alike.
    std::vector<::Run> undead = magazine;
    undead[2] = P("SZ M; ");
    undead[5] = P("Init +1 (+1 Dex); ");
    undead[7] = P("AC 17 (+4 armor, +2 shield, +1 Dex); ");
    undead[8] = P("Atk +5 melee (1d8+3, Longsword, crit 19-20/x2); ");
    EXPECT_EQ(Block(r, StyleWord::UndeadMage), undead);
}

TEST_F(StyledBlockTest, OptionalPiecesAndPlacesOfPossessions)
{
    MemoryRecord r = DireWolf();
    const std::vector<::Run> wolf = Block(r, StyleWord::Magazine);
    ExpectMatchesGolden(u"statblock/magazine-dire-wolf.txt"_s, RunLines(wolf));

    // Spell groups: one line for each group of four rows whose class cell is filled; in "Magazine"
    // the possessions come before them, in "Undead" after them.
    r = HumanFighter();
    Rows(r, "SpellListBox", {{"Wizard"}, {}, {}, {}, {""}, {}, {}, {}, {"Cleric"}, {}, {}, {}});
    auto tail = [](const std::vector<::Run>& runs) {
        QStringList out;
        for (size_t i = 20; i < runs.size(); ++i)
            out << StyleName(runs[i].style).left(1) + u':' + runs[i].text;
        return out.join(u'|');
    };
    const QString possessions = u"p:\r|i:   Possessions:  |p:Backpack, Bedroll, Chain shirt, Heavy wooden shield, Longsword."_s;
    auto spellLines = [&](StyleWord style) {
        QString lines;
        for (const char* group : {"Wizard", "Cleric"})
            lines += u"p:\r|i:   "_s + BuildSpellHeaderString(r, style, QString::fromLatin1(group)) + u"|p:"_s
                     + BuildSpellListString(r, style, QString::fromLatin1(group), spells) + u'|';
        lines.chop(1);
        return lines;
    };
    const QString start = u"i:   Skills:  |p:Climb +7, Ride +3; |i:Feats:  |p:Cleave, Power Attack, Weapon Focus (longsword).|"_s;
    EXPECT_EQ(tail(Block(r, StyleWord::Magazine)),
              start + possessions + u'|' + spellLines(StyleWord::Magazine) + u"|p:\r|p:\r"_s);
    EXPECT_EQ(tail(Block(r, StyleWord::UndeadMage)),
              start + spellLines(StyleWord::UndeadMage) + u'|' + possessions + u"|p:\r|p:\r"_s);
    EXPECT_TRUE(spellLines(StyleWord::Magazine).contains(u"Cleric Spells Prepared"_s));
}

TEST_F(StyledBlockTest, EmptyPiecesKeepTheirSeparators)
{
    MemoryRecord r = HumanFighter();
    Rows(r, "SkillsListBox", {});
    Set(r, "FeatsEdit", "");
    Set(r, "FORTtotalEdit", "5");
    Set(r, "REFtotalEdit", "-1");
    Set(r, "WILLtotalEdit", "0");
    const std::vector<::Run> runs = Block(r, StyleWord::UndeadMage);
    EXPECT_EQ(runs[10], P("SV Fort +5"));
    EXPECT_EQ(runs[11], P(", Ref -1"));
    EXPECT_EQ(runs[12], P(", Will 0; "));
    EXPECT_EQ(runs[21], P("; "));
    EXPECT_EQ(runs[23], P("."));
}
