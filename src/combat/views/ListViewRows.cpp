/*
 * Keeps the list view's cells and selection in step with the roster and runs the commands on the
 * selected rows. Rebuild and Rewrite carry data from the records to the cells, while the hit-point
 * commands compute from a cell's text and store the result in both the cell and the record. Rows
 * and records are matched by position alone, so a command that moves or deletes records ends with
 * Rebuild. Save results live only in the "Info" cells and last until the next Rebuild or Rewrite.
 */
#include "combat/views/ListViewRows.h"

#include "combat/roster/CombatRoster.h"
#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>

using namespace CombatViewText;

// Fills four of the five cells; the name is left to Rebuild. The index must be a valid record,
// which both callers ensure by looping within the roster's count. An out-of-range ShownAttack is
// clamped to the nearest slot.
void ListViewRows::WriteCells(Row& row, const CombatRoster& roster, int index) const
{
    const CombatCharRecord& r = roster.Records()[std::size_t(index)];
    row.cells[InfoColumn] = ShowAttacks ? AttackInfo(AttackSlot(r, std::clamp(ShownAttack, 0, kAttackSlots - 1)))
                                        : r.CharClass;
    row.cells[HPColumn] = roster.ShowPercentHP() ? HitPointPercent(r.HPDamage, r.HPtotal) : r.HPtotal;
    row.cells[DmgColumn] = r.HPDamage;
    row.cells[ACColumn] = ArmorClassOfKind(r, ACtype);
}

void ListViewRows::Rebuild(const CombatRoster& roster)
{
    // Assigning fresh rows is what drops the old selection.
    m_rows.assign(std::size_t(roster.Count()), Row());
    for (int i = 0; i < roster.Count(); ++i) {
        Row& row = m_rows[std::size_t(i)];
        row.cells[NameColumn] = roster.Records()[std::size_t(i)].Name;
        WriteCells(row, roster, i);
    }
}

bool ListViewRows::Rewrite(const CombatRoster& roster)
{
    // Equal counts are taken to mean the same combatants in the same order, so names are not
    // refreshed here; after a reorder, call Rebuild instead.
    if (Count() != roster.Count()) {
        Rebuild(roster);
        return true;
    }
    for (int i = 0; i < Count(); ++i)
        WriteCells(m_rows[std::size_t(i)], roster, i);
    return false;
}

// BEGIN Selection

void ListViewRows::SetSelected(int row, bool selected)
{
    if (IsRow(row))
        m_rows[std::size_t(row)].selected = selected;
}

void ListViewRows::SelectAll(bool selected)
{
    for (Row& row : m_rows)
        row.selected = selected;
}

void ListViewRows::SelectOnly(int row)
{
    for (int i = 0; i < Count(); ++i)
        m_rows[std::size_t(i)].selected = i == row;
}

void ListViewRows::SelectItems(const QString& word)
{
    for (Row& row : m_rows)
        row.selected = TextContains(row.cells[InfoColumn], word);
}

int ListViewRows::SelectedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

std::vector<int> ListViewRows::SelectedRows() const
{
    std::vector<int> out;
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)].selected)
            out.push_back(i);
    return out;
}

int ListViewRows::ListIndex() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)].selected)
            return i;
    return -1;
}

// END Selection

// BEGIN Commands

std::vector<int> ListViewRows::AddToCurrent(CombatRoster& roster, double amount)
{
    std::vector<int> changed;
    for (int i : SelectedRows()) {
        Row& row = m_rows[std::size_t(i)];
        // The sum starts from the shown cell, not the record: "12" with an amount of -5 becomes
        // "7" in both places.
        const QString current = NumText(Val(row.cells[DmgColumn]) + amount);
        if (!roster.StoreField(i, RecordField::HPDamage, current))
            continue; // a row without its record (the roster shrank unseen) writes nothing
        row.cells[DmgColumn] = current;
        if (roster.ShowPercentHP()) {
            // The store above succeeded, so the record exists and the pointer can be used without
            // a test. The percentage needs the new HPDamage, hence after the store.
            const CombatCharRecord& r = *roster.Record(i);
            row.cells[HPColumn] = HitPointPercent(r.HPDamage, r.HPtotal);
        }
        changed.push_back(i);
    }
    return changed;
}

