#pragma once
// The level table ":OakenmirrorData:Tables:Level_Exp_Wealth", which relates a character level, the
// experience total at which a character reaches it and the wealth expected at that level. The
// experience converter and the campaign window's party averages look values up in it.
//
// Layout: "level;experience;wealth" per line, further fields ignored; a line beginning with "#" is
// a comment wherever it stands; every other line, an empty one too, is a data line. A field that is
// missing or not a number counts 0. Lines are expected in ascending order of level; nothing checks it.
//
// The lookups keep nothing between calls: each reads the file afresh, so an edited table shows at
// once. The scans over bytes below are what the App lookups run; tests and the fuzz target use them
// directly.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace LevelTable {

// ":OakenmirrorData:Tables:Level_Exp_Wealth" (shipped only; the table has no UserData twin).
QString FilePath();
// The message App::CharExp shows when the table is missing.
QString MissingMessage();

// The highest level reached with `experience`: the level of the last data line whose experience is
// at most `experience`, the scan stopping at the first line whose experience is greater. 0 when no
// line qualifies.
std::int32_t LevelFor(const QByteArray& table, std::int32_t experience);
// The wealth of the first data line of `level`; without one, the last data line's wealth for a
// level above 0 and 0 otherwise.
std::int32_t WealthFor(const QByteArray& table, std::int32_t level);
// The experience of the first data line of `level`; without one, the last data line's experience
// (for any level, 0 and below included).
std::int32_t ExperienceFor(const QByteArray& table, std::int32_t level);

// The level a wealth amount buys, as the converter searches it: from level 1 upward, the level
// before the first whose wealth exceeds `wealth`, or the first level whose wealth the next level
// does not change (the top of the table). Never below 1. The search ends at the latest just past
// the table's levels: two levels the table does not name have the same wealth (the last line's).
std::int32_t LevelForWealth(const QByteArray& table, double wealth);
// The same search over the shipped table, read afresh (no table: level 1, silently).
std::int32_t LevelForWealth(double wealth);

} // namespace LevelTable

namespace App {

// The lookups over the shipped level table. With no table (or a folder in its place, or a file that
// cannot be read), CharLevel and CharWealth give 0 silently; CharExp tells the user, on every call,
// and gives 0.
std::int32_t CharLevel(std::int32_t experience);
std::int32_t CharWealth(std::int32_t level);
std::int32_t CharExp(std::int32_t level);

} // namespace App
