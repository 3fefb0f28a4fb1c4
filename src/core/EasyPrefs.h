#pragma once
// The preferences store: the user's options and the remembered state of windows and controls
// between runs, as an ordered list of named text values.
//
// The store is loaded once at start-up from "Oakenmirror Prefs" in the user's preferences folder
// (InitPrefFile) and written back whole at quit and when the preferences dialog saves
// (WritePrefsFile). The Set operations change only the store in memory.
//
// File format (MacRoman, CR after every line): name of entry 1, value of entry 1, name of entry 2,
// value of entry 2, ... No header, no count. Names and values are single lines: a line end inside a
// name or value is joined to the next by a blank when it is stored (OneLine), so it can never shift
// the name/value alternation of the file. A name or value MacRoman cannot hold (a folder named in
// Cyrillic or Chinese letters) is written in a long form that reads back whole: "«UTF-8»",
// then its UTF-8 bytes, those outside printable ASCII (and "%") as "%" and two hex digits. Every other
// line is written as it is.
//
// Names are compared with TextEquals (letter case respected); the first entry with an equal name is
// the one read or replaced; DeletePref removes every entry of that name.
//
// Typed entries built for a control named N (stored and restored by the widget side of the
// preferences, platform/EasyPrefsWidgets.h):
//   popup menu:  "N Items", "N Item i" (i from 0), "N Selection" (-1 for none)
//   list box:    "N NRows", "N NCols", "N CWidths", "N Cell(r,c)", "N CellCheck(r,c)", "N Sel r"
//   window:      N = "left,top,width,height"
//   file:        N = the absolute path; an empty path means none
//
// Remembered campaign files are stored under CampaignPrefName(file name), a name of their own
// ("CampaignFile:" + the file name), so a campaign file named like an option ("SplashScreen") can
// never overwrite that option.
#include "core/OutsideFiles.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace EasyPrefs {

// The name of the preferences file.
inline constexpr const char* kPrefsFileName = "Oakenmirror Prefs";

// Loads the store from the file `fileName` in the user's preferences folder (Paths::PrefsFolder()).
// A missing file is created empty. Entries are appended after any already held.
//
// A file that is there but refused (above the preferences' size limit, a pipe, a device, a folder,
// a file the user may not read) is never written over: it is kept aside under a name of its own
// (OutsideFiles::KeepAside), and the store starts empty; when it cannot be set aside, the store is
// never written. RefusedFileMessage then tells what happened, for the shell to show.
void InitPrefFile(const QString& fileName);
// InitPrefFile("Oakenmirror Prefs"): the call made at start-up.
void LoadPrefsFile();

// Writes the whole store to the preferences file, replacing the old file only once everything was
// written (a failed write keeps the old file). Returns false when the file was refused or could not
// be written (`why` says which; a refused file that could not be set aside counts as CannotOpen).
// Before the store was loaded there is no file to write: nothing happens and the result is true.
bool WritePrefsFile(OutsideFiles::Refusal* why = nullptr);
// The message for a preferences file that WritePrefsFile could not write.
QString NotSavedMessage(OutsideFiles::Refusal why);

// The preferences file the store was loaded from, or "" before InitPrefFile.
QString PrefFilePath();

// What became of a preferences file that the last InitPrefFile refused: why it was not read, and
// where it was kept aside ("" when it could not be renamed, so no preferences are written).
struct RefusedFile {
    OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
    QString keptAs;
};
RefusedFile Refused();
// The message that tells the user about it; "" when the last load refused nothing.
QString RefusedFileMessage();

// Forgets every entry, the file and what was refused (for tests, and before loading afresh).
void Clear();
// How many entries the store holds, and entry k's name and value (k from 0), in store order.
int Count();
QString NameAt(int index);
QString ValueAt(int index);

QString GetPrefString(const QString& name, const QString& defaultValue);
void SetPrefString(const QString& name, const QString& value);

// The stored text read as a number (the number it begins with, 0 when none; a fraction is dropped).
int GetPrefNumber(const QString& name, int defaultValue);
void SetPrefNumber(const QString& name, int value);

// True exactly when the stored text is "true".
bool GetPrefBoolean(const QString& name, bool defaultValue);
void SetPrefBoolean(const QString& name, bool value);

// A file or folder as its absolute path; "" stands for none. The file need not exist.
QString GetPrefFolderItem(const QString& name, const QString& defaultPath = QString());
// An empty path deletes the entry.
void SetPrefFolderItem(const QString& name, const QString& path);

void DeletePref(const QString& name);

// Deletes every entry whose name `matches` says yes to, in one pass over the store.
void DeletePrefsWhere(const std::function<bool(const QString&)>& matches);

// Remembered campaign files (the combat manager's "AddFromInitMenu" rows).
QString CampaignPrefName(const QString& campaignFileName);
// The remembered path of the campaign file of that name, or "" when none is remembered.
QString GetPrefCampaignFile(const QString& campaignFileName);
// Remembers `path` for the campaign file of that name; an empty path forgets it.
void SetPrefCampaignFile(const QString& campaignFileName, const QString& path);
void DeletePrefCampaignFile(const QString& campaignFileName);
// The file names of every remembered campaign file, in store order.
QStringList PrefCampaignFileNames();

} // namespace EasyPrefs
