#pragma once
// The spell group lines of the styled stat blocks: for each spellcasting class of a sheet, a header
// in italic ("Cleric Spells Prepared (3/3/2; base DC = 13 + spell level):") and the class's spells
// by level ("0—Light; 1—Bless, Protection from Evil*"), a cleric's domain spells marked and the
// domains named. The spell levels and the domains come from the spell files (statblock/SpellLists.h).
#include "statblock/Builders.h"

#include <QString>

class ControlRecord;
class SpellLists;

namespace StatBlock {

// The header of the spell group of `className`: the kind of list, the per-level counts and, in
// "Magazine", the base save DC.
QString BuildSpellHeaderString(const ControlRecord& sheet, StyleWord style, const QString& className);
// The spells of `className` that the sheet lists and the class's spell list knows, by level, the
// levels the class cannot cast yet left out.
QString BuildSpellListString(const ControlRecord& sheet, StyleWord style, const QString& className,
                             const SpellLists& lists);

} // namespace StatBlock
