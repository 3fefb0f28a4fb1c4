/*
 * Gathers characters for the roster: a list of what can be picked, refilled from a folder or the
 * open sheets, feeds a queue of copied items with quantities, and finishing turns that queue into
 * combatants. Folder listings made by the page's actions go through one helper, which fills the
 * list and then remembers the folder, so going up, opening a sub-folder and the folder chooser
 * start from it. Row numbers from the caller are checked against the list they index before use.
 */
#include "combat/roster/AddCharacters.h"

#include "core/ControlRecord.h"
#include "core/EasyPrefs.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/UserFiles.h"
#include "tools/GroupedNumber.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

namespace {

// The rows given, each once, in list order, dropping those not in 0 .. count-1.
std::vector<int> Rows(std::span<const int> rows, int count)
{
    // The set both sorts and drops repeats: rows 3, 1, 1, 7 with a count of 4 give 1, 3.
    // RemoveQueueRows depends on that order and on there being no repeats.
    std::set<int> s;
    for (int r : rows)
        if (r >= 0 && r < count)
            s.insert(r);
    return {s.begin(), s.end()};
}

} // namespace

// The roster is held by reference, so it must outlive this object. Nothing is listed until
// InitializeData or another listing call runs.
AddCharacters::AddCharacters(CombatRoster& roster, SheetLister sheets, CombatRoster::Asker asker,
                             QWidget* dialogParent)
    : m_roster(roster), m_sheets(std::move(sheets)), m_asker(std::move(asker)), m_parent(dialogParent)
{
}

QString AddCharacters::PathText() const
{
    return m_defaultFolder.isEmpty() ? QStringLiteral("Path:") : QStringLiteral("Path: ") + m_defaultFolder;
}

void AddCharacters::InitializeData()
{
    // With no default folder the current folder stays empty, which makes UpFolder do nothing until
    // a folder is listed.
    NewListing();
    m_queue.clear();
    m_currentFolder.clear();
    m_defaultFolder = EasyPrefs::GetPrefFolderItem(kDefaultFolderPref);
    if (!m_defaultFolder.isEmpty())
        ListFolder(m_defaultFolder);
}

void AddCharacters::NewListing()
{
    // Clearing and counting stay together, so a listing that ends up empty still gets a new number
    // and a caller comparing Listing() sees the change.
    m_available.clear();
    ++m_listing;
}

void AddCharacters::BuildCharacterFileList(const QString& folder)
{
    NewListing();
    // Folders and files come mixed in one case-insensitive name order, as no flag puts folders
    // first.
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // This looks at the raw entries, so a folder holding just unsuitable files gives an empty list
    // without the message.
    if (items.isEmpty()) {
        DialogService::Instance().Message(QStringLiteral("No Files in this directory"), m_parent);
        return;
    }
    for (const QFileInfo& info : items) {
        // Entries that are neither a character file nor a folder get no row.
        if (CombatSources::ValidCharFile(info.absoluteFilePath())) {
            m_available.push_back({{info.fileName(), QStringLiteral("File"), info.absoluteFilePath()}, false});
        } else if (info.isDir()) {
            // A folder row carries no path; AvailableDoubleClick builds it from the current folder
            // and this name.
            m_available.push_back({{info.fileName(), QStringLiteral("Folder"), QString()}, true});
        }
    }
}

