#include "editors/common/EditorFiles.h"

#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "editors/common/RulesEditorWindow.h"
#include "platform/DialogService.h"

#include <QFileInfo>
#include <QWidget>

namespace EditorFiles {

QString ChooseTextFile(QWidget* owner)
{
    const auto* editor = owner ? qobject_cast<const RulesEditorWindow*>(owner->window()) : nullptr;
    const QString path =
        DialogService::Instance().OpenFile(QStringLiteral("Load"),
                                           QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"),
                                           editor ? editor->LoadFolder() : QString(), owner);
    if (path.isEmpty())
        return path;
    // Judged before anything opens it, so a named pipe cannot make the load wait; and a save would
    // go to a file of this name, where a pipe or device is never written to.
    if (const OutsideFiles::Refusal refusal = OutsideFiles::Check(path, OutsideFiles::Kind::RulesData);
        refusal != OutsideFiles::Refusal::None) {
        MsgBox(OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::RulesData, refusal), owner);
        return QString();
    }
    return path;
}

bool LoadFrom(QWidget* owner, const std::function<void(const QStringList& lines)>& read)
{
    const QString path = ChooseTextFile(owner);
    if (path.isEmpty())
        return false;
    read(RulesFile::ReadLines(path));
    return true;
}

RulesFile::Place PlaceOf(RulesFile::Kind kind, const QString& path)
{
    if (Paths::LiesIn(path, RulesFile::StandardFolder(kind)))
        return RulesFile::Place::Standard;
    if (Paths::LiesIn(path, RulesFile::UserFolder(kind)))
        return RulesFile::Place::User;
    return RulesFile::FindRulesFile(kind, QFileInfo(path).fileName()).place;
}

} // namespace EditorFiles
