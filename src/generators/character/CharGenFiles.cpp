/*
 * Pulls facts out of a class or race file by a marker line and the number of lines to take after
 * it. Each reader gives ReadSections one such step and a result that starts empty. Both close the
 * caller's stream before returning.
 */
#include "generators/character/CharGenFiles.h"

#include "core/InputOutput_Module.h"
#include "rulesdata/Sections.h"

namespace CharGenFiles {

using Sections::Field;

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
             // The optional must hold a value before the loop writes into it, and the stop test
             // looks for that value.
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
