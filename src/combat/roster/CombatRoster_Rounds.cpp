// The initiative list, turns and rounds, the random direction and the event tracker of the
// combat state.
#include "combat/roster/CombatRoster.h"

#include "core/AppCore.h"
#include "core/TextUtil.h"

#include <algorithm>

// BEGIN Initiative

QString CombatRoster::InitiativeRoll(int index) const
{
    // Without a record the modifier counts as 0 and the die alone is the score. An Initiative of
    // "3" and a die of 14 give "17".
    const CombatCharRecord* r = Record(index);
    const double modifier = r ? Val(r->Initiative) : 0.0;
    return NumText(modifier + App::DieRoll(20));
}

// Raises the signal only when rows really went in, so adding names that are already listed redraws
// nothing. The result is the caller's own argument by reference: a caller that passes a temporary
// must read or copy it within the same expression, as the callers here do.
const InitiativeList::Added& CombatRoster::Appended(const InitiativeList::Added& added)
{
    if (added.rows > 0)
        emit InitiativeChanged();
    return added;
}

bool CombatRoster::AddNewInit(const QString& name, const QString& score)
{
    // A name already listed is skipped without being counted as left out, so the result is still
    // true; it is false only when the list is full.
    return Appended(m_initiative.AddScored({{name, score}})).leftOut == 0;
}

InitiativeList::Added CombatRoster::AddNewInits(const QStringList& names)
{
    return Appended(m_initiative.AddNames(names));
}

void CombatRoster::RemoveInitChar(int row)
{
    if (m_initiative.Remove(row))
        emit InitiativeChanged();
}

void CombatRoster::RollEmptyScores()
{
    bool any = false;
    for (int row = 0; row < m_initiative.Count(); ++row) {
        // Only a truly empty score is rolled; a "0" stays. The roll is the bare die, without any
        // combatant's modifier, and a 7 is stored as "07".
        if (!m_initiative.Row(row).Score.isEmpty())
            continue;
        m_initiative.SetScore(row, InitiativeList::PadOneCharacter(QString::number(App::DieRoll(20))));
        any = true;
    }
    if (any)
        emit InitiativeChanged();
}

int CombatRoster::AddRowInit()
{
    // An empty name that is already listed adds nothing and leaves nothing out, so the existing
    // blank row is opened again. The result is -1 only when there is no such row and the list is
    // full.
    if (m_initiative.AddScored({{QString(), QString()}}).leftOut)
        return -1;
    // Only the row without a name, just appended or already listed, opens: never a row that the
    // list control merely remembers as the last one added.
    const int row = m_initiative.FindName(QString());
    m_initiative.SetEditable(row, InitiativeList::ScoreColumn, true);
    m_initiative.SetEditable(row, InitiativeList::NameColumn, true);
    emit InitiativeChanged();
    return row;
}

void CombatRoster::ClearRowInit()
{
    const int row = m_initiative.Selected();
    if (row < 0)
        return;
    // A copy, not a reference: the question and the deletion below can change the list, and the
    // name is what finds the row again.
    const QString name = m_initiative.Row(row).Name;
    // Refusing the question keeps both the row and the record. With the option off, or for a name
    // the manager does not hold, the row goes without a question.
    if (Option(CombatOption::ManagerRemoveCheck) && CharInManager(name)) {
        if (!Ask({QStringLiteral("Remove this Character from Initiative as well as the Manager?")}))
            return;
        FindNremoveCharRec(name);
    }
    // The question is modal and the deletion tells the views first: the row is checked again.
    const int at = m_initiative.IsRow(row) && TextEquals(m_initiative.Row(row).Name, name) ? row
                                                                                           : m_initiative.FindName(name);
    // When the row has gone in the meantime, FindName gives -1, which RemoveInitChar ignores
    // without raising a signal.
    RemoveInitChar(at);
}

void CombatRoster::ClearAllinit()
{
    const int rows = m_initiative.Count();
    // Read once, before the question, so that the loop does what the question announced.
    const bool alsoRoster = Option(CombatOption::ManagerRemoveCheck);
    const Question question{alsoRoster
                                ? QStringLiteral("Remove ALL Characters from Initiative as well as the Manager? "
                                                 "(This cannot be undone!)")
                                : QStringLiteral("Remove ALL Characters from Initiative? (This cannot be undone!)")};
    if (!Ask(question))
        return;
    // The count from before the question limits the passes, and the current count is checked each
    // time because the list can shrink meanwhile. Row 0 is taken on each pass, so its records must
    // be deleted by name before the row itself goes.
    for (int i = 0; i < rows && m_initiative.Count() > 0; ++i) {
        if (alsoRoster)
            DeleteRecordsNamed(m_initiative.Row(0).Name);
        m_initiative.Remove(0);
    }
    emit InitiativeChanged();
    // One full redraw after the loop stands for all the deleted records.
    if (alsoRoster && rows > 0)
        RefreshShownView(Redraw::Full);
}

