// The sheet's life: its window events and menu commands.
// The bodies below are filled in as the sheet's behaviour is built.
#include "sheet/layout/CharacterW.h"

void CharacterW::AddMenuHandlers(QWidget* /*window*/)
{
}

void CharacterW::Event_Deactivate()
{
}

void CharacterW::Event_Activate()
{
}

void CharacterW::Event_Close()
{
}

void CharacterW::Event_EnableMenuItems()
{
}

bool CharacterW::Event_CancelClose(bool /*appQuitting*/)
{
    return false;
}

void CharacterW::Event_Open()
{
}

bool CharacterW::_FileSaveCharacter_Action()
{
    return false;
}

bool CharacterW::_FileSaveCharacteras_Action()
{
    return false;
}

bool CharacterW::_FilePrintSheet_Action()
{
    return false;
}
