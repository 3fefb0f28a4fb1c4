// The ability grid: rolling the three columns, the totals, and the two modifier columns that follow
// the size and the creature class; with them the natural armour fields, the recommended hit dice
// and the standard speed, which follow the size too.
#include "generators/monster/MonsterGenWindow.h"

#include "classapply/ReadClassFile.h"
#include "core/InputOutput_Module.h"
#include "core/Paths.h"
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "generators/monster/MonsterData.h"
#include "generators/monster/MonsterGenLayout.h"
#include "generators/monster/MonsterRules.h"
#include "platform/RadioGroup.h"
#include "platform/DialogService.h"
#include "platform/ListBox.h"
#include "rulesdata/MenuList.h"
#include "rulesdata/RulesFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using MonsterGenLayout::kAbilityCount;
constexpr int kStandardSize = 0; // modifier column of the standard size table
constexpr int kCreatureType = 1; // modifier column of the creature class

} // namespace

// BEGIN rolls and totals
int MonsterGenWindow::RollAttribute(int dice, int keep)
{
    return MonsterRules::RollAttribute(dice, keep);
}

// Fills the roll cells and sums them. An index below 3 rolls nothing and keeps the cells' numbers,
// but the totals are still worked out again.
void MonsterGenWindow::RollUp()
{
    const int method = RadioGroup::Checked(RollTypeRadio);
    if (method >= 3) {
        const MonsterRules::RollMethod m =
            MonsterRules::MethodOf(method, DcustomRollEdit->text(), KeepCustomRollEdit->text());
        // All the columns are rolled, not just the checked one, so the user can switch between
        // complete sets without a new roll.
        for (int c = 0; c < MonsterGenLayout::kRollColumns; ++c)
            for (int a = 0; a < kAbilityCount; ++a)
                RollEdit[a][c]->setText(QString::number(RollAttribute(m.dice, m.keep)));
    }
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::TotalAttributes()
{
    // UserEdited is a request for one sum: callers set it just before calling, and the end of this
    // method clears it. A call without it, as from a text change the program caused, leaves the
    // totals alone.
    if (!UserEdited)
        return;
    const int column = RadioGroup::Checked(AttributesRadioButton);
    // With no column checked the request stays set, so the next call that finds one does the sum.
    if (column < 0)
        return;
    for (int a = 0; a < kAbilityCount; ++a) {
        // A roll of 14 with -2 from the standard size and +4 from the creature class totals 16.
        const double total = Val(RollEdit[a][column]->text()) + Val(ModEdit[a][kStandardSize]->text())
            + Val(ModEdit[a][kCreatureType]->text());
        TotalEdit[a]->setText(NumText(total));
    }
    UserEdited = false;
}

void MonsterGenWindow::AbilityCellChanged()
{
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::AbilityCell_KeyDown()
{
    // Only sets the request; the text change handlers below then find it set and do the sum.
    UserEdited = true;
}

// These twelve handlers do not set UserEdited themselves, so they sum only when something else has
// marked an edit.
void MonsterGenWindow::STRedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::DEXedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::CONedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::INTedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::WISedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::CHAedit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::STRModEdit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::DEXModEdit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::CONModEdit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::INTModEdit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::WISModEdit_TextChange(int) { TotalAttributes(); }
void MonsterGenWindow::CHAModEdit_TextChange(int) { TotalAttributes(); }

void MonsterGenWindow::AttributesRadioButton_Action(int)
{
    // No cell changes when another column is checked, so the request must be set here or the
    // totals would keep the old column.
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::RerollButton_Action()
{
    RollUp();
}
// END rolls and totals

// BEGIN size and creature type
void MonsterGenWindow::UpdateSizeAdjustments()
{
    // Writes the two modifier columns only. The callers set UserEdited and sum afterwards.
    const QString size = SizeMenu->currentText();
    // Unticked, the standard size counts nothing, whatever the table holds for the size.
    if (!StandardSizeCheck->isChecked()) {
        for (int a = 0; a < kAbilityCount; ++a)
            ModEdit[a][kStandardSize]->setText(QStringLiteral("0"));
    } else if (const auto row =
                   MonsterData::StandardSizeRow(RulesFile::ReadLines(MonsterData::StandardSizeTablePath()), size)) {
        // The size row covers the first three abilities, Strength, Dexterity and Constitution; the
        // other three cells are not written here.
        for (int a = 0; a < 3; ++a)
            ModEdit[a][kStandardSize]->setText((*row)[std::size_t(a)]);
    }

    const int selected = ClassMenu->currentIndex();
    const QString className = selected >= 0 ? ClassMenu->itemText(selected) : QString();
    // A separator row has no text and counts as no class. With the box unticked the class file is
    // not even looked for, so an unreadable class can stay in the menu until DropUnreadableClass
    // meets it.
    if (selected < 0 || !CreatureTypeCheck->isChecked() || className.isEmpty()) {
        for (int a = 0; a < kAbilityCount; ++a)
            ModEdit[a][kCreatureType]->setText(QStringLiteral("0"));
        return;
    }
    // A class file the program refuses to read (too large) goes as a missing one does, told why.
    const App::RulesFileToApply found = App::FindClassFileToApply(className);
    const QString& file = found.path;
    if (file.isEmpty()) {
        // DropClassRow runs ClassMenu_Change, which comes back into this method for the class now
        // chosen. The cells are then already filled for that class, and the row and name read
        // above are out of date, so nothing more may be done with them.
        DropClassRow(selected, found.refusal.isEmpty() ? MissingClassMessage(className) : found.refusal);
        return;
    }
    if (const auto row = MonsterData::ClassSizeAbilities(RulesFile::ReadLines(file), size))
        for (int a = 0; a < 3; ++a)
            ModEdit[a][kCreatureType]->setText((*row)[std::size_t(a)]);
}

void MonsterGenWindow::DropClassRow(int row, const QString& why)
{
    MsgBox(why);
    {
        // Removing the row and choosing another would each signal a change; blocked, they lead to
        // the single ClassMenu_Change call below, made when the menu is settled.
        const QSignalBlocker quiet(ClassMenu);
        ClassMenu->removeItem(row);
        ClassMenu->setCurrentIndex(ClassMenu->count() > 0 ? 0 : -1);
    }
    // If the newly chosen class cannot be read either, this call may drop it in turn. The nesting
    // ends because each drop shortens the menu.
    ClassMenu_Change();
}

bool MonsterGenWindow::DropUnreadableClass()
{
    // The result tells MakeCreature whether the menu changed, and so whether the same creature can
    // be tried again.
    bool dropped = false;
    // Each pass takes a row away: the menu ends on a class that can be read, or empty.
    for (int selected = ClassMenu->currentIndex(); selected >= 0 && !ClassMenu->itemText(selected).isEmpty();
         selected = ClassMenu->currentIndex()) {
        const QString className = ClassMenu->itemText(selected);
        const App::RulesFileToApply found = App::FindClassFileToApply(className);
        if (!found.path.isEmpty())
            break;
        // The drop may take further rows away through ClassMenu_Change, so the loop reads the
        // current row afresh instead of counting.
        DropClassRow(selected, found.refusal.isEmpty() ? MissingClassMessage(className) : found.refusal);
        dropped = true;
    }
    return dropped;
}

void MonsterGenWindow::UpdateMinimumHD()
{
    const int selected = ClassMenu->currentIndex();
    if (selected < 0 || ClassMenu->itemText(selected).isEmpty())
        return;
    // A file that cannot be used is passed over without a message, and the recommended hit dice
    // keep their text.
    const QString file = App::FindClassFileToApply(ClassMenu->itemText(selected)).path;
    if (file.isEmpty())
        return;
    if (const auto line = MonsterData::RecommendedHitDice(RulesFile::ReadLines(file), SizeMenu->currentText()))
        RecommendedHD->setText(*line);
}

void MonsterGenWindow::UpdateSizeNaturalArmor()
{
    if (!SizeNAcheck->isChecked()) {
        NaturalArmorSizeEdit->setText(QStringLiteral("0"));
        return;
    }
    const auto bonus = MonsterData::NaturalArmorSizeBonus(RulesFile::ReadLines(MonsterData::NaturalArmorChartPath()),
                                                          SizeMenu->currentText());
    // A size the chart does not list leaves the field as it was.
    if (bonus)
        NaturalArmorSizeEdit->setText(*bonus);
}

void MonsterGenWindow::UpdateSpeed()
{
    if (MovementModeList->ListCount() == 0)
        return;
    const QString size = SizeMenu->currentText();
    // The size is matched with the first column and the speed taken from the third. Only row 0 of
    // the list is written, so movement modes the user added keep their speeds.
    for (const auto& row : StartupItems::ChSizeAdjustment)
        if (!row[0].isEmpty() && TextEquals(row[0], size))
            MovementModeList->SetCell(0, 1, row[2]);
}

void MonsterGenWindow::ClassMenu_Change()
{
    // This goes first because it may drop the class; the hit dice below are then read for the
    // class that is left.
    UpdateSizeAdjustments();
    UpdateMinimumHD();
    RandomClassCheck->setChecked(false);
    // Set only after the modifier cells are filled: set earlier, a sum started by the first
    // changed cell would use the request up and miss the later cells.
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::SizeMenu_Change()
{
    UpdateSizeAdjustments();
    UpdateMinimumHD();
    // A drawn size passes through here too, so DrawSize ticks the box again after its draw.
    RandomSizeCheck->setChecked(false);
    UpdateSizeNaturalArmor();
    UpdateSpeed();
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::StandardSizeCheck_Action()
{
    UpdateSizeAdjustments();
    UserEdited = true;
    TotalAttributes();
}

void MonsterGenWindow::CreatureTypeCheck_Action()
{
    // Ticking the box makes the class file needed, so this can report the chosen class and drop it
    // from the menu.
    UpdateSizeAdjustments();
    UserEdited = true;
    TotalAttributes();
}
// END size and creature type

// BEGIN natural armour
void MonsterGenWindow::SizeNAcheck_Action()
{
    UpdateSizeNaturalArmor();
}

void MonsterGenWindow::NaturalArmorMenu_Change()
{
    // Row 0 is the menu's title and leaves a typed bonus in place.
    if (NaturalArmorMenu->currentIndex() > 0)
        NaturalArmorEdit->setText(MonsterRules::NaturalArmorBonus(NaturalArmorMenu->currentText()));
}

void MonsterGenWindow::NaturalArmorEdit_TextChange()
{
    // A size bonus of 2 and a natural armour of 5 show 7. Both fields' handlers end here, so the
    // total follows either one.
    NaturalArmorTotalEdit->setText(NumText(Val(NaturalArmorSizeEdit->text()) + Val(NaturalArmorEdit->text())));
}

void MonsterGenWindow::NaturalArmorSizeEdit_TextChange()
{
    NaturalArmorEdit_TextChange();
}
// END natural armour

void MonsterGenWindow::PopulateClassMenu()
{
    // Filling chooses nothing: no class is chosen until the user picks one or a run draws one.
    const QSignalBlocker quiet(ClassMenu);
    for (const MenuListEntry& e : MenuList::MenuEntries(MenuList::kCreatureList, MenuList::Flag::First)) {
        if (e.separator)
            ClassMenu->insertSeparator(ClassMenu->count());
        else
            ClassMenu->addItem(e.name);
    }
    // Qt chooses the first row added to an empty combo box, so the choice is taken back while
    // signals are still blocked.
    ClassMenu->setCurrentIndex(-1);
}
