// The class editor's optional parts: the spell chart, the spell level and speed adjustments, the
// psionic points and the monk table. Each keeps its values while it is switched off.
#include "editors/classeditor/CustomChClassWindow.h"

#include "core/Steps.h"
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "rulesdata/ClassFile.h"
#include "rulesdata/MenuList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
using ClassFile::kKnownTitleRow;
using ClassFile::kLevels;
using ClassFile::kSpellLevels;
constexpr int kLastPerDayRow = kLevels;
constexpr int kLastKnownRow = kKnownTitleRow + kLevels;
constexpr int kCustomPsionics = 2;
constexpr const char* kPsionicSources[] = {"Clairsentience (Seer Psion)", "Psychic Warrior"};
constexpr const char* kPsionicControls[] = {"AllowBonusPsionicPoints", "NoBonusPsionicPoints", "ClearPsionicCheck",
                                            "PsionicPointsListBox", "LoadPsionicPoints"};
constexpr int kMonkClearedColumns = 3; // the damages and the armour class bonus

bool IsChartRow(int row)
{
    return (row >= 1 && row <= kLastPerDayRow) || (row > kKnownTitleRow && row <= kLastKnownRow);
}

QString NoSpells()
{
    return QString::fromLatin1(ClassFile::kNoSpells);
}
} // namespace

// BEGIN spells

void CustomChClassWindow::ClearAllSpells()
{
    for (int r = 0; r < SpellListbox->ListCount(); ++r)
        if (IsChartRow(r))
            for (int c = 1; c <= kSpellLevels; ++c)
                SpellListbox->SetCell(r, c, NoSpells());
}

void CustomChClassWindow::StepSpell(int column, bool up)
{
    const int row = SpellListbox->ListIndex();
    if (!IsChartRow(row))
        return;
    // "-" is below "0": up from "-" gives "0", down from "0" gives "-" and stays there.
    const QString cell = SpellListbox->Cell(row, column);
    QString next;
    if (cell == NoSpells())
        next = up ? QStringLiteral("0") : NoSpells();
    else if (!up && cell == QLatin1String("0"))
        next = NoSpells();
    else
        next = *Step(cell, Steps::kWhole, up); // a count of spells: a whole number
    SpellListbox->SetCell(row, column, next);
}

void CustomChClassWindow::SpellArrows_Action(int index, int step)
{
    StepSpell(index, step > 0);
}

void CustomChClassWindow::CopySpells_Action()
{
    // Each half is copied within itself: the last row of a half has no row below to take it.
    const int row = SpellListbox->ListIndex();
    if (!IsChartRow(row) || row == kLastPerDayRow || row == kLastKnownRow)
        return;
    for (int c = 1; c <= kSpellLevels; ++c)
        SpellListbox->SetCell(row + 1, c, SpellListbox->Cell(row, c));
    SpellListbox->SetListIndex(row + 1);
}

void CustomChClassWindow::ClearRowSpells_Action()
{
    const int row = SpellListbox->ListIndex();
    if (!IsChartRow(row))
        return;
    for (int c = 1; c <= kSpellLevels; ++c)
        SpellListbox->SetCell(row, c, NoSpells());
}

void CustomChClassWindow::ClearAllSpellsButton_Action()
{
    ClearAllSpells();
}

void CustomChClassWindow::EditSpells_Action()
{
    const ListBox::CellType type = EditSpells->isChecked() ? ListBox::CellType::Editable : ListBox::CellType::Normal;
    for (int c = 1; c <= kSpellLevels; ++c)
        SpellListbox->SetColumnType(c, type);
}

void CustomChClassWindow::SpellTypeRadio_Action(int index)
{
    QRadioButton* radio = SpellTypeRadio[std::size_t(index)];
    if (!radio->isChecked())
        return;
    if (radio->text() == QLatin1String(ClassFile::kSpellTypes[ClassFile::kPsionicsType]))
        EnablePsionics();
    else
        DisablePsionics();
}

// END spells

// BEGIN spell level and speed adjustments

