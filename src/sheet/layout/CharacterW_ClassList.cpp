// The class block of the top area: the main class follows the class list, and Level+ can be
// clicked only while the sheet names a main class.
#include "sheet/layout/CharacterW.h"

#include "core/TextUtil.h"
#include "platform/ListBox.h"

#include <QLineEdit>
#include <QPushButton>

void CharacterW::ClassEdit_TextChange()
{
    LevelUpButton->setEnabled(!ClassEdit->text().isEmpty());
}

void CharacterW::ClassListBox_Change()
{
    // The class of the highest level; of equal levels the first row wins, and a level must be
    // above 0 to count at all.
    QString mainClass;
    double best = 0;
    for (int row = 0; row < ClassListBox->ListCount(); ++row) {
        const double level = Val(ClassListBox->Cell(row, 1));
        if (level > best) {
            best = level;
            mainClass = ClassListBox->Cell(row, 0);
        }
    }
    ClassEdit->setText(mainClass);
}
