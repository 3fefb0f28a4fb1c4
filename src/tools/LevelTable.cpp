/*
 * Parses the semicolon-separated level table into rows of numbers and answers lookups between
 * level, experience and wealth by scanning those rows. The scans take the table's bytes and parse
 * them again on each call, so they share no state. The App functions and the LevelForWealth
 * overload without a table first fetch the bytes with ReadTable, then pass them to the matching
 * scan. They differ in what they do when the read fails: a silent 0, a message and 0, or a search
 * over whatever bytes there are.
 */
#include "tools/LevelTable.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct DataLine {
    double level = 0;
    double experience = 0;
    double wealth = 0;
};

// The data lines of the table in file order, comment lines passed over.
std::vector<DataLine> DataLines(const QByteArray& table)
{
    std::vector<DataLine> lines;
    TextInputStream_QZ in(table);
    QString line;
    while (in.NextLine(line)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        DataLine d;
        int field = 0;
        // Fields past the third are skipped, and a short line leaves the rest at 0: "5;10000"
        // gives level 5, experience 10000, wealth 0.
        for (QStringView part : QStringView(line).split(QLatin1Char(';'))) {
            if (field == 0)
                d.level = Val(part);
            else if (field == 1)
                d.experience = Val(part);
            else if (field == 2)
                d.wealth = Val(part);
            else
                break;
            ++field;
        }
        lines.push_back(d);
    }
    return lines;
}

const DataLine* FirstOfLevel(const std::vector<DataLine>& lines, std::int32_t level)
{
    for (const DataLine& d : lines)
        if (d.level == level)
            return &d;
    return nullptr;
}

bool ReadTable(QByteArray* bytes)
{
    bool ok = false;
    *bytes = InputOutput_Module::ReadBytes(Paths::Native(LevelTable::FilePath()), OutsideFiles::Kind::RulesData, &ok);
    return ok;
}

} // namespace

namespace LevelTable {

QString FilePath()
{
    return QStringLiteral(":OakenmirrorData:Tables:Level_Exp_Wealth");
}

QString MissingMessage()
{
    return QStringLiteral("The file 'Level_Exp_Wealth' is missing from the Tables Folder in the Data folder!");
}

std::int32_t LevelFor(const QByteArray& table, std::int32_t experience)
{
    double level = 0;
    for (const DataLine& d : DataLines(table)) {
        // Stopping here relies on experience rising down the file. With rows 1;0, 2;1000 and
        // 3;3000, an experience of 2500 passes the first two, stops at 3000 and gives level 2.
        if (d.experience > experience)
            break;
        level = d.level;
    }
    return ToInt32(level);
}

std::int32_t WealthFor(const QByteArray& table, std::int32_t level)
{
    const std::vector<DataLine> lines = DataLines(table);
    if (const DataLine* d = FirstOfLevel(lines, level))
        return ToInt32(d->wealth);
    // The empty check must come before lines.back(), which is undefined on an empty vector.
    if (lines.empty() || level <= 0)
        return 0;
    return ToInt32(lines.back().wealth);
}

std::int32_t ExperienceFor(const QByteArray& table, std::int32_t level)
{
    const std::vector<DataLine> lines = DataLines(table);
    if (const DataLine* d = FirstOfLevel(lines, level))
        return ToInt32(d->experience);
    return lines.empty() ? 0 : ToInt32(lines.back().experience);
}

std::int32_t LevelForWealth(const QByteArray& table, double wealth)
{
    const std::vector<DataLine> lines = DataLines(table);
    // The wealth of each whole level the table names (its first line counts); any other level above
    // 0 has the last line's wealth.
    QHash<std::int32_t, std::int32_t> named;
    // The range and whole-number tests come before the casts, because converting a double outside
    // the 32-bit range is undefined. The contains test keeps the first line of a repeated level,
    // as FirstOfLevel does.
    for (const DataLine& d : lines)
        if (d.level >= 1 && d.level <= std::numeric_limits<std::int32_t>::max() && d.level == std::trunc(d.level)
            && !named.contains(std::int32_t(d.level)))
            named.insert(std::int32_t(d.level), ToInt32(d.wealth));
    const std::int32_t beyond = lines.empty() ? 0 : ToInt32(lines.back().wealth);
    auto wealthOf = [&](std::int32_t level) { return named.value(level, beyond); };

    std::int32_t level = 1;
    std::int32_t found = 1;
    // With wealth 0, 900 and 2700 for levels 1 to 3, an amount of 1000 passes 0 and 900, meets
    // 2700 at level 3 and gives 2. An amount of 5000 stops at level 3, since the unnamed level 4
    // also has 2700.
    for (;;) {
        const std::int32_t w = wealthOf(level);
        if (w > wealth) {
            found = level - 1;
            break;
        }
        // The test for the maximum comes first so that level + 1 is not evaluated where it would
        // overflow.
        if (level == std::numeric_limits<std::int32_t>::max() || wealthOf(level + 1) == w) {
            found = level;
            break;
        }
        ++level;
    }
    // When level 1 already costs more than the amount, found is 0 and is raised to 1.
    return found < 1 ? 1 : found;
}

std::int32_t LevelForWealth(double wealth)
{
    QByteArray table;
    // The result is not needed: with no data lines each level has wealth 0, and the search ends at
    // 1 for negative and positive amounts alike.
    ReadTable(&table);
    return LevelForWealth(table, wealth);
}

} // namespace LevelTable

namespace App {

std::int32_t CharLevel(std::int32_t experience)
{
    QByteArray table;
    return ReadTable(&table) ? LevelTable::LevelFor(table, experience) : 0;
}

std::int32_t CharWealth(std::int32_t level)
{
    QByteArray table;
    return ReadTable(&table) ? LevelTable::WealthFor(table, level) : 0;
}

std::int32_t CharExp(std::int32_t level)
{
    QByteArray table;
    if (!ReadTable(&table)) {
        MsgBox(LevelTable::MissingMessage());
        return 0;
    }
    return LevelTable::ExperienceFor(table, level);
}

} // namespace App
