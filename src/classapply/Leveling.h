#pragma once
// Raising a character one class level at a time: Level+ and Multi Class, and the operations behind
// them. The sheet's Level+ and Multi Class buttons reach LevelUp and MultiClass through the shell's
// hooks (registered in Leveling.cpp), handing over the sheet as a CharacterWindow: its record and
// its recomputing.
//
// Level+ raises the class of the selected ClassListBox row (or the row of the main class when none
// is selected) by one level: it refuses while a class of the list has no class file that can be
// used (those rows turn italic), adds the skills the sheet lacks, raises LevelEdit and the row, and
// applies the level by the class file's kind: a standard or prestige class level (LevelCHclass) or
// one hit die of a creature class (LevelCRclass); then what the race gives at that level
// (LevelRaceItems).
// Multi Class adds a chosen class at level 0 and selects it, ready for Level+.
//
// Every file is read once with the section scanner (rulesdata/Sections.h). Every value is read and
// written through the character's record: the class list's rows, its selected row and the italic
// marks of missing classes, the level fields and all a level changes (on a sheet, into the named
// controls, so the sheet's change handling follows each write). The sheet's recomputing and the
// skills it lacks go through CharacterRecompute, and the messages and the class chooser through the
// dialog service, over CharacterRecompute::Window(). So Level+ runs the same on a sheet and on a MemoryRecord.
#include <QString>
#include <QStringList>

class CharacterRecompute;
class ControlRecord;

namespace ClassApply {

// The texts Level+ shows when it cannot level.
extern const QString kMissingClassesMessage;
extern const QString kClassFileNotFoundMessage;
extern const QString kInvalidClassFileMessage;
// No row of the class list is selected and none holds the main class.
QString NoClassRowMessage(const QString& mainClass);
// A skill-point formula that could not be evaluated stopped the level.
QString LevelFailedMessage(const QString& className, const QString& error);
// A class skill of a class file that the sheet's skill list lacks.
QString MissingSkillMessage(const QString& skill);

// In every operation below `recompute` is the recomputing of the record's window (a sheet's
// CharacterWindow::Recomputing(); CharacterRecompute itself for a record without a window), called
// where the values derive from what a level changed.
//
// Level+ (the sheet's LevelUpButton). One message says why when it levels nothing: for classes
// whose files cannot be used, why each one cannot, then that class files are missing, or that the
// class file is invalid when the files were read but hold no class. A race file the program
// refuses to read gives the level nothing, as a missing one does, and is told once.
void LevelUp(ControlRecord& character, CharacterRecompute& recompute);
// Multi Class (the sheet's MultiClassButton): a class chosen in the class chooser joins the class
// list at level 0 and is selected; a class listed already changes nothing, and a class whose file
// cannot be used (gone since the chooser listed it, or one App::FindClassFileToApply refuses) is not
// added (the user is told why).
void MultiClass(ControlRecord& character, CharacterRecompute& recompute);

// One level `classLevel` (already entered in the class row and LevelEdit) of a standard or prestige
// class, read from `classFile`. A skill-point formula of the startup rules that cannot be evaluated
// throws ExpressionError; what was written before stays.
void LevelCHclass(ControlRecord& character, CharacterRecompute& recompute, const QString& className, int classLevel,
                  const QString& classFile);
// One hit die `classLevel` of a creature class, read from `classFile`.
void LevelCRclass(ControlRecord& character, CharacterRecompute& recompute, const QString& className, int classLevel,
                  const QString& classFile);
// What the race file of the character's race gives when `className` reaches `classLevel` and the
// character the total level in LevelEdit: the race's caster-level adjustment of that class (at
// class level 1) and the random powers of the total level.
void LevelRaceItems(ControlRecord& character, CharacterRecompute& recompute, const QString& className, int classLevel);
// Sets the base attack bonus, the base saves and the number of attacks from every class of the
// class list at its level.
void LevelBaseAttacksAndSaves(ControlRecord& character);
// Why OKtoLevel answered false: the message saying why of each class file that cannot be used
// (none for a file that is simply missing), whether a file was missing or could not be read, and
// whether a file was read but holds no class.
struct LevelRefusals {
    QStringList why;
    bool missing = false;
    bool invalid = false;
};
// True when every class of the class list has a class file that can be used
// (App::FindClassFileToApply); the rows of the others turn italic, the rest upright. A class whose
// file cannot be used is refused as a missing one is: the level of any class would be summed
// (LevelBaseAttacksAndSaves) without it.
bool OKtoLevel(ControlRecord& character, LevelRefusals* refusals = nullptr);

// The hit points one level adds: the hit die rolled under the "HProllAdjust" preference (a low
// roll rolled again), plus the Constitution modifier, at least 1.
int RollLevelHitPoints(const QString& hitDie, double conModifier);

} // namespace ClassApply
