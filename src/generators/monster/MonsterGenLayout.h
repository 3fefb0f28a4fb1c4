#pragma once
// The monster generator window's controls: one row per control (ControlTable), the movement list's
// columns and first rows, and the rows of every pop-up menu with the row each starts on. Only what
// the controls are and where they stand; what they do is MonsterGenWindow's.
#include "platform/ControlTable.h"

#include <span>

namespace MonsterGenLayout {

inline constexpr int kWidth = 900;
inline constexpr int kHeight = 492;
inline constexpr int kUsualSize = 11;

// The six abilities, top to bottom: the first three letters of every control of a grid row.
inline constexpr const char* kAbilities[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
inline constexpr int kAbilityCount = 6;
inline constexpr int kRollColumns = 3; // STRedit ... CHAedit, indices 0 to 2
inline constexpr int kModColumns = 2;  // STRModEdit ... CHAModEdit, indices 0 and 1

// Every control, in creation order (group boxes before what they hold).
std::span<const ControlTable::Row> Rows();
// The movement list: its columns, headings and starting rows.
std::span<const ControlTable::ListSetup> Lists();

// A pop-up menu's rows and the row it starts on (-1: none).
struct MenuRows {
    const char* name;
    std::span<const char* const> rows;
    int selected;
};
std::span<const MenuRows> Menus();

} // namespace MonsterGenLayout