InitiativeList::Added CombatRoster::RollInitiativeForAll()
{
    return RollInitiativeFrom(0);
}

InitiativeList::Added CombatRoster::RollInitiativeFrom(int first)
{
    // Every combatant rolls, in roster order, listed or not; the rows go in at once, in time
    // proportional to the roster and the list.
    std::vector<std::pair<QString, QString>> rolled;
    // A negative `first` starts at the top. A combatant whose name is already listed rolls too,
    // but AddScored drops that roll and the listed score stays; of several new combatants with the
    // same name, the first one's roll is kept.
    for (int i = std::max(first, 0); i < Count(); ++i)
        rolled.emplace_back(m_records[std::size_t(i)].Name, InitiativeRoll(i));
    return Appended(m_initiative.AddScored(rolled));
}

void CombatRoster::SelectInitiativeRow(int row)
{
    // Every negative row means "no selection", so -1 and -5 count as the same state and raise no
    // signal when nothing is selected.
    if (row == m_initiative.Selected() || (row < 0 && m_initiative.Selected() < 0))
        return;
    m_initiative.Select(row);
    emit InitiativeChanged();
}

void CombatRoster::SetTurnMark(int row, bool ticked)
{
    if (!m_initiative.SetMark(row, ticked))
        return;
    emit InitiativeChanged();
    if (ticked)
        ShowCharacter(m_initiative.Row(row).Name);
}

bool CombatRoster::InitiativeDoubleClick(bool optionHeld, int clickedRow, int clickedColumn)
{
    const int selected = m_initiative.Selected();
    if (selected < 0)
        return false;
    // With the option held, the selected row's character is shown and no cell opens, hence false:
    // true tells the caller that the clicked cell is now open for editing.
    if (optionHeld) {
        ShowCharacter(m_initiative.Row(selected).Name);
        return false;
    }
    if (!m_initiative.SetEditable(clickedRow, clickedColumn, true))
        return false;
    emit InitiativeChanged();
    return true;
}

void CombatRoster::FinishInitiativeEdit(int row, int column, const QString& text)
{
    if (!m_initiative.IsRow(row))
        return;
    // The score is padded as an edited one: "5" becomes "05" and an empty text becomes "0". A
    // score cleared by hand therefore counts as a number and RollEmptyScores passes it over.
    if (column == InitiativeList::ScoreColumn)
        m_initiative.SetScore(row, InitiativeList::PadEdited(text));
    else if (column == InitiativeList::NameColumn)
        m_initiative.SetName(row, text);
    else
        return;
    m_initiative.SetEditable(row, column, false);
    emit InitiativeChanged();
}

void CombatRoster::SortInitiativeColumn(int column, bool ascending)
{
    // Scores sort from high to low whatever `ascending` says, since the turn order depends on it;
    // only names follow the direction.
    if (column == InitiativeList::ScoreColumn)
        m_initiative.SortByScore();
    else if (column == InitiativeList::NameColumn)
        m_initiative.SortByName(ascending);
    else
        return;
    emit InitiativeChanged();
}

void CombatRoster::InitArrow(bool up)
{
    const int selected = m_initiative.Selected();
    if (selected < 0)
        return;
    // Copied because the sort moves the rows, so neither the row number nor a reference into the
    // list would still mean this combatant.
    const QString name = m_initiative.Row(selected).Name;
    m_initiative.SortByScore();
    m_initiative.SelectNamed(name);
    // Read again after the sort: the neighbour must be the one in score order, not the one in the
    // order the list had before.
    const int row = m_initiative.Selected();
    const int neighbour = up ? row - 1 : row + 1;
    // The top row has no neighbour above and the bottom row none below; then only the sort and the
    // selection take effect.
    if (m_initiative.IsRow(neighbour)) {
        const double score = Val(m_initiative.Row(neighbour).Score) + (up ? -1 : 1);
        m_initiative.SetScore(row, InitiativeList::PadEdited(NumText(score)));
        // Without its tick the row is one that NextTurn can stop at again in this round.
        if (up)
            m_initiative.SetMark(row, false);
        m_initiative.SortByScore();
        m_initiative.SelectNamed(name);
    }
    emit InitiativeChanged();
}

// END Initiative

// BEGIN Turns and rounds

void CombatRoster::SetNextRoundDefault(bool isDefault)
{
    // NextTurn asks for the same default again on every call at the last row; only a real change
    // is announced.
    if (m_nextRoundDefault == isDefault)
        return;
    m_nextRoundDefault = isDefault;
    emit NextRoundDefaultChanged(isDefault);
}

