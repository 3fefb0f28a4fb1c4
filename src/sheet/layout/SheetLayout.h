#pragma once
// The character sheet's control tables: one row per control, one table per window area, and the
// table of the handlers bound to them. CharacterW builds its window from these rows through the
// control-table builder (platform/ControlTable.h), and the contract tests walk the same rows, so the
// tables are the one list of the names a sheet holds.
//
// Positions are pixels of the window's content area, also for controls on a tab page. Font sizes
// are pixel sizes. The areas interleave in the window's creation order: each row's `order` is its
// place in it, 1 to 435. A row gives only data; what the handlers do lives in CharacterW's code.
#include "platform/ControlTable.h"
#include "sheet/layout/CharacterW.h"

#include <span>

namespace SheetLayout {

using ControlTable::Row;
using ControlTable::ListSetup;
using K = ControlTable::Kind;
using ControlTable::Bold;
using ControlTable::Hidden;
using ControlTable::Disabled;
using ControlTable::NoBorder;
using ControlTable::Wrap;
using ControlTable::AlignRight;
using ControlTable::AlignCenter;
using ControlTable::kL;
using ControlTable::kT;
using ControlTable::kR;
using ControlTable::kB;
using ControlTable::kTB;
using ControlTable::kTR;
using ControlTable::kLR;
using ControlTable::kLTRB;
using ControlTable::kNoIndex;
using ControlTable::kUsual;

// The tables, one per area (the top area holds the tab panel, TabPanel1, whose eight pages the
// other areas fill).
extern const std::span<const Row> kTopArea;
extern const std::span<const Row> kCombatTab;
extern const std::span<const Row> kAttacksTab;
extern const std::span<const Row> kWeaponsTab;
extern const std::span<const Row> kArmorTab;
extern const std::span<const Row> kEquipTab;
extern const std::span<const Row> kSkillsTab;
extern const std::span<const Row> kSpellsTab;
extern const std::span<const Row> kRaceClassTab;
extern const std::span<const ListSetup> kListBoxes;

// Every handled event of the sheet's controls: one row per control (or control array) and event;
// an array's handler is bound to each member 1 to 3 and receives the member's index.
extern const std::span<const ControlTable::Handler<CharacterW>> kHandlers;

// Every row of every area, in the window's creation order 1 to 435.
std::span<const Row* const> AllRows();

} // namespace SheetLayout
