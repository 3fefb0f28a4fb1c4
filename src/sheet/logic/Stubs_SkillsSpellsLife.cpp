// Skills, spells, the pickers, and the sheet's life: its window events and menu commands.
// The bodies below are filled in as the sheet's behaviour is built.
#include "sheet/layout/CharacterW.h"

void CharacterW::SkillsListBox_Open()
{
}

void CharacterW::SkillsListBox_Change()
{
}

void CharacterW::RanksUpButton_Action()
{
}

void CharacterW::RanksDownButton_Action()
{
}

void CharacterW::MaxRanksButton_Action()
{
}

void CharacterW::RescanSkillsButton_Action()
{
}

void CharacterW::ChooseSpecialButton_Action()
{
}

void CharacterW::FeatChooseButton_Action()
{
}

bool CharacterW::SpellListBox_SortColumn(int /*column*/)
{
    return true;
}

void CharacterW::SLAarrows_Up()
{
}

void CharacterW::SLAarrows_Down()
{
}

void CharacterW::SLAapply_Action()
{
}

void CharacterW::BevelButton1_Action()
{
}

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

void CharacterW::SkillUpdate()
{
}

void CharacterW::BonusSpells(int /*abilityMod*/, int /*groupFirstRow*/)
{
}

void CharacterW::SpellAbilityChange()
{
}

void CharacterW::UpdateSkillListbox()
{
}

void CharacterW::PopulateSkillsList()
{
}

void CharacterW::AddLostSkills()
{
}
