#include "editors/common/EditorFiles.h"

#include "core/OutsideFiles.h"
#include "platform/DialogService.h"
#include "rulesdata/RulesFile.h"

namespace EditorFiles {

QString ChooseTextFile(QWidget* owner)
{
    const QString path =
        DialogService::Instance().OpenFile(QStringLiteral("Load"),
                                           QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"),
                                           QString(), owner);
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

} // namespace EditorFiles
