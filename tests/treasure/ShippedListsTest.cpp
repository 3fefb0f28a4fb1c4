// The magic item lists the program ships, read straight from the source tree: every list the
// generator reads exists and has the shape its readers expect, every level section's bands add up
// to 100, every weight and price is a number, and a long run over every level, tier and type reads
// no missing list.
#include "TreasureTestEnv.h"

#include "data/ShippedFiles.h"
#include "generators/treasure/TreasureMaker.h"

#include <QFileInfo>

#include <algorithm>
#include <QRegularExpression>
#include <QSet>

namespace {

// Checks the shipped list files as plain text, then runs the real generator over them. Two
// descriptions drive the text checks: one for weighted lists, whose lines begin with one weight or
// one per tier, and one for lists divided into level sections. The same table of weighted lists
// also supplies the names for the search for leftover files, so a new list file needs an entry
// there or the test fails. The closing run uses a single generator, which gathers the names of
// lists it could not find.
const QString kNotice = QStringLiteral(
    "#Derived from the System Reference Document 3.5 (Open Game Content), see LICENSE-OGL.txt in the data folder.");

QString ListsFolder()
{
    return ShippedFiles::DataFolder() + QStringLiteral("/Magic Item Lists");
}

// A list's entries: its lines without the notice line that opens every shipped list and the
// comment lines after it. A comment holds no ";", so no field of it reads as a weight.
QStringList Entries(const QString& name)
{
    QStringList lines = ShippedFiles::ReadLines(ListsFolder() + u'/' + name);
    // An absent or empty file comes back as no entries, and first() below needs at least one line.
    // Callers must therefore treat an empty result as a failure themselves.
    if (lines.isEmpty())
        return lines;
    EXPECT_EQ(lines.first(), kNotice) << name.toStdString();
    lines.removeFirst();
    // Only comments at the top are dropped; one further down stays an entry and fails the shape
    // checks.
    while (!lines.isEmpty() && lines.first().startsWith(u'#')) {
        EXPECT_FALSE(lines.first().contains(u';')) << name.toStdString();
        lines.removeFirst();
    }
    return lines;
}

// Empty parts are kept, so "a;;c" has three fields. Indexes here start at 0, while the field
// numbers in the list descriptions start at 1.
QStringList Fields(const QString& line)
{
    return line.split(u';');
}

// Digits only: "1,500" must fail because the generator's IntField stops at the comma and reads 1.
bool IsWhole(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    return whole.match(text).hasMatch();
}

// Allows a fraction such as "2.5", but no sign, no thousands comma and no bare point as in "5.".
bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d+)?$"));
    return number.match(text).hasMatch();
}

// Accepts "2d6" or a plain "100". A text such as "2d4x10" must fail, since RollParcer ignores what
// follows the dice and would drop the factor.
bool IsDice(const QString& text)
{
    static const QRegularExpression dice(QStringLiteral("^(\\d+d\\d+|\\d+)$"));
    return dice.match(text).hasMatch();
}

// A weighted list: how many weight fields lead its lines (1, or 3 for the tiers), how many fields a
// line has, which fields hold numbers the generator reads as numbers or copies as prices, which
// tiers draw from it (a bit per tier), and the texts its kind field may hold.
struct WeightedList {
    // Null for the spell lists, whose names are built at run time; NameOf then takes the name from
    // keywords.
    const char* name;
    int weights;
    int fields;
    // Field numbers counted from 1, so the checks subtract one before indexing.
    std::vector<int> numbers;
    // The lowest bit stands for tier 1: 0b110 means that tiers 2 and 3 draw from the list and tier
    // 1 does not.
    unsigned tiersDrawn = 0b111;
    // Counted from 1 as well; 0 means that the list has no kind field and keywords is not checked
    // against its lines.
    int keywordField = 0;
    QStringList keywords = {};
};

// Used both as the permitted kinds of the random type list and as the type names passed to the
// generator in the long run, so the spelling must suit both.
const QStringList kItemTypes = {"Armor and shields", "Weapons", "Potions", "Rings",         "Rods",
                                "Scrolls",           "Staffs",  "Wands",   "Wondrous items"};

