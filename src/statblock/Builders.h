#pragma once
// The pieces of the "Magazine" and "Undead" stat blocks, each made from a character record (a
// sheet's named controls, read by name; nothing is written): the title with the abbreviated
// classes, size and type, initiative, speeds, armour class, attacks, special attack, alignment,
// special qualities, skills, feats and possessions. Every builder returns its piece without the
// separator the block puts behind it. The hit dice and spell pieces need rules data and live with
// their lookups (statblock/HitDice.h, statblock/SpellLines.h).
//
// Numbers are read as the number a control's text begins with (0 for none) and made whole by
// dropping the fraction; texts are compared with letter case respected, as everywhere.
#include <QString>
#include <QStringList>

class ControlRecord;

namespace StatBlock {

// The word every builder of a styled block is given: "Magazine" for the style "Magazine",
// "UndeadMage" for the style "Undead".
enum class StyleWord { Magazine, UndeadMage };

// The class's short form ("Fighter" -> "Ftr"); a name not in the table comes back unchanged.
QString AbbreviateClass(const QString& className);

// "Dunmar, male dwarf Ftr3/Wiz2", or for a creature of one class "Krag, ogre" or "ogre (3 )". Empty
// fields are left out with their separators ("Hraka" for a creature without race).
QString BuildClassLevelString(const ControlRecord& sheet, bool nonHumanoid, bool multiClass, StyleWord style);
// "AC 17, touch 11, flat-footed 16 (+4 armor, +2 shield, +1 Dex)"; "Undead" leaves out touch and
// flat-footed.
QString BuildACModsString(const ControlRecord& sheet, StyleWord style);
// "Atk +10/+5 melee (1d8+3/crit 19-20/x2, longsword) or +8/+3 ranged (...)": melee weapons first.
QString BuildAttackString(const ControlRecord& sheet, StyleWord style);
// "Medium Humanoid (5 ft.)", or "SZ M" / "SZ L Undead"; empty fields are left out.
QString BuildSizeAndTypeString(const ControlRecord& sheet, StyleWord style);
// "Init +3", or "Init +3 (+2 Dex, +1 Other)".
QString BuildInitString(const ControlRecord& sheet, StyleWord style);
// "Spd 30ft., Fly 60ft.": the first mode's speed alone, later modes with their names.
QString BuildSpeedListString(const ControlRecord& sheet, StyleWord style);
// "SA " and the special attack as typed.
QString BuildSpecialAttackString(const ControlRecord& sheet, StyleWord style);
// "AL LG": the first letters of the alignment's two words ("AL N" for true neutral).
QString BuildAlignmentString(const ControlRecord& sheet, StyleWord style);
// The text with "+" in front when its number is above 0; otherwise, or when it already begins with
// its sign (BeginsWithSign: "+1"), unchanged.
QString AddNumSignToString(const QString& text);

// "SQ darkvision 60 ft. , rage 1/day": the special abilities in the sheet's order, notes in
// brackets taken out, in small letters.
QString BuildSpecialQualityString(const ControlRecord& sheet, StyleWord style);
// The text without its first stretch in square brackets (brackets included).
QString RemoveBracketedInfo(const QString& text);
// "Balance +6, Climb +4": the skills with ranks, sorted.
QString BuildSkillsString(const ControlRecord& sheet, StyleWord style);
// The feats sorted, joined by ", ".
QString BuildFeatsString(const ControlRecord& sheet, StyleWord style);
// The weapons, armour and equipment, sorted, joined by ", "; empty when there is none.
QString BuildPossessionsString(const ControlRecord& sheet, StyleWord style);

// ---- Helpers the other stat block modules share ----

// The lines of a multi-line text (CR between them): n CRs give n + 1 lines; an empty text none.
QStringList Lines(const QString& text);
// Every word beginning with a capital letter, the other letters as typed, so short forms such as
// "PsyW" keep their shape (TitleCase's AsTyped form).
QString CapitalizeWords(const QString& text);
// A list cell, or "" for a row the list does not have (a spell group cut short).
QString CellOrEmpty(const ControlRecord& sheet, const QString& list, int row, int column);
// The number a text begins with, as a whole number.
int WholeNumber(const QString& text);
// True for a text of nothing but blanks (or nothing at all).
bool IsBlank(const QString& text);
// The parts that hold more than blanks, joined by `separator`: an empty field leaves no separator
// behind.
QString JoinFilled(const QStringList& parts, const QString& separator);

} // namespace StatBlock
