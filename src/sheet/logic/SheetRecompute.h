#pragma once
// The character sheet's recomputing, as class application and Level+ call it through the sheet's
// CharacterWindow::Recomputing(): each operation runs the sheet's operation of that name, and
// prompts are shown over the sheet. Class application (src/classapply) gets it with the sheet's
// record and never sees the sheet itself.
#include "shell/CharacterWindow.h"

class CharacterW;

class SheetRecompute : public CharacterRecompute {
public:
    explicit SheetRecompute(CharacterW& sheet) : m_sheet(sheet) {}
    void MonkUpdate() override;
    void ACupdate() override;
    void SpellAbilityChange() override;
    void ClassListChange() override;
    void AddLostSkills() override;
    QWidget* Window() override;

private:
    CharacterW& m_sheet;
};
