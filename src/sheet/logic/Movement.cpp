// The movement modes list: rows added and removed with New and Delete (the standard speed in row 0
// stays), speeds changed in steps of 5 with the arrows. Heading clicks never reorder the rows.
#include "core/TextUtil.h"
#include "platform/ListBox.h"
#include "sheet/layout/CharacterW.h"

void CharacterW::MovementModeList_SortColumn(int /*column*/) {}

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

