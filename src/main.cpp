// Program entry: the application object, the menu bar and its commands, then the event loop, whose
// first event runs the start-up sequence.
#include "shell/App.h"
#include "shell/AppShell.h"
#include "shell/OakApplication.h"

#include "core/Paths.h"
#include "platform/Figures.h"
#include "platform/ModalFront.h"

#include <QTimer>

int main(int argc, char** argv)
{
    OakApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Oakenmirror"));
    Paths::InitFromArguments(QApplication::arguments());
    // From the first window on, a dialog that blocks windows comes back when a window it blocks is
    // used.
    ModalFront::Start();
    // What follows a user's edit of a list's cell (the owner's handling, the figures) and the figures
    // worked out from the event loop run as an action of their own, as every control's handler runs.
    Figures::SetGuard(&App::Guard);
    // Quitting is the Quit command's business (it asks the document windows first), not a side
    // effect of the last window closing: the menu-bar window stands in then.
    QApplication::setQuitOnLastWindowClosed(false);

    AppShell& shell = AppShell::Instance();
    shell.starting = true; // no menu-bar window before start-up has had its say
    shell.SetWindowMenuBars(true);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        // A quit that did not come through the Quit command (the session ends) still saves the
        // preferences.
        if (AppShell::Exists() && !AppShell::Instance().closed)
            App::Guard([] { App::Event_Close(); });
    });
    QTimer::singleShot(0, &app, [] {
        bool ok = true;
        App::Guard([&ok] { ok = App::Event_Open(); });
        if (!ok)
            QCoreApplication::exit(1);
    });
    const int rc = QApplication::exec();
    AppShell::Reset();
    return rc;
}
