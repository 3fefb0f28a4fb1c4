#include "sheet/logic/SheetRecompute.h"

#include "sheet/layout/CharacterW.h"

void SheetRecompute::MonkUpdate() { m_sheet.MonkUpdate(); }
void SheetRecompute::ACupdate() { m_sheet.ACupdate(); }
void SheetRecompute::UpdateSkillListbox() { m_sheet.UpdateSkillListbox(); }
void SheetRecompute::SpellAbilityChange() { m_sheet.SpellAbilityChange(); }
void SheetRecompute::ClassListChange() { m_sheet.ClassListBox_Change(); }
void SheetRecompute::AddLostSkills() { m_sheet.AddLostSkills(); }
QWidget* SheetRecompute::Window() { return &m_sheet; }

namespace App {

ClassFileOutcome ReadClassFile(CharacterW* sheet, const GenerationOptions& options)
{
    SheetRecompute recompute(*sheet);
    return ReadClassFile(sheet->Record(), recompute, options);
}

} // namespace App
