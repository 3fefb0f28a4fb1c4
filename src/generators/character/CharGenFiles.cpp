#include "generators/character/CharGenFiles.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/Sections.h"

namespace CharGenFiles {

using Sections::Field;

QList<MenuRow> ClassMenuRows(TextInputStream_QZ& in)
{
    QList<MenuRow> rows;
    QString line;
    while (in.NextLine(line)) {
        if (TextEquals(Field(line, u',', 1), u"0"))
            continue;
        if (MenuList::IsSeparatorLine(line))
            rows << MenuRow{true, QString()};
        else if (!line.isEmpty())
            rows << MenuRow{false, Field(line, u',', 3)};
    }
    in.Close();
    return rows;
}

QList<MenuRow> RaceMenuRows(TextInputStream_QZ& in)
{
    const QString separator = MenuList::Separator();
    QList<MenuRow> rows;
    QString line;
    while (in.NextLine(line)) {
        if (!TextEquals(Field(line, u',', 2), u"X"))
            continue;
        const QString name = Field(line, u',', 3);
        if (TextEquals(name, separator))
            rows << MenuRow{true, QString()};
        else
            rows << MenuRow{false, name};
    }
    in.Close();
    return rows;
}

QString ReadHitDie(TextInputStream_QZ& in)
{
    struct Run {
        std::optional<QString> die;
    } run;
    constexpr Sections::SectionStep<Run> steps[] = {
        {u"HitDieStart", Sections::Shape::Values, {}, 1, [](Run& r, const QStringList& values) { r.die = values[0]; }},
    };
    Sections::ReadSections(in, steps, run, [](const Run& r) { return r.die.has_value(); });
    in.Close();
    return run.die.value_or(QString());
}

std::optional<std::array<QString, 6>> ReadAbilityAdjustments(TextInputStream_QZ& in)
{
    using Adjustments = std::optional<std::array<QString, 6>>;
    constexpr Sections::SectionStep<Adjustments> steps[] = {
        {u"AbilityAdjustmentListStart", Sections::Shape::Values, {}, 6,
         [](Adjustments& found, const QStringList& rows) {
             found.emplace();
             for (int i = 0; i < 6; ++i)
                 (*found)[i] = Field(rows[i], u';', 2);
         }},
    };
    Adjustments found;
    Sections::ReadSections(in, steps, found, [](const Adjustments& f) { return f.has_value(); });
    in.Close();
    return found;
}

} // namespace CharGenFiles
