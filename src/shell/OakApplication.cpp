/*
 * Catches what event handlers throw before it can unwind into Qt's event loop.
 */
#include "shell/OakApplication.h"

#include "shell/App.h"

OakApplication::OakApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OakApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        App::Event_UnhandledException(std::current_exception());
        // The event counts as unhandled, though the receiver may have done part of its work.
        return false;
    }
}
