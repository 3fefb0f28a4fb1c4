#pragma once
// The character class file: one class (type, hit die, skills, proficiencies, starting gear, special
// abilities by level, the attack and save chart, spells, spell level and speed adjustments, psionic
// points, the monk table, starting gold, preferred gear and notes), read into and written from the
// controls of the class editor through a record.
//
// Layout, in the order written: the Open Gaming Content line (when ticked), "StandardCharacterClass"
// or "PrestigeCharacterClass", then
//   HitDie               the die size of the hit die radio that is on ("4" ... "12")
//   Class/CrossClass     skill names ("StartClassSkills" ... "EndClassSkills" and the cross twin)
//   SkillPoints          the base skill points, twice (first level, further levels)
//   WeaponP / ArmorP     "Simple", "Martial" / "Light", "Medium", "Heavy", "Shields" for the boxes
//                        ticked, then the lines of the special text while its box is ticked (an
//                        empty special text is one empty line)
//   StartingWeapons/StartingArmor  the lines of the starting gear (left out when empty)
//   SpecialAbil          "level,ability" rows
//   AttackRolls/SaveChart 20 rows "attacks,base attack,Fort,Ref,Will" (saves from SavingThrowTable)
//   AbilityForSpells, SpellsChart (20 rows of 10 per-day and 10 known cells), SpellType
//                        only while spells are enabled
//   SLAclassList, SpellLevelAdjustmentList ("level;adj")  only while enabled
//   SpeedAdjustmentList ("level;adj")                     only while enabled
//   PsionSpecial (20 lines) and "AllowBonusPsionicPoints"/"DoNotAllowBonusPsionicPoints"
//                        while the spell type "Psionics" is chosen
//   "MonkWISmodACcheck"/"NoMonkWISmodACcheck" and MonkSpecial (20 rows "SM;MD+;AC;Small;Med+")
//                        while the monk table is enabled
//   StartingGold (one line), PreferredWeapons, PreferredArmor ("RandomShields" first when ticked),
//   Notes                always
//
// Each reader takes the whole file's lines and fills the controls of its sections, as the editor's
// load buttons use them one by one; ReadAll is the editor's whole-file load after its reset. Values
// read from a file that name no member of a radio group are passed over, and rows past the end of a
// level table (or over the spell chart's title rows) are never written.
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/Sections.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace ClassFile {

// The controls, as the class editor names them.
namespace Names {
inline const QString OpenContent = QStringLiteral("OpenContentCheck");
inline const QString StandardType = QStringLiteral("StandardClassType");
inline const QString PrestigeType = QStringLiteral("PrestigeClassType");
inline const QString HitDie = QStringLiteral("HitDieRadio");
inline const QString BaseAttackList = QStringLiteral("BaseAttackListBox");
inline const QString FortitudeHigh = QStringLiteral("FortitudeSaveHigh");
inline const QString FortitudeLow = QStringLiteral("FortitudeSaveLow");
inline const QString ReflexHigh = QStringLiteral("ReflexSaveHigh");
inline const QString ReflexLow = QStringLiteral("ReflexSaveLow");
inline const QString WillHigh = QStringLiteral("WillSaveHigh");
inline const QString WillLow = QStringLiteral("WillSaveLow");
inline const QString SimpleWP = QStringLiteral("SimpleWP");
inline const QString MartialWP = QStringLiteral("MartialWP");
inline const QString SpecialWP = QStringLiteral("SpecialWP");
inline const QString SpecialWPEdit = QStringLiteral("SpecialWPEdit");
inline const QString LightAP = QStringLiteral("LightAP");
inline const QString MediumAP = QStringLiteral("MediumAP");
inline const QString HeavyAP = QStringLiteral("HeavyAP");
inline const QString ShieldsAP = QStringLiteral("ShieldsAP");
inline const QString SpecialAP = QStringLiteral("SpecialAPCheck");
inline const QString SpecialAPEdit = QStringLiteral("SpecialAPEdit");
inline const QString StartingWeapons = QStringLiteral("StartingWeaponsEdit");
inline const QString StartingArmor = QStringLiteral("StartingArmorEdit");
inline const QString SkillList = QStringLiteral("SkillListBox");
inline const QString SkillPoints = QStringLiteral("SkillPointsEdit");
inline const QString SpecialAbilities = QStringLiteral("SpecialAbilityListBox");
inline const QString EnableSpells = QStringLiteral("EnableSpells");
inline const QString SpellList = QStringLiteral("SpellListbox");
inline const QString EnableSLA = QStringLiteral("EnableSLA");
inline const QString SLAClassList = QStringLiteral("SLAclassList");
inline const QString SLAList = QStringLiteral("SpellLevelAdjustmentList");
inline const QString EnableSpeed = QStringLiteral("EnableSpeedAdj");
inline const QString SpeedList = QStringLiteral("SpeedAdjustmentList");
inline const QString PsionicList = QStringLiteral("PsionicPointsListBox");
inline const QString AllowBonusPsi = QStringLiteral("AllowBonusPsionicPoints");
inline const QString NoBonusPsi = QStringLiteral("NoBonusPsionicPoints");
inline const QString EnableMonk = QStringLiteral("EnableMonkSpecial");
inline const QString MonkWisdom = QStringLiteral("MonkWISmodACcheck");
inline const QString MonkList = QStringLiteral("MonkSpecialListBox");
inline const QString StartingGold = QStringLiteral("StartingGoldEdit");
inline const QString PreferredWeapons = QStringLiteral("PreferredWeaponsEdit");
inline const QString PreferredArmor = QStringLiteral("PreferredArmorEdit");
inline const QString RandomShields = QStringLiteral("RandomShieldCheck");
inline const QString Notes = QStringLiteral("ClassNotesEdit");
} // namespace Names

// The hit die radios are indexed by their die size.
inline constexpr int kHitDice[] = {4, 6, 8, 10, 12};
inline constexpr RecordSections::RadioGroup kBaseAttackGroup{"BaseAttackRadio", 1, 4};
inline constexpr RecordSections::RadioGroup kKeyAbilityGroup{"KeySpellAbilityRadio", 0, 5};
inline constexpr RecordSections::RadioGroup kSpellTypeGroup{"SpellTypeRadio", 0, 3};
inline constexpr RecordSections::RadioGroup kPsionicPointsGroup{"PsionicPointsRadio", 0, 2};
// The captions of the key ability and spell type radios, by index: the values the file holds.
inline constexpr const char* kKeyAbilities[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
inline constexpr const char* kSpellTypes[] = {"Arcane", "Divine", "Psionics", "Other"};
inline constexpr int kPsionicsType = 2;

// The level tables: 20 levels; the spell chart's per-day rows 1-20 under the title row 0 ("Per
// Day"), its known rows 22-41 under the title row 21 ("Known"), columns 1-10 spell levels 0-9.
inline constexpr int kLevels = 20;
inline constexpr int kKnownTitleRow = 21;
inline constexpr int kSpellRows = 42;
inline constexpr int kSpellLevels = 10;
inline constexpr int kMonkColumns = 5;
inline constexpr const char* kNoSpells = "-";

// The rows a new editor's fixed lists hold: the base attack column floor(3 x level / 4), the empty
// spell chart, the empty psionic points, the monk table, the zero adjustments.
QList<QStringList> DefaultBaseAttackRows();
QList<QStringList> DefaultSpellRows();
QList<QStringList> DefaultPsionicRows();
QList<QStringList> DefaultMonkRows();
QList<QStringList> DefaultAdjustmentRows();

// Every line that opens or closes a section of the file, and its flag lines (what no line of
// content may equal).
// The editor's lists the file writes row by row, with what it puts between a row's values there;
// the file has no stand-in for them, so a save refuses a cell holding one. (The psionic points and
// the classes of the spell level adjustment stand one a line.)
const SeparatorTable& ListSeparatorTable();
std::span<const QStringView> Markers();

// ---- Readers (each one pass over the file's lines) -------------------------------------------
// The Open Gaming Content mark, the class type, hit die, High or Low of each save (from the first
// chart row), proficiencies, starting weapons and armour and notes. The name is the file's name and
// is the caller's.
void ReadRemainingItems(ControlRecord& record, const QStringList& lines);
// Empties the base attack column, then fills it from the chart's second fields.
void ReadBaseAttacks(ControlRecord& record, const QStringList& lines);
// The monk table (which enables it) and the Wisdom-to-armour-class mark; nothing is cleared.
void ReadMonkSpecial(ControlRecord& record, const QStringList& lines);
// The psionic points column and the bonus points choice; nothing is cleared.
void ReadPsionicPoints(ControlRecord& record, const QStringList& lines);
// Clears every skill mark, then the skill points and the class and cross-class marks.
void ReadSkills(ControlRecord& record, const QStringList& lines);
// Empties the special abilities, then one row per "level,ability" line.
void ReadSpecialAbilities(ControlRecord& record, const QStringList& lines);
// The spell chart rows the file holds, the key ability and the spell type; each of the three
// sections switches spells on (the file holds them only while spells were on). Nothing is cleared.
void ReadSpellList(ControlRecord& record, const QStringList& lines);
// Spell level adjustment off, then its class list and rows (which enable it).
void ReadSpellLevelAdjustment(ControlRecord& record, const QStringList& lines);
// Speed adjustment off, then the rows of the first section (which enable it).
void ReadSpeedAdjustment(ControlRecord& record, const QStringList& lines);
// The preferred weapons; the preferred armour with the random shield mark; the starting gold ("0"
// without the section).
void ReadPrefWeapons(ControlRecord& record, const QStringList& lines);
void ReadPrefArmor(ControlRecord& record, const QStringList& lines);
void ReadStartingGold(ControlRecord& record, const QStringList& lines);

// The whole-file load's reset: no base attack source, no skill marks, an empty spell chart, base
// attack and psionic columns, no monk table, spells, spell type, key ability or bonus points
// choice, empty starting gear and special proficiency texts, the special armour box and the open
// content mark off. (The editor also disables its psionic controls.)
void ResetForLoad(ControlRecord& record);
// The twelve readers in the whole-file load's order (after ResetForLoad); a file with psionic points
// and no spell type (saved with "Psionics" chosen and spells off) loads with "Psionics" chosen. So a
// file the editor wrote loads back into what was saved: saving it again gives the same file.
void ReadAll(ControlRecord& record, const QStringList& lines);

// ---- Writer -----------------------------------------------------------------------------------
// The file's lines from the controls; the chart's saves come from `savingThrowTable`'s level lines
// (RecordSections::ReadSavingThrowTable). Writer::Unreadable(Markers()) tells whether they would
// read back.
Sections::Writer Write(const ControlRecord& record, const QStringList& savingThrowTable);

} // namespace ClassFile
