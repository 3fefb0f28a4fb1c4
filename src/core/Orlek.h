#pragma once
// Lookups in the data folder. Rules files carry no name extension and are named after what they
// describe, so finding a class or race file means finding a file of that name in a folder tree: the
// shipped folder of its kind first (":OakenmirrorData:ClassFiles"), then its twin under
// ":OakenmirrorData:UserData".
//
// Paths may be ":" paths (relative to the application folder) or native paths; results are absolute
// native paths, "" standing for nothing found.
//
// The walks list a folder's items sorted by name (ignoring letter case, then respecting it), so every
// list built from them is the same on every machine. Items whose name begins with "." are skipped,
// and a symbolic link to a folder is never entered, so a link loop cannot make a walk run forever.
// Every other file counts as a text file ("text/plain"): the data files have no extension.
#include <QString>
#include <QStringList>

namespace Orlek {

inline const QString kTextFileType = QStringLiteral("text/plain");
inline const QString kAnyFileType = QStringLiteral("special/any");

// Every file of `fileType` under `path`, depth first, as absolute paths joined by tabs ("" when
// none). A path naming a file gives that path alone when the file is of the type.
QString GetFiles(const QString& path, const QString& fileType);
// The same as a list.
QStringList GetFileList(const QString& path, const QString& fileType);

// The first file named `fileName` under `folderPath` (depth first: a sub-folder is searched where it
// stands in the walk), or "". Folders never match.
QString FindFolderItem(const QString& fileName, const QString& folderPath);

// The class or creature class file of that name: the shipped class and creature class folders
// first, then the user's.
QString FindClassFile(const QString& className);

// The name data files; element 0 is always the empty text, the paths follow from element 1 on.
// Filled by Load::NameFilesSetup at start-up.
inline QStringList NameFiles{QString()};

// Puts NameFiles back to its single empty element (for tests).
void ResetNameFiles();

} // namespace Orlek

class Load {
public:
    // Appends the paths of every file under ":OakenmirrorData:NameData" to Orlek::NameFiles.
    static void NameFilesSetup();
};
