#pragma once
// The class files' spell charts on the sheet's spell groups.
//
// A spell group is four rows of the sheet's SpellListBox, the first at a row index divisible by 4:
// class name / "Spells per Day", "Type:" + spell type / "Bonus Spells", "Spell Level:" + caster
// level / "Spells Known", key ability code / "Spell Save DC"; columns 2 to 11 hold spell levels 0
// to 9. A class file's chart, between the lines "SpellsChartStart" and "SpellsChartEnd", holds one
// line per caster level (line n for level n), 20 fields separated by ",": the spells per day of
// levels 0 to 9, then the spells known of levels 0 to 9.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

class ControlRecord;

namespace SpellChart {

// The lines of a chart that count: caster levels 1 to 20.
inline constexpr int kChartLines = 20;
// The rows of a spell group, counted from its first row (the class name / "Spells per Day").
inline constexpr int kGroupRows = 4;
inline constexpr int kTypeRow = 1;    // "Type:" + spell type / "Bonus Spells"
inline constexpr int kLevelRow = 2;   // "Spell Level:" + caster level / "Spells Known"
inline constexpr int kAbilityRow = 3; // key ability code / "Spell Save DC"
// Spell levels 0 to kLevels - 1; spell level L sits in column L + kLevel0Column.
inline constexpr int kLevels = 10;
inline constexpr int kLevel0Column = 2;

// The caster level in a group's third-row text: the number that begins the part between the first
// ":" and the next ":" (or the end); 0 when there is none. "Spell Level:7" gives 7.
int CasterLevel(const QString& cellText);

// A caster level is a whole number: the chart has a line per level. A spell level adjustment (a
// race's or a class's in its file, or one typed on the sheet) moves it by its whole levels, the
// whole number its text reads ("2½" two, "−½" none, "-1" one down), wherever it is applied.
std::int32_t AdjustmentLevels(QStringView adjustment);
// `level` moved by `levels`, held within 32 bits: the level a group shows is the level its chart
// line and every later reader take.
std::int32_t MovedCasterLevel(std::int32_t level, std::int32_t levels);

// The chart lines (at most the first 20) of the class file of the class `className`, looked up by
// name in ":OakenmirrorData:ClassFiles", then in ":OakenmirrorData:UserData:ClassFiles"; none for a
// name that is not a bare file name, a class without a file, or a file without a chart.
std::optional<QStringList> ChartOf(const QString& className);

// Writes the spells per day and spells known of `chart` for the caster level of the class's spell
// group in the character's SpellListBox (a level above 20 takes the chart's last line). The group
// is the last one whose first row's class cell contains the class name (the first group when none
// does); a list without that group, or a level the chart has no line for, changes nothing.
void ApplyChart(ControlRecord& character, const QString& className, const QStringList& chart);

} // namespace SpellChart

namespace App {

// Re-reads the spells per day and spells known of the class `className`'s spell group in the
// character's SpellListBox (a sheet's record, or a record without a window) from that class's file
// (SpellChart::ChartOf, then SpellChart::ApplyChart). Class application, which may ask for the
// same chart many times, reads each class's chart once (ClassApply::Application::ReadSpellChart).
void ReadSpellChart(ControlRecord& character, const QString& className);

} // namespace App