std::vector<WeightedList> WeightedLists()
{
    std::vector<WeightedList> lists = {
        {"Gems Table", 1, 4, {3}},
        {"Art Table", 1, 4, {3}},
        {"Random Magic Item Type", 3, 4, {}, 0b111, 4, kItemTypes},
        {"Potions", 3, 5, {5}},
        {"Rings", 3, 5, {5}},
        {"Rods", 3, 5, {5}, 0b110},
        {"Staves", 3, 5, {5}, 0b110},
        {"Wands", 3, 5, {5}},
        {"Minor Wonderous Items", 1, 3, {3}},
        {"Medium Wonderous Items", 1, 3, {3}},
        {"Major Wonderous Items", 1, 3, {3}},
        {"Scroll Type", 1, 2, {}},
        {"Scroll Spell Level", 3, 5, {4, 5}},
        {"Mundane Main Table", 1, 2, {}, 0b111, 2, {"Alchemical item", "Armor", "Weapons", "Tools and gear"}},
        {"Mundane Alchemical item", 1, 3, {}},
        {"Mundane Armor", 1, 2, {}},
        {"Mundane Masterwork shield", 1, 2, {}},
        {"Mundane Weapons",
         1,
         2,
         {},
         0b111,
         2,
         {"Masterwork common melee weapon", "Masterwork uncommon weapon", "Masterwork common ranged weapon"}},
        {"Common Melee Weapons", 1, 3, {3}},
        {"Uncommon Melee Weapons", 1, 3, {3}},
        {"Common ranged weapons", 1, 3, {3}},
        {"Mundane Tools and gear", 1, 2, {}},
        {"Cursed Items Main Table",
         1,
         2,
         {},
         0b111,
         2,
         {"Delusion", "Opposite effect or target", "Intermittent functioning", "Requirement", "Drawback",
          "Completely different effect", "Substitute specific cursed item"}},
        {"Cursed Intermittent Dependent", 1, 2, {}},
        {"Cursed Drawback", 1, 2, {}},
        {"Cursed Items(Specific)", 1, 3, {}},
        {"Weapon Type", 1, 2, {}, 0b111, 2, {"Common Melee Weapons", "Uncommon Melee Weapons", "Common ranged weapons"}},
        {"Weapon Bonus Base Price", 3, 5, {5}},
        {"Specific Weapons", 3, 5, {5}},
        {"Melee Weapon Special Abil", 3, 5, {5}},
        {"Ranged Weapons Special Abil", 3, 5, {5}},
        {"Armor Bonus Base Price",
         3,
         6,
         {4, 6},
         0b111,
         5,
         {"armor", "shield", "Specific Armor", "Specific Shields", "Special ability and roll again"}},
        {"Armor Type", 1, 3, {3}},
        {"Shield Type", 1, 3, {3}},
        {"Specific Armor", 3, 5, {5}, 0b111},
        {"Specific Shields", 3, 5, {5}},
        {"Armor Special Abilities", 3, 5, {5}},
        {"Shield Special Abilities", 3, 5, {5}},
        {"Intelligent Item Capabilities", 1, 8, {2, 3, 5, 6, 8}},
        {"Intelligent Item Lesser Abil", 1, 3, {3}},
        {"Intelligent Item Greater Abil", 1, 3, {3}},
        {"Intelligent SpPur Chance", 1, 2, {}},
        {"Intelligent Item Purpose", 1, 2, {}},
        {"Special Purpose Powers", 1, 3, {3}},
        {"Item Alignment", 1, 2, {}},
    };
    // Adds twenty lists, levels 0 to 9 for each of the two types. The built name travels in
    // keywords, which owns its text; the bare name pointer would dangle once the temporary string
    // was gone.
    for (const QString& type : {QStringLiteral("Arcane"), QStringLiteral("Divine")})
        for (int level = 0; level <= 9; ++level)
            lists.push_back({nullptr, 1, 3, {3}, 0b111, 0, {type + QStringLiteral(" Spells Level ") + QString::number(level)}});
    return lists;
}

QString NameOf(const WeightedList& list)
{
    return list.name ? QString::fromLatin1(list.name) : list.keywords.first();
}

// A failed ASSERT leaves only this function, so the caller's loop still checks the remaining
// lists.
void CheckWeighted(const WeightedList& list)
{
    const QString name = NameOf(list);
    SCOPED_TRACE(name.toStdString());
    const QStringList entries = Entries(name);
    ASSERT_FALSE(entries.isEmpty());
    std::vector<int> totals(std::size_t(list.weights), 0);
    for (const QString& line : entries) {
        SCOPED_TRACE(line.toStdString());
        const QStringList f = Fields(line);
        // Must stop here on a wrong count, because the field indexes below rely on it.
        ASSERT_EQ(f.size(), list.fields);
        for (int w = 0; w < list.weights; ++w) {
            EXPECT_TRUE(IsWhole(f[w]));
            totals[std::size_t(w)] += f[w].toInt();
        }
        for (int n : list.numbers)
            EXPECT_TRUE(IsNumber(f[n - 1]));
        // Weights may be 0 but never blank, and every field after them must hold some text.
        for (int i = list.weights; i < list.fields; ++i)
            EXPECT_FALSE(f[i].isEmpty());
        if (list.keywordField)
            EXPECT_TRUE(list.keywords.contains(f[list.keywordField - 1]));
    }
    // A tier that does not draw from a list may have a total of 0 there. With 0b110 the first
    // weight field is skipped, while a list with a single weight is always checked.
    for (int w = 0; w < list.weights; ++w)
        if (list.weights == 1 || (list.tiersDrawn >> w & 1u))
            EXPECT_GT(totals[std::size_t(w)], 0) << "weight field " << w + 1;
}

