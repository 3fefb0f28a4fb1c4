#pragma once
// The control tables of the combat manager's "Single Record Detail" page (DetailView_Tables.cpp):
// the record header, hit points, saves and defence, the three weapon blocks, the special attack and
// the buttons of the right-hand column. The page's scroll bar SRD_ScrollBar is built with the
// window's frame (CombatManager_Tables.cpp).
#include "platform/ControlTable.h"

#include <span>

namespace DetailViewTables {

// Every row of the page, in creation order.
std::span<const ControlTable::Row* const> Rows();

} // namespace DetailViewTables
