// The list view: its rows mirrored into the list box, and its commands.
#include "combat/window/ListView.h"

#include "combat/window/CombatQuestions.h"
#include "core/TextUtil.h"
#include "platform/ControlTable.h"
#include "platform/Controls.h"
#include "platform/ListBox.h"
#include "shell/App.h"
#include "shell/lists/KeyState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelection>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

using namespace ControlTable;

// Ties each control's name to the method that answers it; the constructor connects the table last.
// LV_SaveDCedit and LV_AutoSelectCheck have no entry because their values are read only when
// LV_RollSaveButton_Action runs.
constexpr Handler<ListView> kHandlers[] = {
    OnSort("LV_CharacterListBox", &ListView::LV_CharacterListBox_SortColumn),
    OnClick("LV_DamageButton", &ListView::LV_DamageButton_Action),
    OnClick("LV_HealButton", &ListView::LV_HealButton_Action),
    OnClick("LV_RollSaveButton", &ListView::LV_RollSaveButton_Action),
    OnChange("LV_SaveMenu", &ListView::LV_SaveMenu_Change),
    OnClick("LV_EditCharacterButton", &ListView::LV_EditCharacterButton_Action),
    OnArrows("LV_PositionArrows", &ListView::LV_PositionArrows_Action),
    OnClick("LV_ClearInfoColumn", &ListView::LV_ClearInfoColumn_Action),
    OnClick("LV_RemoveCharacterButton", &ListView::LV_RemoveCharacterButton_Action),
    // The amount the Damage and Heal buttons apply: hit points in combat are read with their
    // fraction, so its arrows keep one.
    StepField("LV_DamageEditArrows", "LV_DamageEdit", Steps::kDecimal),
    OnClick("LV_SelectMade", &ListView::LV_SelectMade_Action),
    OnArrows("LV_HParrows", &ListView::LV_HParrows_Action),
    OnArrows("LV_DmgArrows", &ListView::LV_DmgArrows_Action),
    OnClick("LV_SelectMissed", &ListView::LV_SelectMissed_Action),
    OnClick("LV_SelectAll", &ListView::LV_SelectAll_Action),
    OnClick("LV_UnselectAll", &ListView::LV_UnselectAll_Action),
    OnClick("LV_AttackAgainButton", &ListView::LV_AttackAgainButton_Action),
    OnClick("LV_ShowAttacks", &ListView::LV_ShowAttacks_Action),
    OnChange("LV_ACdisplayPU", &ListView::LV_ACdisplayPU_Change),
    OnDoubleClick("LV_CharacterListBox", &ListView::LV_CharacterListBox_DoubleClick),
    OnClick("LV_Weapon1Radio", &ListView::LV_Weapon1Radio_Action),
    OnClick("LV_Weapon2Radio", &ListView::LV_Weapon2Radio_Action),
    OnClick("LV_Weapon3Radio", &ListView::LV_Weapon3Radio_Action),
    OnClick("LV_SpecialAttackRadio", &ListView::LV_SpecialAttackRadio_Action),
};

const QString kDeleteOne = QStringLiteral("Delete this Character? This action cannot be undone.");
const QString kDeleteSeveral = QStringLiteral("Delete these Characters? This action cannot be undone.");

// Lists every row number for ShowCells, so 3 rows give 0, 1, 2 and an empty list gives an empty
// vector.
std::vector<int> AllRowsOf(const ListViewRows& rows)
{
    std::vector<int> all(std::size_t(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i)
        all[std::size_t(i)] = i;
    return all;
}

} // namespace

ListView::ListView(QWidget& window, ControlTable::Table& table, CombatRoster& roster)
    : QObject(&window), m_window(window), m_roster(roster)
{
    // The order of these steps matters: the controls must exist before BindControls can look them
    // up by name, and the initial values below go through the bound pointers.
    table.Build(ListViewTables::Rows());
    table.SetUpLists(ListViewTables::Lists());
    BindControls(table);
    // Initial values the table does not hold; no handler is bound yet.
    LV_CharacterListBox->SetMultipleSelection(true);
    // LV_SaveMenu_Change enables the roll button for indices 1 to 3 only, so these names have to
    // follow an entry at index 0 that is no save. Their order counts too, since the index is cast
    // straight to CombatViewText::Save.
    LV_SaveMenu->addItems({QStringLiteral("Fortitude"), QStringLiteral("Reflex"), QStringLiteral("Will")});
    LV_ACdisplayPU->addItems({QStringLiteral("Flatfooted AC"), QStringLiteral("Touch AC")});
    // No handler runs for this, so m_rows.ShownAttack is not written here; its starting value has
    // to be 0 for the button and the rows to agree.
    LV_Weapon1Radio->setChecked(true);
    // Taken from the rows' own flag, so that the box and the list start out in agreement.
    LV_ShowAttacks->setChecked(m_rows.ShowAttacks);
    LV_AutoSelectCheck->setChecked(true);
    // Connected last, so that filling the menus and ticking the boxes above does not set off
    // handlers that redraw the list.
    ConnectHandlers(table);
}

