#include "common/DialogRescue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

DialogRescue::DialogRescue(int timeoutMs, End end)
{
    // Once it has fired it keeps watching, more often: a dialog the ended one led to (the next
    // question of a run) is ended too, so a chain of them fails the test as one does.
    QObject::connect(&m_timer, &QTimer::timeout, [this, end, timeoutMs] {
        m_timer.setInterval(std::min(timeoutMs, 1000));
        // The one in front first: those under it go on only once it has ended.
        while (QWidget* stuck = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog stayed open: " << stuck->windowTitle().toStdString();
            if (++m_ended > kMostEnded) {
                // Whatever is ended, another comes: the test would never end.
                std::fprintf(stderr, "%d dialogs were ended and more keep coming: the test program stops here\n",
                             kMostEnded);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
            if (end == End::Close)
                stuck->close();
            if (stuck->isVisible())
                stuck->hide();
        }
    });
    m_timer.start(timeoutMs);
}
