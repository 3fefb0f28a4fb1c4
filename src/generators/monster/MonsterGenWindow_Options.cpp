// The option controls while the user works them: each identity option's "Random" box follows its
// menu or field, the hit dice field filters its keys and steps through the fractional hit dice, the
// group, special-ability and speed steppers, at most three natural attacks, and the movement rows.
// Nothing here rolls, reads a file or shows a message.
#include "generators/monster/MonsterGenWindow.h"

#include "core/TextUtil.h"
#include "generators/monster/MonsterRules.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

// BEGIN "Random" boxes: a value fixed by the user unticks its box, a range or list to draw from
// ticks it, whichever row or text was chosen.
void MonsterGenWindow::CharacterNameEdit_TextChange() { RandomNameCheck->setChecked(false); }
void MonsterGenWindow::NameTypeMenu_Change() { RandomNameCheck->setChecked(true); }
void MonsterGenWindow::LevelEdit_TextChange() { RandomLevelCheck->setChecked(false); }
void MonsterGenWindow::LevelRangeMenu_Change() { RandomLevelCheck->setChecked(true); }
void MonsterGenWindow::SpecialAbilMenu_Change() { RandomSpecialAbil->setChecked(true); }
void MonsterGenWindow::LawfulMenu_Change() { RandomAlignmentCheck->setChecked(false); }
void MonsterGenWindow::GoodMenu_Change() { RandomAlignmentCheck->setChecked(false); }
void MonsterGenWindow::GenderMenu_Change() { RandomGenderCheck->setChecked(false); }
void MonsterGenWindow::AgeMenu_Change() { RandomAgeCheck->setChecked(false); }
void MonsterGenWindow::TerrainMenu_Change() { RandomTerrain->setChecked(false); }
// END "Random" boxes

// BEGIN hit dice keys
bool MonsterGenWindow::LevelEdit_KeyDown(const QString& key) const
{
    return MonsterRules::DropsHitDiceKey(key);
}

// END hit dice keys

void MonsterGenWindow::NAcheck_Action(int index)
{
    const auto ticked = std::count_if(NAcheck.begin(), NAcheck.end(), [](const QCheckBox* box) { return box->isChecked(); });
    if (ticked > 3)
        NAcheck[std::size_t(index)]->setChecked(false);
}

// BEGIN movement modes
void MonsterGenWindow::NewMovementMode_Action()
{
    MovementModeList->AddRow(QStringList{QString(), QStringLiteral("0")});
}

void MonsterGenWindow::DeleteMovementMode_Action()
{
    // The "Standard" row stays: the size sets its speed.
    const int row = MovementModeList->ListIndex();
    if (row > 0)
        MovementModeList->RemoveRow(row);
}
// END movement modes
