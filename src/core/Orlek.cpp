/*
 * Walks folder trees for files by type or by name, and turns the shared list of name data files
 * into menu rows and random draws. Both recursive walks take each folder's content from one
 * helper, so they agree on the order and on what is skipped. NameFiles must be filled by
 * Load::NameFilesSetup before rows are built from it; until then it holds only its empty first
 * element and gives no rows. A draw works on the rows it is handed, not on the list itself.
 */
#include "core/Orlek.h"

#include "core/AppCore.h"
#include "core/Paths.h"
#include "core/TextUtil.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// A folder's items as the walks see them: hidden items and links to folders left out, sorted by name.
QFileInfoList Items(const QString& folder)
{
    // Hidden and system entries are requested so that the filter below decides what is dropped,
    // and Unsorted because the sort below sets the order.
    QFileInfoList items = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                         | QDir::System,
                                                     QDir::Unsorted);
    items.removeIf([](const QFileInfo& fi) {
        // isDir() follows links, so this drops only links that lead to a folder; a link to a file
        // stays.
        return Paths::IsHiddenName(fi.fileName()) || (fi.isSymLink() && fi.isDir());
    });
    std::sort(items.begin(), items.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int ci = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        if (ci != 0)
            return ci < 0;
        // Names equal but for case need this tie-break, or their order would be left to std::sort,
        // which is not stable: "Dwarf" comes before "dwarf".
        return a.fileName().compare(b.fileName(), Qt::CaseSensitive) < 0;
    });
    return items;
}

// A file of the program's text type: inside the data folder every file (start-up gives each the text
// type code), elsewhere a file with one of the text extensions.
bool IsTextFile(const QFileInfo& fi)
{
    // The closing slash keeps a sibling out: with "/x/Data/" as prefix, "/x/DataOld/a" does not
    // match.
    const QString dataFolder = QFileInfo(Paths::DataFolder()).absoluteFilePath() + QLatin1Char('/');
    if (TextBeginsWith(fi.absoluteFilePath(), dataFolder))
        return true;
    static const QLatin1String kExtensions[] = {QLatin1String(".asc"), QLatin1String(".ascii"),
                                                QLatin1String(".text"), QLatin1String(".txt"),
                                                QLatin1String(".ELE")};
    const QString name = fi.fileName();
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](QLatin1String ext) {
        // The size test wants something before the extension, so a file named just ".txt" does not
        // count.
        return name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive);
    });
}

bool IsOfType(const QFileInfo& fi, const QString& fileType)
{
    if (!fi.isFile())
        return false;
    if (TextEquals(fileType, Orlek::kAnyFileType))
        return true;
    // A file type other than the two known ones matches nothing.
    return TextEquals(fileType, Orlek::kTextFileType) && IsTextFile(fi);
}

// The path of a name data file below the NameData folder ("Character/Dwarf"), or "" when it lies
// outside that folder.
QString BelowNameData(const QString& path)
{
    if (path.isEmpty())
        return QString();
    const QString root = Orlek::NameDataFolder() + QLatin1Char('/');
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (!TextBeginsWith(absolute, root))
        return QString();
    return absolute.mid(root.size());
}

// Recursion appends to the one list, so a sub-folder's files land at its place in the order:
// "Ant", folder "Bee" holding "Cat", then "Dog" gives Ant, Bee/Cat, Dog.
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
            // An empty result only means this branch had no match, so the walk goes on with the
            // next item.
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
    // The starting path does not pass through Items, so a link to a folder is accepted here though
    // the walk would skip it below.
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
    // The order is the precedence: a user file named like a shipped one is found only if the
    // shipped folders lack it.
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
    // One empty element, not an empty list: NameFileRows starts at index 1 and would otherwise
    // miss the first path appended.
    NameFiles = QStringList{QString()};
}

QString NameDataFolder()
{
    return QFileInfo(Paths::Native(QStringLiteral(":OakenmirrorData:NameData"))).absoluteFilePath();
}

QString NameFileMenuText(const QString& path)
{
    QString below = BelowNameData(path);
    if (below.isEmpty())
        return QFileInfo(path).fileName();
    below.replace(QLatin1Char('/'), QLatin1Char(':'));
    return below;
}

bool IsCharacterNameFile(const QString& path)
{
    return TextContains(BelowNameData(path), u"Character");
}

QList<NameFileRow> NameFileRows(bool characterFilesOnly)
{
    QList<NameFileRow> rows;
    for (qsizetype i = 1; i < NameFiles.size(); ++i) {
        const QString& path = NameFiles.at(i);
        if (path.isEmpty() || (characterFilesOnly && !IsCharacterNameFile(path)))
            continue;
        rows.append({NameFileMenuText(path), path});
    }
    return rows;
}

QString DrawNameFile(const QList<NameFileRow>& rows)
{
    if (rows.isEmpty())
        return QString();
    const std::int32_t count = std::int32_t(std::min<qsizetype>(rows.size(), std::numeric_limits<std::int32_t>::max()));
    const std::int32_t row = App::DieRoll(count);
    // Rolls count from 1 and rows from 0: with three rows, a roll of 3 takes index 2. A roll
    // outside 1 to count gives "" instead of a bad index.
    if (row < 1 || row > count)
        return QString();
    return rows.at(row - 1).path;
}

} // namespace Orlek

void Load::NameFilesSetup()
{
    // Appends to what is there, so a second call without ResetNameFiles between would list every
    // file twice.
    Orlek::NameFiles << Orlek::GetFileList(Orlek::NameDataFolder(), Orlek::kTextFileType);
}
