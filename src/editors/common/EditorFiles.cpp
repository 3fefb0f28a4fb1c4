#include "editors/common/EditorFiles.h"

#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "editors/common/RulesEditorWindow.h"
#include "platform/DialogService.h"

#include <QFileInfo>
#include <QWidget>

namespace EditorFiles {

ChosenFile ChooseTextFile(QWidget* owner)
{
    const auto* editor = owner ? qobject_cast<const RulesEditorWindow*>(owner->window()) : nullptr;
    const QString path =
        DialogService::Instance().OpenFile(QStringLiteral("Load"),
                                           QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"),
                                           editor ? editor->LoadFolder() : QString(), owner);
    if (path.isEmpty())
        return {};
    // The one read of the file: a named pipe cannot make it wait, and a file that cannot be read
    // (a save would go to a file of this name) is refused before the editor changes anything.
    const OutsideFiles::Result read = OutsideFiles::Read(path, OutsideFiles::Kind::RulesData);
    if (!read.ok()) {
        MsgBox(OutsideFiles::RefusalMessage(path, OutsideFiles::Kind::RulesData, read.refusal), owner);
        return {};
    }
    ChosenFile chosen{path, {}};
    TextInputStream_QZ in(read.bytes);
    while (!in.AtEOF())
        chosen.lines << in.ReadLine();
    return chosen;
}

bool LoadFrom(QWidget* owner, const std::function<void(const QStringList& lines)>& read)
{
    const ChosenFile chosen = ChooseTextFile(owner);
    if (chosen.path.isEmpty())
        return false;
    read(chosen.lines);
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
