/*
 * Keeps a set of the arrow keys now down, fed by an event filter on the application, and answers
 * queries from it. Simulated keys live in a second set, and a key counts as down when either set
 * holds it. The Option key is not tracked: Qt is asked for it at the moment of the query, unless a
 * simulated state is in force.
 */
#include "shell/lists/KeyState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <optional>
#include <set>

namespace {

int MacCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return KeyState::kLeftArrow;
    case Qt::Key_Right: return KeyState::kRightArrow;
    case Qt::Key_Down: return KeyState::kDownArrow;
    case Qt::Key_Up: return KeyState::kUpArrow;
    default: return -1;
    }
}

std::set<int> g_held;      // from the keyboard
std::set<int> g_simulated; // from tests
std::optional<bool> g_option;

class KeyWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int code = MacCodeOf(static_cast<QKeyEvent*>(event)->key());
            if (code >= 0)
                g_held.insert(code);
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A held key can send repeated releases, which must not count as letting go. Other
            // keys map to -1, which is never inserted, so erasing it changes nothing.
            if (!key->isAutoRepeat())
                g_held.erase(MacCodeOf(key->key()));
            break;
        }
        case QEvent::ApplicationDeactivate:
        case QEvent::WindowDeactivate:
            // A release that happens in another application never reaches us.
            g_held.clear();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Becomes null when the application deletes the watcher, so Watch can install a new one for a
// later application.
QPointer<KeyWatcher> g_watcher;

} // namespace

namespace KeyState {

void Watch()
{
    if (g_watcher || !qApp)
        return;
    g_watcher = new KeyWatcher();
    g_watcher->setParent(qApp);
    qApp->installEventFilter(g_watcher);
}

bool AsyncKeyDown(int keyCode)
{
    return g_held.count(keyCode) > 0 || g_simulated.count(keyCode) > 0;
}

bool OptionKeyDown()
{
    // A simulated false counts too: it overrides a key that is really held.
    if (g_option)
        return *g_option;
    return (QGuiApplication::keyboardModifiers() & Qt::AltModifier) != 0;
}

void SimulateHeld(int keyCode, bool held)
{
    if (held)
        g_simulated.insert(keyCode);
    else
        g_simulated.erase(keyCode);
}

void SimulateOption(bool held)
{
    g_option = held;
}

void Reset()
{
    g_simulated.clear();
    g_held.clear();
    g_option.reset();
}

} // namespace KeyState
