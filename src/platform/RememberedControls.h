#pragma once
// The choices a window keeps from one opening to the next, as rows of a table:
//
//     constexpr RememberedControls::Row kRemembered[] = {
//         // control, preference key, value while none is stored
//         {"RollTypeRadio", "CH-RollTypeRadio", "3D6"},
//         {"OverrideCheck", "CH-OverrideCheck", "true"},
//         {"CustomDiceButton", "CustomDiceButton", "0"},   // one entry per member: CustomDiceButton0, 1, ...
//     };
//
// The window frame (shell/ToolWindow.h) restores them as the window opens, before the controls'
// open handlers, and stores them, in row order, as it closes. What a row keeps depends on its
// control:
//   - a radio-button array: the caption of the member that is on; restoring turns on the member
//     with the stored caption (none has it: the group stays as it is); nothing is stored while no
//     member is on;
//   - an edit field: its text;
//   - a check box or other checkable button: its mark, stored "true" or "false" (only "true" reads
//     as on);
//   - any control with a text or on/off value of its own (its Qt user property: a custom control
//     declares one): that value;
//   - an array of any of these but radio buttons: each member under the key followed by its index.
// The stored keys and values are the preferences file's own (core/EasyPrefs.h): a row restores what
// earlier versions stored under the same key.
#include <span>

namespace ControlTable {
class Table;
}

namespace RememberedControls {

struct Row {
    const char* control;
    const char* key;
    const char* defaultValue;
};

// Restores (Store: stores) every row's control from (to) the preferences, in row order. A control
// the table does not hold, or one that holds no value, throws NilObjectException.
void Restore(const ControlTable::Table& table, std::span<const Row> rows);
void Store(const ControlTable::Table& table, std::span<const Row> rows);

} // namespace RememberedControls
