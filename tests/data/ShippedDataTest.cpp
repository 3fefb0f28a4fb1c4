// Checks the rules data the program ships: every list file the list chooser offers, the skill list
// and the monk flurry table, read straight from the source tree (never written).
#include "shell/lists/ListFile.h"

#include "ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using ShippedFiles::DataFolder;
using ShippedFiles::FilesIn;
using ShippedFiles::kOpenContentLine;
const auto ReadShippedLines = ShippedFiles::ReadLines;

// A list file as the list chooser sees it: the header keys of its one header block and its item
// lines (comments dropped, blank lines kept).
struct ShippedList {
    QMap<QString, QString> keys;
    QStringList items;
    int headerBlocks = 0;
};

ShippedList ParseListFile(const QStringList& lines)
{
    static const QStringList kKeys = {QStringLiteral("NumColumns"), QStringLiteral("ColumnWidths"),
                                      QStringLiteral("ColumnTitles"), QStringLiteral("ColumnSeparator"),
                                      QStringLiteral("Fields")};
    ShippedList file;
    bool inHeader = false;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line == QStringLiteral("<ListHeader>")) {
            inHeader = true;
            ++file.headerBlocks;
        } else if (line == QStringLiteral("</ListHeader>")) {
            inHeader = false;
        } else if (inHeader) {
            for (const QString& key : kKeys) {
                if (line.contains(key)) {
                    file.keys[key] = line.section(QLatin1Char(':'), 1, 1);
                    break;
                }
            }
        } else {
            file.items << line;
        }
    }
    EXPECT_FALSE(inHeader) << "header block without its end";
    return file;
}

} // namespace

// Every list file of the chooser's folders: a complete header whose column counts agree, and item
// lines that split into exactly the declared fields. Per folder: the fields a picker reads.
TEST(ShippedData, ListFilesHaveConsistentHeadersAndItems)
{
    struct Folder {
        const char* name;
        int minFiles;
        int fields;         // fields per item line, 0: as the header declares
        int kindField;      // 1-based field that must hold one of `kinds` (0: none)
        QStringList kinds;
    };
    const Folder folders[] = {
        {"Weapons", 3, 6, 0, {}},
        {"Armor", 4, 9, 9, {QStringLiteral("Yes"), QStringLiteral("No")}},
        {"Feats-SpAbilities", 2, 0, 0, {}},
        {"Spells", 6, 1, 0, {}},
        {"Equipment", 2, 3, 0, {}},
    };
    for (const Folder& folder : folders) {
        const QStringList files = FilesIn(DataFolder() + QLatin1Char('/') + QLatin1String(folder.name));
        EXPECT_GE(files.size(), folder.minFiles) << folder.name;
        for (const QString& path : files) {
            const std::string name = path.toStdString();
            EXPECT_FALSE(QFileInfo(path).fileName().contains(QLatin1Char(';'))) << name;
            const QStringList lines = ReadShippedLines(path);
            if (QFileInfo(path).fileName() == QStringLiteral("Equipment.txt"))
                continue; // one drawable item per line, no header (checked below)
            ASSERT_FALSE(lines.isEmpty()) << name;
            EXPECT_TRUE(lines.first().startsWith(QLatin1Char('#'))) << name << ": notice comment first";
            const ShippedList file = ParseListFile(lines);
            EXPECT_EQ(file.headerBlocks, 1) << name;
            const int columns = file.keys.value(QStringLiteral("NumColumns")).toInt();
            const QString separator = file.keys.value(QStringLiteral("ColumnSeparator"));
            EXPECT_GT(columns, 0) << name;
            EXPECT_FALSE(separator.isEmpty()) << name;
            EXPECT_EQ(file.keys.value(QStringLiteral("ColumnWidths")).split(QLatin1Char(',')).size(), columns) << name;
            EXPECT_EQ(file.keys.value(QStringLiteral("ColumnTitles")).split(QLatin1Char(';')).size(), columns) << name;
            EXPECT_EQ(file.keys.value(QStringLiteral("Fields")).split(QLatin1Char(';')).size(), columns) << name;
            const int fields = folder.fields > 0 ? folder.fields : columns;
            int items = 0;
            for (const QString& item : file.items) {
                if (item.isEmpty())
                    continue; // a blank row between groups
                ++items;
                const QStringList parts = item.split(separator);
                EXPECT_EQ(parts.size(), fields) << name << ": " << item.toStdString();
                EXPECT_FALSE(parts.first().trimmed().isEmpty()) << name << ": " << item.toStdString();
                if (folder.kindField > 0 && parts.size() >= folder.kindField)
                    EXPECT_TRUE(folder.kinds.contains(parts[folder.kindField - 1])) << name << ": " << item.toStdString();
            }
            EXPECT_GT(items, 0) << name;
        }
    }
}

