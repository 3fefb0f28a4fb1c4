/*
 * Turns the four-row spell groups of a character record into the header and the spell line of each
 * spellcasting class. Constructing a SpellGroupLines maps class names to group rows. Header then
 * reads its counts from the record alone, while List also looks up the character's own spell lines
 * in the shared lists to learn their levels. Spells pass through List as "level.name" items that
 * are sorted, stripped of duplicates and joined.
 */
#include "statblock/SpellLines.h"

#include "core/ControlRecord.h"
#include "core/TextUtil.h"
#include "statblock/SpellLists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace StatBlock {

namespace {

const QString kSpellList = u"SpellListBox"_s;
// A domain line of a cleric's spells: "<name> Domain—".
const QString kDomainMarker = u" Domain\u2014"_s;

bool IsPsionic(const QString& className)
{
    return TextContains(className, u"Psion");
}

} // namespace

// Keeps references only, so the record and the lists must outlive the object. The row count and
// the group map are taken here, so rows added later are not seen.
SpellGroupLines::SpellGroupLines(const ControlRecord& sheet, const SpellLists& lists)
    : m_sheet(sheet), m_lists(lists), m_rows(sheet.RowCount(kSpellList))
{
    // The class name stands in column 0 of a group's first row. Inserting replaces an earlier
    // value, so the later of two groups for one class wins.
    for (int r = 0; r <= m_rows - 1; r += 4)
        m_lastGroup.insert(sheet.Cell(kSpellList, r, 0), r);
}

QString SpellGroupLines::Cell(int row, int column) const
{
    // A group cut short reads as empty cells.
    return row < m_rows ? m_sheet.Cell(kSpellList, row, column) : QString();
}

int SpellGroupLines::GroupRow(const QString& className) const
{
    return m_lastGroup.value(className, 0);
}

QString SpellGroupLines::Header(StyleWord style, const QString& className) const
{
    const int g = GroupRow(className);
    QString heading;
    QString counts;
    if (IsPsionic(className)) {
        heading = u"Psionic Powers"_s;
        QStringList known;
        for (int c = 2; c <= 11; ++c)
            if (const QString k = Cell(g + 2, c); !TextEquals(k, u"-"))
                known << k;
        counts = known.join(u'/') + u" Points:"_s + m_sheet.Text(u"PsionicPointsTotalEdit"_s);
    } else {
        if (TextEquals(className, u"Sorceror"))
            heading = u"Sorceror Spells Known"_s;
        else if (TextEquals(className, u"Cleric"))
            heading = u"Cleric Spells Prepared"_s;
        else if (TextEquals(className, u"Wizard"))
            heading = u"Wizard Spells Prepared"_s;
        else
            heading = className + u" Spells Known"_s;
        QStringList perLevel;
        // Columns 2 to 11 stand for levels 0 to 9. A level marked "-" is left out; otherwise the
        // row below is added, so 3 and 1 print as 4. Widening before the addition keeps two large
        // figures from overflowing.
        for (int c = 2; c <= 11; ++c) {
            const QString perDay = Cell(g, c);
            if (TextEquals(perDay, u"-"))
                continue;
            perLevel << QString::number(qint64(WholeNumber(perDay)) + qint64(WholeNumber(Cell(g + 1, c))));
        }
        counts = perLevel.join(u'/');
    }
    if (style == StyleWord::UndeadMage)
        return heading + u" ("_s + counts + u"): "_s;
    return heading + u" ("_s + counts + u"; base DC = "_s + Cell(g + 3, 2) + u" + spell level):"_s;
}

QString SpellGroupLines::List(const QString& className) const
{
    // The list a class's spells are looked up in.
    QString key = className;
    if (TextEquals(className, u"Wizard") || TextEquals(className, u"Sorcerer"))
        key = u"Sorcerer and Wizard"_s;
    else if (IsPsionic(className))
        key = u"Psionic"_s;

    // Levels 1 upward count while the group has spells per day for them; level 0 always does.
    const int g = GroupRow(className);
    // Column 3 is level 1 and counting ends at the first "-", so "3", "2", "-" gives 2, the
    // highest level the line may show.
    int castable = 0;
    for (int c = 3; c <= 11; ++c) {
        if (TextEquals(Cell(g, c), u"-"))
            break;
        ++castable;
    }

    const int entry = m_lists.EntryOf(key);
    const bool cleric = TextEquals(className, u"Cleric");
    // Without a spell list and without domains no spell is found.
    if (entry == 0 && !cleric)
        return QString();
    // The "c" keeps a cleric's line, which carries domains, apart from another made with the same
    // list and levels.
    const QString made = key + u'\n' + QString::number(castable) + (cleric ? u"c"_s : u""_s);
    if (const auto it = m_made.constFind(made); it != m_made.constEnd())
        return *it;
    if (!m_spellsRead) {
        m_spells = Lines(m_sheet.Text(u"SpellListEdit"_s));
        m_spellsRead = true;
    }

    QStringList items;
    QList<int> domains;
    for (const QString& line : m_spells) {
        if (line.isEmpty())
            continue;
        const qsizetype dot = line.indexOf(u'.');
        const QString name = dot < 0 ? line : line.left(dot);
        if (cleric && TextContains(name, kDomainMarker)) {
            const int domain = m_lists.DomainOf(name.chopped(std::min<qsizetype>(name.size(), kDomainMarker.size())));
            if (domain == 0)
                continue;
            domains << domain;
            // Field 0 is the domain's name and field 1 its power, so the spell of level k is field
            // k + 1.
            const QStringList fields = m_lists.SpellsByDomain[domain].split(u';');
            for (int k = 1; k <= 9; ++k)
                items << QString::number(k) + u'.' + fields.value(k + 1) + u'*';
            continue;
        }
        if (const int level = m_lists.LevelIn(entry, name); level >= 0)
            items << QString::number(level) + u'.' + name;
    }
    // Each item starts with a single digit, so plain text order is also level order, and equal
    // items become neighbours, as std::unique requires. "1.Bless" and "1.Bless*" differ, so both
    // stay.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());

    QString out;
    int previous = -1;
    for (const QString& item : items) {
        const int level = item.at(0).unicode() - u'0'; // the digit written into the item above
        if (level > castable)
            continue;
        const QString text = item.mid(2);
        if (level != previous) {
            // Items "0.Light", "1.Aid", "1.Bless" become " 0—Light; 1—Aid, Bless".
            out += (previous < 0 ? u" "_s : u"; "_s) + QString::number(level) + u'\u2014' + text;
            previous = level;
        } else {
            out += u", "_s + text;
        }
    }

    if (cleric && !domains.isEmpty()) {
        QStringList named;
        for (int d : domains) {
            const QString& domain = m_lists.SpellsByDomain[d];
            named << domain.section(u';', 0, 0) + u'(' + domain.section(u';', 1, 1) + u')';
        }
        out += QString(kCR) + u"* Domain Spell. Domain"_s + (domains.size() == 1 ? u": "_s : u"s: "_s)
               + named.join(u"; "_s);
    }
    m_made.insert(made, out);
    return out;
}

QString BuildSpellHeaderString(const ControlRecord& sheet, StyleWord style, const QString& className)
{
    // Header never consults the lists, so one shared empty set is enough.
    static const SpellLists kNone;
    return SpellGroupLines(sheet, kNone).Header(style, className);
}

QString BuildSpellListString(const ControlRecord& sheet, StyleWord, const QString& className, const SpellLists& lists)
{
    return SpellGroupLines(sheet, lists).List(className);
}

} // namespace StatBlock
