#include "shell/FittedSave.h"

#include "core/FittedRecord.h"
#include "shell/App.h"
#include "shell/dialogs/UnheldCharacters.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace FittedSave {

bool Save(QWidget* owner, ControlRecord& window, const Build& build, const Write& write)
{
    std::optional<FittedRecord> fitted;
    for (bool asked = false;;) {
        fitted.emplace(window);
        if (!build(*fitted))
            return false;
        if (asked || fitted->Unheld().IsEmpty())
            break;
        const QPointer<QWidget> alive(owner);
        if (!UnheldCharacters::AskToSave(owner, fitted->Unheld()) || (owner && !alive))
            return false;
        asked = true;
    }
    if (!write())
        return false;
    if (fitted->Changed()) {
        // One change of the window's values: its figures are worked out once, after them all.
        const App::ActionScope shown;
        fitted->PutBack();
    }
    return true;
}

} // namespace FittedSave
