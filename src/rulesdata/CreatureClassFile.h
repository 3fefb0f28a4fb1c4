#pragma once
// The creature class file: one creature type (hit die, skills, skill points, base attack
// multiplier with the attack and save chart, special abilities by hit dice, natural attack damage
// by size, suggested hit dice, starting feats, ability and hit point adjustments by size, notes),
// read into and written from the controls of the creature class editor through a record.
//
// Layout, in the order written: the Open Gaming Content line (when ticked), "CreatureClass", then
//   HitDie            the caption of the hit die radio that is on ("4" ... "12")
//   Class/CrossClass  skill names, "StartClassSkills" ... "EndClassSkills" and the cross-class twin
//   CreatureSkillPoints  "index;value;flag" for the first hit die (index 0-3 with its value, or
//                     "4;None"), then "0;value;flag" or "1;None;flag" for each further hit die;
//                     flag "X" for "+ INT MOD", else "0"
//   BaseAttackMultiplier the multiplier text
//   AttackRolls/SaveChart 20 rows "attacks,base attack,Fort,Ref,Will" from the base attack column
//                     and the saving throw table (a save is High where the first row holds "2")
//   SpecialAbil       "level,ability" rows
//   Claw/Bite/Slam/GoreAttack  every row of the attack's list: "X" (the chosen damage) or "O",
//                     ";" size ";" damage
//   HDsizeChart       "size;hit dice" rows      StartingFeats  "0;n", "1;n" or "2;None"
//   SizeAbilityAdjustment "size;STR;DEX;CON"    HitpointSizeAdjustment "size;hit points"
//   Notes             the notes' lines
// Every section is written, even when empty; the file ends with "NotesEnd".
//
// Each reader takes the whole file's lines and fills the controls of its sections, as the editor's
// load buttons use them one by one; ReadAll runs them in the editor's load order. Setting a
// control through a window's record runs the control's own handler, as a user's change would (the
// multiplier recomputes the base attack column). Values read from a file that name no radio button
// of their group (a skill point or starting feats index) are passed over: nothing is written
// outside a group or a list.
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/Sections.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace CreatureClassFile {

// The controls, as the creature class editor names them.
namespace Names {
inline const QString OpenContent = QStringLiteral("OpenContentCheck");
inline const QString HitDie = QStringLiteral("HitDieRadio");
inline const QString BaseAttackRadio = QStringLiteral("BaseAttackRadio");
inline const QString Multiplier = QStringLiteral("BaseAttackMultiplierEdit");
inline const QString BaseAttackList = QStringLiteral("BaseAttackListBox");
inline const QString FortitudeHigh = QStringLiteral("FortitudeSaveHigh");
inline const QString FortitudeLow = QStringLiteral("FortitudeSaveLow");
inline const QString ReflexHigh = QStringLiteral("ReflexSaveHigh");
inline const QString ReflexLow = QStringLiteral("ReflexSaveLow");
inline const QString WillHigh = QStringLiteral("WillSaveHigh");
inline const QString WillLow = QStringLiteral("WillSaveLow");
inline const QString StartingFeatsEdit = QStringLiteral("StartingFeatsEdit");
inline const QString SkillList = QStringLiteral("SkillListBox");
inline const QString InitialPointsEdit = QStringLiteral("InitialSPEdit");
inline const QString InitialPlusInt = QStringLiteral("InitialplusINTmodCheck");
inline const QString ExtraPointsEdit = QStringLiteral("ExtraSPEdit");
inline const QString ExtraPlusInt = QStringLiteral("ExtraPlusINTmodCheck");
inline const QString SpecialAbilities = QStringLiteral("SpecialAbilityListBox");
inline const QString NaturalAttackList = QStringLiteral("NaturalAttackList");
inline const QString HDsizeList = QStringLiteral("HDsizeList");
inline const QString AbilitySizeList = QStringLiteral("SizeAbilityAdjList");
inline const QString HPsizeList = QStringLiteral("HPsizeAdjList");
inline const QString Notes = QStringLiteral("ClassNotesEdit");
} // namespace Names

inline constexpr RecordSections::RadioGroup kHitDieGroup{"HitDieRadio", 0, 4};
inline constexpr RecordSections::RadioGroup kBaseAttackGroup{"BaseAttackRadio", 0, 3};
inline constexpr RecordSections::RadioGroup kStartingFeatsGroup{"StartingFeatsRadio", 0, 2};
inline constexpr RecordSections::RadioGroup kInitialPointsGroup{"InitialSkillPointRadio", 0, 4};
inline constexpr RecordSections::RadioGroup kExtraPointsGroup{"ExtraSkillPointsRadio", 0, 1};
// The captions of the hit die radios, by index: the values the file holds.
inline constexpr const char* kHitDice[] = {"4", "6", "8", "10", "12"};
// The natural attacks, by list index: claw, bite, slam, gore.
inline constexpr int kNaturalAttacks = 4;
inline constexpr const char* kAttackSections[kNaturalAttacks] = {"ClawAttack", "BiteAttack", "SlamAttack",
                                                                 "GoreAttack"};
// Natural attack rows: column 0 the mark of the chosen damage, 1 the size, 2 the damage.
inline constexpr int kAttackColumns = 3;
// The record's name of natural attack list `index`.
QString AttackList(int index);

// Every line that opens or closes a section of the file (what no line of content may equal).
// The editor's lists the file writes row by row, with what it puts between a row's values there;
// the file has no stand-in for them, so a save refuses a cell holding one.
const SeparatorTable& ListSeparatorTable();
std::span<const QStringView> Markers();

// ---- Readers (each one pass over the file's lines) -------------------------------------------
// Empties the four natural attack lists, then adds a row per line of each attack section found:
// marked when field 1 is "X", size and damage as they stand.
void LoadNaturalAttacks(ControlRecord& record, const QStringList& lines);
// Clears every skill mark, then sets the skill points of the first and further hit dice and the
// class and cross-class marks.
void ReadSkills(ControlRecord& record, const QStringList& lines);
void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines);
// The three size tables, each emptied first.
void ReadHDsizeChart(ControlRecord& record, const QStringList& lines);
void ReadHPsizeAdj(ControlRecord& record, const QStringList& lines);
void ReadAbilitySizeAdj(ControlRecord& record, const QStringList& lines);
// The multiplier alone (the base attack group's own load).
void ReadBaseAttacks(ControlRecord& record, const QStringList& lines);
// The Open Gaming Content mark, the hit die, High or Low of each save (from the first chart row;
// the chart also turns every base attack radio off), the multiplier, the starting feats and the
// notes.
void ReadRemainingItems(ControlRecord& record, const QStringList& lines);
// The whole-file load without the name: LoadNaturalAttacks, ReadSkills, ReadSpecialAbilities,
// ReadHDsizeChart, ReadHPsizeAdj, ReadAbilitySizeAdj, ReadRemainingItems.
void ReadAll(ControlRecord& record, const QStringList& lines);

// ---- The tables the editor shows beside the file ---------------------------------------------
// ":OakenmirrorData:UserData:Tables:DamageList": one damage text a line (an empty line is one too),
// smallest first; lines beginning with "#" are comments.
QString DamageListPath();
QStringList DamageTexts(const QStringList& lines);
// ":OakenmirrorData:Tables:StandardSize-AbilityBonuses": the ability adjustments of a standard
// humanoid by size, "size;STR;DEX;CON" a line; "#" lines are comments. Four fields a row, missing
// ones empty, further ones dropped.
QString StandardSizeTablePath();
QList<QStringList> StandardSizeRows(const QStringList& lines);

// ---- Writer -----------------------------------------------------------------------------------
// The file's lines from the controls; the chart's saves come from `savingThrowTable`'s level lines
// (RecordSections::ReadSavingThrowTable). Writer::Unreadable(Markers()) tells whether they would
// read back.
Sections::Writer Write(const ControlRecord& record, const QStringList& savingThrowTable);

} // namespace CreatureClassFile
