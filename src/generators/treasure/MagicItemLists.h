#pragma once
// The magic item lists of the data folder (":OakenmirrorData:Magic Item Lists:<name>") and the three
// ways the treasure generator draws from them. Widget-free: the treasure steps (TreasureMaker) call
// these, the window only shows what the steps wrote.
//
// A list is a MacRoman text file named as the list, one entry per line, fields separated by ";" and
// numbered from 1 (a field past the last is empty). Two kinds:
//   - weighted lists: every line is an entry whose weight is the number in a field the caller names
//     (field 1, or the field of the magic item tier: 1 Minor, 2 Medium, 3 Major); a line whose weight
//     field holds no number (a "#" notice line, say) weighs 0 and is never drawn;
//   - level-sectioned lists ("Coins", "Gems and Art", "Items"): a header line "<level>;Level" opens
//     the section of an encounter level; its rows carry the width of their band of a percentile
//     roll in field 1.
// The lists are read, never written, and every draw reads its list anew, so a list edited while the
// program runs is drawn from as it now stands. Every roll comes from App::DieRoll.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace MagicItemLists {

// Most dice one dice text rolls, and most objects, items or spells one row of a list (or one
// request) makes: a list edited to say "99999d99999" must not keep the program writing for hours.
inline constexpr int kMaxCount = 1000;

// Field `n` (from 1) of a ";"-separated line; empty past the last field.
QString Field(QStringView line, int n);
QByteArrayView Field(QByteArrayView line, int n);
// The whole number field `n` begins with (fraction dropped), 0 when it begins with none.
std::int32_t IntField(QStringView line, int n);
std::int32_t IntField(QByteArrayView line, int n);
// The number field `n` begins with, fraction kept (multipliers and prices: "0.5", "12.5").
double NumField(QStringView line, int n);

// Rolls a dice text "<count>d<sides>" (d or D): the sum of count dice of that many sides. Only the
// two numbers count ("2d4+1" rolls as 2d4); a count below 1 gives 0; a text without a d, or dice of
// fewer than 1 side, count 1 a die without a roll (so "5" gives 5 and "" gives 0). At most kMaxCount
// dice are rolled; the sum saturates to 32 bits.
std::int32_t RollParcer(QStringView diceText);

// One line of a weighted list's text (`bytes`, the whole file), drawn with a chance in proportion to
// the number in its field `weightField` (negative weights count 0): one App::DieRoll of the total
// weight picks the first line at which the running sum of the weights reaches it. The line comes
// back whole, all fields included; the empty text when no line weighs anything (nothing is rolled).
QString ChooseWeighted(const QByteArray& bytes, int weightField);

// The row of the section of `level` that the percentile `roll` falls in: the first row at which the
// running sum of the widths in field 1 reaches the roll. A header "<n>;Level" (n read as a number)
// opens a section, the next header ends it; lines before the first header belong to no section.
// The empty text when the list holds no section for the level or the section's widths stay below
// the roll.
QString LevelRow(const QByteArray& bytes, int roll, int level);

// Every line of a list's text (the price lookups read a list whole).
QStringList Lines(const QByteArray& bytes);

// The folder of the lists, as a ":" path.
QString FolderPath();

// Reads the lists of the data folder and remembers the names of those it could not read, so the
// window that started a generation can tell the user once what is missing.
class Reader {
public:
    // The bytes of the list `name`; empty when the list is missing or the name is not a bare file
    // name (names built from list rows, "<type> Spells Level <level>", must not lead elsewhere).
    QByteArray Bytes(const QString& name);

    QString Draw(const QString& name, int weightField) { return ChooseWeighted(Bytes(name), weightField); }
    QString Row(const QString& name, int roll, int level) { return LevelRow(Bytes(name), roll, level); }
    QStringList Lines(const QString& name) { return MagicItemLists::Lines(Bytes(name)); }

    // The lists asked for that could not be read, each named once, in the order first asked for.
    const QStringList& Missing() const { return m_missing; }
    // Every list asked for, in order, once per reading (a generation's cost is its readings).
    const QStringList& Read() const { return m_read; }

private:
    QStringList m_missing;
    QStringList m_read;
};

} // namespace MagicItemLists
