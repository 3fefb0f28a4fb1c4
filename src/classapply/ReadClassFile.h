#pragma once
// Completing a new character from its class and race files.
//
// A generator creates a sheet, writes into its record the chosen class (ClassEdit), race (RaceEdit), level
// (LevelEdit), one ClassListBox row (the class and the level), the name, age, alignment, gender,
// social status and the six ability base scores, and then calls App::ReadClassFile. That finds the
// class file named by ClassEdit and, when the file can be used (FindClassFileToApply, below),
// applies by the file's kind line:
//   - "StandardCharacterClass": the race before the class (RaceAppliers), the class
//     (ClassAppliers, StartingGear), then the race after the class;
//   - "CreatureClass": the creature class (CreatureClassApplier);
//   - "PrestigeCharacterClass": nothing (a character cannot begin in a prestige class).
// A file whose kind line names no kind of class is not used at all: it goes as a missing one does.
// Last, a spell list whose template group no class filled is emptied.
//
// Every applier reads its file once with the section scanner of rulesdata/Sections.h and reads and
// writes only through the character's record (Application.h): on a sheet every write runs the
// sheet's own change handling, and the same application runs on a MemoryRecord without a window.
// The record then holds the character of that level; what is left to the generator is in the
// outcome below.
#include "classapply/GenerationOptions.h"

#include <QString>

#include <cstdint>

class CharacterRecompute;
class CharacterWindow;
class ControlRecord;

struct ClassFileOutcome {
    // False when the sheet could not be completed: no class file of that name, or a failure inside
    // an applier (a skill-point formula of the startup rules that cannot be evaluated). `failure`
    // says what to tell the user; the sheet holds what was applied before the failure, and the
    // generator stops there without rolling its hit points.
    bool completed = true;
    QString failure;
    // True when no class file of that name could be used (App::FindClassFileToApply: gone; refused:
    // too large, no regular file; not the user's to read; empty, or its kind line naming no kind of
    // class): nothing was applied. A generator then shows no sheet; the class leaves its menu, as a
    // class whose file is bad when it is chosen does, and the member is made of another class.
    bool noClassFile = false;
    // The class file's kind line ("StandardCharacterClass", "PrestigeCharacterClass" or
    // "CreatureClass"; "" when no class file could be used).
    QString kind;
    // Hit points the generator adds once to the character's rolled total: the race's one-time
    // hit-point adjustment, rolled while the race was applied, or a creature class's hit points for
    // the creature's size. HitPointsTotalEdit holds the class's hit die alone, the die every level
    // (hit die) is rolled with.
    std::int32_t extraHitPoints = 0;
};

namespace App {

// Applies the class and race files to a character handed over by a generator, with the
// generator's `options` (the randomly drawn gear, a creature's natural attacks). `recompute` is the
// recomputing of the record's window (CharacterRecompute itself, which recomputes nothing, for
// a record without one).
ClassFileOutcome ReadClassFile(ControlRecord& character, CharacterRecompute& recompute,
                               const GenerationOptions& options);
// The same on a character window (a sheet made by a generator): its record and its recomputing.
ClassFileOutcome ReadClassFile(CharacterWindow* window, const GenerationOptions& options);

// The text of the message a missing class file gives.
QString MissingClassFileMessage(const QString& className);

// The class or race file that generators, class application, Level+ and Multi Class use for a name.
// A file found that the program refuses to read (larger than a rules file may be, no regular file) is
// no file either, and neither is a class file the user may not read or one that holds no class: one
// that is empty, or whose kind line (its first line that is not a comment) names no kind of class
// (RulesFile::ReadClassKindLine). `path` is then "" as for a missing file, and `refusal` the message
// that says why ("" when the file is simply missing), for the window that tells the user.
struct RulesFileToApply {
    QString path;
    QString refusal;
    // For a class file that can be used: its kind line ("StandardCharacterClass",
    // "PrestigeCharacterClass" or "CreatureClass"), which decides how it is applied or leveled.
    QString kind;
    // True when the file was read and holds no class (empty, or no kind of class named), rather
    // than missing or refused.
    bool holdsNoClass = false;
};
// The one judge of whether the class file of `className` can be used, asked by both generators
// (when a class is chosen or drawn, and again when a member is made), by class application, by
// Level+ for every class of the sheet, and by Multi Class for the class chosen. The file is found by
// Orlek::FindClassFile (a bare name only, so it never names a file outside the data folders) and
// read whole through the one way in.
RulesFileToApply FindClassFileToApply(const QString& className);
// The race file of `raceName`, found by ClassApply::FindRaceFile (a bare name only).
RulesFileToApply FindRaceFileToApply(const QString& raceName);

} // namespace App
