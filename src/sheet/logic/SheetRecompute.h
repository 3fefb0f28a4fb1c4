#pragma once
// The character sheet's part in class application and Level+: its own recomputing (each operation
// runs the sheet's operation of that name) and the sheet a prompt is shown over. The sheet's
// Level+ and Multi Class buttons, and the generators that complete a new sheet, hand the sheet's
// record with this to class application (src/classapply), which never sees the sheet itself.
#include "classapply/Application.h"
#include "classapply/ReadClassFile.h"

class CharacterW;

class SheetRecompute : public ClassApply::Recompute {
public:
    explicit SheetRecompute(CharacterW& sheet) : m_sheet(sheet) {}
    void MonkUpdate() override;
    void ACupdate() override;
    void UpdateSkillListbox() override;
    void SpellAbilityChange() override;
    void ClassListChange() override;
    void AddLostSkills() override;
    QWidget* Window() override;

private:
    CharacterW& m_sheet;
};

namespace App {

// Completes a sheet handed over by a generator: App::ReadClassFile on the sheet's record, with the
// sheet's recomputing.
ClassFileOutcome ReadClassFile(CharacterW* sheet, const GenerationOptions& options);

} // namespace App
