#include "campaign/CampaignFile.h"

#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "rulesdata/Sections.h"

namespace CampaignFile {

QString VersionLine()
{
    return QStringLiteral("Version 3.0.5");
}

QString PartyEndLine()
{
    return QStringLiteral("EndPlayerCharacters");
}

QString NoteEndLine(int note)
{
    return QStringLiteral("EndNote") + QString::number(note);
}

QString NotesEndLine()
{
    return QStringLiteral("EndCampaignNotes");
}

QString NotACampaignMessage()
{
    return QStringLiteral("This is not a Campaign File.... Please choose a campaign file.");
}

const SeparatorTable& ListSeparatorTable()
{
    static const SeparatorTable table{{QStringLiteral("CharacterListBox"), QString(kSeparator), QChar(), 0}};
    return table;
}

bool IsNamed(const PartyRow& row)
{
    return !row[0].isEmpty();
}

namespace {
Sections::Writer Lines(const Campaign& campaign)
{
    Sections::Writer out;
    out.Line(VersionLine());
    for (const PartyRow& row : campaign.party) {
        if (!IsNamed(row))
            continue;
        QStringList cells;
        for (const QString& cell : row)
            cells << OneLine(cell);
        out.TerminatedRow(cells, kSeparator);
    }
    out.Line(PartyEndLine());
    for (int i = 0; i < int(campaign.notes.size()); ++i) {
        // A note is at least one line, so the reader can take a note's first line as text.
        const QStringList lines = Sections::TextToLines(campaign.notes[i]);
        out.Lines(lines.isEmpty() ? QStringList{QString()} : lines);
        out.Line(NoteEndLine(i));
    }
    out.Line(NotesEndLine());
    return out;
}
} // namespace

QByteArray Write(const Campaign& campaign)
{
    return Lines(campaign).Bytes();
}

QString Unreadable(const Campaign& campaign)
{
    const Sections::Writer lines = Lines(campaign);
    // A party cell holding the separator would split its row.
    if (const QString problem = lines.Unreadable({}); !problem.isEmpty())
        return problem;
    // A note line the reader takes for an end line ends the note, or the notes, there. The notes read
    // back from what is written tell it: the first line of a note they give otherwise is named.
    const ReadResult back = Read(lines.Bytes());
    for (int i = 0; i < int(campaign.notes.size()); ++i) {
        Sections::Writer note;
        note.Text(campaign.notes[i]);
        const QStringList& written = note.Result();
        const QStringList read = Sections::TextToLines(back.campaign.notes[i]);
        qsizetype same = 0;
        while (same < read.size() && same < written.size() && read[same] == written[same])
            ++same;
        if (same < written.size() || same < read.size())
            return Sections::MarkerLineMessage(written.value(same, read.value(same)));
    }
    return QString();
}

ReadResult Read(const QByteArray& bytes)
{
    ReadResult result;
    TextInputStream_QZ in(bytes);
    if (!TextEquals(in.ReadLine(), VersionLine()))
        return result;
    result.isCampaign = true;

    const Sections::Closed party = Sections::ReadUntil(in, {PartyEndLine()});
    for (const QString& line : party.lines) {
        PartyRow row;
        const QList<QStringView> fields = QStringView(line).split(kSeparator);
        for (int c = 0; c < int(row.size()) && c < fields.size(); ++c)
            row[c] = fields[c].toString();
        result.campaign.party.append(row);
    }
    if (party.by < 0)
        return result;
    result.partyEndSeen = true;

    // Each note: its first line is text whatever it holds (but the notes' end line), then the lines
    // up to its own end line; the notes' end line ends the notes wherever it stands.
    const QString notesEnd = NotesEndLine();
    for (int note = 0; !in.AtEOF(); ++note) {
        const QString first = in.ReadLine();
        if (TextEquals(first, notesEnd)) {
            result.notesEndSeen = true;
            break;
        }
        const QString noteEnd = NoteEndLine(note);
        const Sections::Closed rest = Sections::ReadUntil(in, {noteEnd, notesEnd});
        if (note < int(result.campaign.notes.size()))
            result.campaign.notes[note] = Sections::LinesToText(QStringList{first} + rest.lines);
        if (rest.by != 0) {
            result.notesEndSeen = rest.by == 1;
            break;
        }
    }
    return result;
}

ReadResult Load(const QString& path)
{
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::Campaign);
    ReadResult result = read.ok() ? Read(read.bytes) : ReadResult{};
    result.refusal = read.refusal;
    return result;
}

bool Save(const QString& path, const Campaign& campaign, OutsideFiles::Refusal* why)
{
    const OutsideFiles::Refusal refusal = OutsideFiles::Write(path, Write(campaign), OutsideFiles::Kind::Campaign);
    if (why)
        *why = refusal;
    return refusal == OutsideFiles::Refusal::None;
}

SaveSize::Part LargestField(const Campaign& campaign)
{
    // The party list's headings, in column order.
    static const char* const kColumns[] = {"Character Name", "Player Name", "EXP", "Treasure", "HP", "DMG"};
    SaveSize::Part largest;
    for (int i = 0; i < int(campaign.notes.size()); ++i)
        SaveSize::Consider(largest, {QStringLiteral("Notes %1").arg(i + 1), campaign.notes[i].size()});
    // The party list as written: its named rows, each cell followed by its separator, a line end
    // after each row.
    SaveSize::Part longestCell;
    qint64 partyBytes = 0;
    int partyRows = 0;
    for (int r = 0; r < campaign.party.size(); ++r) {
        if (!IsNamed(campaign.party[r]))
            continue;
        ++partyRows;
        ++partyBytes;
        for (int c = 0; c < int(campaign.party[r].size()); ++c) {
            const qint64 bytes = campaign.party[r][c].size();
            partyBytes += bytes + 1;
            if (bytes > longestCell.bytes)
                longestCell = {QStringLiteral("%1 in row %2").arg(QLatin1String(kColumns[c])).arg(r + 1), bytes};
        }
    }
    SaveSize::Consider(largest,
                       SaveSize::ListPart(QStringLiteral("Player Characters"), partyBytes, partyRows, longestCell));
    return largest;
}

QString TooLargeDetail(const Campaign& campaign)
{
    const qint64 limit = OutsideFiles::LargestFile(OutsideFiles::Kind::Campaign);
    return SaveSize::TooLargeDetail(LargestField(campaign), Write(campaign).size() - limit);
}

} // namespace CampaignFile
