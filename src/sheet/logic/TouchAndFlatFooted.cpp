/*
 * Reads five armour class fields of a record as numbers, derives two reduced totals from them and
 * returns those as text, leaving the record untouched.
 */
#include "sheet/logic/TouchAndFlatFooted.h"

#include "core/ControlRecord.h"
#include "core/TextUtil.h"

namespace TouchAndFlatFooted {

Values Of(const Row& row)
{
    // Total 18 with dex 3 gives 15 flat-footed; with dex -1 it stays 18.
    return {row.total - row.armour - row.shield - row.natural, row.dex < 0 ? row.total : row.total - row.dex};
}

Row RowOf(const ControlRecord& c)
{
    const auto number = [&c](const char* control) { return Val(c.Text(QLatin1String(control))); };
    return {number("ACtotalEdit"), number("ACarmorBonusEdit"), number("ACshieldBonusEdit"), number("ACnaturalArEdit"),
            number("ACdexModEdit")};
}

Texts TextsOf(const ControlRecord& character)
{
    const Values values = Of(RowOf(character));
    return {NumText(values.touch), NumText(values.flatFooted)};
}

} // namespace TouchAndFlatFooted
