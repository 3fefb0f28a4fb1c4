#pragma once
// The list view's rows: one row of five texts per combatant, in roster order (row i is record i),
// with the row's selection, and the display choices that decide what the "Info", "HP" and "AC"
// columns show. The commands of the list view work here on the selected rows and write changed hit
// points straight into the roster; the window's list box only mirrors these rows (texts and
// selection) and hands the user's selection back.
//
// Row i stands for record i. A rebuild makes it so; the in-place rewrite rebuilds instead whenever
// the roster no longer has as many records as there are rows (a combatant added while the list was
// shown), and every command writes through the roster's checked stores, so no row ever writes past
// the roster.
#include "combat/views/CombatViewText.h"

#include <QString>

#include <array>
#include <vector>

class CombatRoster;

class ListViewRows {
public:
    enum Column { NameColumn = 0, InfoColumn = 1, HPColumn = 2, DmgColumn = 3, ACColumn = 4 };
    static constexpr int kColumns = 5;

    struct Row {
        std::array<QString, kColumns> cells;
        bool selected = false;
    };

    // What the columns show. The "Info" column: the class, or (ShowAttacks) the last rolls of the
    // attack slot ShownAttack (0 Weapon1 ... 3 SpecialAttack). The "AC" column: 0 total, 1 flat-footed, 2 touch.
    bool ShowAttacks = true;
    int ShownAttack = 0;
    int ACtype = 0;

    const std::vector<Row>& Rows() const { return m_rows; }
    int Count() const { return int(m_rows.size()); }
    const QString& Cell(int row, int column) const { return m_rows[std::size_t(row)].cells[std::size_t(column)]; }

    // One row per record, nothing selected (save results are gone).
    void Rebuild(const CombatRoster& roster);
    // Rewrites the "Info", "HP", "Dmg" and "AC" cells of every row from its record, keeping names
    // and selection; rebuilds instead (and returns true) when the row count differs from the roster.
    bool Rewrite(const CombatRoster& roster);

    // BEGIN Selection
    bool Selected(int row) const { return IsRow(row) && m_rows[std::size_t(row)].selected; }
    void SetSelected(int row, bool selected);
    void SelectAll(bool selected);
    // Exactly this row selected (none for -1).
    void SelectOnly(int row);
    // Exactly the rows whose "Info" text contains `word` selected.
    void SelectItems(const QString& word);
    int SelectedCount() const;
    std::vector<int> SelectedRows() const;
    // The first selected row, or -1.
    int ListIndex() const;
    // END Selection

    // BEGIN Commands on the selected rows (each returns the rows whose cells it changed)
    // Adds `amount` to the current hit points ("Dmg"): Damage passes minus the amount, Heal the
    // amount, the "Dmg" arrows 1 or -1. No bounds. With percentages shown, "HP" follows.
    std::vector<int> AddToCurrent(CombatRoster& roster, double amount);
    // The "HP" arrows: the total up or down by 1; a total lowered below the current hit points
    // takes them down with it.
    std::vector<int> StepTotal(CombatRoster& roster, int delta);
    // Rolls the save (a d20 each, in row order) against the DC the text begins with; the result
    // goes into "Info". With `autoSelect`, only the rows that missed stay selected.
    std::vector<int> RollSave(CombatRoster& roster, CombatViewText::Save save, const QString& dcText, bool autoSelect);
    // Rolls the attacks of the selected combatants again and rewrites the rows in place; returns
    // true when it had to rebuild them instead (see Rewrite).
    bool AttackAgain(CombatRoster& roster);
    // Moves the one selected combatant one place up (-1) or down (+1) the roster; the list is
    // rebuilt and the moved combatant's row selected. Refused with several rows selected.
    enum class MoveResult { Nothing, Refused, Moved };
    MoveResult Move(CombatRoster& roster, int direction);
    // Deletes the selected combatants, the topmost first (their initiative rows go too when the
    // option says so), then rebuilds. Returns how many were deleted.
    int RemoveSelected(CombatRoster& roster);
    // END Commands

private:
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    void WriteCells(Row& row, const CombatRoster& roster, int index) const;

    std::vector<Row> m_rows;
};
