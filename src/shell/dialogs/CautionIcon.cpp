/*
 * Paints the platform's warning icon into a label.
 */
#include "shell/dialogs/CautionIcon.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace CautionIcon {

void PaintInto(QLabel* canvas)
{
    // A 64 by 64 canvas asks for 48, a 46 by 46 one for 46.
    const int side = qMin(qMin(canvas->width(), canvas->height()), 48);
    canvas->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(side, side));
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace CautionIcon
