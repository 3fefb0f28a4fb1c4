// Whole "Magazine" and "Undead" blocks, run by run: the order of the pieces, their styles, the
// pieces that appear only when their control holds something, and where the possessions go.
#include "StatBlockFixtures.h"

#include "statblock/HitDice.h"
#include "statblock/SpellLines.h"
#include "statblock/SpellLists.h"
#include "statblock/StatBlockStyles.h"

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

Run B(const char* text) { return {QString::fromUtf8(text), RunStyle::Bold}; }
Run I(const char* text) { return {QString::fromUtf8(text), RunStyle::Italic}; }
Run P(const char* text) { return {QString::fromUtf8(text), RunStyle::Plain}; }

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
    const std::vector<::Run> magazine = {
        B("Aldric, male human Ftr1: "),
        P("CR 1; "), P("Medium Humanoid; "), P("HD 1d10+2; "), P("hp 12; "), P("Init +1; "), P("Spd 30ft.; "),
        P("AC 17, touch 11, flat-footed 16 (+4 armor, +2 shield, +1 Dex); "),
        P("Atk +5 melee (1d8+3/crit 19-20/x2, Longsword); "),
        P("AL LG; "), P("SV Fort +4"), P(", Ref +1"), P(", Will 0; "),
        P("Str 16, "), P("Dex 13, "), P("Con 14, "), P("Int 10, "), P("Wis 10, "), P("Cha 8."), P("\r"),
        I("   Skills:  "), P("Climb +7, Ride +3; "), I("Feats:  "), P("Cleave, Power Attack, Weapon Focus (longsword)."),
        P("\r"), I("   Possessions:  "), P("Backpack, Bedroll, Chain shirt, Heavy wooden shield, Longsword."),
        P("\r"), P("\r"),
    };
    EXPECT_EQ(Block(r, StyleWord::Magazine), magazine);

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
    const std::vector<::Run> expected = {
        B("dire wolf: "),
        P("CR 3; "), P("Large Animal; "), P("HD 6d8+18; "), P("hp 45; "), P("Init +2; "), P("Spd 50ft.; "),
        P("AC 14, touch 11, flat-footed 12 (+3 natural, +2 Dex, -1 size); "), P("Atk +10 melee (1d8+10, Bite); "),
        P("Face/Reach 10 ft./5 ft.; "), P("SA Trip; "), P("SQ low-light vision, scent ; "), P("AL N; "),
        P("SV Fort +8"), P(", Ref +7"), P(", Will +6; "),
        P("Str 25, "), P("Dex 15, "), P("Con 17, "), P("Int 2, "), P("Wis 12, "), P("Cha 10."), P("\r"),
        I("   Skills:  "), P("Hide +-1, Listen +6, Spot +6; "), I("Feats:  "), P("Alertness, Run, Weapon Focus (bite)."),
        P("\r"), I("   Possessions:  "), P("Bite."), P("\r"), P("\r"),
    };
    EXPECT_EQ(wolf, expected);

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
