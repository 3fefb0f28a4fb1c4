/*
 * Turns percentile rolls into treasure text by following list rows. Generate rolls for a kind of
 * treasure, the kind's step finds the matching row in a level-sectioned list, and the fields of
 * that row give a count and the method that draws from further lists. Results are added to m_text,
 * so several calls on one maker accumulate. Magic items of an encounter and items of a type the
 * caller names meet in AppendMagicItem, which also adds the curse line. The order of draws and die
 * rolls is part of the behaviour, since scripted dice depend on it.
 */
#include "generators/treasure/TreasureMaker.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>

using MagicItemLists::Field;
using MagicItemLists::IntField;
using MagicItemLists::kMaxCount;
using MagicItemLists::NumField;
using MagicItemLists::RollParcer;

namespace {

// A roll of this or more on the percentile dice of a kind adds a second result of that kind.
constexpr int kSecondRoll = 96;
// Chances in percent that a magic item is cursed, and that a ring, rod, staff or wondrous item is
// intelligent.
constexpr int kCursedChance = 5;
constexpr int kIntelligentChance = 1;

// A product of a rolled number and a multiplier read from a list, fraction dropped.
std::int32_t Times(std::int32_t rolled, double multiplier)
{
    // The product is formed in double, so it is not limited to 32 bits before the conversion. A
    // roll of 7 with multiplier 1.5 gives 10.5 and so 10.
    return ToInt32(double(rolled) * multiplier);
}

// Takes the price as the text of a list field and writes it unparsed; the overload below serves
// prices computed here.
QString Gp(const QString& price)
{
    return QStringLiteral(" (") + price + QStringLiteral(" gp)");
}

QString Gp(std::int32_t price)
{
    return Gp(QString::number(price));
}

} // namespace

TreasureMaker::TreasureMaker(const TreasureOptions& options) : m_options(options) {}

int TreasureMaker::EncounterLevel(double fieldValue)
{
    // The whole part is taken before the limits apply: 3.9 gives 3, 25 gives 20 and -2 gives 1.
    return std::clamp(ToInt32(fieldValue), kLowestLevel, kHighestLevel);
}

void TreasureMaker::Generate(int level)
{
    // The last level has no next one, so its second result stays in the same section.
    const int nextLevel = level < kHighestLevel ? level + 1 : level;
    // One rule for the three kinds: a kind that is switched off uses up no die roll, and the
    // second call's roll is not tested again. At level 5 a first roll of 97 runs the step with 97
    // at level 5, then with a fresh roll at level 6.
    const auto kind = [&](bool wanted, void (TreasureMaker::*step)(int, int)) {
        if (!wanted)
            return;
        const int roll = App::DieRoll(100);
        (this->*step)(roll, level);
        if (roll >= kSecondRoll)
            (this->*step)(App::DieRoll(100), nextLevel);
    };
    kind(m_options.coins, &TreasureMaker::GenerateCoins);
    kind(m_options.goods, &TreasureMaker::GenerateGoods);
    // Mundane and magic items share one roll because the row it finds decides between them. If
    // that row names the kind that is switched off, GenerateItems writes no item.
    kind(m_options.mundane || m_options.magic, &TreasureMaker::GenerateItems);
}

// The weighted draws of the maker pass through here. In lists with one weight column the weight is
// field 1 and the name field 2; lists shared by the tiers keep a weight per tier in fields 1 to 3,
// so callers pass the tier as weightField and read the name from field 4.
QString TreasureMaker::GetListItem(const QString& listName, int weightField)
{
    // A list named by an empty field of another list's row is no list at all.
    if (listName.isEmpty())
        return QString();
    return m_lists.Draw(listName, weightField);
}

// BEGIN coins and goods

void TreasureMaker::GenerateCoins(int roll, int level)
{
    const QString row = m_lists.Row(QStringLiteral("Coins"), roll, level);
    if (row.isEmpty())
        return;
    // Field 2 is the dice expression, field 3 the multiplier and field 4 the coin's name.
    const std::int32_t amount = Times(RollParcer(Field(row, 2)), NumField(row, 3));
    if (amount <= 0)
        Append(QStringLiteral("No Coins\r\r"));
    else
        Append(QString::number(amount) + u' ' + Field(row, 4) + QStringLiteral("\r\r"));
}

