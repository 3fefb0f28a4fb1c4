// The last-resort handling of failures nobody caught: one message by kind, then the program goes on.
#include "shell/App.h"

#include "core/TextUtil.h"
#include "platform/DialogService.h"
#include "platform/Exceptions.h"

namespace App {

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
