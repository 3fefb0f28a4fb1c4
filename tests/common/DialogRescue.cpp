#include "common/DialogRescue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

DialogRescue::DialogRescue(int timeoutMs, End end)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [end] {
        // The one in front first: those under it go on only once it has ended.
        while (QWidget* stuck = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog stayed open: " << stuck->windowTitle().toStdString();
            if (end == End::Close)
                stuck->close();
            if (stuck->isVisible())
                stuck->hide();
        }
    });
    m_timer.start(timeoutMs);
}
