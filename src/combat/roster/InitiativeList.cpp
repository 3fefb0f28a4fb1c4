/*
 * Keeps the initiative rows in list order, with their ticks, selection and open cells stored in
 * the rows, so these travel along when a sort moves them. Rows enter through AddScored, which
 * refuses duplicate names and stops at the row limit; SetName makes no such check. Nothing here
 * raises a signal: the results tell CombatRoster whether to do so. Row numbers hold only until the
 * next sort or removal.
 */
#include "combat/roster/InitiativeList.h"

#include "core/Exceptions.h"
#include "core/TextUtil.h"

#include <QSet>

#include <algorithm>
#include <string>

const InitiativeRow& InitiativeList::Row(int row) const
{
    if (!IsRow(row))
        throw OutOfBoundsException("initiative row " + std::to_string(row) + " of " + std::to_string(Count()));
    return m_rows[std::size_t(row)];
}

InitiativeRow* InitiativeList::At(int row)
{
    return IsRow(row) ? &m_rows[std::size_t(row)] : nullptr;
}

int InitiativeList::FindName(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (TextEquals(m_rows[std::size_t(i)].Name, name))
            return i;
    return -1;
}

int InitiativeList::Selected() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)].Selected)
            return i;
    return -1;
}

void InitiativeList::Select(int row)
{
    // The old selection is cleared first, so at most one row is selected; a row outside the list
    // just clears it.
    for (InitiativeRow& r : m_rows)
        r.Selected = false;
    if (InitiativeRow* r = At(row))
        r->Selected = true;
}

void InitiativeList::SelectNamed(const QString& name)
{
    // The last row of that name wins, where FindName gives the first. The two differ only when a
    // name occurs more than once, as it can after an edit.
    int last = -1;
    for (int i = 0; i < Count(); ++i)
        if (TextEquals(m_rows[std::size_t(i)].Name, name))
            last = i;
    Select(last);
}

InitiativeList::Added InitiativeList::AddNames(const QStringList& names)
{
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        rows.emplace_back(name, QString());
    return AddScored(rows);
}

InitiativeList::Added InitiativeList::AddScored(const std::vector<std::pair<QString, QString>>& rows)
{
    // Names compare whole and with their letter case, as TextEquals compares them.
    QSet<QString> listed;
    // Only a size hint; the cap keeps a huge input from reserving memory for rows that would be
    // left out anyway.
    listed.reserve(std::min<qsizetype>(Count() + qsizetype(rows.size()), 2 * qsizetype(kMostRows)));
    for (const InitiativeRow& r : m_rows)
        listed.insert(r.Name);
    Added added;
    for (const auto& [name, score] : rows) {
        if (listed.contains(name))
            continue;
        // Noted before the limit is checked, so a name repeated in the input is counted as left
        // out once, not each time.
        listed.insert(name);
        if (Count() >= kMostRows) {
            ++added.leftOut;
            // Goes on instead of stopping, so that leftOut covers the whole input.
            continue;
        }
        InitiativeRow row;
        // An empty score stays empty here, which lets RollEmptyScores find the row later.
        row.Score = PadOneCharacter(score);
        row.Name = name;
        m_rows.push_back(row);
        ++added.rows;
    }
    return added;
}

bool InitiativeList::Remove(int row)
{
    if (!IsRow(row))
        return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

int InitiativeList::RemoveNamed(const QString& name)
{
    const auto gone = std::remove_if(m_rows.begin(), m_rows.end(),
                                     [&](const InitiativeRow& r) { return TextEquals(r.Name, name); });
    const int n = int(m_rows.end() - gone);
    m_rows.erase(gone, m_rows.end());
    return n;
}

bool InitiativeList::SetMark(int row, bool ticked)
{
    InitiativeRow* r = At(row);
    if (!r)
        return false;
    r->Mark = ticked;
    return true;
}

void InitiativeList::ClearMarks()
{
    for (InitiativeRow& r : m_rows)
        r.Mark = false;
}

bool InitiativeList::SetScore(int row, const QString& score)
{
    InitiativeRow* r = At(row);
    if (!r)
        return false;
    r->Score = score;
    return true;
}

bool InitiativeList::SetName(int row, const QString& name)
{
    InitiativeRow* r = At(row);
    if (!r)
        return false;
    r->Name = name;
    return true;
}

bool InitiativeList::SetEditable(int row, int column, bool editable)
{
    InitiativeRow* r = At(row);
    if (!r)
        return false;
    if (column == ScoreColumn)
        r->ScoreEditable = editable;
    else if (column == NameColumn)
        r->NameEditable = editable;
    else
        return false;
    return true;
}

bool InitiativeList::HasNumber(QStringView score)
{
    return BeginsWithNumber(score);
}

void InitiativeList::SortByScore()
{
    struct Key {
        bool scored;
        double value;
    };
    // The keys are read once per row, not once per comparison.
    std::vector<std::pair<Key, InitiativeRow>> keyed;
    keyed.reserve(m_rows.size());
    // The rows are moved out and leave empty shells in m_rows until the last loop moves them back
    // in sorted order. Each key is built before its row is moved, while the score text is still
    // there.
    for (InitiativeRow& r : m_rows)
        keyed.push_back({Key{HasNumber(r.Score), Val(r.Score)}, std::move(r)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        // Rows without a number go last, even behind a score of "0", although Val alone could not
        // tell them apart.
        if (a.first.scored != b.first.scored)
            return a.first.scored;
        // Higher scores first; the stable sort keeps ties in their present order. "15", "", "18",
        // "0" becomes "18", "15", "0", "".
        return a.first.value > b.first.value;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        m_rows[i] = std::move(keyed[i].second);
}

void InitiativeList::SortByName(bool ascending)
{
    std::stable_sort(m_rows.begin(), m_rows.end(), [ascending](const InitiativeRow& a, const InitiativeRow& b) {
        // Compares by character code, so "Zed" comes before "adam" when ascending. Both directions
        // compare strictly, which the sort requires and which keeps equal names in order.
        const int c = a.Name.compare(b.Name, Qt::CaseSensitive);
        return ascending ? c < 0 : c > 0;
    });
}

QString InitiativeList::PadOneCharacter(const QString& score)
{
    // "7" becomes "07", while "" and "12" stay as they are.
    return score.size() == 1 ? QLatin1Char('0') + score : score;
}

QString InitiativeList::PadEdited(const QString& score)
{
    // Differs from PadOneCharacter only for an empty text, which becomes "0" here.
    return score.size() < 2 ? QLatin1Char('0') + score : score;
}