void AddCharacters::ListFolder(const QString& folder)
{
    // The current folder moves even when the listing came out empty, so the up arrow can lead back
    // out of an empty folder.
    BuildCharacterFileList(folder);
    m_currentFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

void AddCharacters::BuildOpenCharacterList()
{
    // The current folder is left alone, so after the open sheets are shown the up arrow and the
    // folder chooser still work from the last folder listed.
    NewListing();
    if (!m_sheets)
        return;
    for (const CombatSources::OpenSheet& sheet : m_sheets()) {
        if (!sheet.record)
            continue;
        m_available.push_back(
            {{CombatSources::CutName(sheet.record->Text(QStringLiteral("NameEdit"))), QStringLiteral("OpenCharacter"),
              QString()},
             false});
    }
}

QString AddCharacters::AskFolder()
{
    // Character files' folders: the dialog starts in the folder listed, else where the dialogs of
    // character files start, and the folder chosen is where those start next.
    return UserFiles::ChooseFolder(UserFiles::Kind::Character,
                                   QStringLiteral("Select a Folder that contains Character Files"), m_parent,
                                   QStringLiteral("Choose a Folder that contains Character Files you wish to display."),
                                   m_currentFolder);
}

void AddCharacters::SetDefault(const QString& folder)
{
    // The path is made absolute and cleaned before it is kept, so the member, the preference and
    // PathText agree whatever form the folder came in.
    m_defaultFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    EasyPrefs::SetPrefFolderItem(kDefaultFolderPref, m_defaultFolder);
}

void AddCharacters::ChooseSource(int source)
{
    switch (source) {
    case SourceOpenSheets:
        BuildOpenCharacterList();
        break;
    case SourceDefaultFolder:
        // Without a default folder the user is asked for one, which then becomes the default. If
        // the chooser gives nothing, the default stays empty and the present listing remains.
        if (m_defaultFolder.isEmpty()) {
            const QString chosen = AskFolder();
            if (!chosen.isEmpty())
                SetDefault(chosen);
        }
        if (!m_defaultFolder.isEmpty())
            ListFolder(m_defaultFolder);
        break;
    case SourceFolder: {
        const QString chosen = AskFolder();
        if (!chosen.isEmpty())
            ListFolder(chosen);
        break;
    }
    default:
        break;
    }
}

void AddCharacters::AvailableDoubleClick(int row)
{
    if (row < 0 || row >= int(m_available.size()))
        return;
    const AvailableRow& r = m_available[std::size_t(row)];
    if (r.folder) {
        // The new path is a string of its own, so it survives ListFolder emptying the list that r
        // refers to. After that call r must not be used, hence the return.
        if (!m_currentFolder.isEmpty())
            ListFolder(QDir(m_currentFolder).filePath(r.item.Name));
        return;
    }
    // Queuing the same character twice makes two rows of quantity 1; rows are not merged.
    m_queue.push_back({1, r.item});
}

void AddCharacters::UpFolder()
{
    if (m_currentFolder.isEmpty())
        return;
    QDir dir(m_currentFolder);
    // At a root, or when the parent cannot be entered, the present listing stays.
    if (dir.isRoot() || !dir.cdUp())
        return;
    ListFolder(dir.absolutePath());
}

void AddCharacters::SetDefaultFolder()
{
    const QString chosen = AskFolder();
    if (chosen.isEmpty())
        return;
    SetDefault(chosen);
    // The new default is listed at once just when no folder has been listed yet; otherwise the
    // user keeps the folder being browsed.
    if (m_currentFolder.isEmpty())
        ListFolder(m_defaultFolder);
}

void AddCharacters::AddCharsToQue(std::span<const int> rows)
{
    for (int r : Rows(rows, int(m_available.size()))) {
        const AvailableRow& row = m_available[std::size_t(r)];
        if (!row.folder)
            m_queue.push_back({1, row.item});
    }
}

void AddCharacters::QuantityUp(std::span<const int> rows)
{
    for (int r : Rows(rows, int(m_queue.size()))) {
        int& q = m_queue[std::size_t(r)].quantity;
        // Stopping at the largest int avoids a signed overflow, which is undefined behaviour.
        if (q < std::numeric_limits<int>::max())
            ++q;
    }
}

void AddCharacters::QuantityDown(std::span<const int> rows)
{
    for (int r : Rows(rows, int(m_queue.size()))) {
        int& q = m_queue[std::size_t(r)].quantity;
        if (q > 1)
            --q;
    }
}

void AddCharacters::RemoveQueueRows(std::span<const int> rows)
{
    const std::vector<int> gone = Rows(rows, int(m_queue.size()));
    // Erasing from the highest row down keeps the remaining numbers valid: for rows 1 and 3,
    // erasing 1 first would move the old row 3 to 2.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it)
        m_queue.erase(m_queue.begin() + *it);
}

void AddCharacters::RemoveAll()
{
    if (m_queue.empty())
        return;
    CombatRoster::Question q;
    q.message = QStringLiteral("Remove all Characters from the queue?");
    // Without an asker there is no consent, so the queue stays as it is.
    if (m_asker && m_asker(q))
        m_queue.clear();
}

void AddCharacters::FinishAddallCharacters()
{
    // The count before adding is the index the first new combatant will get; the initiative rolls
    // and both view pointers start from it.
    const int first = m_roster.Count();
    if (m_queue.empty())
        return;
    // Copies the roster had no room for: the user hears of them once.
    bool leftOut = false;
    // Call this only when another copy is wanted, since a full roster then counts as a copy left
    // out. The loops below test the quantity first: with two places free and a quantity of 2, both
    // are added and nothing is reported. Once set, leftOut stays set and ends the outer loop too.
    const auto room = [&] {
        leftOut = leftOut || m_roster.IsFull();
        return !leftOut;
    };
    for (const QueueRow& row : m_queue) {
        if (!room())
            break;
        if (TextEquals(row.item.Type, u"File")) {
            // The file is read once for all the row's copies; one that can no longer be read as a
            // character file adds nothing, and the user hears of it once: why it was not read (it
            // is gone, no regular file any more, or too large), or that it is no character file.
            OutsideFiles::Refusal refusal = OutsideFiles::Refusal::None;
            const std::optional<CombatCharRecord> record = CombatSources::ReadCharFile(row.item.File, &refusal);
            if (!record) {
                const QString why =
                    refusal != OutsideFiles::Refusal::None
                        ? OutsideFiles::RefusalMessage(row.item.File, OutsideFiles::Kind::Character, refusal)
                        : QStringLiteral("\"%1\" can no longer be read as a character file.").arg(row.item.Name);
                DialogService::Instance().Message(why + QStringLiteral(" It was not added."), m_parent);
                // An unreadable file costs just its own row; the rows after it are still added.
                continue;
            }
            for (int n = 1; n <= row.quantity && room(); ++n)
                m_roster.AddReadCombatant(*record);
        } else {
            for (int n = 1; n <= row.quantity && room(); ++n) {
                // The open sheets are fetched again for each copy, so no record pointer is carried
                // from one copy to the next.
                const std::vector<CombatSources::OpenSheet> sheets =
                    m_sheets ? m_sheets() : std::vector<CombatSources::OpenSheet>();
                m_roster.AddCharFromWindow(row.item, sheets);
            }
        }
    }
    // Every record appended gets its roll, in roster order, and the initiative is redrawn once. A
    // full roster and a full initiative list are told once, together: what joined the roster, and
    // how many of those got no initiative row.
    const InitiativeList::Added rows = m_roster.AutoInitiative(first);
    QStringList told;
    if (leftOut)
        told << CombatRoster::FullMessage();
    if (rows.leftOut > 0) {
        // Counted from the roster, not from the quantities, because rows whose file could not be
        // read added nothing.
        const int appended = m_roster.Count() - first;
        if (!leftOut)
            told << (appended == 1 ? QStringLiteral("1 character was added to the Combat Manager.")
                                   : QStringLiteral("%1 characters were added to the Combat Manager.")
                                         .arg(GroupedNumber(appended)));
        told << CombatRoster::InitiativeFullMessage(
            CombatRoster::RowsOutcome(rows, QStringLiteral("character"), QStringLiteral("characters")));
    }
    if (!told.isEmpty())
        DialogService::Instance().Message(told.join(QLatin1Char(' ')), m_parent);
    // The whole queue goes, including rows that failed or found no room, so a second Finish does
    // not add the others again.
    m_queue.clear();
    m_roster.SetGroupViewPointer(first);
    m_roster.SetDetailViewPointer(first);
    m_roster.RefreshShownView();
}
