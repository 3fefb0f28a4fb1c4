// Leveling from the class list: Level+, Multi Class and the class and race files they apply.
// The bodies below are filled in as the sheet's behaviour is built.
#include "sheet/layout/CharacterW.h"

void CharacterW::LevelUpButton_Action()
{
}

void CharacterW::MultiClassButton_Action()
{
}

void CharacterW::LevelCHclass(const QString& /*className*/, int /*classLevel*/, const QString& /*classFile*/)
{
}

void CharacterW::LevelCRclass(const QString& /*className*/, int /*classLevel*/, const QString& /*classFile*/)
{
}

void CharacterW::LevelRaceItems(const QString& /*className*/, int /*classLevel*/)
{
}

void CharacterW::LevelBaseAttacksAndSaves()
{
}

bool CharacterW::OKtoLevel()
{
    return true;
}