// The chooser's own reader shows every shipped list with its declared columns, the raw line hidden
// in the last one, and a name in the first column of every item row.
TEST(ShippedData, ChooserReaderShowsEveryList)
{
    for (const char* folder : {"Weapons", "Armor", "Feats-SpAbilities", "Spells", "Equipment"}) {
        for (const QString& path : FilesIn(DataFolder() + QLatin1Char('/') + QLatin1String(folder))) {
            if (QFileInfo(path).fileName() == QStringLiteral("Equipment.txt"))
                continue;
            const std::string name = path.toStdString();
            const ShippedList file = ParseListFile(ReadShippedLines(path));
            const ListFileContent shown = ListFile::Read(path, ListColumns{});
            EXPECT_EQ(shown.columns.count, file.keys.value(QStringLiteral("NumColumns")).toInt() + 1) << name;
            EXPECT_TRUE(shown.columns.widths.endsWith(QStringLiteral(",0"))) << name;
            ASSERT_EQ(shown.rows.size(), file.items.size()) << name;
            for (const ListFileRow& row : shown.rows) {
                ASSERT_EQ(row.cells.size(), shown.columns.count) << name;
                EXPECT_EQ(row.cells.last(), row.raw);
                EXPECT_EQ(row.cells.first().isEmpty(), row.raw.isEmpty()) << name << ": " << row.raw.toStdString();
            }
        }
    }
}

// The armour lists: the file "Shields" (drawn from for random shields, every row after the header,
// blank ones included) holds only shields and no blank row; the other lists hold no shield.
TEST(ShippedData, ShieldsAreExactlyTheShieldList)
{
    for (const QString& path : FilesIn(DataFolder() + QStringLiteral("/Armor"))) {
        const bool shieldFile = QFileInfo(path).fileName() == QStringLiteral("Shields");
        const ShippedList file = ParseListFile(ReadShippedLines(path));
        for (const QString& item : file.items) {
            EXPECT_FALSE(item.isEmpty()) << path.toStdString();
            EXPECT_EQ(item.section(QLatin1Char(','), 8, 8) == QStringLiteral("Yes"), shieldFile) << item.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(DataFolder() + QStringLiteral("/Armor/Shields")));
}

// Feat lists mark every line "Feat" in field 3; the special abilities (also drawn from at random,
// every line outside the header counting) never do, and hold no blank line.
TEST(ShippedData, FeatListsAndSpecialAbilitiesAreToldApart)
{
    int feats = 0;
    int abilities = 0;
    for (const QString& path : FilesIn(DataFolder() + QStringLiteral("/Feats-SpAbilities"))) {
        const bool special = QFileInfo(path).fileName() == QStringLiteral("Special Abilities");
        const ShippedList file = ParseListFile(ReadShippedLines(path));
        for (const QString& item : file.items) {
            if (item.isEmpty()) {
                EXPECT_FALSE(special) << "blank line in the special abilities";
                continue;
            }
            EXPECT_EQ(item.section(QLatin1Char(';'), 2, 2) == QStringLiteral("Feat"), !special) << item.toStdString();
            if (special)
                EXPECT_FALSE(item.contains(QStringLiteral(";Feat"))) << item.toStdString();
            (special ? abilities : feats) += 1;
        }
    }
    EXPECT_GE(feats, 100);
    EXPECT_GE(abilities, 50);
}

// Spell lists as the stat block reads them: the first column title names the class ("Cleric
// Spells"), level lines begin with the level's digit, spell lines are "Name. text" with a name that
// holds no "," (names are joined with ","). The cleric file ends with the domains: a header line
// "<Name> Domain\u2014", the granted power two lines below it, then "<Name> Domain Spells" and nine
// lines "<level> <Spell>. text".
TEST(ShippedData, SpellListsHoldLevelsSpellsAndDomains)
{
    const QRegularExpression levelLine(QStringLiteral("^[0-9](st|nd|rd|th)?-Level "));
    const QString domainMark = QStringLiteral(" Domain") + QChar(0x2014);
    int domains = 0;
    for (const QString& path : FilesIn(DataFolder() + QStringLiteral("/Spells"))) {
        const std::string name = path.toStdString();
        const ShippedList file = ParseListFile(ReadShippedLines(path));
        const QString title = file.keys.value(QStringLiteral("ColumnTitles"));
        EXPECT_TRUE(title.endsWith(QStringLiteral(" Spells")) || title.endsWith(QStringLiteral(" Powers"))) << name;
        const qsizetype domainsAt = file.items.indexOf(QStringLiteral("CLERIC DOMAINS"));
        EXPECT_EQ(domainsAt >= 0, QFileInfo(path).fileName() == QStringLiteral("Cleric Spells")) << name;
        const QStringList spells = domainsAt >= 0 ? file.items.mid(0, domainsAt) : file.items;
        int levels = 0;
        int count = 0;
        for (const QString& line : spells) {
            if (line.isEmpty())
                continue;
            if (line.contains(levelLine)) {
                ++levels;
                continue;
            }
            const QString spell = line.section(QLatin1Char('.'), 0, 0);
            EXPECT_TRUE(line.contains(QStringLiteral(". ")) && !spell.isEmpty() && !spell.contains(QLatin1Char(','))
                        && !spell.front().isDigit())
                << name << ": " << line.toStdString();
            ++count;
        }
        EXPECT_GE(levels, 4) << name;
        EXPECT_GE(count, 40) << name;
        if (domainsAt < 0)
            continue;
        const QStringList rest = file.items.mid(domainsAt + 1);
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (!rest[i].endsWith(domainMark))
                continue;
            ++domains;
            const QString domain = rest[i].section(QLatin1Char(' '), 0, 0);
            ASSERT_LT(i + 12, rest.size()) << domain.toStdString();
            EXPECT_TRUE(rest[i + 2].startsWith(QStringLiteral("Granted Power: "))) << domain.toStdString();
            EXPECT_EQ(rest[i + 3], domain + QStringLiteral(" Domain Spells"));
            for (int level = 1; level <= 9; ++level) {
                const QString line = rest[i + 3 + level];
                EXPECT_TRUE(line.startsWith(QString::number(level) + QLatin1Char(' ')) && line.contains(QStringLiteral(". ")))
                    << line.toStdString();
            }
        }
    }
    EXPECT_EQ(domains, 22);
}

