// The name, size and level fields of the top area: the window title (and the sheet's Window-menu
// entry) follows the name, the size chart row of the size goes into the three size parts, and the
// level sets the maximum skill ranks.
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"
#include "shell/MenuText.h"

#include <QAction>
#include <QLineEdit>

void CharacterW::NameEdit_GotFocus()
{
    // The last entry carrying the title wins; without one the position found before is kept.
    if (const int entry = App::LastWindowEntry(windowTitle()); entry >= 0)
        NamePosition = entry;
}

void CharacterW::NameEdit_TextChange()
{
    setWindowTitle(kTitlePrefix + NameEdit->text());
    // Only an entry found by the focus handler is renamed. "No entry" is -1, so an entry at
    // index 0 is renamed like any other, and the hidden template (index -1) never is.
    if (NamePosition < 0)
        return;
    if (QAction* entry = App::ViewWindowName(NamePosition))
        MenuText::SetCaption(entry, windowTitle());
}

void CharacterW::SizeEdit_TextChange()
{
    // The first row of the chart whose name is the size, an unfilled (empty) row included: so an
    // empty size takes an unfilled row's empty modifier. A size not in the chart changes nothing.
    const QString size = SizeEdit->text();
    for (const auto& row : StartupItems::ChSizeAdjustment) {
        if (!TextEquals(row[0], size))
            continue;
        ACsizeModEdit->setText(row[1]);
        MeleeSizeModEdit->setText(row[1]);
        RangeSizeModEdit->setText(row[1]);
        return;
    }
}

void CharacterW::LevelEdit_TextChange()
{
    MaxRanksMainEdit->setText(NumText(Val(LevelEdit->text()) + 3));
    MaxRanksCSEdit->setText(NumText(Val(MaxRanksMainEdit->text()) / 2));
}