ListView::~ListView() = default;

// Fills each pointer by the control's name, which must match the name in the page's rows. The
// other methods use these pointers without testing them.
void ListView::BindControls(ControlTable::Table& table)
{
    table.Bind(LV_CharacterListBox, "LV_CharacterListBox");
    table.Bind(LV_DamageButton, "LV_DamageButton");
    table.Bind(LV_DamageEdit, "LV_DamageEdit");
    table.Bind(LV_HealButton, "LV_HealButton");
    table.Bind(LV_RollSaveButton, "LV_RollSaveButton");
    table.Bind(LV_SaveDCedit, "LV_SaveDCedit");
    table.Bind(LV_SaveMenu, "LV_SaveMenu");
    table.Bind(LV_EditCharacterButton, "LV_EditCharacterButton");
    table.Bind(LV_PositionArrows, "LV_PositionArrows");
    table.Bind(LV_ClearInfoColumn, "LV_ClearInfoColumn");
    table.Bind(LV_RemoveCharacterButton, "LV_RemoveCharacterButton");
    table.Bind(LV_DamageEditArrows, "LV_DamageEditArrows");
    table.Bind(LV_SelectMade, "LV_SelectMade");
    table.Bind(LV_HParrows, "LV_HParrows");
    table.Bind(LV_DmgArrows, "LV_DmgArrows");
    table.Bind(LV_SelectMissed, "LV_SelectMissed");
    table.Bind(LV_AutoSelectCheck, "LV_AutoSelectCheck");
    table.Bind(LV_SelectAll, "LV_SelectAll");
    table.Bind(LV_UnselectAll, "LV_UnselectAll");
    table.Bind(LV_Weapon1Radio, "LV_Weapon1Radio");
    table.Bind(LV_Weapon2Radio, "LV_Weapon2Radio");
    table.Bind(LV_Weapon3Radio, "LV_Weapon3Radio");
    table.Bind(LV_SpecialAttackRadio, "LV_SpecialAttackRadio");
    table.Bind(LV_AttackAgainButton, "LV_AttackAgainButton");
    table.Bind(LV_ShowAttacks, "LV_ShowAttacks");
    table.Bind(LV_ACdisplayPU, "LV_ACdisplayPU");
}

void ListView::ConnectHandlers(ControlTable::Table& table)
{
    table.Connect(this, kHandlers, &App::Guard);
}

// BEGIN Mirroring the rows

void ListView::TakeSelection()
{
    // A click changes the selection in the list box only, while the commands work on the marks in
    // m_rows, so a command that acts on the selected rows calls this first. The smaller count
    // keeps both sides in range: with 5 rows and 4 list entries, the first 4 marks are copied and
    // the fifth stays as it was.
    const int n = std::min(m_rows.Count(), LV_CharacterListBox->ListCount());
    for (int i = 0; i < n; ++i)
        m_rows.SetSelected(i, LV_CharacterListBox->Selected(i));
}

// Rebuilds the list box from m_rows. Deleting the entries loses the list's own selection, so a
// caller that wants to keep the user's clicks must call TakeSelection before this.
void ListView::ShowAllRows()
{
    // Painting is held back until the list is full again, so that the emptied and half-filled
    // states are not drawn.
    LV_CharacterListBox->setUpdatesEnabled(false);
    LV_CharacterListBox->DeleteAllRows();
    for (const ListViewRows::Row& row : m_rows.Rows())
        LV_CharacterListBox->AddRow(QStringList(row.cells.begin(), row.cells.end()));
    LV_CharacterListBox->setUpdatesEnabled(true);
    FitNumberColumns();
    // Comes after the rows are added, because ShowSelection skips row numbers the list does not
    // have yet.
    ShowSelection();
}

