#pragma once
// Where the open and save dialogs of the user's own files start: character files, campaign files
// and the files chosen for an import. Each kind starts in the folder last used for it (kept in the
// preferences, so it holds from one run to the next), else in the user's documents folder when
// there is one, else in the home folder. None of them ever starts inside the data folder: that
// folder holds the program's rules files, and a character saved with one Enter must not land among
// them. A folder there, remembered or handed in, is passed over.
//
// The dialogs themselves are the dialog service's (platform/DialogService.h); OpenFile and SaveFile
// below show them at the kind's folder and remember the folder of the file the user chose.
#include <QString>

class QWidget;

namespace UserFiles {

enum class Kind {
    Character, // character files (opened, saved, read by the combat manager)
    Campaign,  // campaign files
    Import,    // files read by an import (PCGen data files)
};

// The preference that remembers the kind's folder (an absolute path).
QString PrefName(Kind kind);

// The folder a dialog for a file of `kind` starts in. `besideFile`, when given, is the file the
// dialog is about (a sheet's own file): its folder comes first while it exists.
QString StartFolder(Kind kind, const QString& besideFile = QString());

// Remembers the folder of `file` as the one last used for `kind`; a file inside the data folder, or
// "", changes nothing.
void RememberFolderOf(Kind kind, const QString& file);

// The open-file and save-file dialogs of the dialog service for a file of `kind`, started at
// StartFolder; the chosen path ("" when cancelled), whose folder is remembered.
QString OpenFile(Kind kind, const QString& caption, const QString& filter, QWidget* parent = nullptr,
                 const QString& prompt = QString());
QString SaveFile(Kind kind, const QString& caption, const QString& proposedName, QWidget* parent = nullptr,
                 const QString& besideFile = QString());

} // namespace UserFiles
