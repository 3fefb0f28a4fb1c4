// The roster, the views' pointers and pages, attacks, options and the ordering of the roster.
// The initiative list, turns, rounds and events are in CombatRoster_Rounds.cpp.
#include "combat/roster/CombatRoster.h"

#include "combat/roster/CombatAttack.h"
#include "core/TextUtil.h"
#include "tools/GroupedNumber.h"

#include <algorithm>
#include <utility>

// Keeps the combatants in one vector addressed by index and reports changes through signals, so
// the window reads the new state back instead of being handed it. Record access by a caller's
// index goes through an IsIndex check first. Roster entries and initiative rows are tied together
// only by name, which is why removal and sorting compare text. After the roster shrinks,
// ClampPointers has to run before PointersChanged is sent, since listeners take their scroll
// values from the pointers. Redraw requests leave through RefreshShownView or RefreshIfShown,
// which hold them back for a page that is not visible.
CombatRoster::CombatRoster(QObject* parent) : QObject(parent) {}

bool CombatRoster::Ask(const Question& question) const
{
    return m_asker ? m_asker(question) : false;
}

void CombatRoster::InitializeData()
{
    // All state is emptied before the first signal, so a listener that reads the roster or the
    // lists back finds them already consistent.
    m_counter = 1;
    m_records.clear();
    m_events.Clear();
    m_initiative.Clear();
    ClampPointers();
    emit PointersChanged();
    emit InitiativeChanged();
    emit EventsChanged();
    RefreshShownView(Redraw::Full);
}

// BEGIN Roster

const CombatCharRecord* CombatRoster::Record(int index) const
{
    // The pointer leads into the vector's own storage: appending or deleting can invalidate it,
    // and after a swap or sort it shows a different combatant. Fetch it again after such a call.
    return IsIndex(index) ? &m_records[std::size_t(index)] : nullptr;
}

QString CombatRoster::FullMessage()
{
    return QStringLiteral("The Combat Manager holds at most %1 characters. No more were added.")
        .arg(GroupedNumber(kMostCombatants));
}

QString CombatRoster::InitiativeFullMessage(const QString& outcome)
{
    return QStringLiteral("The initiative list holds at most %1 rows. ").arg(GroupedNumber(InitiativeList::kMostRows))
           + outcome;
}

QString CombatRoster::RowsOutcome(const InitiativeList::Added& added, const QString& one, const QString& many)
{
    const auto counted = [&](int n) { return GroupedNumber(n) + QLatin1Char(' ') + (n == 1 ? one : many); };
    if (added.rows == 0)
        return counted(added.leftOut) + QStringLiteral(" got no row.");
    return counted(added.rows) + QStringLiteral(" got a row; ") + GroupedNumber(added.leftOut)
           + QStringLiteral(" did not.");
}

int CombatRoster::AppendCombatant(CombatCharRecord record, bool numbered)
{
    if (IsFull())
        return -1;
    // The number used is the counter's value before the increment, so the first numbered combatant
    // after a reset gets 1. Deleting records does not lower the counter, so numbers are not handed
    // out again within a fight.
    if (numbered)
        record.Name = CombatNames::Numbered(record.Name, m_counter++);
    m_records.push_back(std::move(record));
    emit PointersChanged();
    return LastIndex();
}

bool CombatRoster::StoreField(int index, RecordField field, const QString& text)
{
    if (!IsIndex(index))
        return false;
    FieldOf(m_records[std::size_t(index)], field) = text;
    return true;
}

bool CombatRoster::StoreWeaponField(int index, int slot, WeaponField field, const QString& text)
{
    if (!IsIndex(index) || slot < 0 || slot >= kAttackSlots)
        return false;
    FieldOf(AttackSlot(m_records[std::size_t(index)], slot), field) = text;
    return true;
}

bool CombatRoster::SwapCombatants(int a, int b)
{
    if (!IsIndex(a) || !IsIndex(b))
        return false;
    std::swap(m_records[std::size_t(a)], m_records[std::size_t(b)]);
    return true;
}