// Random equipment takes whole lines of "Equipment.txt" at random: every line is an item, so the
// file holds no header, comment or blank line.
TEST(ShippedData, EquipmentTxtHoldsOnlyItems)
{
    const QStringList lines = ReadShippedLines(DataFolder() + QStringLiteral("/Equipment/Equipment.txt"));
    EXPECT_GE(lines.size(), 50);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.trimmed().isEmpty());
        EXPECT_FALSE(line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('<'))) << line.toStdString();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("Backpack (empty)")));
}

// The skill list: the Open Game Content line first, then "flag,ability,name" lines with a known
// flag and key ability, each name once.
TEST(ShippedData, SkillListLinesAreFlagAbilityName)
{
    const QStringList lines = ReadShippedLines(DataFolder() + QStringLiteral("/UserData/SkillsList"));
    ASSERT_GT(lines.size(), 40);
    EXPECT_EQ(lines.first(), kOpenContentLine);
    const QStringList abilities = {QStringLiteral("STR"), QStringLiteral("DEX"), QStringLiteral("CON"),
                                   QStringLiteral("INT"), QStringLiteral("WIS"), QStringLiteral("CHA")};
    QSet<QString> names;
    int active = 0;
    for (const QString& line : lines.mid(1)) {
        const QStringList f = line.split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 3) << line.toStdString();
        EXPECT_TRUE(f[0] == QStringLiteral("X") || f[0] == QStringLiteral("0")) << line.toStdString();
        EXPECT_TRUE(abilities.contains(f[1])) << line.toStdString();
        EXPECT_FALSE(names.contains(f[2])) << line.toStdString();
        names.insert(f[2]);
        active += f[0] == QStringLiteral("X");
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("X,DEX,Tumble")));
    EXPECT_TRUE(lines.contains(QStringLiteral("X,INT,Knowledge (arcana)")));
    EXPECT_GE(active, 45);
}

// The monk table: twenty data lines "penalty;extra attacks"; the penalty eases at levels 5 and 9,
// the second extra attack comes at level 11.
TEST(ShippedData, MonkFlurryTableHasTwentyLevels)
{
    const QStringList data = ShippedFiles::TableRows(DataFolder() + QStringLiteral("/Tables/Monk(3.5)FlurryTable"));
    ASSERT_EQ(data.size(), 20);
    struct Row { int level; const char* line; };
    const Row rows[] = {{1, "-2;1"}, {4, "-2;1"}, {5, "-1;1"}, {8, "-1;1"}, {9, "0;1"}, {10, "0;1"}, {11, "0;2"}, {20, "0;2"}};
    for (const Row& r : rows)
        EXPECT_EQ(data[r.level - 1].toStdString(), r.line) << "level " << r.level;
}
