#pragma once
// The combat state of the combat manager, held apart from its window: the roster of combatants
// with its running-number counter and the two view pointers, the initiative list, the event
// tracker, the round counter, the random direction, the five options, and which page of the views
// is shown. Every operation of a fight is a method here: tests drive a whole combat without any
// window, and the window only forwards its controls' events and redraws when told to.
//
// How the window follows the model:
// - Refresh(page, redraw) asks for a redraw of a view. It is sent only for the page that is shown
//   (ShownPage), as the combat manager redraws only the visible view; a page coming into view is
//   redrawn whole (SetShownPage).
// - InitiativeChanged / EventsChanged: the rows (marks, scores, names, selection, open cells)
//   changed; the lists are small and are rebuilt from InitiativeRows() / EventRows().
// - PointersChanged: a view pointer or the roster's size changed; the scroll bars take their ranges
//   and values from GroupViewPointer/DetailViewPointer and ScrollMaximum(...).
// - BeforeRemoval: records are about to be deleted. The window commits (or drops) the edit of any
//   field that has the focus now, while the indexes it holds are still right.
// - Located(page, index): ShowCharacter brought that record into view (the list view selects the
//   row; the group view marks the columns showing that name).
// - ShownPageChanged, RoundsChanged, NextRoundDefaultChanged, DirectionChanged, OptionsChanged.
//
// Questions (removing from the roster, an expired event) go through the Asker; without one every
// question is answered "Cancel". Views write edits through the checked stores (StoreField ...):
// a store for an index that is no longer in the roster writes nothing and returns false.
#include "combat/roster/CombatOptions.h"
#include "combat/roster/CombatRecords.h"
#include "combat/roster/CombatSources.h"
#include "combat/roster/EventList.h"
#include "combat/roster/InitiativeList.h"

#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

class CombatRoster : public QObject {
    Q_OBJECT
public:
    // The pages of the views' tab panel, by their index there.
    enum class Page { Group = 0, List = 1, Detail = 2, Add = 3 };
    Q_ENUM(Page)
    // Full: the whole view from the roster. Attacks: only the attack results (the list view has
    // its own in-place redraw of the attack column for this).
    enum class Redraw { Full, Attacks };
    Q_ENUM(Redraw)

    struct Question {
        QString message; // lines separated by CR
        QString okCaption = QStringLiteral("OK");
        QString cancelCaption = QStringLiteral("Cancel");
    };
    // Shows the question and returns true for the OK button.
    using Asker = std::function<bool(const Question&)>;

    explicit CombatRoster(QObject* parent = nullptr);
    void SetAsker(Asker asker) { m_asker = std::move(asker); }

    // Reset when the combat manager opens: running numbers start again at 1; the roster, the
    // initiative list and the event tracker are emptied. The round counter, the direction and the
    // options are not touched. View pointers come back into the (empty) range, and a view that is
    // shown is redrawn empty (the window opens on the Add page, which has none).
    void InitializeData();

    // BEGIN Roster
    // The most combatants the roster holds, as many as the initiative list has rows for. Adding
    // past it adds nothing (the commands that add say so).
    static constexpr int kMostCombatants = InitiativeList::kMostRows;
    // The message of an add that found the roster full.
    static QString FullMessage();
    // The message of an add that found the initiative list full: how many rows the list holds,
    // then `outcome`, what was added and what was not (RowsOutcome).
    static QString InitiativeFullMessage(const QString& outcome);
    // How many of the names an add brought got an initiative row and how many did not, counted as
    // `one` or `many` ("character", "characters"): "2 characters got a row; 3 did not.", or
    // "3 characters got no row."
    static QString RowsOutcome(const InitiativeList::Added& added, const QString& one, const QString& many);

