#include "generators/monster/MonsterData.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RulesFile.h"
#include "shell/lists/ListFile.h"

namespace MonsterData {

namespace {

QString Field(const QString& line, int n)
{
    return RulesFile::Field(line, QLatin1Char(';'), n);
}

AbilityFields AbilitiesOf(const QString& line)
{
    return {Field(line, 2), Field(line, 3), Field(line, 4)};
}

bool IsComment(const QString& line)
{
    return TextBeginsWith(line, u"#");
}

} // namespace

QString StandardSizeTablePath()
{
    return Paths::Native(QStringLiteral(":OakenmirrorData:Tables:StandardSize-AbilityBonuses"));
}

QString NaturalArmorChartPath()
{
    return Paths::Native(QStringLiteral(":OakenmirrorData:UserData:Tables:NaturalArmorSizeChart"));
}

QString SpecialAbilitiesPath()
{
    return Paths::Native(QStringLiteral(":OakenmirrorData:Feats-SpAbilities:Special Abilities"));
}

std::optional<AbilityFields> StandardSizeRow(const QStringList& lines, const QString& size)
{
    std::optional<AbilityFields> found;
    for (const QString& line : lines)
        if (!IsComment(line) && TextEquals(Field(line, 1), size))
            found = AbilitiesOf(line);
    return found;
}

std::optional<QString> NaturalArmorSizeBonus(const QStringList& lines, const QString& size)
{
    for (const QString& line : lines)
        if (!IsComment(line) && TextEquals(Field(line, 1), size))
            return Field(line, 2);
    return std::nullopt;
}

std::optional<AbilityFields> ClassSizeAbilities(const QStringList& lines, const QString& size)
{
    std::optional<AbilityFields> found;
    qsizetype i = 0;
    while (i < lines.size()) {
        if (!TextEquals(lines[i++], u"SizeAbilityAdjustmentStart"))
            continue;
        for (; i < lines.size(); ++i) {
            const QString& row = lines[i];
            if (TextEquals(row, u"SizeAbilityAdjustmentEnd")) {
                ++i;
                break;
            }
            if (TextEquals(Field(row, 1), size))
                found = AbilitiesOf(row);
        }
        if (found)
            break;
    }
    return found;
}

std::optional<QString> RecommendedHitDice(const QStringList& lines, const QString& size)
{
    std::optional<QString> found;
    QString hitDie;
    qsizetype i = 0;
    while (i < lines.size()) {
        const QString& line = lines[i++];
        if (TextEquals(line, u"HitDieStart")) {
            if (i < lines.size())
                hitDie = lines[i++];
            continue;
        }
        if (!TextEquals(line, u"HDsizeChartStart"))
            continue;
        for (; i < lines.size(); ++i) {
            const QString& row = lines[i];
            if (TextEquals(row, u"HDsizeChartEnd")) {
                ++i;
                break;
            }
            if (TextEquals(Field(row, 1), size))
                found = QStringLiteral("Recommended Minimum HD: ") + Field(row, 2) + QStringLiteral(" (D") + hitDie
                    + QLatin1Char(')');
        }
        if (found)
            break;
    }
    return found;
}

QList<ClassMenuRow> ClassMenuRows(const QByteArray& menuListBytes)
{
    QList<ClassMenuRow> rows;
    const QString separator = MenuList::Separator();
    for (const MenuListEntry& entry : MenuList::Parse(menuListBytes)) {
        if (!entry.first)
            continue;
        if (TextContains(entry.name, separator))
            rows.append({ClassMenuRow::Kind::Separator, QString()});
        else
            rows.append({ClassMenuRow::Kind::Class, entry.name});
    }
    return rows;
}

QStringList SpecialAbilityNames(const QStringList& lines)
{
    QStringList names;
    for (const ListFileRow& row : ListFile::Parse(lines, ListColumns()).rows)
        names << Field(row.raw, 1);
    return names;
}

} // namespace MonsterData