void TreasureMaker::GenerateGoods(int roll, int level)
{
    const QString row = m_lists.Row(QStringLiteral("Gems and Art"), roll, level);
    if (row.isEmpty())
        return;
    // Caps the number of lines that list data can ask for.
    const int count = std::min(RollParcer(Field(row, 2)), kMaxCount);
    if (count <= 0) {
        Append(QStringLiteral("No Goods\r"));
        return;
    }
    const QString kind = Field(row, 3);
    if (TextEquals(kind, u"Art"))
        GenerateArt(count);
    else if (TextEquals(kind, u"Gems"))
        GenerateGems(count);
}

void TreasureMaker::GenerateGems(int count)
{
    GenerateValuables(QStringLiteral("Gems Table"), count);
}

void TreasureMaker::GenerateArt(int count)
{
    GenerateValuables(QStringLiteral("Art Table"), count);
}

void TreasureMaker::GenerateValuables(const QString& listName, int count)
{
    // The cap is applied again because GenerateGems and GenerateArt can be called directly; a
    // negative count makes no pass.
    for (int i = 0; i < std::min(count, kMaxCount); ++i) {
        const QString line = GetListItem(listName, 1);
        const std::int32_t value = Times(RollParcer(Field(line, 2)), NumField(line, 3));
        // Each of the entry's names is as likely as the others; a single name needs no roll.
        const QStringList names = Field(line, 4).split(u'*');
        // With three names the die gives 1 to 3, hence the minus 1 for the index. Splitting an
        // empty field still yields one empty name, so names[0] exists even when the draw found
        // nothing.
        const QString& name = names.size() > 1 ? names[App::DieRoll(std::int32_t(names.size())) - 1] : names[0];
        Append(name + Gp(value) + u'\r');
    }
    Append(QStringLiteral("\r"));
}

// END coins and goods

// BEGIN items

void TreasureMaker::GenerateItems(int roll, int level)
{
    const QString row = m_lists.Row(QStringLiteral("Items"), roll, level);
    if (row.isEmpty())
        return;
    const int count = std::min(RollParcer(Field(row, 2)), kMaxCount);
    if (count < 1) {
        Append(QStringLiteral("No Items\r"));
        return;
    }
    const QString kind = Field(row, 3);
    if (TextEquals(kind, u"Mundane")) {
        if (m_options.mundane)
            GenerateMundane(count);
        return;
    }
    // In tier order, so that index plus 1 is the tier number, which later serves as the weight
    // field.
    const char16_t* const tiers[] = {u"Minor", u"Medium", u"Major"};
    for (int tier = 1; tier <= 3; ++tier)
        if (TextEquals(kind, tiers[tier - 1]) && m_options.magic)
            GenerateMagicItems(count, tier);
}

void TreasureMaker::GenerateMundane(int count)
{
    struct WeaponList {
        const char16_t* kind;
        const char* list;
    };
    static const WeaponList kWeaponLists[] = {
        {u"Masterwork common melee weapon", "Common Melee Weapons"},
        {u"Masterwork uncommon weapon", "Uncommon Melee Weapons"},
        {u"Masterwork common ranged weapon", "Common ranged weapons"},
    };
    for (int i = 0; i < std::min(count, kMaxCount); ++i) {
        const QString main = GetListItem(QStringLiteral("Mundane Main Table"), 1);
        const QString kind = Field(main, 2);
        // The main row itself is the text unless a branch below replaces it.
        QString text = main;
        if (TextEquals(kind, u"Alchemical item")) {
            const QString row = GetListItem(QStringLiteral("Mundane Alchemical item"), 1);
            text = QString::number(RollParcer(Field(row, 2))) + u' ' + Field(row, 3);
        } else if (TextEquals(kind, u"Armor")) {
            QString row = GetListItem(QStringLiteral("Mundane Armor"), 1);
            // A shield row only points to another list. Its draw replaces the row, and as the name
            // is in field 2 there too, the line below serves both cases.
            if (TextEquals(Field(row, 2), u"Masterwork shield"))
                row = GetListItem(QStringLiteral("Mundane Masterwork shield"), 1);
            text = Field(row, 2);
        } else if (TextEquals(kind, u"Weapons")) {
            const QString row = GetListItem(QStringLiteral("Mundane Weapons"), 1);
            // The drawn row names a class of weapon, which the table translates into the list
            // holding the actual weapons with their prices.
            for (const WeaponList& w : kWeaponLists) {
                if (TextEquals(Field(row, 2), w.kind)) {
                    const QString weapon = GetListItem(QString::fromLatin1(w.list), 1);
                    text = QStringLiteral("1 Masterwork ") + Field(weapon, 2) + Gp(Field(weapon, 3));
                    break;
                }
            }
        } else if (TextEquals(kind, u"Tools and gear")) {
            text = Field(GetListItem(QStringLiteral("Mundane Tools and gear"), 1), 2);
        }
        Append(text + u'\r');
    }
}