std::vector<int> ListViewRows::StepTotal(CombatRoster& roster, int delta)
{
    std::vector<int> changed;
    if (roster.ShowPercentHP()) // the column shows percentages then, and its arrows are disabled
        return changed;
    for (int i : SelectedRows()) {
        if (!roster.IsIndex(i))
            continue;
        Row& row = m_rows[std::size_t(i)];
        // This reads the cell as a plain total. A percentage such as "75%" would be read as 75 and
        // stored as a total of 76, which is why the early return above matters.
        const QString total = NumText(Val(row.cells[HPColumn]) + delta);
        row.cells[HPColumn] = total;
        // Current follows only when the lowered total drops below it: 10 of 10 becomes 9 of 9, but
        // 5 of 10 becomes 5 of 9. Raising the total leaves current alone.
        if (delta < 0 && Val(total) < Val(row.cells[DmgColumn])) {
            row.cells[DmgColumn] = total;
            roster.StoreField(i, RecordField::HPDamage, total);
        }
        roster.StoreField(i, RecordField::HPtotal, total);
        changed.push_back(i);
    }
    return changed;
}

std::vector<int> ListViewRows::RollSave(CombatRoster& roster, Save save, const QString& dcText, bool autoSelect)
{
    std::vector<int> changed;
    if (save == Save::None)
        return changed;
    const double dc = Val(dcText);
    // SelectedRows returns a copy, so deselecting rows inside the loop does not disturb which
    // combatants roll.
    for (int i : SelectedRows()) {
        const CombatCharRecord* r = roster.Record(i);
        if (!r)
            continue;
        // Widening to 64 bits before the addition keeps a very large bonus from overflowing int.
        const std::int64_t total = std::int64_t(App::DieRoll(20)) + SaveBonus(*r, save);
        Row& row = m_rows[std::size_t(i)];
        row.cells[InfoColumn] = SaveResult(total, dc);
        if (autoSelect)
            row.selected = TextContains(row.cells[InfoColumn], u"Missed");
        changed.push_back(i);
    }
    return changed;
}

bool ListViewRows::AttackAgain(CombatRoster& roster)
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty())
        return false;
    // Every attack is rolled before the cells are rewritten once, which also replaces save results
    // left in "Info".
    for (int i : rows)
        roster.Attack(i);
    return Rewrite(roster);
}

ListViewRows::MoveResult ListViewRows::Move(CombatRoster& roster, int direction)
{
    if (SelectedCount() > 1)
        return MoveResult::Refused;
    const int r = ListIndex();
    const int to = r + (direction < 0 ? -1 : 1);
    // The test on r is needed because with nothing selected r is -1, and moving down would give
    // row 0, a valid target.
    if (r < 0 || !IsRow(to) || !roster.SwapCombatants(r, to))
        return MoveResult::Nothing;
    Rebuild(roster);
    SelectOnly(to);
    return MoveResult::Moved;
}

int ListViewRows::RemoveSelected(CombatRoster& roster)
{
    // One pass per selected row, always deleting the topmost selected one: removing its row along
    // with its record keeps row i on record i for the next pass.
    const int n = SelectedCount();
    int deleted = 0;
    for (int pass = 0; pass < n; ++pass) {
        const int r = ListIndex();
        if (r < 0)
            break;
        // A row without a record is still erased below but not counted, so each pass uses up one
        // selected row.
        if (roster.IsIndex(r)) {
            roster.DeleteCHrecord(r, true);
            ++deleted;
        }
        m_rows.erase(m_rows.begin() + r);
    }
    Rebuild(roster);
    return deleted;
}

// END Commands
