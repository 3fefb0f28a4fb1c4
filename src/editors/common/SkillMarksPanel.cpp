/*
 * Runs a list of skills with two mutually exclusive mark columns. The constructor ties the
 * controls to the handler table, the list's open event then makes the mark columns check boxes and
 * fills the rows, and later clicks work on those rows directly. The marks are kept only in the
 * list box's cells, with no copy in the panel.
 */
#include "editors/common/SkillMarksPanel.h"

#include "platform/ListBox.h"
#include "rulesdata/RecordSections.h"
#include "rulesdata/SkillList.h"
#include "shell/App.h"

namespace {
using namespace ControlTable;
using P = SkillMarksPanel;
constexpr int kClass = RecordSections::kClassColumn;
constexpr int kCross = RecordSections::kCrossClassColumn;

constexpr Handler<P> kHandlers[] = {
    OnOpen("SkillListBox", &P::SkillListBox_Open),
    OnCellAction("SkillListBox", &P::SkillListBox_CellAction),
    OnClick("CheckAllButton", &P::CheckAllButton_Action),
    OnClick("ClearAllSkills", &P::ClearAllSkills_Action),
    OnMouseEnter("LoadSkills", &P::LoadSkills_MouseEnter),
    OnMouseExit("LoadSkills", &P::LoadSkills_MouseExit),
};
} // namespace

SkillMarksPanel::SkillMarksPanel(QWidget* window, ControlTable::Table& table) : QObject(window)
{
    // The controls are looked up before the handlers are connected, because the handlers use these
    // pointers without a null check.
    table.Bind(SkillListBox, "SkillListBox");
    for (int i = 0; i < 2; ++i)
        LoadSkillArrow[std::size_t(i)] = table.Find<QWidget>("LoadSkillArrow", i);
    table.Connect(this, kHandlers, &App::Guard);
}

void SkillMarksPanel::SkillListBox_Open()
{
    SkillListBox->SetColumnType(kClass, ListBox::CellType::CheckBox);
    SkillListBox->SetColumnType(kCross, ListBox::CellType::CheckBox);
    PopulateSkillList();
}

// Rows are added without emptying the list first, so a second call would show each skill twice.
void SkillMarksPanel::PopulateSkillList()
{
    // The two empty texts hold the places of the mark columns, which puts the name in column 2.
    for (const SkillRecord& skill : SkillList::ReadActive())
        SkillListBox->AddRow({QString(), QString(), skill.name});
}

void SkillMarksPanel::ClearAllSkillChecks()
{
    for (int r = 0; r < SkillListBox->ListCount(); ++r) {
        SkillListBox->SetCellCheck(r, kClass, false);
        SkillListBox->SetCellCheck(r, kCross, false);
    }
}

void SkillMarksPanel::SkillListBox_CellAction(int row, int column)
{
    // Whichever mark the user changed, the other one goes off.
    SkillListBox->SetCellCheck(row, column == kClass ? kCross : kClass, false);
}

// The button's index doubles as the column to tick: button 1 ticks column 1 and clears column 0 in
// each row.
void SkillMarksPanel::CheckAllButton_Action(int index)
{
    const int other = index == kClass ? kCross : kClass;
    for (int r = 0; r < SkillListBox->ListCount(); ++r) {
        SkillListBox->SetCellCheck(r, index, true);
        SkillListBox->SetCellCheck(r, other, false);
    }
}

void SkillMarksPanel::ClearAllSkills_Action()
{
    ClearAllSkillChecks();
}

void SkillMarksPanel::LoadSkills_MouseEnter()
{
    for (QWidget* arrow : LoadSkillArrow)
        arrow->show();
}

void SkillMarksPanel::LoadSkills_MouseExit()
{
    for (QWidget* arrow : LoadSkillArrow)
        arrow->hide();
}
