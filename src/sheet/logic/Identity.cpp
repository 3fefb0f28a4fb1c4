// The name, size and level fields of the top area: the window title (and the sheet's Window-menu
// entry) follows the name, the size chart row of the size goes into the three size parts, and the
// level sets the maximum skill ranks.
#include "core/StartupItems.h"
#include "core/TextUtil.h"
#include "sheet/layout/CharacterW.h"
#include "shell/App.h"

#include <QLineEdit>

void CharacterW::NameEdit_GotFocus()
{
    // The sheet's own entry; without one the position found before is kept.
    if (const int entry = App::WindowEntry(this); entry >= 0)
        NamePosition = entry;
}

void CharacterW::NameEdit_TextChange()
{
    setWindowTitle(kTitlePrefix + NameEdit->text());
    // The sheet's own entry follows its title, whatever other windows are titled.
    App::RenameMenu(this);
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
