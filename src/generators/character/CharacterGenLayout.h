#pragma once
// The character generator window's control table and the fixed rows of its pop-up menus.
#include "platform/ControlTable.h"

#include <span>

namespace CharacterGenLayout {

inline constexpr int kWidth = 900;
inline constexpr int kHeight = 492;
// Controls without a size of their own use this font size.
inline constexpr int kUsualSize = 12;

struct MenuItems {
    const char* menu;
    const char* items[10]; // after the title row the table gives; null after the last
};

std::span<const ControlTable::Row> Rows();
std::span<const MenuItems> Menus();

} // namespace CharacterGenLayout
