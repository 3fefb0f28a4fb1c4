#pragma once
// The campaign window's party arithmetic, on cell texts: experience and treasure added to one row
// or to every named row, a total split between the named rows, hit points raised and lowered, rows
// moved, and the party averages with the level-table figures they lead to. No controls here: the
// window reads its party list and tool fields, calls these and writes the results back.
//
// A party row is the campaign file's PartyRow, named as that file counts it. Numbers are the numeric
// value of a cell's text (0 for an empty or non-numeric text) and are written back as plain decimals.
#include "campaign/CampaignFile.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace PartyList {

enum Column { NameColumn = 0, PlayerColumn = 1, ExpColumn = 2, TreasureColumn = 3, HpColumn = 4, DmgColumn = 5 };

// The rows a new campaign window starts with: six, "0" under "EXP" and "Treasure", the rest empty.
QList<PartyRow> StartingRows();

using CampaignFile::IsNamed;
int NamedCount(const QList<PartyRow>& rows);

// "Add One" / "Add All": the cell's number plus the amount's, as text.
QString Added(const QString& cell, const QString& amount);
// "Add All" on `column` (EXP or Treasure): every named row gets the amount; unnamed rows keep theirs.
void AddToNamedRows(QList<PartyRow>& rows, int column, const QString& amount);

// The split of `total` (its whole part, 32 bits) between `namedRows` rows, truncated toward zero
// ("1000" over 6 is 166; "-7" over 2 is -3). With no named row there is nobody to share with:
// no share, and the amount field keeps what it holds.
std::optional<std::int32_t> Share(const QString& total, int namedRows);

// The hit-point buttons on one row. The amount field's text "0" (its resting value) counts as 1,
// so a click without typing moves the value by one; any other text is used as it is.
enum class HitPointTool { RaiseHp, LowerHp, RaiseDmg, LowerDmg };
double ToolAmount(const QString& amountField);
// The row after the button: HP or DMG moved by the amount. Raising DMG stops at HP: when HP is below
// DMG plus the amount, DMG receives the HP cell's text unchanged.
void ApplyHitPointTool(PartyRow& row, HitPointTool tool, const QString& amountField);

struct Averages {
    int count = 0;               // named rows
    std::int32_t experience = 0; // average EXP of the named rows, truncated toward zero
    std::int32_t treasure = 0;   // average Treasure
};
// The sums (fraction dropped after each addition, 32 bits) over the named rows and their averages.
// With no named row the count is 0 and both averages are 0: no division happens.
Averages AveragesOf(const QList<PartyRow>& rows);

// The five texts of the window's averages block, lines separated by CR.
struct AverageLabels {
    QString level;         // "Level: 3"
    QString experience;    // "Exp: 4,500"
    QString treasure;      // "Treasure: 2,700"
    QString wealthLimit;   // "Treasure Limit" CR "for this Level: 2,700"
    QString nextLevelExp;  // "Exp Needed" CR "for next Level: 6,000"
};
// The captions the block shows before anything is computed, and again when no row is named.
AverageLabels BlankAverageLabels();
// The labels for the party: the averages, the level of the average experience (App::CharLevel), the
// wealth of that level (App::CharWealth) and the experience at which the next level begins
// (App::CharExp of the level plus one). With no named row the blank captions, and no lookup.
AverageLabels AverageLabelsOf(const QList<PartyRow>& rows);

} // namespace PartyList