bool CombatRoster::CharInManager(const QString& name) const
{
    return std::any_of(m_records.begin(), m_records.end(),
                       [&](const CombatCharRecord& r) { return TextEquals(r.Name, name); });
}

void CombatRoster::DeleteCHrecord(int index, bool removeInitiativeRows)
{
    if (!IsIndex(index))
        return;
    // A field being edited is stored now, into the record it was typed for, before indexes move.
    emit BeforeRemoval();
    if (!IsIndex(index)) // the committed edit cannot shorten the roster, but the index is checked anew
        return;
    // This must precede the erase: afterwards the index would name the following record, or none
    // at all.
    if (removeInitiativeRows && Option(CombatOption::InitRemoveCheck)) {
        if (m_initiative.RemoveNamed(m_records[std::size_t(index)].Name) > 0)
            emit InitiativeChanged();
    }
    m_records.erase(m_records.begin() + index);
    // With six records the group pointer may stand at 2; deleting one lowers the maximum to 1, and
    // the pointer follows.
    ClampPointers();
    emit PointersChanged();
}

int CombatRoster::DeleteRecordsNamed(const QString& name)
{
    int deleted = 0;
    // The index advances only when nothing was deleted, because an erase slides the next record
    // into the same place. Stepping on regardless would miss the second of two neighbours with the
    // same name.
    for (int i = 0; i < Count();) {
        if (TextEquals(m_records[std::size_t(i)].Name, name)) {
            DeleteCHrecord(i, false);
            ++deleted;
        } else {
            ++i;
        }
    }
    return deleted;
}

void CombatRoster::FindNremoveCharRec(const QString& name)
{
    DeleteRecordsNamed(name);
    RefreshShownView(Redraw::Full);
}

// END Roster

// BEGIN Views

void CombatRoster::SetShownPage(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit ShownPageChanged(page);
    RefreshShownView(Redraw::Full);
}

void CombatRoster::RefreshShownView(Redraw redraw)
{
    if (m_page != Page::Add)
        emit Refresh(m_page, redraw);
}

void CombatRoster::RefreshIfShown(Page page, Redraw redraw)
{
    if (m_page == page)
        emit Refresh(page, redraw);
}

int CombatRoster::GroupViewMaximum() const
{
    // Ten records give 9 - 3 = 6, so the last columns show records 6 to 9; with four or fewer the
    // view cannot scroll.
    return std::max(0, LastIndex() - 3);
}

void CombatRoster::ClampPointers()
{
    m_groupPointer = std::clamp(m_groupPointer, 0, GroupViewMaximum());
    // ScrollMaximum turns the -1 of an empty roster into 0; std::clamp is undefined when its upper
    // bound lies below the lower one.
    m_detailPointer = std::clamp(m_detailPointer, 0, ScrollMaximum(DetailViewMaximum()));
}

void CombatRoster::SetGroupViewPointer(int value)
{
    // Clamping comes before the comparison, so a step beyond either end lands on the current value
    // and sends no signal.
    value = std::clamp(value, 0, GroupViewMaximum());
    if (value == m_groupPointer)
        return;
    m_groupPointer = value;
    emit PointersChanged();
    RefreshIfShown(Page::Group, Redraw::Full);
}

void CombatRoster::SetDetailViewPointer(int value)
{
    value = std::clamp(value, 0, ScrollMaximum(DetailViewMaximum()));
    if (value == m_detailPointer)
        return;
    m_detailPointer = value;
    emit PointersChanged();
    RefreshIfShown(Page::Detail, Redraw::Full);
}

void CombatRoster::StepShownView(int delta)
{
    if (m_page == Page::Group)
        SetGroupViewPointer(m_groupPointer + delta);
    else if (m_page == Page::Detail)
        SetDetailViewPointer(m_detailPointer + delta);
}

