#pragma once
// The race file: one playable race (racial abilities and feats, skill adjustments, bonus skill
// points and feats, saves, vision, languages, enemies, proficiencies, size, movement, armour class
// and hit point adjustments, ability adjustments, natural attacks, height and weight ranges,
// favoured classes, spell level adjustments, racial spells, random powers by level, notes), read
// into and written from the controls of the race editor through a record.
//
// Layout, in the order written: the Open Gaming Content line (when ticked), "RaceFile", the race
// type (a creature class name), then one section per row of this table, each "<name>Start" ...
// "<name>End":
//   SpecialAbilities, Feats        text, one entry a line
//   SkillAdjustmentList            "X" or "0";skill;adjustment, for each skill row that is marked
//                                  or whose adjustment is not "0"
//   BonusSkillPointsL1/L2, BonusFeats  one value line each
//   SavingThrowBonuses             three value lines: Fortitude, Reflex, Will
//   CondSaveBonusesList            condition;bonus, rows with a condition
//   Vision, Languages, Enemies     text
//   WeaponProf, ArmorProf          the captions of the ticked boxes ("Simple", "Martial"; "Light",
//                                  "Medium", "Heavy", "Shields"), then the text
//   RaceSize                       one value line
//   MovementList                   mode;speed, every row
//   NaturalArmor, MiscACadjustment one value line each
//   HitPointAdjustment             the value line only when there is one
//   AbilityAdjustmentList          ability;adjustment, the six rows STR to CHA
//   NaturalAttackList              "X" or "0";name;damage;critical;range;type;special, every row
//   MinMaxHeight                   minimum and maximum height in total inches
//   MinMaxWeight                   minimum and maximum weight as typed
//   FavoredClass                   one class a line
//   SpellLevelAdjustment           class;adjustment, rows whose adjustment is not "0"
//   SpellList                      text
//   RNDpowersList, RNDpowersPerLevelList  only while random powers are enabled: the powers (text),
//                                  then level;count for every row
//   Notes                          text
// The race's name is the file's name and is not written inside it. Values are written as their
// controls hold them; nothing is validated.
//
// Each reader takes the whole file's lines and fills the controls of its sections, as the editor's
// section "Load" buttons use them one by one; ReadSections runs all of them in the editor's load
// order. A reader that empties or resets its controls does so whatever the file holds; a reader of
// value lines changes only the controls whose sections it finds. Setting a control through a
// window's record runs the control's own handler, as a user's change would (a size selected runs
// the size suggestions, the random powers switch enables its controls).
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"
#include "rulesdata/Sections.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace RaceFile {

// The controls, as the race editor names them.
namespace Names {
inline const QString OpenContent = QStringLiteral("OpenContentCheck");
inline const QString RaceType = QStringLiteral("RaceTypeMenu");
inline const QString SpecialAbilities = QStringLiteral("SpecialAbilitiesEdit");
inline const QString Feats = QStringLiteral("FeatsEdit");
inline const QString SkillList = QStringLiteral("SkillAdjustmentList");
inline const QString SkillPointsL1 = QStringLiteral("BonusSkillPointsL1");
inline const QString SkillPointsL2 = QStringLiteral("BonusSkillPointsL2");
inline const QString BonusFeats = QStringLiteral("BonusFeats");
inline const QString SaveBonuses = QStringLiteral("SaveBonusesEdit"); // 0 Fortitude, 1 Reflex, 2 Will
inline const QString CondSaves = QStringLiteral("CondSaveBonusesList");
inline const QString Vision = QStringLiteral("VisionEdit");
inline const QString Languages = QStringLiteral("LanguagesEdit");
inline const QString Enemies = QStringLiteral("EnemiesEdit");
inline const QString WeaponCheck = QStringLiteral("WPcheck");
inline const QString WeaponProf = QStringLiteral("WeaponProfEdit");
inline const QString ArmorCheck = QStringLiteral("APcheck");
inline const QString ArmorProf = QStringLiteral("ArmorProfEdit");
inline const QString Size = QStringLiteral("SizeMenu");
inline const QString Movement = QStringLiteral("MovementList");
inline const QString NaturalArmor = QStringLiteral("NaturalArmorEdit");
inline const QString MiscAC = QStringLiteral("MiscACadjustmentEdit");
inline const QString HitPoints = QStringLiteral("HitPointAdjustment");
inline const QString Abilities = QStringLiteral("AbilityAdjustmentList");
inline const QString NaturalAttacks = QStringLiteral("NaturalAttackList");
inline const QString HeightFeet = QStringLiteral("HeightFeetEdit");     // 0 minimum, 1 maximum
inline const QString HeightInches = QStringLiteral("HeightInchesEdit"); // 0 minimum, 1 maximum
inline const QString Weight = QStringLiteral("WeightEdit");             // 0 minimum, 1 maximum
inline const QString FavoredClasses = QStringLiteral("FavoredClassList");
inline const QString SpellLevels = QStringLiteral("SpellLevelAdjList");
inline const QString Spells = QStringLiteral("SpellListEdit");
inline const QString EnablePowers = QStringLiteral("EnableRNDpowers");
inline const QString Powers = QStringLiteral("RNDpowersListEdit");
inline const QString PowersPerLevel = QStringLiteral("RNDpowersPerLevelList");
inline const QString Notes = QStringLiteral("RaceNotesEdit");
} // namespace Names

