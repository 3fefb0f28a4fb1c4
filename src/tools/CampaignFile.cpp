/*
 * Writes a campaign as lines of text and reads it back: a version line, one line per named party
 * row, an end marker, then each note closed by its numbered marker and a final marker. Write and
 * Read share the marker functions, so a changed marker makes existing files read differently.
 * Reading a file that stops early keeps what was read, and the flags in the result tell how far it
 * got.
 */
#include "tools/CampaignFile.h"

#include "core/InputOutput_Module.h"
#include "core/TextUtil.h"

namespace {

// A line break inside a cell would split its row, and Read would take the rest for another row.
// Several breaks in a row become one space, and those at the ends vanish.
QString OneLine(const QString& cell)
{
    if (!cell.contains(QLatin1Char('\r')) && !cell.contains(QLatin1Char('\n')))
        return cell;
    return LfToCr(cell).split(kCR, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

} // namespace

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

QByteArray Write(const Campaign& campaign)
{
    TextMemoryStream_QZ out;
    out.WriteLine(VersionLine());
    for (const PartyRow& row : campaign.party) {
        if (!PartyList::IsNamed(row))
            continue;
        QString line;
        // The last cell gets a separator too. Splitting therefore yields one extra empty field,
        // which Read drops by its bound on the row size.
        for (const QString& cell : row)
            line += OneLine(cell) + kSeparator;
        out.WriteLine(line);
    }
    out.WriteLine(PartyEndLine());
    for (int i = 0; i < int(campaign.notes.size()); ++i) {
        out.WriteLine(campaign.notes[i]);
        out.WriteLine(NoteEndLine(i));
    }
    out.WriteLine(NotesEndLine());
    return out.Bytes();
}

ReadResult Read(const QByteArray& bytes)
{
    ReadResult result;
    TextInputStream_QZ in(bytes);
    if (!TextEquals(in.ReadLine(), VersionLine()))
        return result;
    result.isCampaign = true;

    QString line;
    if (!in.NextLine(line))
        return result;
    while (!TextEquals(line, PartyEndLine())) {
        PartyRow row;
        const QList<QStringView> fields = QStringView(line).split(kSeparator);
        // A short line fills only the first cells, and surplus fields are ignored.
        for (int c = 0; c < int(row.size()) && c < fields.size(); ++c)
            row[c] = fields[c].toString();
        result.campaign.party.append(row);
        if (!in.NextLine(line))
            return result;
    }
    result.partyEndSeen = true;

    std::array<QStringList, 4> notes;
    // Called on each way out after the party list, so a cut-off file keeps its notes.
    const auto finishNotes = [&] {
        for (int i = 0; i < int(notes.size()); ++i)
            result.campaign.notes[i] = notes[i].join(kCR);
    };
    int note = 0;
    if (!in.NextLine(line)) {
        finishNotes();
        return result;
    }
    // A line is stored before the next is tested as a marker. This fits Write, which gives even an
    // empty note one line: "" is stored, then "EndNote0" moves on to the next note.
    while (!TextEquals(line, NotesEndLine())) {
        // Lines after the fourth note are read but not kept.
        if (note < int(notes.size()))
            notes[note].append(line);
        if (!in.NextLine(line))
            break;
        if (TextEquals(line, NoteEndLine(note))) {
            ++note;
            if (!in.NextLine(line))
                break;
        }
    }
    result.notesEndSeen = TextEquals(line, NotesEndLine());
    finishNotes();
    return result;
}

ReadResult Load(const QString& path)
{
    bool ok = false;
    const QByteArray bytes = InputOutput_Module::ReadBytes(path, &ok);
    // An unreadable file gives the same untouched result as one with a wrong version line.
    return ok ? Read(bytes) : ReadResult{};
}

bool Save(const QString& path, const Campaign& campaign)
{
    return InputOutput_Module::WriteBytes(path, Write(campaign));
}

} // namespace CampaignFile
