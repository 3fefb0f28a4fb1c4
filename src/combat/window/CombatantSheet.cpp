#include "combat/window/CombatantSheet.h"

#include "combat/roster/CombatRecords.h"
#include "combat/roster/CombatSources.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <optional>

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
    // A combatant keeps its character's name cut (CombatSources::CutName): the sheet's name is
    // compared as far as it is kept, so a character of a longer name still finds its sheet.
    const QString wanted = CombatSources::CutName(CharacterName(shownName));
    const QString& file = record->CharFile;
    const auto isTheCharacters = [&](const CharacterW& sheet, const QString& title) {
        // Two characters may share a name, or its kept part: a combatant made from a file has
        // the sheet of that file only.
        if (!file.isEmpty())
            return Paths::SameFile(sheet.CharacterFileName, file);
        const std::optional<QString> name = CombatSources::SheetName(title);
        return name && TextEquals(*name, wanted);
    };
    // Every sheet of that character comes forward in window order, so the last of them ends in
    // front. The list is taken first: bringing a window forward reorders the live one.
    bool found = false;
    for (QWidget* window : App::Windows()) {
        const CharacterW* sheet = CharacterW::FromWindow(window);
        if (sheet && isTheCharacters(*sheet, window->windowTitle())) {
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
