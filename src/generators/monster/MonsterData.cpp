/*
 * Finds the row of a creature size in the lines of ";"-separated rules files and hands its fields
 * back as text. The two table readers walk the lines themselves and skip comments. The two class
 * file readers give a step table to Sections::ReadSections, whose callbacks leave the match in a
 * local Run that the stop condition then looks at. The path functions only build names: the caller
 * reads the file and passes its lines in.
 */
#include "generators/monster/MonsterData.h"

#include "core/Paths.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"
#include "shell/lists/ListFile.h"

namespace MonsterData {

namespace {

QString Field(const QString& line, int n)
{
    return Sections::Field(line, u';', n);
}

// Field 1 is the row's key, so "Large;8;-2;4" gives {"8", "-2", "4"}.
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
    // The step callbacks capture nothing, so the size looked for and the result travel in Run. It
    // refers to the caller's size, which outlives the call.
    struct Run {
        const QString& size;
        std::optional<AbilityFields> found;
    } run{size, std::nullopt};
    constexpr Sections::SectionStep<Run> steps[] = {
        {u"SizeAbilityAdjustmentStart", Sections::Shape::List, u"SizeAbilityAdjustmentEnd", 0,
         [](Run& r, const QStringList& rows) {
             for (const QString& row : rows)
                 if (TextEquals(Field(row, 1), r.size))
                     r.found = AbilitiesOf(row);
         }},
    };
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, steps, run, [](const Run& r) { return r.found.has_value(); });
    return run.found;
}

std::optional<QString> RecommendedHitDice(const QStringList& lines, const QString& size)
{
    // The text is built when the chart row is met, with the hitDie held at that moment: "8" and
    // then "Large;4" give "Recommended Minimum HD: 4 (D8)". Without an earlier hit die it ends in
    // "(D)".
    struct Run {
        const QString& size;
        QString hitDie;
        std::optional<QString> found;
    } run{size, QString(), std::nullopt};
    constexpr Sections::SectionStep<Run> steps[] = {
        {u"HitDieStart", Sections::Shape::Values, {}, 1, [](Run& r, const QStringList& values) { r.hitDie = values[0]; }},
        {u"HDsizeChartStart", Sections::Shape::List, u"HDsizeChartEnd", 0,
         [](Run& r, const QStringList& rows) {
             for (const QString& row : rows)
                 if (TextEquals(Field(row, 1), r.size))
                     r.found = QStringLiteral("Recommended Minimum HD: ") + Field(row, 2) + QStringLiteral(" (D")
                         + r.hitDie + QLatin1Char(')');
         }},
    };
    Sections::LineCursor in(lines);
    Sections::ReadSections(in, steps, run, [](const Run& r) { return r.found.has_value(); });
    return run.found;
}

QStringList SpecialAbilityNames(const QStringList& lines)
{
    QStringList names;
    // Default columns will do, as just the raw text of each row is used.
    for (const ListFileRow& row : ListFile::Parse(lines, ListColumns()).rows)
        names << Field(row.raw, 1);
    return names;
}

} // namespace MonsterData
