// The "QZ Standard" block: its labelled lines from the sheet, the rules for leaving pieces out, and
// long lines broken where the field wraps them.
#include "StatBlockFixtures.h"

#include "common/Golden.h"

#include "statblock/StatBlockStyles.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>

using namespace StatBlock;
using namespace Fixtures;
using namespace Qt::StringLiterals;

namespace {

// The dwarf fighter 3 / wizard 2 with what the standard style reads besides the styled blocks.
MemoryRecord Ilsa()
{
    // The inherited record lacks some controls that FormatQZ reads, such as the attack totals, so
    // they are filled in here.
    MemoryRecord r = DwarfFighterWizard();
    Set(r, "DEXmodEdit", "+0");
    // Slot 1 slows the walking speed from 20 to 15/10. The "-" and the blank in the other slots
    // are the two ways of holding no speed.
    Set(r, "ArmorSpeedEdit", "15/10", 1);
    Set(r, "ArmorSpeedEdit", "-", 2);
    Set(r, "ArmorSpeedEdit", "", 3);
    Set(r, "NumberAttacksEdit", "1");
    // SetWeapon does not write the attack totals, so they are set apart from the weapons: slot 1
    // is the crossbow, slot 2 the battleaxe.
    Set(r, "WeaponTotalAttackBonusEdit", "4", 1);
    Set(r, "WeaponTotalAttackBonusEdit", "6", 2);
    Set(r, "WeightEdit", "150 lb.");
    Set(r, "DamageReductionEdit", "0");
    Set(r, "ClimateTerrainEdit", "Hills");
    // Copper holds "0" and platinum nothing, so both forms of an absent coin are on the sheet from
    // the start.
    Set(r, "CopperEdit", "0");
    Set(r, "SilverEdit", "12");
    Set(r, "GoldEdit", "40");
    Set(r, "PlatinumEdit", "");
    Set(r, "TreasureEdit", Lines({"a silver ring", "a pearl"}));
    Set(r, "DescriptionEdit", Lines({"Stout.", "Gruff."}));
    Set(r, "PsionicPointsTotalEdit", "0");
    // Builds a row of 12 cells: the class, an empty cell and ten values. split keeps empty parts,
    // so in ",1,,,,,,,," the 1 stays the second value.
    auto row = [](const char* first, const char* cells) {
        return QStringList{QString::fromLatin1(first), QString()} + QString::fromLatin1(cells).split(u',');
    };
    // Four rows make one spell group, and only the first names the class.
    Rows(r, "SpellListBox", {row("Wizard", "3,2,-,-,-,-,-,-,-,-"), row("", ",1,,,,,,,,"), row("", "-,-,-,-,-,-,-,-,-,-"),
                             row("", "12,13,14,15,16,17,18,19,20,21")});
    Set(r, "SpellListEdit", Lines({"Detect Magic. Detects", "Magic Missile. Damage"}));
    return r;
}

} // namespace

TEST(StandardStyle, AMultiClassSheet)
{
    // The whole block is compared here; the next test looks at single lines, so a change to Ilsa
    // can upset both.
    ExpectMatchesGolden(u"statblock/standard-multiclass.txt"_s, FormatQZ(Ilsa()));
}