// END items

// BEGIN magic items

void TreasureMaker::GenerateMagicItems(int count, int tier)
{
    for (int i = 0; i < std::min(count, kMaxCount); ++i)
        AppendMagicItem(tier, Field(GetListItem(QStringLiteral("Random Magic Item Type"), tier), 4));
}

void TreasureMaker::GenerateMenuMagicItems(int count, int tier, const QString& itemType)
{
    for (int i = 0; i < std::min(count, kMaxCount); ++i)
        AppendMagicItem(tier, itemType);
}

void TreasureMaker::AppendMagicItem(int tier, const QString& itemType)
{
    // A list whose entries may be intelligent: its name field, price field and the entry's prefix.
    struct PricedList {
        const char16_t* type;
        const char* list;
        const char* prefix;
    };
    static const PricedList kPricedLists[] = {
        {u"Rings", "Rings", "Ring of "},
        {u"Rods", "Rods", "Rod: "},
        {u"Staffs", "Staves", "Staff: "},
    };
    static const char* const kWondrousLists[] = {"Minor Wonderous Items", "Medium Wonderous Items",
                                                 "Major Wonderous Items"};

    // Name and price are copied into locals because GenerateIntellientItem extends both in place.
    // It has to run before Append, or the written price would lack the cost of the item's powers.
    const auto priced = [&](const QString& line, int nameField, int priceField, const char* prefix) {
        QString name = Field(line, nameField);
        std::int32_t price = IntField(line, priceField);
        GenerateIntellientItem(name, price, kIntelligentChance);
        Append(QString::fromLatin1(prefix) + name + Gp(price) + u'\r');
    };

    if (TextEquals(itemType, u"Armor and shields")) {
        // Weapons and armour get their chance of intelligence inside their own generators, so they
        // do not go through priced.
        Append(GenerateMagicArmor(tier) + u'\r');
    } else if (TextEquals(itemType, u"Weapons")) {
        Append(GenerateMagicWeapon(tier) + u'\r');
    } else if (TextEquals(itemType, u"Potions")) {
        const QString line = GetListItem(QStringLiteral("Potions"), tier);
        Append(QStringLiteral("Potion/Oil: ") + Field(line, 4) + Gp(Field(line, 5)) + u'\r');
    } else if (TextEquals(itemType, u"Scrolls")) {
        Append(GenerateScroll(tier)); // it ends with its own line break and indent
    } else if (TextEquals(itemType, u"Wands")) {
        const QString line = GetListItem(QStringLiteral("Wands"), tier);
        Append(QStringLiteral("Wand: ") + Field(line, 4) + Gp(Field(line, 5)) + u'\r');
    } else if (TextEquals(itemType, u"Wondrous items")) {
        // Each tier has its own wondrous list with a single weight column, hence weight field 1,
        // name 2 and price 3. A tier outside 1 to 3 gives an empty list name, which GetListItem
        // answers with an empty row, and keeps the array index in range.
        const QString list = tier >= 1 && tier <= 3 ? QString::fromLatin1(kWondrousLists[tier - 1]) : QString();
        priced(GetListItem(list, 1), 2, 3, "Wondrous Item: ");
    } else {
        for (const PricedList& p : kPricedLists) {
            if (TextEquals(itemType, p.type)) {
                priced(GetListItem(QString::fromLatin1(p.list), tier), 4, 5, p.prefix);
                break;
            }
        }
    }
    // Written for every item, even of an unknown type. After a scroll, whose text ends in two
    // blanks, these three blanks continue the same line.
    Append(QStringLiteral("   ") + GenerateCursedItem(kCursedChance) + u'\r');
}

