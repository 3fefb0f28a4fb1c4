#include "statblock/SpellLines.h"

namespace StatBlock {

// The spell lines come with the spell lists (the next step of the stat block); until then a spell
// group shows its class's line empty.
QString BuildSpellHeaderString(const ControlRecord&, StyleWord, const QString&)
{
    return QString();
}

QString BuildSpellListString(const ControlRecord&, StyleWord, const QString&, const SpellLists&)
{
    return QString();
}

} // namespace StatBlock
