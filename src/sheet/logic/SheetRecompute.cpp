/*
 * Passes each recompute request straight on to the sheet it holds by reference, keeping no results
 * of its own.
 */
#include "sheet/logic/SheetRecompute.h"

#include "sheet/layout/CharacterW.h"

void SheetRecompute::MonkUpdate() { m_sheet.MonkUpdate(); }
void SheetRecompute::ACupdate() { m_sheet.ACupdate(); }
void SheetRecompute::SpellAbilityChange() { m_sheet.SpellAbilityChange(); }
void SheetRecompute::ClassListChange() { m_sheet.ClassListBox_Change(); }
void SheetRecompute::AddLostSkills() { m_sheet.AddLostSkills(); }
QWidget* SheetRecompute::Window() { return &m_sheet; }

CharacterRecompute& CharacterW::Recomputing()
{
    // Built on the first call, then reused by later ones.
    if (!m_recompute)
        m_recompute = std::make_unique<SheetRecompute>(*this);
    return *m_recompute;
}
