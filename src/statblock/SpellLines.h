#pragma once
// The spell group lines of the styled stat blocks: for each spellcasting class of a sheet, a header
// in italic ("Cleric Spells Prepared (3/3/2; base DC = 13 + spell level):") and the class's spells
// by level ("0—Light; 1—Bless, Protection from Evil*"), a cleric's domain spells marked and the
// domains named. The spell levels and the domains come from the spell files (statblock/SpellLists.h).
#include "statblock/Builders.h"

#include <QHash>
#include <QString>
#include <QStringList>

class ControlRecord;
class SpellLists;

namespace StatBlock {

// The spell lines of one block. The groups are found in one pass over the spell rows and the
// character's spells read once; a line is made once for what it depends on (the class's spell
// list, the levels it can cast, cleric or not), so a sheet of many spell groups costs what its rows
// cost.
class SpellGroupLines {
public:
    SpellGroupLines(const ControlRecord& sheet, const SpellLists& lists);
    QString Header(StyleWord style, const QString& className) const;
    QString List(const QString& className) const;

private:
    QString Cell(int row, int column) const;
    // The first row of the last group whose class cell is `className`; row 0 when none is.
    int GroupRow(const QString& className) const;

    const ControlRecord& m_sheet;
    const SpellLists& m_lists;
    int m_rows = 0;
    QHash<QString, int> m_lastGroup;
    mutable QStringList m_spells;   // the character's spell lines, once read
    mutable bool m_spellsRead = false;
    mutable QHash<QString, QString> m_made; // lines made, by what they depend on
};

// The header of the spell group of `className`: the kind of list, the per-level counts and, in
// "Magazine", the base save DC.
QString BuildSpellHeaderString(const ControlRecord& sheet, StyleWord style, const QString& className);
// The spells of `className` that the sheet lists and the class's spell list knows, by level, the
// levels the class cannot cast yet left out.
QString BuildSpellListString(const ControlRecord& sheet, StyleWord style, const QString& className,
                             const SpellLists& lists);

} // namespace StatBlock