// Rewrites the cells of the given rows in place, which leaves the other entries and the list's
// selection alone. The numbers must be valid for m_rows, as they are not checked here.
void ListView::ShowCells(const std::vector<int>& rows)
{
    // When the counts differ, a row number no longer means the same entry on both sides, so the
    // whole list is rebuilt instead.
    if (LV_CharacterListBox->ListCount() != m_rows.Count()) {
        ShowAllRows();
        return;
    }
    for (int i : rows) {
        const auto& cells = m_rows.Rows()[std::size_t(i)].cells;
        // The first cell, the name, is skipped, and the rest is written from the "Info" column on.
        // A change of names or of their order therefore needs ShowAllRows.
        LV_CharacterListBox->SetCells(i, ListViewRows::InfoColumn, QStringList(cells.begin() + 1, cells.end()));
    }
    FitNumberColumns();
}

// Widens a number column when its text needs more than its share and takes the difference from
// "Info". With a total of 610 the shares are name 225, "Info" 219 and 55 for each number. If "HP"
// needs 75, the extra is 20, "Info" shrinks to 199, and the name is left with 610 - 199 - 75 - 55
// - 55 = 226.
void ListView::FitNumberColumns()
{
    using C = ListViewRows::Column;
    // The layout's shares: name 37 %, "Info" 36 %, the three numbers share the rest.
    constexpr double kNameShare = 0.37;
    constexpr double kInfoShare = 0.36;
    constexpr int kNarrowestInfo = 40;
    ListBox* list = LV_CharacterListBox;
    // A hidden list's viewport has not been laid out yet: its room is the list less its frame.
    const int total = list->isVisible() ? list->viewport()->width() : list->maximumViewportSize().width();
    const int name = int(total * kNameShare);
    const int designInfo = int(total * kInfoShare);
    // Both shares and this division round down; the few pixels lost go to the name column, which
    // has no fixed width.
    const int designNumber = std::max(0, (total - name - designInfo) / 3);
    // What the item delegate keeps free beside a cell's text, on both sides together.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1) + 2;
    const QFontMetrics metrics(list->font());
    // The heading can have a font of its own, so it is measured apart from the cells.
    const QFontMetrics headingMetrics(list->header()->font());
    QStringList widths{QString(), QString()}; // the name takes what the others leave
    int extra = 0;
    // The widths are appended in this order, so it must stay the order of the columns in the list.
    for (const C column : {C::HPColumn, C::DmgColumn, C::ACColumn}) {
        int widest = headingMetrics.horizontalAdvance(list->Heading(column));
        for (const ListViewRows::Row& row : m_rows.Rows())
            widest = std::max(widest, metrics.horizontalAdvance(row.cells[std::size_t(column)]));
        // A column never gets less than its share, so only what goes beyond the share is charged
        // to "Info" below.
        const int width = std::max(designNumber, widest + margins);
        extra += width - designNumber;
        widths << QString::number(width);
    }
    // "Info" gives up the extra width but stops at 40 pixels: a share of 219 with an extra of 200
    // gives 40, not 19. Where the share itself is below 40, the share is the limit, so the column
    // is never made wider than its design.
    widths[C::InfoColumn] = QString::number(std::max(std::min(designInfo, kNarrowestInfo), designInfo - extra));
    const QString spec = widths.join(QLatin1Char(','));
    // The widths are set only when they differ, since this runs after every change of cells.
    if (spec != list->ColumnWidths())
        list->SetColumnWidths(spec);
}

