// The movement modes list: rows added and removed with New and Delete (the standard speed in row 0
// stays), speeds changed in steps of 5 with the arrows. Heading clicks never reorder the rows.
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

bool CharacterW::MovementModeList_SortColumn(int /*column*/)
{
    return true;
}

void CharacterW::NewMovementMode_Action()
{
    MovementModeList->AddRow(QString());
    MovementModeList->SetCell(MovementModeList->ListCount() - 1, 1, QStringLiteral("0"));
}

void CharacterW::DeleteMovementMode_Action()
{
    const int row = MovementModeList->ListIndex();
    if (row > 0)
        MovementModeList->RemoveRow(row);
}

void CharacterW::MovementListArrows_Up()
{
    const int row = MovementModeList->ListIndex();
    if (row >= 0)
        MovementModeList->SetCell(row, 1, NumText(Val(MovementModeList->Cell(row, 1)) + 5));
}

void CharacterW::MovementListArrows_Down()
{
    // Only a speed above 0 goes down, and it is not held at 0: 3 becomes -2, and stays there.
    const int row = MovementModeList->ListIndex();
    if (row < 0)
        return;
    const double speed = Val(MovementModeList->Cell(row, 1));
    if (speed > 0)
        MovementModeList->SetCell(row, 1, NumText(speed - 5));
}
