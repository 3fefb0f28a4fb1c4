// The generation run: "Generate >>" makes one creature or a group, each on a new character sheet.
#include "generators/monster/MonsterGenWindow.h"

void MonsterGenWindow::GenerateButton_Action()
{
    GenerateCharacters();
}

void MonsterGenWindow::GenerateCharacters()
{
    // Filled by the generation run, once the creature class application is in place.
}
