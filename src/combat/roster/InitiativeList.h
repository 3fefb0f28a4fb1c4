#pragma once
// The initiative list: the turn order of a fight, one row per combatant or other named party, each
// a turn mark, a score text and a name. Rows are tied to roster records by the whole name text only
// (running number included); this class knows nothing of the roster, the dialogs or the window.
// CombatRoster owns one and does every change through it, so the window's list box only shows it.
//
// Scores are text. Each writer pads a short score with a leading "0" by its own rule, so that
// scores from 0 to 99 are two characters long. Sorting compares the NUMBERS the scores begin with,
// highest first, each read as Val reads it (every minus sign, "−3" and "–2" as "-5" is, "½" and the
// "0½" its padding makes as 0.5): text order would put "-2" above "15" and "100" below "20". Rows
// whose score does not begin with a number (not yet rolled) go last. Rows of equal scores keep
// their order.
//
// The selection (one row at most) and which cells are open for an edit in place belong to the rows,
// so they move with them when the list is sorted.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct InitiativeRow {
    bool Mark = false; // the turn mark: ticked once the row has had its turn this round
    QString Score;
    QString Name;
    bool ScoreEditable = false; // the cell is open for an edit in place until one edit finishes
    bool NameEditable = false;
    bool Selected = false;

    bool operator==(const InitiativeRow&) const = default;
};

class InitiativeList {
public:
    // Columns as the list shows them.
    enum Column { MarkColumn = 0, ScoreColumn = 1, NameColumn = 2 };

    // The most rows the list holds: one for every combatant of the largest roster (CombatRoster::
    // kMostCombatants), already more than any table runs a fight with. A party or a file of more
    // names fills the list up to it and no further.
    static constexpr int kMostRows = 10000;

    int Count() const { return int(m_rows.size()); }
    bool IsRow(int row) const { return row >= 0 && row < Count(); }
    const InitiativeRow& Row(int row) const; // throws OutOfBoundsException outside the rows
    const std::vector<InitiativeRow>& Rows() const { return m_rows; }

    // The first row with exactly that name, or -1.
    int FindName(const QString& name) const;

    // The selected row, or -1. Select(-1), or a row that does not exist, clears the selection.
    int Selected() const;
    void Select(int row);
    // Selects the LAST row bearing the name (or none): how a row is found again after a sort.
    void SelectNamed(const QString& name);

    struct Added {
        int rows = 0;    // rows appended
        int leftOut = 0; // names not listed yet that found the list full, each counted once
    };
    // Appends a row (mark clear, score padded when it is one character, the name) for each
    // (name, score) pair whose name is not listed yet, in order (a name that stands twice is
    // appended once), until the list holds kMostRows, in time proportional to the rows and pairs;
    // the names after that are counted, not listed. A listed name changes nothing, not even that
    // row's score.
    Added AddScored(const std::vector<std::pair<QString, QString>>& rows);
    // The same for names, each row without a score.
    Added AddNames(const QStringList& names);
    // Removes the row; false when it does not exist.
    bool Remove(int row);
    // Removes every row named `name`; returns how many went.
    int RemoveNamed(const QString& name);
    void Clear() { m_rows.clear(); }

    bool SetMark(int row, bool ticked);
    void ClearMarks();
    bool SetScore(int row, const QString& score);
    bool SetName(int row, const QString& name);
    // Opens or closes cells (score, name) of a row for an edit in place.
    bool SetEditable(int row, int column, bool editable);

    // Highest score first by number; equal scores keep their order.
    void SortByScore();
    // By name text; equal names keep their order.
    void SortByName(bool ascending);

    // The writers' padding rules.
    // Added rows and rolled scores: a one-character score gets a leading "0" ("7" -> "07").
    static QString PadOneCharacter(const QString& score);
    // A finished edit: a text shorter than two characters gets a leading "0" ("" -> "0", "7" -> "07").
    static QString PadEdited(const QString& score);
    // Whether a score text begins with a number as Val reads it (BeginsWithNumber), so it sorts among
    // the scored rows.
    static bool HasNumber(QStringView score);

private:
    InitiativeRow* At(int row);
    std::vector<InitiativeRow> m_rows;
};