inline constexpr QStringView kTypeLine = u"RaceFile";
// The captions of the weapon and armour proficiency boxes, by index.
inline constexpr const char* kWeaponCaptions[] = {"Simple", "Martial"};
inline constexpr const char* kArmorCaptions[] = {"Light", "Medium", "Heavy", "Shields"};
// The sizes a race can have, smallest first.
inline constexpr const char* kSizes[] = {"Fine", "Diminutive", "Tiny", "Small", "Medium",
                                         "Large", "Huge", "Gargantuan", "Colossal"};
// The abilities, by row of the ability adjustment list.
inline constexpr const char* kAbilities[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
// Skill rows: column 0 the class-skill mark, 1 the name, 2 the adjustment.
inline constexpr int kSkillMark = 0, kSkillName = 1, kSkillAdjustment = 2;
// Natural attack rows: column 0 the override mark, 1 to 6 name, damage, critical, range, type and
// special properties.
inline constexpr int kAttackColumns = 7;

// Every line that opens or closes a section of the file (what no line of content may equal).
// The editor's lists the file writes row by row, with what it puts between a row's values there;
// the file has no stand-in for it, so a save refuses a cell holding one. (The favoured classes
// stand one a line.)
const SeparatorTable& ListSeparatorTable();
std::span<const QStringView> Markers();

// True when the first line that does not begin with "#" is "RaceFile".
bool IsRaceFile(const QStringList& lines);

// ---- Readers (each one pass over the file's lines) -------------------------------------------
// The race type: the line after the type line selects the race type menu's entry of that text.
void ReadRaceType(ControlRecord& record, const QStringList& lines);
void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines);
void ReadFeats(ControlRecord& record, const QStringList& lines);
// Rebuilds the skill rows from `skills` (unmarked, adjustment "0"), then applies the file's marks
// and adjustments by skill name; a skill the rows lack is passed over.
void ReadSkillAdjustments(ControlRecord& record, const QStringList& lines, const QStringList& skills);
void ReadSkillPointsBFeat(ControlRecord& record, const QStringList& lines);
void ReadSavingThrowBonuses(ControlRecord& record, const QStringList& lines);
void ReadConditionalSaveBonuses(ControlRecord& record, const QStringList& lines);
// The Open Gaming Content mark (from the first line), vision, languages, enemies, the weapon and
// armour proficiencies with their boxes, and the notes when the file has them.
void ReadRemainingTab2Items(ControlRecord& record, const QStringList& lines);
// Selects the size the file names; a size the menu does not offer changes nothing.
void ReadRaceSize(ControlRecord& record, const QStringList& lines);
void ReadMovementList(ControlRecord& record, const QStringList& lines);
void ReadNaturalArmorHPAdj(ControlRecord& record, const QStringList& lines);
void ReadAbilityAdjustments(ControlRecord& record, const QStringList& lines);
void ReadNaturalAttackList(ControlRecord& record, const QStringList& lines);
// Heights as feet and inches from total inches; the weights as they stand.
void ReadMinMaxHeightWeight(ControlRecord& record, const QStringList& lines);
void ReadFavoredClass(ControlRecord& record, const QStringList& lines);
void ReadSpellLevelAdjustment(ControlRecord& record, const QStringList& lines);
void ReadSpellList(ControlRecord& record, const QStringList& lines);
// Resets the counts, the powers text and the switch, then reads the powers (switching them on) and
// the rows by level.
void ReadRNDpowers(ControlRecord& record, const QStringList& lines);
// The seventeen section readers in the editor's load order (the size before the movement, ability
// and natural attack readers, so the file's values replace what a size change suggested).
void ReadSections(ControlRecord& record, const QStringList& lines, const QStringList& skills);

// ---- Writer -----------------------------------------------------------------------------------
// The file's lines from the controls. Writer::Unreadable(Markers()) tells whether they would read
// back.
Sections::Writer Write(const ControlRecord& record);

// A height in total inches from the texts of a feet and an inches field (empty reads 0), as the
// file stores it.
QString TotalInches(const QString& feet, const QString& inches);

} // namespace RaceFile
