// The last-resort handling of failures nobody caught: one message by kind, then the program goes on.
// Each failure's own text goes to standard error, where the message box would lose it. One user
// action (a menu command, a click, a typed key: what App::Guard runs) shows the message once, however
// many of the handlers it set off fail: opening a sheet under a broken ability formula fails in
// every ability field's handler. Files refused for their size are told here too, once per file
// within one action.
#include "shell/App.h"

#include "core/Exceptions.h"
#include "core/OutsideFiles.h"
#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/Figures.h"

#include <QSet>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

// The actions running, outermost first. An action belongs to the event loop it started in: a
// modal window's own loop runs actions of their own, whose failures are shown as they come.
struct Action {
    int loopLevel;
    bool shown = false; // the failure message was shown during this action
    QSet<QString> refusedFiles; // files refused for their size and told during this action
};
std::vector<Action>& Actions()
{
    static std::vector<Action> actions;
    return actions;
}

int LoopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// The failure's own text, for standard error.
std::string FailureText(std::exception_ptr failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a failure that is not a standard exception";
    }
    return "an empty failure";
}

// Files that readers without messages of their own refuse for their size (core/OutsideFiles.h): the
// user is told once per file within one action, since some readers read a file once per result
// (the name generator, once per name).
const bool kTooLargeHandlerInstalled = [] {
    OutsideFiles::SetTooLargeHandler([](const QString& path, OutsideFiles::Kind kind) {
        std::vector<Action>& actions = Actions();
        if (!actions.empty() && actions.back().loopLevel == LoopLevel()) {
            if (actions.back().refusedFiles.contains(path))
                return;
            actions.back().refusedFiles.insert(path);
        }
        MsgBox(OutsideFiles::TooLargeMessage(path, kind));
    });
    return true;
}();

} // namespace

namespace App {

// The first action of an event loop works out the figures it left stale before it ends, so a
// figure is right when the command, the click or the key that changed its cells returns, whichever
// writer changed them, and a save or a print straight after sees it.
ActionScope::ActionScope()
{
    if (m_change.Outermost())
        Actions().push_back(Action{LoopLevel(), false, {}});
}

ActionScope::~ActionScope()
{
    if (!m_change.Outermost())
        return;
    // Within the action, so that a failure in a figure's work is told once with the rest.
    try {
        Figures::Settle();
    } catch (...) {
        Event_UnhandledException(std::current_exception());
    }
    if (!Actions().empty())
        Actions().pop_back();
}

QString UnhandledExceptionMessage(std::exception_ptr failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const NilObjectException&) {
        return QStringLiteral("Unhandled NilObjectException! Please report this error to the Developer!") + kCR
               + QStringLiteral("Possible Explaination: Key Data Files are likely missing from Oakenmirror... "
                                "Please make sure you have all the data files, and the Application is being run "
                                "in the same folder as the OakenmirrorData folder.");
    } catch (const OutOfBoundsException&) {
        return QStringLiteral("Woah! Unhandled Out of Bounds Exception! Please report this error to the Developer "
                              "along with details of the state of the program at the time!");
    } catch (...) {
    }
    return QStringLiteral("Unhandled Exception!  Please report this error to the developer!") + kCR
           + QStringLiteral("Please note what you were doing at the time the error occured.");
}

bool Event_UnhandledException(std::exception_ptr failure)
{
    std::fprintf(stderr, "Oakenmirror: unhandled failure: %s\n", FailureText(failure).c_str());
    std::fflush(stderr);
    std::vector<Action>& actions = Actions();
    if (!actions.empty() && actions.back().loopLevel == LoopLevel()) {
        if (actions.back().shown)
            return true; // this action's failure was shown already
        actions.back().shown = true;
    }
    try {
        MsgBox(UnhandledExceptionMessage(failure));
    } catch (...) {
        // Showing the message must not fail in turn; the program goes on either way.
    }
    return true;
}

bool Event_UnhandledException(const std::exception& failure)
{
    // The kind decides the message; a copy of the right kind carries it to the one routine.
    if (const auto* nil = dynamic_cast<const NilObjectException*>(&failure))
        return Event_UnhandledException(std::make_exception_ptr(*nil));
    if (const auto* bounds = dynamic_cast<const OutOfBoundsException*>(&failure))
        return Event_UnhandledException(std::make_exception_ptr(*bounds));
    return Event_UnhandledException(std::make_exception_ptr(std::runtime_error(failure.what())));
}

} // namespace App
