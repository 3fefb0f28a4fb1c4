#pragma once
// The rules read once at start-up from ":OakenmirrorData:StartupItemsData": base armour class, the
// ability modifier behind each saving throw, the formulas of an ability modifier and of skill points,
// and the size chart. The rest of the program reads these values directly; nothing changes them after
// start-up.
//
// File format (MacRoman, one entry a line): lines beginning with "#" and empty lines are skipped; a
// line containing a key name ("BaseArmorClass", "FortSave", "ReflexSave", "WillSave", "AbilityMod",
// "SkillPt1st", "SkillPt2nd", "<SizeChart>", "HPadjust", "NumAttacksFormula", tested in that order,
// the first found deciding) sets that value to the text between its first "=" and the next "=" (blanks
// kept). "<SizeChart>" opens the size chart: every following line up to the line "</SizeChart>" is a
// row "name:modifier:speed" (at most nine rows). A later key line overrides an earlier one.
#include <QString>

#include <array>
#include <cstdint>

namespace StartupItems {

inline constexpr int kSizeRows = 9;
inline constexpr int kSizeColumns = 3;
using SizeChart = std::array<std::array<QString, kSizeColumns>, kSizeRows>;

inline std::int32_t BaseAC = 0;        // "BaseArmorClass"
inline QString FortSaveMod;            // "FortSave": an ability code + "mod", such as "CONmod"
inline QString ReflexSaveMod;          // "ReflexSave"
inline QString WillSaveMod;            // "WillSave"
inline QString AbilityModFormula;      // "AbilityMod": a formula of the variable AbilityScore
inline QString SkillPts1stFormula;     // "SkillPt1st": a formula of INTmod and Num
inline QString SkillPts2ndFormula;     // "SkillPt2nd"
inline QString HPadjustMod;            // "HPadjust", kept as read
inline std::int32_t NumAttacksFormula = 0; // "NumAttacksFormula"
// Rows 0 to 8 in file order; columns: size name, size modifier, base speed. Rows the file does not
// fill stay empty.
inline SizeChart ChSizeAdjustment;

inline const QString kMissingMessage =
    QStringLiteral("StartupItemsData file is missing. The application will shutdown now.");
inline const QString kBadDataMessage = QStringLiteral(
    "The StartupItemsData file contains bad data. Please replace the file with a new copy. The application "
    "will shutdown now.");

// Reads ":OakenmirrorData:StartupItemsData" into the values above. When the file is missing (or is
// no regular file) or its size chart is bad (a tenth row, or no "</SizeChart>" before the end),
// returns false and puts the matching message (kMissingMessage, kBadDataMessage) into `error`; a
// file above the startup rules' size limit gives the message naming the file and the limit. The
// caller shows it and quits the program. Keys the file lacks keep their values.
bool ReadStartupFile(QString* error = nullptr);
// The same from a file of any path (tests, other data folders).
bool ReadStartupFileAt(const QString& path, QString* error = nullptr);

// The first row of the size chart whose name equals `sizeName`, or -1 (also for an empty name).
int FindSize(const QString& sizeName);

// Puts every value back as it is before the file is read (for tests).
void Reset();

} // namespace StartupItems
