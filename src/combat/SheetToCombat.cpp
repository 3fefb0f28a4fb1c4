#include "combat/SheetToCombat.h"

#include "combat/window/CombatManager.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/CharacterWindow.h"

#include <QLineEdit>
#include <QPointer>

namespace Combat {

std::vector<CombatSources::OpenSheet> OpenSheets()
{
    std::vector<CombatSources::OpenSheet> sheets;
    for (QWidget* w : App::Windows()) {
        // A sheet's title is "Character Record:" and its name, kept in step with the name field (a
        // sheet whose name was never typed shows a blank after the colon, but is titled for no name).
        if (CharacterW* sheet = CharacterW::FromWindow(w))
            sheets.push_back({CombatSources::SheetTitle(sheet->Record().Text(QStringLiteral("NameEdit"))),
                              &sheet->Record(), sheet->CharacterFileName, sheet});
    }
    return sheets;
}

void AddSheetToCombatManager(CharacterW& sheet)
{
    CombatManager* manager = CombatManager::Instance();
    if (!manager)
        return;
    // Taken before the message below: the whole program runs while it waits, and the sheet (which it
    // does not block) may close meanwhile; the manager is read again only while it is there.
    const QPointer<CombatManager> alive(manager);
    App::ShowInFront(manager);
    App::AddMenu(manager);

    CombatRoster& roster = manager->Roster();
    const CharLocationListItem item{sheet.Record().Text(QStringLiteral("NameEdit")), QString(), QString()};
    const CombatSources::OpenSheet self{CombatSources::SheetTitle(item.Name), &sheet.Record(), sheet.CharacterFileName,
                                        &sheet};
    const int first = roster.Count();
    // "Number to Add" is read again before every pass.
    for (int pass = 1; pass <= kMostCopies; ++pass) {
        if (Val(sheet.Record().Text(QStringLiteral("CombatTrackerEdit"))) < pass)
            break;
        if (roster.IsFull()) {
            MsgBox(CombatRoster::FullMessage(), manager);
            if (!alive)
                return;
            break; // the sheet is not read again
        }
        roster.AddCharFromWindow(item, std::span<const CombatSources::OpenSheet>(&self, 1));
    }
    roster.SetGroupViewPointer(first);
    roster.SetDetailViewPointer(first);
    // The view shown draws the new combatants now, not at the next switch of tabs (a pointer that
    // did not move, as in the list view or a group view with empty columns, redraws nothing).
    if (roster.ShownPage() == CombatRoster::Page::Add)
        roster.SetShownPage(CombatRoster::Page::List);
    else
        roster.RefreshShownView();
}

} // namespace Combat

namespace {
// The sheet's "Combat Mgr." button hands its sheet here.
const bool kAddToCombatRegistered = [] {
    App::SetAddToCombatHandler([](CharacterWindow* sheet) {
        if (CharacterW* w = CharacterW::FromWindow(sheet->Window()))
            Combat::AddSheetToCombatManager(*w);
    });
    return true;
}();
} // namespace
