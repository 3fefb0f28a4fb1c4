#pragma once
// Saving a rules file from its editor (class, creature class or race), one routine for the three
// kinds:
//   1. The name must be one the program finds again wherever it keeps it (RulesFile::NameProblem:
//      a bare file name without ",", not hidden, fitting a file name on the disk, in letters the
//      MacRoman menu lists and character files hold, ...); no cell of a list the file writes row by
//      row may hold the file's separator (FittedSave names the cell); the lines written must read
//      back as they are (no field holding its separator, no line of content equal to a section
//      marker: checked as the file is about to be written); and no
//      file of the kind sharing this kind's lookup (a creature class for a class, a class for a
//      creature class) may have the name, since the lookup would find that file instead. Otherwise
//      a message says why and nothing is written.
//   2. The name is looked up in the kind's standard folder and in its UserData twin. With "User"
//      chosen, a file of that name among the standard files refuses the save; with "Standard"
//      chosen, one among the user files does (each with its message).
//   3. The target is the file of that name found in the chosen folder's tree (a file in a
//      sub-folder is rewritten where it lies), else a new file directly in the chosen folder (the
//      folder is made when missing).
//   4. An existing target is overwritten only when the user answers "Save" to the overwrite
//      question, whose Return key answers "Don't Save".
//   5. The file is written whole through a temporary file renamed over the old one: a file that
//      cannot be written leaves the old one as it was, and the user is told.
//   6. When the kind's menu list does not name the file yet, the menu-list editor opens on it.
// The result is true only when the file was written, so an editor's close prompt keeps the window
// (and every edit in it) whenever nothing was saved.
#include "core/ControlRecord.h"
#include "core/ListSeparators.h"
#include "rulesdata/RulesFile.h"
#include "rulesdata/Sections.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <span>

class QWidget;

namespace SaveValidation {

// The texts and lists of one kind of rules file.
struct FileKind {
    RulesFile::Kind kind;
    const char* overwriteWords; // the overwrite question's first words: "A Class File named "
    const char* menuList;       // the menu list offered a new name: "CrClassMenuList"
};

struct Request {
    const FileKind& kind;
    QString name;      // the editor's name field, the file's name
    bool userFolder;   // "User" chosen (else "Standard")
    ControlRecord& record; // the editor's controls
    std::function<Sections::Writer(const ControlRecord&)> write; // the file's lines from a record of them
    std::span<const QStringView> markers;   // the format's section markers
    const SeparatorTable& lists;            // the format's lists written row by row (ListSeparators.h)
    QWidget* owner = nullptr; // the editor, within whose window messages are shown
};

inline constexpr const char* kInStandardFiles =
    "A file with the same name already exists in the Standard Data Files. Please select a new name or select the "
    "Standard Data radio button to overwrite the file.";
inline constexpr const char* kInUserFiles =
    "A file with the same name already exists in the User Data Files. Please select a new name or select the User "
    "Data radio button to overwrite the file.";

// Runs the steps above; true when the file was written.
bool Save(const Request& request);

// The overwrite question for `name`.
QString OverwriteQuestion(const FileKind& kind, const QString& name);

} // namespace SaveValidation
