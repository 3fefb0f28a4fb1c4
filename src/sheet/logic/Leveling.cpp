// The sheet's leveling buttons and operations, and its "Combat Mgr." button: each hands the sheet
// to the subsystem that owns the work (class application in src/classapply, the combat manager in
// src/combat).
#include "classapply/Leveling.h"
#include "combat/SheetToCombat.h"
#include "sheet/layout/CharacterW.h"
#include "sheet/logic/SheetRecompute.h"

void CharacterW::LevelUpButton_Action()
{
    SheetRecompute recompute(*this);
    ClassApply::LevelUp(Record(), recompute);
}

void CharacterW::MultiClassButton_Action()
{
    SheetRecompute recompute(*this);
    ClassApply::MultiClass(Record(), recompute);
}

void CharacterW::LevelCHclass(const QString& className, int classLevel, const QString& classFile)
{
    SheetRecompute recompute(*this);
    ClassApply::LevelCHclass(Record(), recompute, className, classLevel, classFile);
}

void CharacterW::LevelCRclass(const QString& className, int classLevel, const QString& classFile)
{
    SheetRecompute recompute(*this);
    ClassApply::LevelCRclass(Record(), recompute, className, classLevel, classFile);
}

void CharacterW::LevelRaceItems(const QString& className, int classLevel)
{
    SheetRecompute recompute(*this);
    ClassApply::LevelRaceItems(Record(), recompute, className, classLevel);
}

void CharacterW::LevelBaseAttacksAndSaves() { ClassApply::LevelBaseAttacksAndSaves(Record()); }
bool CharacterW::OKtoLevel() { return ClassApply::OKtoLevel(Record()); }

void CharacterW::CombatMgrButton_Action() { Combat::AddSheetToCombatManager(*this); }
