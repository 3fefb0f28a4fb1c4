/*
 * Keeps the tracked events in one vector and changes them by row number or by their Selected flag.
 * Changing methods report whether or how many rows they touched, which CombatRoster uses to decide
 * on a signal. Counts stay text, so each step reads the number, calculates and writes text back.
 * CountRound is the one operation that calls out while it works, so it must expect the list to
 * change during a callback.
 */
#include "combat/roster/EventList.h"

#include "core/Exceptions.h"
#include "core/TextUtil.h"

#include <algorithm>
#include <string>

const EventRow& EventList::Row(int row) const
{
    if (!IsRow(row))
        throw OutOfBoundsException("event row " + std::to_string(row) + " of " + std::to_string(Count()));
    return m_rows[std::size_t(row)];
}

EventRow* EventList::At(int row)
{
    return IsRow(row) ? &m_rows[std::size_t(row)] : nullptr;
}

int EventList::FirstSelected() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)].Selected)
            return i;
    return -1;
}

bool EventList::SetSelected(int row, bool selected)
{
    EventRow* r = At(row);
    if (!r)
        return false;
    // True means that the row exists, not that its state changed; CombatRoster compares the states
    // beforehand.
    r->Selected = selected;
    return true;
}

void EventList::ClearSelection()
{
    for (EventRow& r : m_rows)
        r.Selected = false;
}

void EventList::Add()
{
    EventRow row;
    row.Count = QStringLiteral("0");
    row.Notify = true;
    row.EventEditable = true;
    m_rows.push_back(row);
}

int EventList::RemoveSelected()
{
    // The rows that stay are shifted to the front in their order, and the tail is counted before
    // it is erased.
    const auto gone = std::remove_if(m_rows.begin(), m_rows.end(), [](const EventRow& r) { return r.Selected; });
    const int n = int(m_rows.end() - gone);
    m_rows.erase(gone, m_rows.end());
    return n;
}

bool EventList::StepSelected(int delta)
{
    bool any = false;
    for (EventRow& r : m_rows) {
        if (!r.Selected)
            continue;
        // Text after the number is lost: "5 rounds" stepped by -1 becomes "4".
        r.Count = NumText(Val(r.Count) + delta);
        any = true;
    }
    return any;
}

bool EventList::OpenSelectedForEdit()
{
    EventRow* r = At(FirstSelected());
    if (!r)
        return false;
    // Both cells open together, but each is closed by its own SetText.
    r->EventEditable = true;
    r->CountEditable = true;
    return true;
}

bool EventList::SetText(int row, int column, const QString& text)
{
    EventRow* r = At(row);
    if (!r)
        return false;
    if (column == EventColumn) {
        r->Event = text;
        r->EventEditable = false;
    } else if (column == CountColumn) {
        r->Count = text;
        r->CountEditable = false;
    } else {
        return false;
    }
    return true;
}

bool EventList::SetCheck(int row, int column, bool ticked)
{
    EventRow* r = At(row);
    if (!r)
        return false;
    if (column == AscendingColumn)
        r->Ascending = ticked;
    else if (column == NotifyColumn)
        r->Notify = ticked;
    else
        return false;
    return true;
}

void EventList::CountRound(const std::function<bool(const EventRow&)>& askDelete, const std::function<void()>& beforeAsk)
{
    int row = 0;
    while (row < Count()) {
        EventRow& r = m_rows[std::size_t(row)];
        const double count = Val(r.Count);
        if (r.Ascending) {
            // Ascending rows never reach the question below, whatever their count.
            r.Count = NumText(count + 1);
        } else if (count >= 1) {
            r.Count = NumText(count - 1);
            if (r.Notify && r.Count == QLatin1String("0")) {
                if (beforeAsk)
                    beforeAsk();
                // The answer may take a while (a modal question): read the row again afterwards.
                const EventRow asked = m_rows[std::size_t(row)];
                // The row count is checked after the answer, since the list may have become
                // shorter while the question was open and the erase needs an existing row.
                if (askDelete && askDelete(asked) && row < Count()) {
                    m_rows.erase(m_rows.begin() + row);
                    continue; // the row that moved up is counted in this round too
                }
            }
        }
        ++row;
    }
}
