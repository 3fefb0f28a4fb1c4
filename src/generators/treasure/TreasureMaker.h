#pragma once
// The treasure steps of the treasure generator: coins, gems and art objects for an encounter level,
// mundane items, and magic items of every kind (potions, rings, rods, staves, wands, wondrous items,
// scrolls, weapons, armour and shields), some of them intelligent or cursed. Each step draws from the
// magic item lists (MagicItemLists) with App::DieRoll and appends lines of text, ended by CR, to the
// treasure text; prices are whole gold pieces written before " gp)".
//
// Widget-free: the window (TreasureGenWindow) reads its check boxes into TreasureOptions, runs a
// maker and shows Text(); tests run the steps directly with scripted dice and small list folders.
// A maker reads every list anew at every draw and keeps nothing between generations but its text.
#include "generators/treasure/MagicItemLists.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Which kinds of treasure Generate writes, and whether magic items may be intelligent or cursed.
struct TreasureOptions {
    bool coins = true;
    bool goods = true;
    bool mundane = true;
    bool magic = true;
    bool intelligent = true;
    bool cursed = true;
};

class TreasureMaker {
public:
    // Encounter levels the level-sectioned lists hold.
    static constexpr int kLowestLevel = 1;
    static constexpr int kHighestLevel = 20;

    explicit TreasureMaker(const TreasureOptions& options = {});

    // The level Generate uses for the number an encounter level field holds: its whole part, at
    // most 20, and at least 1 (an empty field or a word generates level-1 treasure rather than
    // nothing).
    static int EncounterLevel(double fieldValue);

    // The treasure of an encounter: coins, goods and items, each kind with its own percentile roll
    // when its option is on, in that order. A roll of 96 or more adds a second result of that kind,
    // rolled at the next level (at level 20, at level 20); the second roll never adds a third.
    void Generate(int level);

    // The steps of one kind, for a percentile roll (1 to 100) and an encounter level: the row of the
    // level's section of "Coins", "Gems and Art" or "Items" that the roll falls in decides what is
    // written. A level without a section, or a list that is missing, writes nothing.
    void GenerateCoins(int roll, int level);
    void GenerateGoods(int roll, int level);
    void GenerateItems(int roll, int level);

    // `count` gems or art objects, one line each with its value, and an empty line after them.
    void GenerateGems(int count);
    void GenerateArt(int count);
    // `count` mundane items, one line each, drawn through the chain of mundane lists.
    void GenerateMundane(int count);

    // `count` magic items of a tier (1 Minor, 2 Medium, 3 Major), each of a type drawn from "Random
    // Magic Item Type" with the tier's weights; the same for `count` items all of `itemType` (one of
    // "Armor and shields", "Weapons", "Potions", "Rings", "Rods", "Scrolls", "Staffs", "Wands",
    // "Wondrous items"; any other type writes no entry). Every item is followed by its curse line:
    // three blanks and, when the item is cursed, its curse.
    void GenerateMagicItems(int count, int tier);
    void GenerateMenuMagicItems(int count, int tier, const QString& itemType);

    // One scroll of a tier: its heading "<type> Scroll (<price> gp)" and one line per spell, the
    // text ending in a CR and the two blanks that indent a spell line.
    QString GenerateScroll(int tier);
    // One magic weapon, or one magic armour or shield, of a tier, as one entry without a line end:
    // a specific item with the price its list gives, or "+<enhancement> <base item>", its special
    // abilities each in brackets, and its price: the base item's, the price of its effective bonus
    // (enhancement plus the abilities' bonus equivalents, at most 10), and for armour and shields
    // the abilities priced in gold pieces. Generic items may be intelligent (melee weapons 15 %,
    // ranged weapons 5 %, armour and shields 1 %).
    QString GenerateMagicWeapon(int tier);
    QString GenerateMagicArmor(int tier);
    // The price of an effective bonus: the last row of "Weapon Bonus Base Price" with that bonus,
    // and the last armour row of "Armor Bonus Base Price" (shields are priced as armour); 0 when
    // there is none.
    std::int32_t FindWeaponCost(std::int32_t effectiveBonus);
    std::int32_t FindArmorCost(std::int32_t effectiveBonus);
    // With `chance` percent (and intelligent items allowed), makes the item intelligent: appends its
    // description to `itemText` (lines that begin with a CR and five blanks; the last, its senses,
    // ends with "} " and no line break) and adds the costs of its capabilities and powers to
    // `price`.
    void GenerateIntellientItem(QString& itemText, std::int32_t& price, int chance);
    // With `chance` percent (and cursed items allowed): "{Cursed item: <curse>}" and a CR; otherwise
    // the empty text.
    QString GenerateCursedItem(int chance);

    // One line of a weighted list, drawn with the weights in `weightField` (MagicItemLists).
    QString GetListItem(const QString& listName, int weightField);

    // Everything written so far.
    const QString& Text() const { return m_text; }
    // The lists a step needed and could not read.
    const QStringList& MissingLists() const { return m_lists.Missing(); }
    // Every list read, in order, once per reading.
    const QStringList& ListsRead() const { return m_lists.Read(); }

private:
    void GenerateValuables(const QString& listName, int count);
    // One magic item of a type and tier and its curse line.
    void AppendMagicItem(int tier, const QString& itemType);
    void Append(const QString& text) { m_text += text; }

    TreasureOptions m_options;
    MagicItemLists::Reader m_lists;
    QString m_text;
};
