#include "combat/window/CombatantSheet.h"

#include "combat/roster/CombatRecords.h"
#include "combat/roster/CombatSources.h"
#include "core/Paths.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/AppShell.h"

#include <QList>
#include <QWidget>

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
    // The list is taken first: bringing a window forward reorders the live one.
    const QList<QWidget*> windows = App::Windows();
    // The sheet the combatant was taken from, while it is open, whatever it was saved as since: it
    // alone is the combatant's, even when another sheet shows the file the combatant came from.
    if (record->Sheet) {
        for (QWidget* window : windows) {
            if (window == record->Sheet && CharacterW::FromWindow(window)) {
                App::ShowInFront(window);
                return Outcome::BroughtForward;
            }
        }
    }
    // A combatant keeps its character's name cut (CombatSources::CutName): the sheet's name is
    // compared as far as it is kept, so a character of a longer name still finds its sheet.
    const QString wanted = CombatSources::CutName(CharacterName(shownName));
    const QString& file = record->CharFile;
    const auto isTheCharacters = [&](const CharacterW& sheet, const QString& title) {
        // Two characters may share a name, or its kept part: a combatant made from a file has
        // the sheet of that file only, and one made without a file only a sheet without one.
        if (!file.isEmpty())
            return Paths::SameFile(sheet.CharacterFileName, file);
        if (!sheet.CharacterFileName.isEmpty())
            return false;
        const std::optional<QString> name = CombatSources::SheetName(title);
        return name && TextEquals(*name, wanted);
    };
    // Every sheet of that character comes forward in window order, so the last of them ends in
    // front.
    bool found = false;
    for (QWidget* window : windows) {
        const CharacterW* sheet = CharacterW::FromWindow(window);
        if (sheet && isTheCharacters(*sheet, window->windowTitle())) {
            App::ShowInFront(window);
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