struct LevelList {
    const char* name;
    // Includes the width and the dice text; a list with four fields has a number in the third.
    int fields;
    QStringList kinds; // what the kind field (the last) may hold
};

// Each header closes the section before it. The sum therefore starts at 100, so that the first
// header passes, and the last section is checked after the loop.
void CheckLevelSections(const LevelList& list)
{
    SCOPED_TRACE(list.name);
    const QStringList entries = Entries(QString::fromLatin1(list.name));
    int level = 0;
    int sum = 100;
    for (const QString& line : entries) {
        SCOPED_TRACE(line.toStdString());
        const QStringList f = Fields(line);
        if (f.size() == 2 && f[1] == QStringLiteral("Level")) {
            EXPECT_EQ(sum, 100) << "level " << level;
            // Headers must count up by one: after level 6 only 7 is accepted, so a gap, a repeat
            // or a swapped section fails.
            EXPECT_EQ(f[0].toInt(), level + 1) << "the sections run from level 1 to 20";
            level = f[0].toInt();
            sum = 0;
            continue;
        }
        ASSERT_EQ(f.size(), list.fields);
        EXPECT_TRUE(IsWhole(f[0]));
        // LevelRow takes the row where the running sum of widths reaches the roll. With widths 50
        // and 40, a roll of 95 would find no row, hence the demand for exactly 100.
        sum += f[0].toInt();
        EXPECT_TRUE(IsDice(f[1]));
        if (list.fields == 4)
            EXPECT_TRUE(IsNumber(f[2]));
        const QString& kind = f.last();
        // Dice text "0" marks a band that yields nothing, and such a row must leave its kind
        // blank.
        if (f[1] == QStringLiteral("0"))
            EXPECT_TRUE(kind.isEmpty());
        else
            EXPECT_TRUE(list.kinds.contains(kind));
    }
    EXPECT_EQ(sum, 100) << "level " << level;
    // Also catches an absent list, which would leave the level at 0.
    EXPECT_EQ(level, 20);
}

} // namespace

TEST(ShippedMagicItemLists, LevelSectionsCoverEveryRoll)
{
    const LevelList lists[] = {
        {"Coins", 4, {"cp", "sp", "gp", "pp"}},
        {"Gems and Art", 3, {"Gems", "Art"}},
        {"Items", 3, {"Mundane", "Minor", "Medium", "Major"}},
    };
    for (const LevelList& list : lists)
        CheckLevelSections(list);
}

TEST(ShippedMagicItemLists, WeightedListsHaveTheirShape)
{
    for (const WeightedList& list : WeightedLists())
        CheckWeighted(list);
}

// Every effective bonus from 1 to 10 has its price, also those no tier draws.
TEST(ShippedMagicItemLists, EveryEffectiveBonusHasAPrice)
{
    for (int bonus = 1; bonus <= 10; ++bonus) {
        SCOPED_TRACE(bonus);
        int weapon = 0;
        // Counts the matching rows instead of stopping at the first. The price lookup takes the
        // last match, so a duplicate row could silently change a price.
        for (const QString& line : Entries(QStringLiteral("Weapon Bonus Base Price")))
            weapon += Fields(line)[3] == QString::number(bonus) && Fields(line)[4].toInt() > 0;
        EXPECT_EQ(weapon, 1);
        int armor = 0;
        // Only "armor" rows count, because shields are priced on the armour scale too; a "shield"
        // row cannot stand in for a missing one.
        for (const QString& line : Entries(QStringLiteral("Armor Bonus Base Price")))
            armor += Fields(line)[3] == QString::number(bonus) && Fields(line)[4] == QStringLiteral("armor") &&
                     Fields(line)[5].toInt() > 0;
        EXPECT_EQ(armor, 1);
    }
}

