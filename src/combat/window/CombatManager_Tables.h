#pragma once
// The control tables of the combat manager window (CombatManager_Tables.cpp).
#include "platform/ControlTable.h"

#include <span>

namespace CombatManagerTables {

// The info tip's home, where it waits hidden.
inline constexpr int kTipBackLeft = 720, kTipBackTop = 507;
inline constexpr int kTipTextLeft = 724, kTipTextTop = 511;

// Every row, in creation order.
std::span<const ControlTable::Row* const> AllRows();
// The two lists' columns and headings.
std::span<const ControlTable::ListSetup> Lists();

} // namespace CombatManagerTables
