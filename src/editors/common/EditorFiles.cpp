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
    if (OutsideFiles::Check(path, OutsideFiles::Kind::RulesData) == OutsideFiles::Refusal::TooLarge) {
        MsgBox(OutsideFiles::TooLargeMessage(path, OutsideFiles::Kind::RulesData), owner);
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
