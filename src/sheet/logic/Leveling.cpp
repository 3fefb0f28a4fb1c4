// The sheet's leveling buttons and operations, and its "Combat Mgr." button: each hands the sheet
// to the subsystem that owns the work (class application in src/classapply, the combat manager in
// src/combat).
#include "classapply/Application.h"
#include "classapply/Leveling.h"
#include "combat/SheetToCombat.h"
#include "sheet/layout/CharacterW.h"

void CharacterW::LevelUpButton_Action() { ClassApply::LevelUp(*this); }
void CharacterW::MultiClassButton_Action() { ClassApply::MultiClass(*this); }

void CharacterW::LevelCHclass(const QString& className, int classLevel, const QString& classFile)
{
    ClassApply::SheetRecompute recompute(*this);
    ClassApply::LevelCHclass(Record(), recompute, className, classLevel, classFile);
}

void CharacterW::LevelCRclass(const QString& className, int classLevel, const QString& classFile)
{
    ClassApply::SheetRecompute recompute(*this);
    ClassApply::LevelCRclass(Record(), recompute, className, classLevel, classFile);
}

void CharacterW::LevelRaceItems(const QString& className, int classLevel)
{
    ClassApply::SheetRecompute recompute(*this);
    ClassApply::LevelRaceItems(Record(), recompute, className, classLevel);
}

void CharacterW::LevelBaseAttacksAndSaves() { ClassApply::LevelBaseAttacksAndSaves(Record()); }
bool CharacterW::OKtoLevel() { return ClassApply::OKtoLevel(*this); }

void CharacterW::CombatMgrButton_Action() { Combat::AddSheetToCombatManager(*this); }
