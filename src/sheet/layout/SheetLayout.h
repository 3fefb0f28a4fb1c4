#pragma once
// The character sheet's control tables: one row per control (its control record), one table per
// window area, in creation order. CharacterW builds its window from these rows, and the contract
// tests walk the same rows, so the tables are the one list of the names a sheet holds.
//
// Positions are pixels of the window's content area, also for controls on a tab page. Font sizes
// are pixel sizes. A row gives only data; what the handlers do lives in CharacterW's code.
#include "sheet/layout/CharacterW.h"

#include <cstdint>
#include <span>

namespace SheetLayout {

// Control kinds, realised as: Edit QLineEdit, TextArea (multi-line edit field), Label QLabel,
// ListBox, PushButton and BevelButton QPushButton, CheckBox QCheckBox, LittleArrows,
// SeparatorH/V QFrame line, GroupBox QGroupBox, PopupMenu QComboBox, TabPanel QTabWidget.
enum class K : std::uint8_t {
    Edit,
    TextArea,
    Label,
    ListBox,
    PushButton,
    BevelButton,
    CheckBox,
    LittleArrows,
    SeparatorH,
    SeparatorV,
    GroupBox,
    PopupMenu,
    TabPanel,
};

// Flags: what differs from a kind's usual record.
inline constexpr unsigned Bold = 1u << 0;
inline constexpr unsigned Hidden = 1u << 1;
inline constexpr unsigned Disabled = 1u << 2;
inline constexpr unsigned NoBorder = 1u << 3; // edit field drawn without a frame
inline constexpr unsigned Wrap = 1u << 4;     // static text whose caption wraps in its box
inline constexpr unsigned AlignRight = 1u << 5;
inline constexpr unsigned AlignCenter = 1u << 6;
inline constexpr unsigned Styled = 1u << 7; // multi-line field that holds runs of styles

// Anchors: the edges of the window a control keeps its distance to. No anchor (0) behaves as
// left and top; a control anchored to two opposite edges stretches.
inline constexpr unsigned kL = 1u << 0, kT = 1u << 1, kR = 1u << 2, kB = 1u << 3;
inline constexpr unsigned kTB = kT | kB, kTR = kT | kR, kLR = kL | kR, kLTRB = kL | kT | kR | kB;

// Text colour as 0xRRGGBB; kBlack leaves the platform's usual text colour.
inline constexpr std::int32_t kBlack = 0;

// One handled event of a control and the CharacterW method it runs.
struct SheetEvent {
    enum class On : std::uint8_t { None, Text, Click, Focus, Change, Up, Down, Sort, Open };
    On on = On::None;
    void (CharacterW::*plain)() = nullptr;     // handlers without arguments
    void (CharacterW::*indexed)(int) = nullptr; // control-array handlers: the member's index
    bool (CharacterW::*sort)(int) = nullptr;    // column-sort handlers: the column clicked
};

using Plain = void (CharacterW::*)();
using Indexed = void (CharacterW::*)(int);
constexpr SheetEvent OnText(Plain h) { return {SheetEvent::On::Text, h, nullptr, nullptr}; }
constexpr SheetEvent OnText(Indexed h) { return {SheetEvent::On::Text, nullptr, h, nullptr}; }
constexpr SheetEvent OnClick(Plain h) { return {SheetEvent::On::Click, h, nullptr, nullptr}; }
constexpr SheetEvent OnClick(Indexed h) { return {SheetEvent::On::Click, nullptr, h, nullptr}; }
constexpr SheetEvent OnFocus(Plain h) { return {SheetEvent::On::Focus, h, nullptr, nullptr}; }
constexpr SheetEvent OnChange(Plain h) { return {SheetEvent::On::Change, h, nullptr, nullptr}; }
constexpr SheetEvent OnOpen(Plain h) { return {SheetEvent::On::Open, h, nullptr, nullptr}; }
constexpr SheetEvent OnUp(Plain h) { return {SheetEvent::On::Up, h, nullptr, nullptr}; }
constexpr SheetEvent OnDown(Plain h) { return {SheetEvent::On::Down, h, nullptr, nullptr}; }
constexpr SheetEvent OnSort(bool (CharacterW::*h)(int)) { return {SheetEvent::On::Sort, nullptr, nullptr, h}; }

// One control's record.
struct ControlRow {
    int pos;          // place in the sheet's creation order, 1 to 435
    const char* name; // objectName; the members of a control array share it
    int index;        // 1 to 3 for a control-array member, 0 for any other control
    K kind;
    int tab; // 1 to 8: the page of TabPanel1 it lies on; 0: the window itself
    int left, top, width, height;
    const char* text; // initial text or caption; "\r" between lines
    int size;         // font pixel size; 0 for controls without text
    unsigned flags = 0;
    unsigned anchors = 0;
    std::int32_t color = kBlack;
    SheetEvent events[2] = {};
    const char* parent = nullptr; // a group box holding the control, else the window or its page
};

// A list box's columns and the rows it is created with.
struct ListSetup {
    const char* name;
    int columns;
    const char* widths;   // as ListBox::SetColumnWidths takes them
    const char* headings; // separated by "|"
    const char* rows;     // rows separated by "\n", cells by "|"; "" for none
};

// The tables, one per area, each in creation order (the areas interleave in the window's order).
extern const std::span<const ControlRow> kTopArea;
extern const std::span<const ControlRow> kCombatTab;
extern const std::span<const ControlRow> kAttacksTab;
extern const std::span<const ControlRow> kWeaponsTab;
extern const std::span<const ControlRow> kArmorTab;
extern const std::span<const ControlRow> kEquipTab;
extern const std::span<const ControlRow> kSkillsTab;
extern const std::span<const ControlRow> kSpellsTab;
extern const std::span<const ControlRow> kRaceClassTab;
extern const std::span<const ListSetup> kListBoxes;

// The tab panel's own record and its page captions, tab 1 to 8.
extern const ControlRow kTabPanel;
extern const char* const kTabCaptions[8];

// Every row of every area (with the tab panel), in the window's creation order 1 to 435.
std::span<const ControlRow* const> AllRows();

} // namespace SheetLayout
