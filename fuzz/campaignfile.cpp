// Campaign files from anywhere: reading never fails, and what was read writes and reads back the same.
#include "campaign/CampaignFile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const CampaignFile::ReadResult first = CampaignFile::Read(bytes);
    if (!first.isCampaign)
        return 0;
    const CampaignFile::ReadResult again = CampaignFile::Read(CampaignFile::Write(first.campaign));
    QList<PartyRow> named;
    for (const PartyRow& row : first.campaign.party)
        if (CampaignFile::IsNamed(row))
            named.append(row);
    if (!again.isCampaign || !again.notesEndSeen || again.campaign.notes != first.campaign.notes
        || again.campaign.party != named)
        std::abort();
    return 0;
}
