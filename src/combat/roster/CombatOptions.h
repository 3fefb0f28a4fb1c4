#pragma once
// The five combat options of the "Options" page. Each is a check box whose state is kept in a
// boolean preference of its own: read when the combat manager opens, stored when it closes.
// The option that shows hit points as percentages is stored under "HPasPercentage", not under its
// control's name.
#include <QString>

#include <array>

enum class CombatOption { InitRemoveCheck, ManagerRemoveCheck, ShowCharCheck, AutoInitCheck, DisplayHPpercentCB };

struct CombatOptionInfo {
    CombatOption option;
    const char* control; // the check box's name
    const char* prefKey;
    bool defaultValue;
};

// In their order on the page, top to bottom.
inline constexpr std::array<CombatOptionInfo, 5> kCombatOptions = {{
    {CombatOption::InitRemoveCheck, "InitRemoveCheck", "InitRemoveCheck", true},
    {CombatOption::ManagerRemoveCheck, "ManagerRemoveCheck", "ManagerRemoveCheck", true},
    {CombatOption::ShowCharCheck, "ShowCharCheck", "ShowCharCheck", true},
    {CombatOption::AutoInitCheck, "AutoInitCheck", "AutoInitCheck", true},
    {CombatOption::DisplayHPpercentCB, "DisplayHPpercentCB", "HPasPercentage", false},
}};

class CombatOptions {
public:
    CombatOptions(); // every option at its default

    bool Get(CombatOption option) const { return m_values[std::size_t(option)]; }
    void Set(CombatOption option, bool value) { m_values[std::size_t(option)] = value; }

    // Reads every option from the preferences (a missing entry gives the default, any text other
    // than "true" gives false); stores every option into the preferences in memory.
    static CombatOptions FromPrefs();
    void ToPrefs() const;

    bool operator==(const CombatOptions&) const = default;

private:
    std::array<bool, kCombatOptions.size()> m_values{};
};
