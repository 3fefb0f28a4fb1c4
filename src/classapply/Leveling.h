#pragma once
// Class application and leveling on a character sheet: Level+ and Multi Class, and applying a
// class, creature class or race file to the sheet. The sheet's buttons and operations of the same
// names call these functions (CharacterW::LevelUpButton_Action calls ClassApply::LevelUp, ...), so
// the feature plugs in here without touching the sheet.
//
// Class application (leveling from class and race files) fills these bodies. Until then each does
// nothing, and OKtoLevel lets every leveling go ahead.
#include <QString>

class CharacterW;

namespace ClassApply {

// Level+ (the sheet's LevelUpButton): one more level in the sheet's main class.
void LevelUp(CharacterW& sheet);
// Multi Class (the sheet's MultiClassButton): a first level in another class.
void MultiClass(CharacterW& sheet);

// Applies level `classLevel` of a character class, or of a creature class, read from `classFile`.
void LevelCHclass(CharacterW& sheet, const QString& className, int classLevel, const QString& classFile);
void LevelCRclass(CharacterW& sheet, const QString& className, int classLevel, const QString& classFile);
// Applies what the race file of the sheet's race gives at that class level.
void LevelRaceItems(CharacterW& sheet, const QString& className, int classLevel);
// Sets the base attack bonus and the base saves from the sheet's classes and levels.
void LevelBaseAttacksAndSaves(CharacterW& sheet);
// True when the sheet may gain a level (asked before Level+ and Multi Class go on).
bool OKtoLevel(CharacterW& sheet);

} // namespace ClassApply