TEST(StandardStyle, PiecesLeftOutOrChanged)
{
    using Change = std::function<void(MemoryRecord&)>;
    struct Case {
        const char* what;
        Change change;
        // Counted from 0 after splitting the block at CR, so a field that adds or drops a line
        // above it shifts the number.
        int line; // the line to look at
        const char* expected;
    };
    const Case cases[] = {
        {"classes of level 0 or none are left out; Other prints as nothing",
         [](MemoryRecord& r) {
             // A level of "0" and an empty level are treated alike.
             Rows(r, "ClassListBox", {{"Fighter", "0"}, {"Wizard", ""}});
             Set(r, "GenderEdit", "Other");
         },
         1, "Medium   (Dwarf)"},
        {"empty fields leave no separators",
         [](MemoryRecord& r) {
             // The classes bring their own " / ", so one stays at the end even with no gender or
             // race behind it.
             Set(r, "SizeEdit", "");
             Set(r, "GenderEdit", "");
             Set(r, "RaceEdit", "");
         },
         1, "Fighter 3 / Wizard 2 / "},
        {"nothing but a race", [](MemoryRecord& r) {
             Set(r, "SizeEdit", "");
             Rows(r, "ClassListBox", {});
             Set(r, "GenderEdit", "");
         },
         1, "(Dwarf)"},
        {"no height and weight", [](MemoryRecord& r) {
             Set(r, "HeightEdit", "");
             Set(r, "WeightEdit", "");
         },
         8, "Face/Reach:    Height/Weight: "},
        {"an empty misc is left out", [](MemoryRecord& r) { Set(r, "InitMiscModEdit", ""); }, 3, "Initiative: 0 (Dex +0)"},
        {"a misc part", [](MemoryRecord& r) { Set(r, "InitMiscModEdit", "4"); }, 3, "Initiative: 0 (Dex +0, Misc 4)"},
        {"an armour speed not lower keeps the first mode's",
         [](MemoryRecord& r) { Set(r, "ArmorSpeedEdit", "20/15", 1); }, 4, "Speed: 20"},
        {"the lowest armour speed wins",
         [](MemoryRecord& r) {
             // The number before the slash is compared and the text is printed whole: 10/5 beats
             // 15/10 in the two other slots. In the case above, 20/15 does not beat 20, although
             // its second number is lower.
             Set(r, "ArmorSpeedEdit", "15/10", 2);
             Set(r, "ArmorSpeedEdit", "10/5", 3);
         },
         4, "Speed: 10/5"},
        {"a monk's parts; an empty part is left out",
         [](MemoryRecord& r) {
             // In order: total, armor, shield, natural, Dex, size, monk level, monk Wis, misc. The
             // zeros are left out of the line.
             SetAC(r, 15, 0, 0, 0, 2, 0, 1, 2, 0);
             // Must follow SetAC, which has just written "0" here; a blank has to drop out just as
             // a zero does.
             Set(r, "ACsizeModEdit", "");
         },
         5, "AC: 15 (Dex 2  Monk Lvl 1   Monk Wis 2)"},
        {"no weapons", [](MemoryRecord& r) {
             // Slot 3 is empty already. The (1) comes from NumberAttacksEdit and stays without any
             // weapon.
             SetWeapon(r, 1, {""});
             SetWeapon(r, 2, {""});
         },
         6, "Attacks: (1)  "},
        {"an empty attack total leaves the name alone",
         [](MemoryRecord& r) {
             SetWeapon(r, 1, {"Club"});
             // SetWeapon leaves this control alone, so the crossbow's 4 would otherwise be printed
             // after the club.
             Set(r, "WeaponTotalAttackBonusEdit", "", 1);
             SetWeapon(r, 2, {""});
         },
         6, "Attacks: (1)  Club / "},
        {"an empty damage leaves the name alone",
         [](MemoryRecord& r) {
             SetWeapon(r, 1, {"Club"});
             Set(r, "WeaponDamageEdit", "", 1);
             // SetWeapon writes "0" as the default bonus, so the blank has to be set afterwards.
             Set(r, "WeaponDamageBonusEdit", "", 1);
             SetWeapon(r, 2, {""});
         },
         7, "Damage: Club / "},
        {"a special attack without damage or properties",
         [](MemoryRecord& r) {
             // With the ranged box unchecked the word Melee is printed, even when there is no
             // bonus to go with it.
             Set(r, "SpecialAttackEdit", "Gaze");
             Set(r, "SAtotalAttackBonusEdit", "");
             Set(r, "SAdamageEdit", "");
             Set(r, "SAdamageBonusEdit", "");
             Set(r, "SAspecialpropEdit", "");
         },
         9, "Special Attacks: Gaze Melee"},
        {"a special attack",
         [](MemoryRecord& r) {
             // The 3 gets a plus sign while -1 keeps its own minus, which gives "+3" and "2d6-1".
             Set(r, "SpecialAttackEdit", "Breath");
             Set(r, "SAtotalAttackBonusEdit", "3");
             r.SetFlag(u"SArangedCheckBox"_s, true);
             Set(r, "SAdamageEdit", "2d6");
             Set(r, "SAdamageBonusEdit", "-1");
             Set(r, "SAspecialpropEdit", "fire");
         },
         9, "Special Attacks: Breath +3 Ranged / 2d6-1 / fire"},
        {"damage reduction and no special abilities",
         [](MemoryRecord& r) {
             Set(r, "DamageReductionEdit", "10/+1");
             Set(r, "SpecialAbilEdit", "");
         },
         10, "Special Qualities: Damage Reduction 10/+1 / None"},
        {"no coins and no treasure", [](MemoryRecord& r) {
             // With copper at "0" and platinum blank, zero and blank coins are both skipped and
             // just the label is left.
             Set(r, "SilverEdit", "");
             Set(r, "GoldEdit", "0");
             Set(r, "TreasureEdit", "");
         },
         16, "Treasure: "},
        {"no equipment leaves an empty line", [](MemoryRecord& r) { Set(r, "EquipmentEdit", ""); }, 17, ""},
        {"psionic points", [](MemoryRecord& r) { Set(r, "PsionicPointsTotalEdit", ""); }, 22, "Psi pts: "},
    };
    // Each case changes a fresh Ilsa, so no change carries over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryRecord r = Ilsa();
        c.change(r);
        EXPECT_EQ(FormatQZ(r).split(kCR).value(c.line), QString::fromUtf8(c.expected));
    }

    // Without a spell group in the first row, no spells section and no spell list.
    MemoryRecord r = Ilsa();
    // Blanks just the class name. The numbers and the SpellListEdit text remain, so it is the name
    // that decides whether the spell parts appear.
    r.SetCell(u"SpellListBox"_s, 0, 0, QString());
    const QString block = FormatQZ(r);
    EXPECT_TRUE(block.endsWith(u"Description: Stout.\rGruff.\r\r\t\r"_s));
    EXPECT_FALSE(block.contains(u"Spell List"_s));
}

