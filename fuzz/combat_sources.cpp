// What the combat manager reads from files: a character file turned into a combatant (with the
// header test the folder listing makes), a character file's name element, and a campaign file's
// party names, added to an initiative list at once. Whatever the bytes, each reader ends without a
// crash, the combatant read from a file is the one read from the same bytes handed over directly,
// and no name read is longer than a combatant's name may be.
#include "FuzzSupport.h"
#include "combat/roster/CombatSources.h"
#include "combat/roster/InitiativeList.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const QString path = FuzzSupport::AsFile(data, size);
    const CombatCharRecord direct = CombatSources::FromTaggedBytes(bytes, path);
    if (CombatSources::ValidCharFile(path)) {
        const std::optional<CombatCharRecord> read = CombatSources::ReadCharFile(path);
        if (!read || !(*read == direct))
            std::abort();
    }
    FUZZ_CHECK(direct.Name.size() <= CombatSources::kMaxNameLength);
    (void)CombatSources::ExtractCharFileItemFromBytes(bytes, QStringLiteral("<NameEdit>"), QStringLiteral("</NameEdit>"));
    FUZZ_CHECK(CombatSources::CharFileName(path).size() <= CombatSources::kMaxNameLength);
    const QStringList names = CombatSources::CampaignNamesFromBytes(bytes);
    InitiativeList initiative;
    initiative.AddNames(names);
    FUZZ_CHECK(initiative.Count() <= names.size());
    for (int row = 0; row < initiative.Count(); ++row)
        FUZZ_CHECK(initiative.Row(row).Name.size() <= CombatSources::kMaxNameLength);
    (void)CombatSources::ValidCampaignFile(path);
    return 0;
}