// The lists taken from a percentile table weigh 100 in every tier they are drawn in, those whose
// table has overlapping bands included.
TEST(ShippedMagicItemLists, PercentileTablesWeighOneHundred)
{
    const std::vector<WeightedList> all = WeightedLists();
    // These lists must total exactly 100, where CheckWeighted is content with anything above zero.
    // All their weight fields are checked without regard to tiersDrawn, so a list that some tier
    // skips may not fit here.
    for (const char* name : {"Rings", "Scroll Spell Level", "Intelligent Item Greater Abil", "Intelligent Item Lesser Abil",
                             "Common Melee Weapons", "Uncommon Melee Weapons", "Potions"}) {
        SCOPED_TRACE(name);
        const auto list = std::find_if(all.begin(), all.end(), [&](const WeightedList& l) { return NameOf(l) == name; });
        // Stops before the end iterator is dereferenced, should a name here no longer match the
        // table.
        ASSERT_NE(list, all.end());
        std::vector<int> totals(std::size_t(list->weights), 0);
        for (const QString& line : Entries(QString::fromLatin1(name)))
            for (int w = 0; w < list->weights; ++w)
                totals[std::size_t(w)] += Fields(line)[w].toInt();
        for (int w = 0; w < list->weights; ++w)
            EXPECT_EQ(totals[std::size_t(w)], 100) << "weight field " << w + 1;
    }
}

// A masterwork weapon costs the weapon's price and 300 gp (a double weapon 600 gp).
TEST(ShippedMagicItemLists, MasterworkWeaponsCostTheWeaponAndThreeHundred)
{
    struct Case {
        const char* list;
        const char* weapon;
        const char* price;
    };
    // Shortspear is 1 + 300 = 301; as double weapons, the quarterstaff is 0 + 600 = 600 and the
    // dire flail 90 + 600 = 690.
    const Case cases[] = {
        {"Common Melee Weapons", "Shortspear", "301"},     {"Uncommon Melee Weapons", "Spear", "302"},
        {"Uncommon Melee Weapons", "Longspear", "305"},    {"Common Melee Weapons", "Dagger", "302"},
        {"Common Melee Weapons", "Quarterstaff", "600"},   {"Uncommon Melee Weapons", "Flail, dire", "690"},
        {"Common ranged weapons", "Javelin", "301"},
    };
    for (const Case& c : cases) {
        // Stays empty when the weapon is not in the list, so a renamed row fails as well as a
        // wrong price.
        QString price;
        for (const QString& line : Entries(QString::fromLatin1(c.list)))
            if (Fields(line)[1] == QString::fromLatin1(c.weapon))
                price = Fields(line)[2];
        EXPECT_EQ(price, QString::fromLatin1(c.price)) << c.weapon;
    }
}

TEST(ShippedMagicItemLists, ScrollSpellListsExistForEveryTypeAndLevel)
{
    // Pairs each type with each spell level to build the file name: "Arcane" with level 3 asks for
    // "Arcane Spells Level 3".
    for (const QString& type : Entries(QStringLiteral("Scroll Type")))
        for (const QString& level : Entries(QStringLiteral("Scroll Spell Level")))
            EXPECT_TRUE(QFileInfo::exists(ListsFolder() + u'/' + Fields(type)[1] + QStringLiteral(" Spells Level ") +
                                          Fields(level)[3]))
                << type.toStdString() << " " << level.toStdString();
}

TEST(ShippedMagicItemLists, NoListIsLeftOver)
{
    QSet<QString> named;
    for (const WeightedList& list : WeightedLists())
        named << NameOf(list);
    // The lists with level sections are not in the weighted table and have to be named by hand.
    named << "Coins" << "Gems and Art" << "Items";
    for (const QString& path : ShippedFiles::FilesIn(ListsFolder()))
        EXPECT_TRUE(named.contains(QFileInfo(path).fileName())) << path.toStdString();
}

// Every level, every tier and type of the menus, with curses allowed: no step asks for a list the
// folder does not hold.
class ShippedListsRun : public TreasureTest {};

TEST_F(ShippedListsRun, AGenerationReadsOnlyListsThatExist)
{
    UseShippedDataReadOnly();
    // A fixed seed repeats the same draws, so a failure can be reproduced.
    Random::Seed(2024);
    TreasureMaker maker;
    // Five rounds of twenty levels make 100 generations, giving rarely drawn rows more chances to
    // come up.
    for (int round = 0; round < 5; ++round)
        for (int level = 1; level <= 20; ++level)
            maker.Generate(level);
    // Tier 1 asks for 0 rods and staffs, in line with the 0b110 of their lists: that tier has no
    // weights to draw them by. Other pairs make 20 items each.
    for (int tier = 1; tier <= 3; ++tier)
        for (const QString& type : kItemTypes)
            maker.GenerateMenuMagicItems(tier == 1 && (type == "Rods" || type == "Staffs") ? 0 : 20, tier, type);
    EXPECT_EQ(maker.MissingLists(), QStringList());
    // Guards against a run that produced nothing and so had no list to miss.
    EXPECT_FALSE(maker.Text().isEmpty());
}
