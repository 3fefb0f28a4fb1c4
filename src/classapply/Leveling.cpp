// Empty until class application (leveling from class and race files) is built; see Leveling.h.
#include "classapply/Leveling.h"

namespace ClassApply {

void LevelUp(CharacterW& /*sheet*/)
{
}

void MultiClass(CharacterW& /*sheet*/)
{
}

void LevelCHclass(CharacterW& /*sheet*/, const QString& /*className*/, int /*classLevel*/,
                  const QString& /*classFile*/)
{
}

void LevelCRclass(CharacterW& /*sheet*/, const QString& /*className*/, int /*classLevel*/,
                  const QString& /*classFile*/)
{
}

void LevelRaceItems(CharacterW& /*sheet*/, const QString& /*className*/, int /*classLevel*/)
{
}

void LevelBaseAttacksAndSaves(CharacterW& /*sheet*/)
{
}

bool OKtoLevel(CharacterW& /*sheet*/)
{
    return true;
}

} // namespace ClassApply
