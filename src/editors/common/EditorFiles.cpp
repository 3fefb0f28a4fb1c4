#include "editors/common/EditorFiles.h"

#include "platform/DialogService.h"
#include "rulesdata/RulesFile.h"

namespace EditorFiles {

QString ChooseTextFile(QWidget* owner)
{
    return DialogService::Instance().OpenFile(QStringLiteral("Load"),
                                              QStringLiteral("All files (*);;Text files (*.asc *.ascii *.text *.txt *.ELE)"),
                                              QString(), owner);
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
