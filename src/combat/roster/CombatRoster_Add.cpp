// Adding combatants from open sheets and character files, and their automatic initiative.
#include "combat/roster/CombatRoster.h"

#include "core/TextUtil.h"

int CombatRoster::AddCharFromWindow(const CharLocationListItem& item, std::span<const CombatSources::OpenSheet> sheets)
{
    // The exact name of the title: a name that is only part of another character's name ("Bob" in
    // "Bobby"), or of the title's own prefix, must not bring in other sheets. Names are compared as
    // far as they are kept (CombatSources::CutName), both the title's and the one asked for: the
    // add queue lists names cut, the sheet's own button hands its name whole.
    const QString wanted = CombatSources::CutName(item.Name);
    int added = 0;
    for (const CombatSources::OpenSheet& sheet : sheets) {
        const std::optional<QString> name = CombatSources::SheetName(sheet.title);
        if (!sheet.record || !name || !TextEquals(*name, wanted))
            continue;
        CombatCharRecord record = CombatSources::FromSheet(*sheet.record, sheet.file);
        record.Sheet = sheet.window;
        if (AddReadCombatant(record) < 0)
            break;
        ++added;
    }
    return added;
}

int CombatRoster::AddReadCombatant(const CombatCharRecord& record)
{
    return AppendCombatant(record, true);
}

bool CombatRoster::AddCharFromFile(const CharLocationListItem& item)
{
    if (IsFull())
        return false;
    std::optional<CombatCharRecord> record = CombatSources::ReadCharFile(item.File);
    return record && AddReadCombatant(*record) >= 0;
}

InitiativeList::Added CombatRoster::AutoInitiative(int first)
{
    return Option(CombatOption::AutoInitCheck) ? RollInitiativeFrom(first) : InitiativeList::Added{};
}
