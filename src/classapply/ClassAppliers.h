#pragma once
// The standard class at creation: everything a class file gives a new character of level L at
// once. Its section table (ClassAppliers.cpp) holds the hit die, class and cross-class skills,
// skill points, proficiencies, special abilities and feats, the attack and save chart, the spell
// group (key ability, chart, type, adjusted classes and caster-level adjustments), speed, the monk
// and psionic sections, notes, and the gear of StartingGear.h; after the file the finishing steps
// add the feats and ability points of the level, keep one armour and one shield in use, draw random
// equipment and add the bonus power points.
#include <QString>
#include <QStringList>

class ControlRecord;

namespace ClassApply {

class Application;

// Applies the standard class file at `classFile` (its name is the class name of the notes).
// A skill-point formula of the startup rules that cannot be evaluated throws ExpressionError.
void ReadCHclassFile(Application& target, const QString& classFile);

// Marks the first row of each skill name of `names` in the skill list with `mark` ("C" class
// skill, "X" cross-class); a name without a row marks nothing.
void MarkClassSkills(ControlRecord& record, const QStringList& names, const QString& mark);

// The race's bonus text for the race file named `raceName` (a bare name, looked up in the shipped
// race files, then the user's): "first-level skill points;skill points per later level;bonus
// feats". Each value keeps its own place whatever the order or emptiness of the sections
// ("BonusSkillPointsL1", "BonusSkillPointsL2", "BonusFeats"), an absent one standing empty. ""
// when there is no race file (or one the program refuses to read: App::FindRaceFileToApply) or it
// holds none of the three sections.
QString RaceBonusText(const QString& raceName);
// The same from the race file at `path` ("" for none).
QString RaceBonusTextOf(const QString& path);

} // namespace ClassApply

namespace App {
// The race bonus text (ClassApply::RaceBonusText); Level+ reads field 2 of it for every level.
QString ReadRaceSkillPointsNfeats(const QString& raceName);
} // namespace App