void CustomChClassWindow::PopulateSLAClassList()
{
    for (const MenuListEntry& entry : MenuList::MenuEntries(MenuList::kClassList, MenuList::Flag::Second)) {
        if (entry.separator)
            SLAClassMenu->insertSeparator(SLAClassMenu->count());
        else
            SLAClassMenu->addItem(entry.name);
    }
}

void CustomChClassWindow::SLAClassMenu_Change()
{
    // Going back to the title row raises this handler again: the title is never a class.
    if (SLAClassMenu->currentIndex() <= 0)
        return;
    SLAclassList->AddRow(SLAClassMenu->currentText());
    SLAClassMenu->setCurrentIndex(0);
}

void CustomChClassWindow::DeleteSLAclassButton_Action()
{
    const int row = SLAclassList->ListIndex();
    if (row >= 0)
        SLAclassList->RemoveRow(row);
}

void CustomChClassWindow::ClearAdjustments(ListBox* list)
{
    for (int r = 0; r < list->ListCount(); ++r)
        list->SetCell(r, 1, QStringLiteral("0"));
}

void CustomChClassWindow::CopyToAll(ListBox* list)
{
    const int row = list->ListIndex();
    if (row < 0)
        return;
    const QString value = list->Cell(row, 1);
    for (int r = 0; r < list->ListCount(); ++r)
        list->SetCell(r, 1, value);
}

void CustomChClassWindow::ClearSLAButton_Action()
{
    ClearAdjustments(SpellLevelAdjustmentList);
}

void CustomChClassWindow::SLAcopyButton_Action()
{
    CopyToAll(SpellLevelAdjustmentList);
}

void CustomChClassWindow::ClearSpeedAdjButton_Action()
{
    ClearAdjustments(SpeedAdjustmentList);
}

void CustomChClassWindow::SpeedAdjCopyButton_Action()
{
    CopyToAll(SpeedAdjustmentList);
}

// END spell level and speed adjustments

// BEGIN psionic points

void CustomChClassWindow::ClearPsionicPoints()
{
    for (int r = 0; r < PsionicPointsListBox->ListCount(); ++r)
        PsionicPointsListBox->SetCell(r, 1, QString());
}

void CustomChClassWindow::EnablePsionics()
{
    for (const char* name : kPsionicControls)
        Table().Find<QWidget>(name)->setEnabled(true);
    for (QRadioButton* radio : PsionicPointsRadio)
        radio->setEnabled(true);
}

void CustomChClassWindow::DisablePsionics()
{
    for (const char* name : kPsionicControls)
        Table().Find<QWidget>(name)->setEnabled(false);
    for (QRadioButton* radio : PsionicPointsRadio)
        radio->setEnabled(false);
}

void CustomChClassWindow::PsionicPointsRadio_Action(int index)
{
    if (!PsionicPointsRadio[std::size_t(index)]->isChecked())
        return;
    ClearFocus();
    PsionicPointsListBox->SetColumnType(1, ListBox::CellType::Normal);
    if (index == kCustomPsionics) {
        if (ClearPsionicCheck->isChecked())
            ClearPsionicPoints();
        PsionicPointsListBox->SetColumnType(1, ListBox::CellType::Editable);
        return;
    }
    ReadShippedClass(QString::fromLatin1(kPsionicSources[index]), &ClassFile::ReadPsionicPoints);
}

// The pointer over the psionic points group: an arrow points at the column they fill.
void CustomChClassWindow::GroupBox6_MouseEnter()
{
    PsiPopupArrow1->show();
}

void CustomChClassWindow::GroupBox6_MouseExit()
{
    PsiPopupArrow1->hide();
}

// END psionic points

// BEGIN monk table

void CustomChClassWindow::CustomizeMonkSpecial_Action()
{
    const ListBox::CellType type =
        CustomizeMonkSpecial->isChecked() ? ListBox::CellType::Editable : ListBox::CellType::Normal;
    for (int c = 1; c <= ClassFile::kMonkColumns; ++c)
        MonkSpecialListBox->SetColumnType(c, type);
}

void CustomChClassWindow::ClearMonkSpecial_Action()
{
    for (int r = 0; r < MonkSpecialListBox->ListCount(); ++r)
        for (int c = 1; c <= kMonkClearedColumns; ++c)
            MonkSpecialListBox->SetCell(r, c, QString());
}

// END monk table