namespace {
// How many display lines each line of `text` takes in a field of that font and width.
std::vector<int> DisplayLines(const QString& text, const QFont& font, qreal width)
{
    // Font, margin and width have to match what ConvertSoftWrapToHard is given, or the text would
    // wrap at other places than the ones it broke.
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(4);
    document.setTextWidth(width);
    // Line feeds start new blocks, so each line of the text becomes one block with its own line
    // count.
    document.setPlainText(CrToLf(text));
    (void)document.size(); // lays the text out
    std::vector<int> counts;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        counts.push_back(b.layout()->lineCount());
    return counts;
}
} // namespace

TEST(StandardStyle, LongLinesAreBrokenWhereTheFieldWrapsThem)
{
    // A pixel size keeps the font's height free of the screen's resolution.
    QFont font;
    font.setPixelSize(10);
    const qreal width = 220;
    MemoryRecord r = Ilsa();
    // Nine feats make a line far wider than 220 pixels, which has to be broken more than once.
    Set(r, "FeatsEdit", Lines({"Weapon Focus (battleaxe)", "Power Attack", "Cleave", "Great Cleave", "Toughness",
                               "Scribe Scroll", "Combat Casting", "Brew Potion", "Improved Initiative"}));
    const QString block = FormatQZ(r);
    // The block is appended straight behind this text, so its first line has less room than the
    // full width.
    const QString before = u"an earlier line"_s; // the field's last line, without its CR
    const QString wrapped = ConvertSoftWrapToHard(before, block, font, width, 4);

    // Only CRs were put in, after the last character of a wrapped display line.
    QString withoutAdded = wrapped;
    const QStringList original = block.split(kCR);
    // At least three breaks were added, so the loop below has some to look at.
    EXPECT_GT(wrapped.count(kCR), block.count(kCR) + 2);
    // Walks both texts together: i moves on at each step, j only on a match. A character that does
    // not match the block must be an added CR, so a lost or altered character fails here.
    for (qsizetype i = 0, j = 0; i < wrapped.size(); ++i) {
        if (j < block.size() && wrapped[i] == block[j]) {
            ++j;
            continue;
        }
        EXPECT_EQ(wrapped[i], kCR);
        EXPECT_NE(wrapped[i - 1], kCR);
    }
    // Laid out again, no line wraps any more; the earlier text is untouched.
    for (int lines : DisplayLines(before + wrapped, font, width))
        EXPECT_EQ(lines, 1);
    // The CR comes first when the name no longer fits behind the earlier text.
    EXPECT_TRUE(wrapped.startsWith(u"Ilsa"_s) || wrapped.startsWith(kCR));
    // No break may be put into the separator or after it.
    EXPECT_TRUE(wrapped.endsWith(kBlockSeparator));
    // A width of 0 (a field not laid out yet) leaves the block as it is.
    EXPECT_EQ(ConvertSoftWrapToHard(QString(), block, font, 0, 4), block);
}
