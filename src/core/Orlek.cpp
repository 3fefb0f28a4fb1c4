#include "core/Orlek.h"

#include "core/TextUtil.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A folder's items as the walks see them: hidden items and links to folders left out, sorted by name.
QFileInfoList Items(const QString& folder)
{
    QFileInfoList items = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                         | QDir::System,
                                                     QDir::Unsorted);
    items.removeIf([](const QFileInfo& fi) {
        return fi.fileName().startsWith(QLatin1Char('.')) || (fi.isSymLink() && fi.isDir());
    });
    std::sort(items.begin(), items.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int ci = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        if (ci != 0)
            return ci < 0;
        return a.fileName().compare(b.fileName(), Qt::CaseSensitive) < 0;
    });
    return items;
}

bool IsOfType(const QFileInfo& fi, const QString& fileType)
{
    if (!fi.isFile())
        return false;
    return TextEquals(fileType, Orlek::kTextFileType) || TextEquals(fileType, Orlek::kAnyFileType);
}

void Collect(const QString& folder, const QString& fileType, QStringList& out)
{
    for (const QFileInfo& fi : Items(folder)) {
        if (fi.isDir())
            Collect(fi.absoluteFilePath(), fileType, out);
        else if (IsOfType(fi, fileType))
            out << fi.absoluteFilePath();
    }
}

QString Find(const QString& fileName, const QString& folder)
{
    for (const QFileInfo& fi : Items(folder)) {
        if (fi.isDir()) {
            const QString found = Find(fileName, fi.absoluteFilePath());
            if (!found.isEmpty())
                return found;
        } else if (fi.isFile() && TextEquals(fi.fileName(), fileName)) {
            return fi.absoluteFilePath();
        }
    }
    return QString();
}

} // namespace

namespace Orlek {

QStringList GetFileList(const QString& path, const QString& fileType)
{
    QStringList out;
    if (path.isEmpty())
        return out;
    const QFileInfo root(Paths::Native(path));
    if (root.isDir())
        Collect(root.absoluteFilePath(), fileType, out);
    else if (IsOfType(root, fileType))
        out << root.absoluteFilePath();
    return out;
}

QString GetFiles(const QString& path, const QString& fileType)
{
    return GetFileList(path, fileType).join(QLatin1Char('\t'));
}

QString FindFolderItem(const QString& fileName, const QString& folderPath)
{
    if (fileName.isEmpty() || folderPath.isEmpty())
        return QString();
    const QFileInfo root(Paths::Native(folderPath));
    if (!root.isDir())
        return QString();
    return Find(fileName, root.absoluteFilePath());
}

QString FindClassFile(const QString& className)
{
    static const char* const kFolders[] = {
        ":OakenmirrorData:ClassFiles",
        ":OakenmirrorData:CreatureClassFiles",
        ":OakenmirrorData:UserData:ClassFiles",
        ":OakenmirrorData:UserData:CreatureClassFiles",
    };
    for (const char* folder : kFolders) {
        const QString found = FindFolderItem(className, QString::fromLatin1(folder));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

void ResetNameFiles()
{
    NameFiles = QStringList{QString()};
}

} // namespace Orlek

void Load::NameFilesSetup()
{
    Orlek::NameFiles << Orlek::GetFileList(QStringLiteral(":OakenmirrorData:NameData"), Orlek::kTextFileType);
}
