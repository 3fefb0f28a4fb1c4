/*
 * Tells menu widgets by class alone, shown or not; null gives false.
 */
#include "platform/MenuFocus.h"

#include <QMenu>
#include <QMenuBar>

namespace MenuFocus {

bool IsMenus(const QWidget* w)
{
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

} // namespace MenuFocus
