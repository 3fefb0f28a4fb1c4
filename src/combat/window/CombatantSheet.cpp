#include "combat/window/CombatantSheet.h"

#include "combat/roster/CombatRecords.h"
#include "combat/roster/CombatSources.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"


namespace CombatantSheet {

QString CharacterName(const QString& combatantName)
{
    const qsizetype open = combatantName.lastIndexOf(QLatin1Char('('));
    return open < 0 ? combatantName : combatantName.left(open);
}

Outcome Open(const QString& shownName, const CombatCharRecord* record)
{
    if (!record)
        return Outcome::Nothing;
    const QString title = CharacterW::kTitlePrefix + CharacterName(shownName);
    // Every sheet of that character comes forward in window order, so the last of them ends in
    // front. The list is taken first: bringing a window forward reorders the live one.
    bool found = false;
    for (QWidget* window : App::Windows()) {
        if (CharacterW::FromWindow(window) && TextEquals(window->windowTitle(), title)) {
            window->show();
            App::BringToFront(window);
            found = true;
        }
    }
    if (found)
        return Outcome::BroughtForward;
    if (!CombatSources::ValidCharFile(record->CharFile))
        return Outcome::Nothing;
    if (const auto& open = App::Hooks().openCharacter) {
        open(record->CharFile);
        return Outcome::OpenedFile;
    }
    return Outcome::Nothing;
}

} // namespace CombatantSheet