void CombatRoster::ShowCharacter(const QString& name)
{
    for (int i = 0; i < Count(); ++i) {
        if (!TextEquals(m_records[std::size_t(i)].Name, name))
            continue;
        switch (m_page) {
        case Page::Group:
            // The setter clamps, so a record near the end is in view without being the first
            // column: index 8 of ten gives pointer 6.
            SetGroupViewPointer(i);
            break;
        case Page::List:
            break;
        case Page::Add:
            // This changes m_page, so Located below reports the detail page, and further matches
            // take the Detail case directly.
            SetShownPage(Page::Detail);
            [[fallthrough]];
        case Page::Detail:
            SetDetailViewPointer(i);
            break;
        }
        emit Located(m_page, i);
    }
}

// END Views

// BEGIN Attacks

bool CombatRoster::Attack(int index)
{
    if (!IsIndex(index))
        return false;
    CombatAttack::Attack(m_records[std::size_t(index)]);
    return true;
}

void CombatRoster::AttackAgain(std::span<const int> indexes)
{
    bool any = false;
    // Attack stands first in the condition; the other way round, short-circuiting would skip every
    // combatant after the first successful roll.
    for (int index : indexes)
        any = Attack(index) || any;
    if (any)
        RefreshShownView(Redraw::Attacks);
}

// END Attacks

// BEGIN Options and ordering

void CombatRoster::SetOption(CombatOption option, bool value)
{
    // m_showPercentHP is held apart from the option set, so for this option an unchanged box still
    // goes through when the two disagree.
    if (m_options.Get(option) == value && (option != CombatOption::DisplayHPpercentCB || m_showPercentHP == value))
        return;
    m_options.Set(option, value);
    emit OptionsChanged();
    if (option == CombatOption::DisplayHPpercentCB) {
        m_showPercentHP = value;
        if (Count() > 0)
            RefreshShownView(Redraw::Full);
    }
}

void CombatRoster::LoadOptions()
{
    const CombatOptions stored = CombatOptions::FromPrefs();
    // Going through SetOption rather than replacing m_options whole keeps m_showPercentHP in step
    // and sends the change signals.
    for (const CombatOptionInfo& info : kCombatOptions)
        SetOption(info.option, stored.Get(info.option));
}

void CombatRoster::SaveOptions() const
{
    m_options.ToPrefs();
}

void CombatRoster::ResetViews()
{
    m_groupPointer = 0;
    m_detailPointer = 0;
    emit PointersChanged();
    RefreshShownView(Redraw::Full);
}

void CombatRoster::SortbyInit()
{
    m_initiative.SortByScore();
    emit InitiativeChanged();
    int next = 0;
    // Records before `next` are already placed, and each row claims at most one of the rest.
    // Roster A, B, C with rows C, A becomes C, B, A and then C, A, B. A row matching no record
    // leaves `next` alone. Unclaimed records end up behind, but the swaps may change their order
    // among themselves.
    for (const InitiativeRow& row : m_initiative.Rows()) {
        for (int j = next; j < Count(); ++j) {
            if (TextEquals(m_records[std::size_t(j)].Name, row.Name)) {
                std::swap(m_records[std::size_t(next)], m_records[std::size_t(j)]);
                ++next;
                break;
            }
        }
    }
    ResetViews();
}

void CombatRoster::SortByNum()
{
    // The numbers are read once per record, then a selection sort that moves a record only for a
    // strictly smaller number, as the button always has.
    std::vector<double> numbers;
    numbers.reserve(m_records.size());
    for (const CombatCharRecord& r : m_records)
        numbers.push_back(CombatNames::RunningNumber(r.Name));
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        std::size_t choice = i;
        for (std::size_t j = i; j < m_records.size(); ++j)
            if (numbers[j] < numbers[choice])
                choice = j;
        if (choice != i) {
            std::swap(m_records[i], m_records[choice]);
            // The numbers move along with their records, otherwise later comparisons would judge
            // the wrong combatant.
            std::swap(numbers[i], numbers[choice]);
        }
    }
    ResetViews();
}

// END Options and ordering
