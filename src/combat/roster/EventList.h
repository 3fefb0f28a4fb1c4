#pragma once
// The event tracker's events: named counts of rounds that the round step counts down by one (or up
// by one for an ascending event), an event whose count runs down to "0" asking whether to delete
// it. Counts are text; an operation reads the number a count begins with and writes back the text
// of the result. Several rows may be selected. Pure: the question is asked through a callback, so
// CombatRoster decides how to ask and the window only shows the rows.
#include <QString>

#include <functional>
#include <vector>

struct EventRow {
    QString Event;
    QString Count;
    bool Ascending = false; // counts up every round and never expires
    bool Notify = false;    // asks when the count reaches "0"
    bool EventEditable = false; // cells open for an edit in place until one edit finishes
    bool CountEditable = false;
    bool Selected = false;

    bool operator==(const EventRow&) const = default;
};

class EventList {
public:
    enum Column { EventColumn = 0, CountColumn = 1, AscendingColumn = 2, NotifyColumn = 3 };

    int Count() const { return int(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    const EventRow& Row(int row) const; // throws OutOfBoundsException outside the rows
    const std::vector<EventRow>& Rows() const { return m_rows; }

    // The first selected row (the list's current row), or -1.
    int FirstSelected() const;
    bool SetSelected(int row, bool selected);
    void ClearSelection();

    // A new event: empty name open for editing, count "0", Notify ticked, Ascending clear. The
    // selection does not change.
    void Add();
    // Removes every selected row, keeping the order of the others; returns how many went.
    int RemoveSelected();
    // Adds `delta` to the count of every selected row, without bound and without asking.
    bool StepSelected(int delta);
    // Opens the first selected row's name and count for an edit in place; false without a selection.
    bool OpenSelectedForEdit();
    // A finished edit of a text cell stores the text and closes the cell; a check-box column sets its box.
    bool SetText(int row, int column, const QString& text);
    bool SetCheck(int row, int column, bool ticked);
    void Clear() { m_rows.clear(); }

    // The once-a-round count. Rows are visited from the top, the row count read afresh each time.
    // Ascending rows count up. Other rows whose count is 1 or more count down; a row whose count
    // text is then exactly "0" and that has Notify ticked is handed to `askDelete` (after `beforeAsk`,
    // so the list can show the "0" first); a true answer removes the row and the row that moves up
    // into its place is counted in this round too.
    void CountRound(const std::function<bool(const EventRow&)>& askDelete,
                    const std::function<void()>& beforeAsk = {});

private:
    EventRow* At(int row);
    std::vector<EventRow> m_rows;
};
