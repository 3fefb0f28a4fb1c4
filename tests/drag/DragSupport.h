#pragma once
// What the drag tests share: their surroundings, whether a drag runs, the rest of a gesture made from
// within the drag, a watch that ends a drag that should not run, and the pieces of a gesture as the
// window system delivers them (a point in a window's own coordinates, a click, keys).
#include "common/TestEnv.h"
#include "core/EasyPrefs.h"
#include "shell/AppShell.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <ostream>
#include <utility>

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace DragSupport {

// The surroundings of every drag test: a platform whose drag runs a loop of its own, the shipped
// data, the shell and the preferences.
class DragTest : public OakTest {
protected:
    void SetUp() override
    {
        OakTest::SetUp();
        ASSERT_NE(QGuiApplication::platformName(), QStringLiteral("offscreen"))
            << "the offscreen platform ends every drag at once: run on one whose drag runs a loop "
               "(ctest sets QT_QPA_PLATFORM=minimal:enable_fonts)";
        UseShippedDataReadOnly();
        AppShell::Instance();
        EasyPrefs::InitPrefFile(QString::fromLatin1(EasyPrefs::kPrefsFileName));
    }
};

// Whether a drag runs: one shows its own pointer while it runs.
inline bool ADragRuns()
{
    const QCursor* pointer = QGuiApplication::overrideCursor();
    if (!pointer)
        return false;
    switch (pointer->shape()) {
    case Qt::DragCopyCursor:
    case Qt::DragMoveCursor:
    case Qt::DragLinkCursor:
    case Qt::ForbiddenCursor:
        return true;
    default:
        return false;
    }
}

// Makes the rest of a gesture once, as soon as a drag runs. A drag runs its own loop inside the
// move (or the timer) that started it, until the drop or the cancel: the rest comes from within
// that loop, as the window system delivers the user's next moves meanwhile.
class WhenADragRuns {
public:
    explicit WhenADragRuns(std::function<void()> rest)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, rest = std::move(rest)] {
            if (m_ran || !ADragRuns())
                return;
            m_ran = true;
            m_timer.stop();
            rest();
        });
        m_timer.start(10);
    }
    bool Ran() const { return m_ran; }

private:
    QTimer m_timer;
    bool m_ran = false;
};

// From its making, looks out for a drag, and once `endAfterMs` have passed ends every drag that
// still runs, by Escape in `window` as the user would press it, so that a test of a drag that holds
// the program fails rather than hangs. It goes on until it is gone.
class DragWatch {
public:
    DragWatch(QWindow* window, int endAfterMs)
    {
        m_since.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this, window, endAfterMs] {
            if (!ADragRuns())
                return;
            m_seen = true;
            if (m_since.elapsed() < endAfterMs)
                return;
            ++m_ended;
            QTest::keyClick(window, Qt::Key_Escape);
        });
        m_timer.start(20);
    }
    bool SawADrag() const { return m_seen; }
    int Ended() const { return m_ended; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    bool m_seen = false;
    int m_ended = 0;
};

// `point` of `control` in its window's own coordinates.
inline QPoint InWindow(QWidget* control, QPoint point)
{
    return control->mapTo(control->window(), point);
}
inline QPoint Middle(QWidget* control)
{
    return InWindow(control, control->rect().center());
}

inline void Click(QWidget* control)
{
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, Middle(control));
}
inline void Type(QWidget* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window->window()->windowHandle(), *c);
}

} // namespace DragSupport
