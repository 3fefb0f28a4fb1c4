/*
 * Does the party's arithmetic on cell texts: a text is read as a number, worked on and written
 * back as text. Functions that change rows do so in the caller's copy, and the caller puts the
 * cells back on screen. Named rows alone take part in shares, group additions and averages.
 * AverageLabelsOf joins the steps: it averages the rows, turns the average experience into a level
 * through the level table, and formats the figures for that level and the next.
 */
#include "tools/PartyList.h"

#include "core/TextUtil.h"
#include "tools/GroupedNumber.h"
#include "tools/LevelTable.h"

#include <limits>

namespace PartyList {

QList<PartyRow> StartingRows()
{
    PartyRow row;
    row[ExpColumn] = QStringLiteral("0");
    row[TreasureColumn] = QStringLiteral("0");
    return QList<PartyRow>(6, row);
}

int NamedCount(const QList<PartyRow>& rows)
{
    int n = 0;
    for (const PartyRow& row : rows)
        n += IsNamed(row) ? 1 : 0;
    return n;
}

QString Added(const QString& cell, const QString& amount)
{
    return NumText(Val(cell) + Val(amount));
}

void AddToNamedRows(QList<PartyRow>& rows, int column, const QString& amount)
{
    for (PartyRow& row : rows)
        if (IsNamed(row))
            row[column] = Added(row[column], amount);
}

std::optional<std::int32_t> Share(const QString& total, int namedRows)
{
    if (namedRows <= 0)
        return std::nullopt;
    // The guard above also rules out a divisor of -1, so dividing the lowest 32-bit value cannot
    // overflow here.
    return IntVal(total) / namedRows;
}

double ToolAmount(const QString& amountField)
{
    // The comparison is on the text, not the number: "0" gives 1, while "00" or an empty field
    // gives 0.
    return amountField == QLatin1String("0") ? 1.0 : Val(amountField);
}

void ApplyHitPointTool(PartyRow& row, HitPointTool tool, const QString& amountField)
{
    const double amount = ToolAmount(amountField);
    const double hp = Val(row[HpColumn]);
    const double dmg = Val(row[DmgColumn]);
    switch (tool) {
    case HitPointTool::RaiseHp:
        row[HpColumn] = NumText(hp + amount);
        break;
    case HitPointTool::LowerHp:
        row[HpColumn] = NumText(hp - amount);
        break;
    case HitPointTool::RaiseDmg:
        // With HP 20 and DMG 15, an amount of 8 would make 23, so DMG becomes the text of the HP
        // cell, "20"; an amount of 5 makes exactly 20 and is written as a number. The other three
        // tools have no such limit: HP 3 lowered by 5 becomes -2.
        row[DmgColumn] = hp < dmg + amount ? row[HpColumn] : NumText(dmg + amount);
        break;
    case HitPointTool::LowerDmg:
        row[DmgColumn] = NumText(dmg - amount);
        break;
    }
}

Averages AveragesOf(const QList<PartyRow>& rows)
{
    std::int32_t treasure = 0;
    std::int32_t experience = 0;
    Averages a;
    for (const PartyRow& row : rows) {
        if (!IsNamed(row))
            continue;
        // The running sum loses its fraction at each step, so two rows of "0.6" add up to 0, not
        // 1.
        treasure = ToInt32(double(treasure) + Val(row[TreasureColumn]));
        experience = ToInt32(double(experience) + Val(row[ExpColumn]));
        ++a.count;
    }
    if (a.count > 0) {
        a.treasure = treasure / a.count;
        a.experience = experience / a.count;
    }
    return a;
}

AverageLabels BlankAverageLabels()
{
    return AverageLabels{QStringLiteral("Level:"), QStringLiteral("Exp:"), QStringLiteral("Treasure:"),
                         QStringLiteral("Treasure Limit ") + kCR + QStringLiteral("for this Level:"),
                         QStringLiteral("Exp Needed") + kCR + QStringLiteral("for next Level:")};
}

AverageLabels AverageLabelsOf(const QList<PartyRow>& rows)
{
    const Averages a = AveragesOf(rows);
    if (a.count == 0)
        return BlankAverageLabels();
    const std::int32_t level = App::CharLevel(a.experience);
    // The highest level stays as it is, because adding 1 to it would overflow.
    const std::int32_t next = level == std::numeric_limits<std::int32_t>::max() ? level : level + 1;
    AverageLabels labels;
    labels.treasure = QStringLiteral("Treasure: ") + GroupedNumber(a.treasure);
    labels.experience = QStringLiteral("Exp: ") + GroupedNumber(a.experience);
    labels.level = QStringLiteral("Level: ") + QString::number(level);
    labels.wealthLimit =
        QStringLiteral("Treasure Limit") + kCR + QStringLiteral("for this Level: ") + GroupedNumber(App::CharWealth(level));
    // CharExp shows a message when the table cannot be read, so building the labels can open a
    // dialog; the level and wealth lookups above stay silent.
    labels.nextLevelExp =
        QStringLiteral("Exp Needed") + kCR + QStringLiteral("for next Level: ") + GroupedNumber(App::CharExp(next));
    return labels;
}

} // namespace PartyList
