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
//
// File type "text/plain" is the program's text type: on a Mac the type code "TEXT", which start-up
// gives every file of the data folder (the data files have no extension), or one of the extensions
// .asc, .ascii, .text, .txt and .ELE. Linux files carry no type code, so every file inside the data
// folder counts as text, and a file elsewhere only by its extension.
#include <QList>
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

// The folder of the name data files, ":OakenmirrorData:NameData", as an absolute path.
QString NameDataFolder();

// The text a name menu shows for a name data file: its path below the NameData folder, with ":"
// between the folders ("Character:Dwarf"). Only the part below that folder counts, so the folder the
// program is installed in never shows. A path outside the NameData folder shows its file name.
QString NameFileMenuText(const QString& path);

// True when the path below the NameData folder holds "Character" (letter case respected), in a
// folder's or the file's name: the name files the character and monster generators offer. The folder
// the program is installed in never counts.
bool IsCharacterNameFile(const QString& path);

// One file row of a name menu: the text it shows and the name data file it stands for.
struct NameFileRow {
    QString text;
    QString path;
};

// The file rows of a name menu: one per entry of NameFiles, in order, empty entries left out; with
// `characterFilesOnly` only the character name files.
QList<NameFileRow> NameFileRows(bool characterFilesOnly = false);

// The file of one of the rows, drawn with App::DieRoll over their number, every row equally likely.
// Without rows there is no file: "" and no roll.
QString DrawNameFile(const QList<NameFileRow>& rows);

} // namespace Orlek

class Load {
public:
    // Appends the paths of every file under ":OakenmirrorData:NameData" to Orlek::NameFiles.
    static void NameFilesSetup();
};
