#pragma once
// Builds one character sheet from one race record of a PCGen race file, writing the sheet's
// controls by name through its record (ControlRecord), so every write runs the control's own change
// handling as a user's edit does (the Constitution modifier follows the score, the save totals
// follow the base saves). Four stages in a fixed order, each reading what the earlier ones wrote:
//   1. identity, ability scores, size, movement, base attack, natural armour and hit points;
//   2. age, weight, height, alignment, base saves, racial skill ranks and class skills, race
//      notes, reach and weapon proficiencies;
//   3. natural attacks, number of attacks, feats, special abilities, spell resistance, damage
//      reduction, hit dice advancement, challenge rating, spells and template;
//   4. the effects of the feats the sheet now lists (save and initiative bonuses, Toughness,
//      Alertness, Weapon Finesse) and the to-hit adjustments of secondary natural attacks.
// Showing the sheet and its Window-menu entry are the caller's part.
//
// Multi-line controls grow by whole lines (a CR before a line only when the control holds text).
// Nothing is validated and nothing is reported: a missing value writes an empty text or 0. Each
// text of the record gives the sheet at most kMostFieldChars characters (core/BoundedField.h), cut
// with a note of its length, as the stat block takes a field.
#include "pcgenimport/CharacterRec.h"

#include <QString>

class ControlRecord;

// What the builder needs of a sheet beyond the values of its controls.
class RaceSheet {
public:
    virtual ~RaceSheet() = default;
    virtual ControlRecord& Record() = 0;
    // Recomputes every skill total and the skill points used (the sheet's own operation) at once:
    // the builder reads the points used before its change ends, when the sheet's figures would be
    // worked out.
    virtual void UpdateSkillListbox() = 0;
};

namespace RaceSheetBuilder {

// The race name of a race that carries a template shows in this colour.
constexpr unsigned kTemplateRed = 0xC80000;
// The feat that gives +2 on Reflex saves.
inline const QString kReflexFeat = QStringLiteral("Lightning Reflexes");

void Fill(const CharacterRec& rec, RaceSheet& sheet);

} // namespace RaceSheetBuilder
