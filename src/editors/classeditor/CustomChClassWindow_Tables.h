#pragma once
// The control table of the character class editor (CustomChClassWindow): the strip above the tabs,
// the seven tabs' controls, and the list boxes' columns.
#include "platform/ControlTable.h"

#include <span>

namespace ClassEditorTables {
std::span<const ControlTable::Row> Controls();
std::span<const ControlTable::ListSetup> Lists();
} // namespace ClassEditorTables
