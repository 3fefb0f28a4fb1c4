#pragma once
// The control table of the race editor (CustomRaceWindow): the area above the tabs, the six tabs'
// controls, and the list boxes' columns and first rows.
#include "platform/ControlTable.h"

#include <span>

namespace RaceEditorTables {
std::span<const ControlTable::Row> Controls();
std::span<const ControlTable::ListSetup> Lists();
} // namespace RaceEditorTables
