#pragma once
// Where the open, save and folder dialogs of the user's own files start: character files (and the
// folders of them the combat manager lists), campaign files, the files chosen for an import and
// saved stat blocks. Each kind starts in the folder last used for it (kept in the
// preferences, so it holds from one run to the next), else in the user's documents folder when
// there is one, else in the home folder. None of them ever starts inside the data folder: that
// folder holds the program's rules files, and a character saved with one Enter must not land among
// them. A folder there, remembered or handed in, is passed over.
//
// The dialogs themselves are the dialog service's (platform/DialogService.h); OpenFile, SaveFile and
// ChooseFolder below show them at the kind's folder and remember the folder the user chose.
#include <QString>

class QWidget;

namespace UserFiles {

enum class Kind {
    Character, // character files (opened, saved, read by the combat manager)
    Campaign,  // campaign files
    Import,    // files read by an import (PCGen data files)
    StatBlock, // stat blocks saved as styled text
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
// The folder dialog of the dialog service for a folder of files of `kind`, started in `current` (the
// folder the window shows) while it is one a dialog may start in, else at StartFolder; the chosen
// folder ("" when cancelled), remembered as the kind's.
QString ChooseFolder(Kind kind, const QString& caption, QWidget* parent = nullptr, const QString& prompt = QString(),
                     const QString& current = QString());

} // namespace UserFiles
