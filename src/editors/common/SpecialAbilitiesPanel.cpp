#include "editors/common/SpecialAbilitiesPanel.h"

#include "core/Steps.h"
#include "core/TextUtil.h"
#include "editors/common/RulesEditorWindow.h"
#include "platform/ListBox.h"
#include "rulesdata/RecordSections.h"
#include "shell/App.h"
#include "shell/lists/ListBrowserWindow.h"

namespace {
using namespace ControlTable;
using P = SpecialAbilitiesPanel;
constexpr int kLevel = 0;
constexpr int kAbility = 1;

// The level of a row added after a row of level `level`: the next class level, a whole number
// ("2½" is followed by 3).
QString LevelAfter(const QString& level)
{
    return *Step(level, Steps::kWhole, true);
}

constexpr Handler<P> kHandlers[] = {
    OnClick("NewAbility", &P::NewAbility_Action),
    OnClick("ChooseAbility", &P::ChooseAbility_Action),
    OnClick("ChooseFeat", &P::ChooseFeat_Action),
    OnClick("BonusFeat", &P::BonusFeat_Action),
    OnClick("BevelButton1", &P::BevelButton1_Action),
    OnClick("BevelButton2", &P::BevelButton2_Action),
    OnArrows("SAbilitesArrows", &P::SAbilitesArrows_Action),
    OnDoubleClick("SpecialAbilityListBox", &P::SpecialAbilityListBox_DoubleClick),
    OnCellAction("SpecialAbilityListBox", &P::SpecialAbilityListBox_CellAction),
};
} // namespace

SpecialAbilitiesPanel::SpecialAbilitiesPanel(RulesEditorWindow* window, ControlTable::Table& table, Options options)
    : QObject(window), m_window(window), m_options(options)
{
    table.Bind(SpecialAbilityListBox, "SpecialAbilityListBox");
    table.Connect(this, kHandlers, &App::Guard);
}

int SpecialAbilitiesPanel::AppendRow(const QString& level, const QString& ability)
{
    return SpecialAbilityListBox->AddRow({level, ability});
}

QString SpecialAbilitiesPanel::NextLevel() const
{
    const int rows = SpecialAbilityListBox->ListCount();
    if (rows == 0)
        return QStringLiteral("1");
    return LevelAfter(SpecialAbilityListBox->Cell(rows - 1, kLevel));
}

void SpecialAbilitiesPanel::NewAbility_Action()
{
    AppendRow(m_options.newRowsFollowLastLevel ? NextLevel() : QStringLiteral("1"), QString());
}

void SpecialAbilitiesPanel::BonusFeat_Action()
{
    AppendRow(m_options.newRowsFollowLastLevel ? NextLevel() : QStringLiteral("1"), QStringLiteral("Bonus Feat"));
}

void SpecialAbilitiesPanel::ChooseAbility_Action()
{
    ChooseFeatsOrAbilities();
}

void SpecialAbilitiesPanel::ChooseFeat_Action()
{
    ChooseFeatsOrAbilities();
}

void SpecialAbilitiesPanel::ChooseFeatsOrAbilities()
{
    const ListBrowserWindow::Choice choice =
        ListBrowserWindow::Choose(m_window, QStringLiteral("Feats-SpAbilities"),
                                  m_options.chooseSeveral ? ListBrowserWindow::Mode::Tab : ListBrowserWindow::Mode::OneRow);
    if (choice.chosen)
        AddChosenLines(choice.item);
}

void SpecialAbilitiesPanel::AddChosenLines(const QString& chosen)
{
    // One row for the first line, and one more before every further line that is not empty, each
    // a level above the row before it.
    int row = AppendRow(NextLevel(), QString());
    const QStringList fields = chosen.split(kCR, Qt::KeepEmptyParts);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        if (!field.isEmpty()) {
            QString name = field.section(QLatin1Char(';'), 0, 0);
            if (TextContains(field, u";Feat"))
                name += QStringLiteral(" Feat");
            SpecialAbilityListBox->SetCell(row, kAbility, name);
        }
        if (fields.size() > 1 && i + 1 < fields.size() && !fields[i + 1].isEmpty())
            row = AppendRow(LevelAfter(SpecialAbilityListBox->Cell(row, kLevel)), QString());
    }
}

// "Clear All": removes every row.
void SpecialAbilitiesPanel::BevelButton1_Action()
{
    SpecialAbilityListBox->DeleteAllRows();
}

// "Clear Row": removes the selected row.
void SpecialAbilitiesPanel::BevelButton2_Action()
{
    const int row = SpecialAbilityListBox->ListIndex();
    if (row >= 0)
        SpecialAbilityListBox->RemoveRow(row);
}

void SpecialAbilitiesPanel::Move(int step)
{
    const int row = SpecialAbilityListBox->ListIndex();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= SpecialAbilityListBox->ListCount())
        return;
    // (The arrows end an edit in progress first, so its text moves with its row.)
    SpecialAbilityListBox->MoveSelectedRow(step);
}

// The special abilities' arrows: the up arrow moves the selected row one place up, the down arrow
// one place down.
void SpecialAbilitiesPanel::SAbilitesArrows_Action(int step)
{
    Move(-step);
}

void SpecialAbilitiesPanel::SpecialAbilityListBox_DoubleClick()
{
    const int row = SpecialAbilityListBox->ListIndex();
    if (row < 0)
        return;
    SpecialAbilityListBox->SetCellType(row, kLevel, ListBox::CellType::Editable);
    SpecialAbilityListBox->SetCellType(row, kAbility, ListBox::CellType::Editable);
}

void SpecialAbilitiesPanel::SpecialAbilityListBox_CellAction(int row, int column)
{
    SpecialAbilityListBox->SetCellType(row, column, ListBox::CellType::Normal);
}
