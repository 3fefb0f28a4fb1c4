#pragma once
// Folders and ":" paths.
// The application folder holds "OakenmirrorData". It is the executable's folder unless
// "--app-folder DIR" on the command line or the OAKENMIRROR_APP_FOLDER environment variable names
// another. Paths inside the program are written with ":" as separator and are relative to the
// application folder (":OakenmirrorData:UserData:SkillsList"); Native() turns them into real paths.
#include <QString>
#include <QStringList>

namespace Paths {

// Reads "--app-folder DIR" from the arguments, then OAKENMIRROR_APP_FOLDER, then uses the
// executable's folder. Call once at start-up, after the QApplication exists.
void InitFromArguments(const QStringList& arguments);

void SetAppFolder(const QString& folder);
QString AppFolder();

// The data folder, <app folder>/OakenmirrorData.
QString DataFolder();

// ":OakenmirrorData:UserData:SkillsList" -> "<app folder>/OakenmirrorData/UserData/SkillsList".
// A path that does not start with ":" is taken as a native path already and returned unchanged.
// Empty parts ("::") are skipped; "." and ".." parts are dropped, so a ":" path never leaves the
// application folder.
QString Native(const QString& colonPath);

// The folder of the preferences file (the user's configuration folder; XDG_CONFIG_HOME moves it),
// created when missing. SetPrefsFolder overrides it (tests).
QString PrefsFolder();
void SetPrefsFolder(const QString& folder);
// The preferences file, "<prefs folder>/Oakenmirror Prefs".
QString PrefsFile();

// True when the native path `path` lies inside the folder tree of `folder` (a native or ":" path),
// below it, not the folder itself. Links are resolved where the paths exist, so a folder reached
// through a link still holds its files.
bool LiesIn(const QString& path, const QString& folder);

// True when the native paths `a` and `b` name one file: equal once made absolute and clean, with
// links resolved where they exist. An empty path names no file.
bool SameFile(const QString& a, const QString& b);

// True when `name` can be used as a bare file name: not empty, not "." or "..", and free of
// "/", "\", ":" and control characters.
bool IsBareFileName(const QString& name);
// True when a folder item of that name is hidden: the name begins with ".". Every walk and list of
// the program's folders leaves such an item out, so no file the program must find again may be
// named so.
bool IsHiddenName(const QString& name);
// `name` with path separators ("/", "\", ":") and control characters removed; for proposals in
// save dialogs.
QString StripPathSeparators(const QString& name);

} // namespace Paths