void ListView::ShowSelection()
{
    // One selection change for the whole list, not one per row.
    QItemSelection selection;
    QAbstractItemModel* model = LV_CharacterListBox->model();
    // Each range runs from the first to the last column, so that the entire row is highlighted.
    const int last = ListViewRows::kColumns - 1;
    for (int i : m_rows.SelectedRows())
        if (i < LV_CharacterListBox->ListCount())
            selection.select(model->index(i, 0), model->index(i, last));
    // Replaces the old selection in one step; when no row is marked, the selection is empty and
    // this clears the list's.
    LV_CharacterListBox->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// END Mirroring the rows

// BEGIN Redraws

void ListView::RefreshListView()
{
    // A hidden page is not kept up to date, so the list has to be refreshed again once the page is
    // shown.
    if (m_roster.ShownPage() != CombatRoster::Page::List)
        return;
    // Unlike RefreshListAttacks, this does not read the list box's selection first; what is
    // selected afterwards is what m_rows marks after the rebuild.
    m_rows.Rebuild(m_roster);
    ShowAllRows();
}

void ListView::RefreshListAttacks()
{
    if (m_roster.ShownPage() != CombatRoster::Page::List)
        return;
    // Taken before the rewrite, because the rebuild below restores the selection from the marks in
    // m_rows.
    TakeSelection();
    if (m_rows.Rewrite(m_roster))
        ShowAllRows(); // the roster's size changed while the list was shown
    else
        ShowCells(AllRowsOf(m_rows));
}

void ListView::SelectItems(const QString& word)
{
    m_rows.SelectItems(word);
    ShowSelection();
}

void ListView::Locate(int index)
{
    // The index is a roster index and serves as the row number too, as the rows stand in roster
    // order. It is checked against the rows last built, so with 3 rows only 0 to 2 are accepted
    // and anything else leaves the selection alone.
    if (index < 0 || index >= m_rows.Count())
        return;
    m_rows.SelectOnly(index);
    ShowSelection();
    LV_CharacterListBox->scrollToItem(LV_CharacterListBox->topLevelItem(index));
}

void ListView::ShowOptions()
{
    // Disabled while the percentage option is ticked: the "HP" column then shows percentages.
    LV_HParrows->setEnabled(!m_roster.Option(CombatOption::DisplayHPpercentCB));
}

// END Redraws

// BEGIN Damage, healing and saves

void ListView::AddToCurrent(double amount)
{
    // The user's latest clicks are read first, so the amount goes to the rows highlighted now. A
    // positive amount heals and a negative one damages, and only the rows that m_rows reports back
    // are redrawn.
    TakeSelection();
    ShowCells(m_rows.AddToCurrent(m_roster, amount));
}

void ListView::LV_DamageButton_Action()
{
    // Damage is healing with the sign turned: 7.5 in the field is passed on as -7.5.
    AddToCurrent(-Val(LV_DamageEdit->text()));
}

void ListView::LV_HealButton_Action()
{
    AddToCurrent(Val(LV_DamageEdit->text()));
}

void ListView::LV_DmgArrows_Action(int step)
{
    // The arrows work on the current hit points without using the amount field; the step's sign
    // decides between healing and damage.
    AddToCurrent(step);
}

void ListView::StepTotal(int delta)
{
    TakeSelection();
    // Same path as AddToCurrent, but for the total hit points and in whole numbers.
    ShowCells(m_rows.StepTotal(m_roster, delta));
}

void ListView::LV_HParrows_Action(int step)
{
    StepTotal(step);
}

void ListView::LV_RollSaveButton_Action()
{
    TakeSelection();
    // A menu with nothing chosen reports -1, which the clamp turns into 0 before the cast. The
    // roll button is enabled for 1 to 3 only, which are the saves.
    const auto save = CombatViewText::Save(std::clamp(LV_SaveMenu->currentIndex(), 0, 3));
    ShowCells(m_rows.RollSave(m_roster, save, LV_SaveDCedit->text(), LV_AutoSelectCheck->isChecked()));
    // With the auto-select box ticked, the roll may change which rows are marked, and ShowCells
    // writes only text when the counts match, so the selection is sent to the list separately.
    ShowSelection();
}

void ListView::LV_SaveMenu_Change()
{
    const int item = LV_SaveMenu->currentIndex();
    // Index 0 and -1 (nothing chosen) name no save, so the button is disabled for them.
    LV_RollSaveButton->setEnabled(item >= 1 && item <= 3);
}

void ListView::LV_SelectMade_Action()
{
    SelectItems(QStringLiteral("Made"));
}

void ListView::LV_SelectMissed_Action()
{
    SelectItems(QStringLiteral("Missed"));
}

void ListView::LV_SelectAll_Action()
{
    // No TakeSelection is needed here: every mark gets the same value, whatever was selected
    // before.
    m_rows.SelectAll(true);
    ShowSelection();
}

void ListView::LV_UnselectAll_Action()
{
    m_rows.SelectAll(false);
    ShowSelection();
}

// END Damage, healing and saves

// BEGIN Row commands

void ListView::OpenSelected(bool inGroupView)
{
    // Opens the one selected combatant on another page. Several selected rows give a beep, as one
    // pointer cannot stand for them all; with none selected, nothing happens.
    TakeSelection();
    if (m_rows.SelectedCount() > 1) {
        QApplication::beep();
        return;
    }
    const int r = m_rows.ListIndex();
    // The row number is also tested against the roster, which may have become shorter since the
    // list was last built.
    if (r < 0 || !m_roster.IsIndex(r))
        return;
    if (inGroupView) {
        // The pointer is set before the page is switched, so that a redraw set off by the switch
        // finds the right record. The group view shows pointer + k in column k, so opening index 5
        // puts records 5 to 8 side by side, as far as they exist.
        m_roster.SetGroupViewPointer(r);
        m_roster.SetShownPage(CombatRoster::Page::Group);
    } else {
        m_roster.SetDetailViewPointer(r);
        m_roster.SetShownPage(CombatRoster::Page::Detail);
    }
}

void ListView::LV_CharacterListBox_DoubleClick()
{
    // With the Option key held down, a double-click opens the group view; without it, the detail
    // view.
    OpenSelected(KeyState::OptionKeyDown());
}

void ListView::LV_EditCharacterButton_Action()
{
    OpenSelected(false);
}

// Locate and OpenSelected use a row's number as its roster index, so sorting the list box alone
// would lead them to the wrong records.
void ListView::LV_CharacterListBox_SortColumn(int)
{
    // The rows stay in roster order.
}

void ListView::Move(int direction)
{
    // The rows to move are those highlighted now, so the selection is read before the move.
    TakeSelection();
    switch (m_rows.Move(m_roster, direction)) {
    case ListViewRows::MoveResult::Refused:
        QApplication::beep();
        break;
    case ListViewRows::MoveResult::Moved:
        // A move changes the order of the names, which ShowCells does not write, so the list is
        // rebuilt; this also puts the highlight back on the marked rows.
        ShowAllRows();
        break;
    case ListViewRows::MoveResult::Nothing:
        break;
    }
}

void ListView::LV_PositionArrows_Action(int step)
{
    // Up moves the rows towards the top of the list.
    Move(-step);
}

void ListView::LV_RemoveCharacterButton_Action()
{
    TakeSelection();
    const int n = m_rows.SelectedCount();
    // With nothing selected, the question is not asked at all.
    if (n == 0)
        return;
    if (!CombatQuestions::AskWithConfirmD({n > 1 ? kDeleteSeveral : kDeleteOne}, &m_window))
        return;
    TakeSelection(); // read again now that the answer is in
    // The rows to delete are the ones marked by the second reading, not those counted for the
    // wording of the question.
    m_rows.RemoveSelected(m_roster);
    ShowAllRows();
}

void ListView::LV_AttackAgainButton_Action()
{
    TakeSelection();
    if (m_rows.SelectedCount() == 0)
        return;
    // As in RefreshListAttacks, a true result calls for a full rebuild. Otherwise the cells of all
    // rows are rewritten in place, not only those of the attackers.
    if (m_rows.AttackAgain(m_roster))
        ShowAllRows();
    else
        ShowCells(AllRowsOf(m_rows));
}

// END Row commands

// BEGIN What the list shows

// A radio button acts when it becomes the chosen one, not when it gives way to another.

void ListView::LV_Weapon1Radio_Action()
{
    if (!LV_Weapon1Radio->isChecked())
        return;
    // ShownAttack counts from 0: weapons 1 to 3 are 0 to 2, and the special attack is 3. It is
    // stored even while another page is shown, when the refresh below returns at once.
    m_rows.ShownAttack = 0;
    RefreshListAttacks();
}

void ListView::LV_Weapon2Radio_Action()
{
    if (!LV_Weapon2Radio->isChecked())
        return;
    m_rows.ShownAttack = 1;
    RefreshListAttacks();
}

void ListView::LV_Weapon3Radio_Action()
{
    if (!LV_Weapon3Radio->isChecked())
        return;
    m_rows.ShownAttack = 2;
    RefreshListAttacks();
}

void ListView::LV_SpecialAttackRadio_Action()
{
    if (!LV_SpecialAttackRadio->isChecked())
        return;
    m_rows.ShownAttack = 3;
    RefreshListAttacks();
}

void ListView::LV_ShowAttacks_Action()
{
    m_rows.ShowAttacks = LV_ShowAttacks->isChecked();
    RefreshListAttacks();
}

void ListView::LV_ClearInfoColumn_Action()
{
    // The column is cleared by writing the rows anew from the roster; the selection survives,
    // because the refresh reads it first.
    RefreshListAttacks();
}

void ListView::LV_ACdisplayPU_Change()
{
    // The clamp turns -1, an empty choice, into 0, so that ACtype stays within 0 to 2.
    m_rows.ACtype = std::clamp(LV_ACdisplayPU->currentIndex(), 0, 2);
    // The heading is changed before the refresh, because FitNumberColumns measures it to set the
    // column's width. It changes even when another page is shown and the refresh does nothing.
    LV_CharacterListBox->SetHeading(ListViewRows::ACColumn, CombatViewText::ArmorClassHeading(m_rows.ACtype));
    RefreshListView();
}

// END What the list shows