QString TreasureMaker::GenerateScroll(int tier)
{
    // Stays 0 for a tier outside 1 to 3, which leaves a heading priced at 0 gp and no spells.
    int count = 0;
    if (tier == 1)
        count = App::DieRoll(3);
    else if (tier == 2)
        count = App::DieRoll(4);
    else if (tier == 3)
        count = App::DieRoll(6);
    // Drawn once, so all spells of a scroll share its type, while the spell level is drawn again
    // for each spell.
    const QString type = Field(GetListItem(QStringLiteral("Scroll Type"), 1), 2);
    std::int32_t price = 0;
    QString spells = QStringLiteral("  ");
    for (int i = 0; i < count; ++i) {
        const QString level = GetListItem(QStringLiteral("Scroll Spell Level"), tier);
        const QString spellLevel = Field(level, 4);
        const QString casterLevel = Field(level, 5);
        // The list's name comes from two rows of other lists; the reader takes bare names only.
        const QString spell = GetListItem(type + QStringLiteral(" Spells Level ") + spellLevel, 1);
        // The total is cut to whole gold pieces after each spell: two spells of 12.5 give 12 and
        // then 24.
        price = ToInt32(double(price) + NumField(spell, 3));
        spells += Field(spell, 2) + QStringLiteral(" (SL ") + spellLevel + QStringLiteral(" CL ") + casterLevel +
                  QStringLiteral(")\r  ");
    }
    // The heading is put together last because its price is the sum over the spells.
    return type + QStringLiteral(" Scroll") + Gp(price) + u'\r' + spells;
}

QString TreasureMaker::GenerateCursedItem(int chance)
{
    // The die is rolled before the option is looked at, so switching cursed items off does not
    // shift the rolls that follow. With a chance of 5, rolls 1 to 5 curse the item.
    const bool cursed = App::DieRoll(100) <= chance && m_options.cursed;
    if (!cursed)
        return QString();
    const QString kind = Field(GetListItem(QStringLiteral("Cursed Items Main Table"), 1), 2);
    QString curse;
    if (TextEquals(kind, u"Delusion")) {
        curse = QStringLiteral("Delusion: Bearer thinks item does what it is supposed to, but it doesn't.");
    } else if (TextEquals(kind, u"Opposite effect or target") || TextEquals(kind, u"Completely different effect")) {
        // These two kinds need no further draw; their name in the list is the whole description.
        curse = kind;
    } else if (TextEquals(kind, u"Intermittent functioning")) {
        curse = QStringLiteral("Unreliable - doesn't work 100% of the time, Dependent (") +
                Field(GetListItem(QStringLiteral("Cursed Intermittent Dependent"), 1), 2) +
                QStringLiteral("), or Uncontrolled - random activation.");
    } else if (TextEquals(kind, u"Requirement")) {
        curse = QStringLiteral("Requirement: Bearer must meed certain requirements to use item. (DM's choice)");
    } else if (TextEquals(kind, u"Drawback")) {
        curse = QStringLiteral("Drawback: ") + Field(GetListItem(QStringLiteral("Cursed Drawback"), 1), 2);
    } else if (TextEquals(kind, u"Substitute specific cursed item")) {
        const QString item = GetListItem(QStringLiteral("Cursed Items(Specific)"), 1);
        curse = QStringLiteral("Substitute specific cursed item: ") + Field(item, 2) + Gp(Field(item, 3));
    }
    // The CR here comes on top of the one AppendMagicItem adds, so a cursed item is followed by an
    // empty line.
    return QStringLiteral("{Cursed item: ") + curse + QStringLiteral("}\r");
}

// END magic items
