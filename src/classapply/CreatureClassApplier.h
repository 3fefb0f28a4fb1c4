#pragma once
// The creature class at creation: a creature class file applied to a new monster's sheet, on the
// reading loop of ReadingLoop.h. Its sections (hit die, skills and skill points, base attack
// multiplier and chart, special abilities, natural attacks, feats, hit points by size, notes) come
// with the monster generator; until then the applier reads the file and applies nothing.
#include <QString>

namespace ClassApply {

class ApplyTarget;

void ReadCRclassFile(ApplyTarget& target, const QString& classFile);

} // namespace ClassApply
