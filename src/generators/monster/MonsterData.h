#pragma once
// The data the monster generator window reads for a size and a creature class: the standard size
// ability table, the natural armour size chart, the creature class file's size rows and hit die,
// and the names of the special abilities list (the creature class menu comes from its menu list
// through MenuList::MenuEntries). Reading only; nothing is kept between reads, so a file changed on
// disk counts from the next read on.
//
// Every reader takes the file's lines (RulesFile::ReadLines: a missing or unreadable file has
// none) and never fails: a line it does not understand is passed over, and a section without its
// closing line ends at the end of the file. Size names and markers are compared whole, with
// letter case respected.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace MonsterData {

// ":OakenmirrorData:Tables:StandardSize-AbilityBonuses" (only the shipped file).
QString StandardSizeTablePath();
// ":OakenmirrorData:UserData:Tables:NaturalArmorSizeChart" (only the user's file).
QString NaturalArmorChartPath();
// ":OakenmirrorData:Feats-SpAbilities:Special Abilities" (only the shipped file).
QString SpecialAbilitiesPath();

// STR, DEX and CON, as the file writes them (a missing field is "").
using AbilityFields = std::array<QString, 3>;

// The standard size table: rows "size;STR;DEX;CON", "#" comment lines. Every row of the size
// counts, so the last one wins; none when no row names the size.
std::optional<AbilityFields> StandardSizeRow(const QStringList& lines, const QString& size);

// The natural armour chart: rows "size;bonus", "#" comment lines. The first row of the size wins.
std::optional<QString> NaturalArmorSizeBonus(const QStringList& lines, const QString& size);

// A creature class file's "SizeAbilityAdjustment" rows of the size: within a section the last row
// of the size wins; the first section that holds one ends the search.
std::optional<AbilityFields> ClassSizeAbilities(const QStringList& lines, const QString& size);

// "Recommended Minimum HD: " + the "HDsizeChart" row's hit dice for the size + " (D" + the hit die
// read before that row + ")"; none when no chart row names the size.
std::optional<QString> RecommendedHitDice(const QStringList& lines, const QString& size);

// The names of the special abilities list's items, in file order: comment lines and the
// "<ListHeader>" block left out (as the list chooser reads the file), each item's text up to its
// first ";". A blank item line is an item with an empty name.
QStringList SpecialAbilityNames(const QStringList& lines);

} // namespace MonsterData
