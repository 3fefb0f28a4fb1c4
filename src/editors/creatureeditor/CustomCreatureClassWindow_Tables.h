#pragma once
// The control table of the creature class editor (CustomCreatureClassWindow): the strip above the
// tabs, the five tabs' controls, and the list boxes' columns.
#include "platform/ControlTable.h"

#include <span>

namespace CreatureEditorTables {
std::span<const ControlTable::Row> Controls();
std::span<const ControlTable::ListSetup> Lists();
} // namespace CreatureEditorTables