bool CombatRoster::NextTurn()
{
    const int rows = m_initiative.Count();
    if (rows == 0)
        return false;
    // Sorted on every turn, because scores may have been edited or rows added since the last one,
    // and the search below takes the rows in list order.
    m_initiative.SortByScore();
    int row = 0;
    // Finds the first row without a tick, but stops at the last row even if that one is ticked.
    // With three rows and ticks on 0 and 1, row 2 is ticked and next round becomes the default; a
    // further call ticks nothing and leaves the default set.
    while (row < rows - 1 && m_initiative.Row(row).Mark)
        ++row;
    const bool ticks = !m_initiative.Row(row).Mark;
    if (ticks) {
        m_initiative.SetMark(row, true);
        m_initiative.Select(row);
    }
    // Raised even when nothing was ticked, since the sort may have moved rows.
    emit InitiativeChanged();
    if (ticks && Option(CombatOption::ShowCharCheck))
        ShowCharacter(m_initiative.Row(row).Name);
    if (row == rows - 1)
        SetNextRoundDefault(true);
    return true;
}

bool CombatRoster::NextRoundPress(bool optionHeld)
{
    // This and NextRoundAction split the work by the option: for the same `optionHeld` exactly one
    // of them advances the round, so calling both for one click does not count it twice.
    if (optionHeld)
        return false;
    DoNextRound();
    return true;
}

void CombatRoster::NextRoundAction(bool optionHeld)
{
    if (optionHeld)
        DoNextRound();
}

void CombatRoster::DoNextRound()
{
    for (int i = 0; i < Count(); ++i)
        Attack(i);
    // The list view shows the rolls of one chosen attack per row and is rebuilt whole; the group
    // and detail views rewrite their attack lines.
    RefreshShownView(m_page == Page::List ? Redraw::Full : Redraw::Attacks);
    ++m_rounds;
    emit RoundsChanged(m_rounds);
    // With the ticks gone, the next NextTurn starts again from the highest score.
    m_initiative.ClearMarks();
    emit InitiativeChanged();
    // This can stop at a modal question for each expired event, so the new attacks, the round
    // number and the cleared ticks are stored and announced before it.
    CountEvents();
    SetNextRoundDefault(false);
}

QString CombatRoster::TotalRoundsText() const
{
    return QStringLiteral("Total Rounds: ") + QString::number(m_rounds);
}

int CombatRoster::RollDirection()
{
    const int n = App::DieRoll(8);
    // A roll outside 1 to 8 is stored as 0. The signal below is raised for a repeated direction
    // too, so views learn of every roll.
    m_direction = (n >= 1 && n <= 8) ? n : 0;
    emit DirectionChanged(m_direction);
    return m_direction;
}

// END Turns and rounds

// BEGIN Event tracker

void CombatRoster::AddEvent()
{
    m_events.Add();
    emit EventsChanged();
}

void CombatRoster::RemoveSelectedEvents()
{
    if (m_events.RemoveSelected() > 0)
        emit EventsChanged();
}

void CombatRoster::StepSelectedEvents(int delta)
{
    if (m_events.StepSelected(delta))
        emit EventsChanged();
}

void CombatRoster::SetEventSelected(int row, bool selected)
{
    // An unchanged state raises no signal, so a view that hands its selection back does not set
    // off another update.
    if (m_events.IsRow(row) && m_events.Row(row).Selected != selected) {
        m_events.SetSelected(row, selected);
        emit EventsChanged();
    }
}

void CombatRoster::SelectEvents(std::span<const int> rows)
{
    // `rows` replaces the whole selection: rows not named are deselected, and duplicates or rows
    // outside the list do no harm. With four events, {1, 3, 9} selects rows 1 and 3 only.
    std::vector<bool> wanted(std::size_t(m_events.Count()), false);
    for (int row : rows)
        if (m_events.IsRow(row))
            wanted[std::size_t(row)] = true;
    bool changed = false;
    for (int row = 0; row < m_events.Count(); ++row) {
        // Only differing rows are touched, and one signal covers them all.
        if (m_events.Row(row).Selected != wanted[std::size_t(row)]) {
            m_events.SetSelected(row, wanted[std::size_t(row)]);
            changed = true;
        }
    }
    if (changed)
        emit EventsChanged();
}

void CombatRoster::EventDoubleClick()
{
    if (m_events.OpenSelectedForEdit())
        emit EventsChanged();
}

void CombatRoster::FinishEventEdit(int row, int column, const QString& text)
{
    if (m_events.SetText(row, column, text))
        emit EventsChanged();
}

void CombatRoster::SetEventCheck(int row, int column, bool ticked)
{
    if (m_events.SetCheck(row, column, ticked))
        emit EventsChanged();
}

void CombatRoster::CountEvents()
{
    // The first callback asks and returns true for "Delete"; the second redraws beforehand, so the
    // "0" is visible behind the question. The signal after the call covers the counts changed
    // without a question and the deleted rows.
    m_events.CountRound(
        [this](const EventRow& row) {
            Question q;
            q.message = QStringLiteral("The Event: ") + row.Event + QStringLiteral(" has expired!") + kCR
                        + QStringLiteral("You may Delete the event now or Leave it.");
            q.okCaption = QStringLiteral("Delete");
            q.cancelCaption = QStringLiteral("Leave it");
            return Ask(q);
        },
        [this] { emit EventsChanged(); });
    emit EventsChanged();
}

// END Event tracker