    int Count() const { return int(m_records.size()); }
    bool IsFull() const { return Count() >= kMostCombatants; }
    int LastIndex() const { return Count() - 1; } // -1 for an empty roster
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }
    const std::vector<CombatCharRecord>& Records() const { return m_records; }
    // The record at `index`, or null when the roster has none there.
    const CombatCharRecord* Record(int index) const;
    int CharacterCounter() const { return m_counter; }

    // Appends a combatant at the end of the roster. With `numbered`, its name gets the running number
    // ("Goblin" -> "Goblin(4)") and the counter goes up by one; a blank combatant is not numbered.
    // Returns the new index, or -1 (nothing appended, no number used) when the roster is full. Sends
    // PointersChanged (the roster grew) but no Refresh: an operation that adds several combatants
    // redraws once when it is done (RefreshShownView).
    int AppendCombatant(CombatCharRecord record, bool numbered);

    // Checked stores for the views' edits: false, and nothing written, when the index is not in
    // the roster (or the slot not 0 to 3). Stores send nothing: the view that stores shows the value.
    bool StoreField(int index, RecordField field, const QString& text);
    bool StoreWeaponField(int index, int slot, WeaponField field, const QString& text);
    // Exchanges two records (reordering from a view); false when either index is not in the roster.
    bool SwapCombatants(int a, int b);

    // True when some record bears exactly this name.
    bool CharInManager(const QString& name) const;
    // Deletes the record at `index` (nothing at all for an index not in the roster). With
    // `removeInitiativeRows` and the InitRemoveCheck option ticked, the initiative rows of its name
    // go too. The pointers are brought back into the shortened roster. Sends BeforeRemoval first;
    // redraws no view (the caller does).
    void DeleteCHrecord(int index, bool removeInitiativeRows);
    // Deletes every record bearing the name (the initiative list is left alone), then redraws the
    // shown view.
    void FindNremoveCharRec(const QString& name);
    // END Roster

    // BEGIN Adding (CombatRoster_Add.cpp)
    // Appends a numbered combatant for every sheet whose title is exactly "Character Record:" and
    // the item's name, in the order given, while the roster has room; names are compared as far as
    // they are kept (CombatSources::CutName). Each keeps a weak link to the window of its sheet
    // (CombatCharRecord::Sheet). Returns how many were appended.
    int AddCharFromWindow(const CharLocationListItem& item, std::span<const CombatSources::OpenSheet> sheets);
    // Appends the numbered combatant `record` read from a sheet or file (the adds above and the add
    // queue's, which reads a file once for all its copies). Returns its index, -1 when the roster is
    // full.
    int AddReadCombatant(const CombatCharRecord& record);
    // Appends the numbered combatant of the item's character file. False, and nothing appended and
    // no number used, when the file can no longer be read as a tagged character file or the roster
    // is full.
    bool AddCharFromFile(const CharLocationListItem& item);
    // With AutoInitCheck ticked, every record from `first` to the end of the roster gets an
    // initiative row with its own roll (none when nothing was appended), and the initiative is
    // redrawn once: an add of hundreds of copies is one redraw. Returns the rows added and the
    // records that found the initiative list full and got none (the caller tells the user,
    // InitiativeFullMessage).
    InitiativeList::Added AutoInitiative(int first);
    // END Adding

    // BEGIN Views
    Page ShownPage() const { return m_page; }
    // The page of the views shown. A page that comes into view is redrawn whole.
    void SetShownPage(Page page);
    // Asks for a redraw of the shown view (none on the Add page).
    void RefreshShownView(Redraw redraw = Redraw::Full);

    // The group view's first column and the detail view's record, always within their ranges.
    int GroupViewPointer() const { return m_groupPointer; }
    int DetailViewPointer() const { return m_detailPointer; }
    // The scroll bars' logical maxima: the group view stops when the last four records are in view
    // (last index - 3, never below 0); the detail view's maximum is the last index, -1 for an empty
    // roster. A scroll bar widget takes ScrollMaximum: never below 0, so an empty roster never gives
    // a range or value of -1.
    int GroupViewMaximum() const;
    int DetailViewMaximum() const { return LastIndex(); }
    static int ScrollMaximum(int logicalMaximum) { return logicalMaximum < 0 ? 0 : logicalMaximum; }
    // Move a view (its scroll bar changed). The value is brought into range; a change redraws that
    // view when it is shown.
    void SetGroupViewPointer(int value);
    void SetDetailViewPointer(int value);
    // The left (-1) and right (+1) arrow keys: step the group or detail view when it is shown.
    void StepShownView(int delta);
    // Brings every record bearing the name into the shown view, one after the other, so the last of
    // them decides; on the Add page the detail page is shown first. Unknown names change nothing.
    void ShowCharacter(const QString& name);
    // END Views

    // BEGIN Attacks
    // Rolls the attacks of one combatant; false (and no die drawn) for an index not in the roster.
    // Redraws nothing.
    bool Attack(int index);
    // "Attack Again" of a view: rolls the given combatants, then redraws the attacks of the shown view.
    void AttackAgain(std::span<const int> indexes);
    // END Attacks

    // BEGIN Initiative
    const InitiativeList& Initiative() const { return m_initiative; }
    // A combatant's initiative score: the number its Initiative begins with plus a d20, as text.
    QString InitiativeRoll(int index) const;
    // Appends a row unless one bears the name (a one-character score gets its "0"). False when the
    // name is not listed and the list is full: nothing was added (the caller tells the user,
    // InitiativeFullMessage).
    bool AddNewInit(const QString& name, const QString& score);
    // Appends a row without a score for each name not listed yet (a name standing twice is listed
    // once), in order, until the list is full (InitiativeList::kMostRows), and sends
    // InitiativeChanged once: a party of thousands is one redraw. Returns the rows added and the
    // names that found the list full and were left out.
    InitiativeList::Added AddNewInits(const QStringList& names);
    // Removes one row and nothing else.
    void RemoveInitChar(int row);
    // "Roll": every row without a score gets a bare d20 (padded); scored rows are left alone.
    void RollEmptyScores();
    // "Add (New)": adds a row with no name and no score, or finds the one already listed, and opens
    // its score and name for editing. Returns that row; -1 when the list is full and holds no such
    // row (nothing changes; the caller tells the user, InitiativeFullMessage).
    int AddRowInit();
    // "Remove": removes the selected row. While ManagerRemoveCheck is ticked and the name is in the
    // roster, asks first and then deletes that name's records too.
    void ClearRowInit();
    // "Remove All": asks (also for an empty list), then removes every row, and with
    // ManagerRemoveCheck ticked every record of those names.
    void ClearAllinit();
    // "Roll Initiative for all Characters": a row with a rolled score for every combatant not yet
    // listed (a die is drawn for every combatant). Nothing is sorted, no view redrawn. Returns the
    // rows added and the combatants that found the list full and got none (the caller tells the
    // user, InitiativeFullMessage).
    InitiativeList::Added RollInitiativeForAll();
    // The list's own events.
    void SelectInitiativeRow(int row);
    // The user ticked or cleared a turn mark; a tick brings that combatant into view.
    void SetTurnMark(int row, bool ticked);
    // A double click: with `optionHeld`, shows the selected row's combatant; otherwise opens the
    // cell last clicked (score or name column of an existing row) for an edit. Nothing without a
    // selected row. Returns whether a cell was opened.
    bool InitiativeDoubleClick(bool optionHeld, int clickedRow, int clickedColumn);
    // An edit in place finished: the score (padded) or name is stored and the cell closed.
    void FinishInitiativeEdit(int row, int column, const QString& text);
    // A click on a heading: the score column sorts highest first, the name column by text.
    void SortInitiativeColumn(int column, bool ascending);
    // The score arrows: the selected row's score closed up to the row above it (minus 1, turn mark
    // cleared) or below it (plus 1); the list sorted, the row kept selected.
    void InitArrowUp() { InitArrow(true); }
    void InitArrowDown() { InitArrow(false); }
    // END Initiative

    // BEGIN Turns and rounds
    // "Next Turn": sorts the list, ticks and selects the first row not yet ticked and, with
    // ShowCharCheck, shows that combatant; reaching the last row makes Next Round the default
    // button. Returns false (and does nothing) for an empty list; the window then leaves the
    // initiative page alone, otherwise brings it to the front.
    bool NextTurn();
    bool NextRoundIsDefault() const { return m_nextRoundDefault; }
    // The Next Round button: a press without the Option key runs the round at once and is consumed
    // (returns true); with Option the click runs it at the button's action, if Option is still held.
    bool NextRoundPress(bool optionHeld);
    void NextRoundAction(bool optionHeld);
    // The round step: every combatant attacks, the shown view shows the rolls, the round is counted,
    // the turn marks are cleared, the events are counted, Next Round stops being the default.
    void DoNextRound();
    int TotalRounds() const { return m_rounds; }
    QString TotalRoundsText() const; // "Total Rounds: 3"
    // A random direction 1 to 8 (1 up, then clockwise); 0 before the first roll.
    int RollDirection();
    int Direction() const { return m_direction; }
    // END Turns and rounds

    // BEGIN Event tracker
    const EventList& Events() const { return m_events; }
    void AddEvent();
    void RemoveSelectedEvents();
    void StepSelectedEvents(int delta);
    void SetEventSelected(int row, bool selected);
    // Selects exactly the rows given (the list's selection as the user left it).
    void SelectEvents(std::span<const int> rows);
    void EventDoubleClick();
    void FinishEventEdit(int row, int column, const QString& text);
    void SetEventCheck(int row, int column, bool ticked);
    // The once-a-round count (part of DoNextRound).
    void CountEvents();
    // END Event tracker

    // BEGIN Options and ordering
    const CombatOptions& Options() const { return m_options; }
    bool Option(CombatOption option) const { return m_options.Get(option); }
    // The user changed a box. The hit-point percentage option also sets ShowPercentHP and, with a
    // roster, redraws the shown view.
    void SetOption(CombatOption option, bool value);
    void LoadOptions(); // when the window opens
    void SaveOptions() const; // when it closes
    bool ShowPercentHP() const { return m_showPercentHP; }

    // "Sort by Initiative Score": the roster in the order of the (sorted) initiative rows, matched by
    // name; records no row names go behind. "Sort by Character (Num)": by running number. Both start
    // every view again at the first record.
    void SortbyInit();
    void SortByNum();
    // END Options and ordering

