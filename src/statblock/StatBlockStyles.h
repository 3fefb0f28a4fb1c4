#pragma once
// The whole stat block of one sheet in each style, made from the sheet's record:
//   - "Magazine" and "Undead": a fixed sequence of styled runs, the bold title, the plain statistics
//     paragraph, the skills and feats line with italic labels, the possessions line and one line
//     per spell group (possessions before the spells in "Magazine", after them in "Undead"), ended
//     by two CRs;
//   - "QZ Standard": plain labelled lines ended by the block separator CR, TAB, CR, which printing
//     cuts the text at.
// No widgets: the window appends what these give to its text.
#include "statblock/Builders.h"
#include "statblock/StyledRuns.h"

#include <QString>
#include <QTextOption>

class ControlRecord;
class HitDieTable;
class QFont;
class SpellLists;

namespace StatBlock {

// The three styles the window offers, in the order of its menu.
enum class Style { Magazine, Undead, QZStandard };
// The menu's texts: "Magazine", "Undead", "QZ Standard".
QString StyleName(Style style);

// A word longer than this many characters gets a line break opportunity (a zero-width space,
// U+200B) after every kLongestWord characters, so the field, a word processor and printing wrap it
// anywhere; Qt would otherwise lay out the unbroken rest of the word again for each of its lines.
// No line of a field is that wide, so ordinary words wrap as they always do.
inline constexpr qsizetype kLongestWord = 1024;
inline constexpr char16_t kBreakOpportunity = u'\u200B';
QString BreakLongWords(const QString& text);

// Ends every "QZ Standard" block.
inline const QString kBlockSeparator = QStringLiteral("\r\t\r");

// NonHumanoid: the race type is not "Humanoid" (an empty one is not). MultiClass: more than one
// class row.
bool NonHumanoid(const ControlRecord& sheet);
bool MultiClass(const ControlRecord& sheet);

// Appends the "Magazine" or "Undead" block of `sheet` to `out`. The hit dice are taken from
// `hitDice` as loaded (PopulateHDList first), the spells from `spells`. Each field gives the
// block at most kMostShown characters (statblock/BoundedRecord.h), and long words get break
// opportunities.
void GenerateStyledBlock(const ControlRecord& sheet, StyleWord style, const HitDieTable& hitDice,
                         const SpellLists& spells, StyledText& out);

// The "QZ Standard" block of `sheet`: plain labelled lines (CR between them) ending in the block
// separator, before its long lines are broken (ConvertSoftWrapToHard). Fields are bounded and long
// words broken as in the styled blocks.
QString FormatQZ(const ControlRecord& sheet);
// The block with a CR put in wherever a field of `font`, `textWidth` wide with `documentMargin`
// inside its edges and wrapping as `wrap` says, would wrap one of its lines: after the last
// character of each wrapped display line. `before` is the field's last line (its text after the
// last CR), which the block continues; nothing of it is changed.
QString ConvertSoftWrapToHard(const QString& before, const QString& block, const QFont& font, qreal textWidth,
                              qreal documentMargin,
                              QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere);

} // namespace StatBlock
