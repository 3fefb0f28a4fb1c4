#pragma once
// The "Load" buttons of the rules editors: every one shows the open-file dialog for text files
// (rules files carry no extension, so every file is offered first) and hands the chosen file's
// lines to one reader. Cancelling changes nothing; any regular file is accepted, whatever its kind;
// what cannot be read (a folder, a named pipe or device, a file too large to be a rules file, a
// file the user may not read) is refused with a message saying why, and changes nothing.
//
// The dialog opens in the folder of the editor's kind of file that its "Standard"/"User" choice
// names, where a save would write (RulesEditorWindow::LoadFolder); a user folder that is missing or
// still empty gives the standard folder, where the shipped files to start from lie.
#include "rulesdata/RulesFile.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace EditorFiles {

// A file chosen in the open-file dialog, read whole.
struct ChosenFile {
    QString path; // "" when the dialog was cancelled or the file refused
    QStringList lines;
};
// The open-file dialog within `owner`'s window, and the chosen file read through the one way in for
// outside files, once. What that refuses (no regular file, above the rules files' size limit, not
// readable by the user) is refused with its message (OutsideFiles::RefusalMessage), as if the
// dialog had been cancelled.
ChosenFile ChooseTextFile(QWidget* owner);

// Shows the dialog and, unless it was cancelled, runs `read` on the chosen file's lines. True when
// a file was chosen.
bool LoadFrom(QWidget* owner, const std::function<void(const QStringList& lines)>& read);

// The folder a file loaded whole from `path` belongs to, for the "Standard"/"User" choice: the
// kind's standard or user folder when the file lies in that folder's tree; for a file elsewhere,
// the folder that holds a file of its name (the standard folder first); None when neither does.
RulesFile::Place PlaceOf(RulesFile::Kind kind, const QString& path);

} // namespace EditorFiles