signals:
    void Refresh(CombatRoster::Page page, CombatRoster::Redraw redraw);
    void InitiativeChanged();
    void EventsChanged();
    void PointersChanged();
    void BeforeRemoval();
    void Located(CombatRoster::Page page, int index);
    void ShownPageChanged(CombatRoster::Page page);
    void RoundsChanged(int totalRounds);
    void NextRoundDefaultChanged(bool isDefault);
    void DirectionChanged(int direction);
    void OptionsChanged();

private:
    bool Ask(const Question& question) const;
    // The initiative rows just appended: one redraw when there are any. Returns `added`.
    const InitiativeList::Added& Appended(const InitiativeList::Added& added);
    // A row with its own roll for every record from `first` on that is not listed yet; one redraw.
    InitiativeList::Added RollInitiativeFrom(int first);
    void RefreshIfShown(Page page, Redraw redraw);
    void ClampPointers();
    int DeleteRecordsNamed(const QString& name);
    void InitArrow(bool up);
    void SetNextRoundDefault(bool isDefault);
    void ResetViews();

    std::vector<CombatCharRecord> m_records;
    int m_counter = 1;
    int m_groupPointer = 0;
    int m_detailPointer = 0;
    Page m_page = Page::Add;
    InitiativeList m_initiative;
    EventList m_events;
    CombatOptions m_options;
    bool m_showPercentHP = false;
    int m_rounds = 0;
    int m_direction = 0;
    bool m_nextRoundDefault = false;
    Asker m_asker;
};
