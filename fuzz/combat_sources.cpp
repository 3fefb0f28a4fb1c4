// What the combat manager reads from files: a character file turned into a combatant (with the
// header test the folder listing makes), a character file's name element, and a campaign file's
// party names. Whatever the bytes, each reader ends without a crash, and the combatant read from a
// file is the one read from the same bytes handed over directly.
#include "FuzzSupport.h"
#include "combat/roster/CombatSources.h"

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
    (void)CombatSources::ExtractCharFileItemFromBytes(bytes, QStringLiteral("<NameEdit>"), QStringLiteral("</NameEdit>"));
    (void)CombatSources::CampaignNamesFromBytes(bytes);
    (void)CombatSources::ValidCampaignFile(path);
    return 0;
}
