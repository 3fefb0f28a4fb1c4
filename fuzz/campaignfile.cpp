// Campaign files from anywhere: reading never fails, and what was read writes and reads back the same.
// And any four notes a user could type: a save refuses them exactly when they would not read back.
#include "campaign/CampaignFile.h"
#include "core/MacRoman.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// The notes given by the bytes between NULs, as the writer holds them.
void NotesAreRefusedExactlyWhenTheyWouldNotReadBack(const QByteArray& bytes)
{
    CampaignFile::Campaign typed;
    std::array<QString, 4> held;
    const QList<QByteArray> parts = bytes.split('\0');
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        typed.notes[i] = LfToCr(MacRoman::Decode(parts[i]));
        Sections::Writer note;
        note.Text(typed.notes[i]);
        held[i] = Sections::LinesToText(note.Result());
    }
    const bool refused = !CampaignFile::Unreadable(typed).isEmpty();
    const bool readsBack = CampaignFile::Read(CampaignFile::Write(typed)).campaign.notes == held;
    if (refused == readsBack)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    NotesAreRefusedExactlyWhenTheyWouldNotReadBack(bytes);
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
    if (!CampaignFile::Unreadable(first.campaign).isEmpty())
        std::abort(); // what a file gave reads back, so a save takes it
    return 0;
}
