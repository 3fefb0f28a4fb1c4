#include "editors/common/SaveValidation.h"

#include "core/BoundedField.h"
#include "core/Orlek.h"
#include "core/OutsideFiles.h"
#include "core/Paths.h"
#include "editors/lists/ClassMenuSelector.h"
#include "platform/DialogService.h"
#include "rulesdata/MenuList.h"
#include "shell/FittedSave.h"
#include "shell/dialogs/SaveChanges.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace SaveValidation {

QString OverwriteQuestion(const FileKind& kind, const QString& name)
{
    return QString::fromLatin1(kind.overwriteWords) + name
           + QStringLiteral(" already exists. Do you wish to overwrite this file?");
}

namespace {
// The message refusing `name` when a file of the kind that shares this kind's lookup already has it
// (in its shipped or its user folder): the lookup takes the first file of the name it meets, so one
// of the two would never be found. "" when the name is free.
QString OtherKindHolds(RulesFile::Kind kind, const QString& name)
{
    const std::optional<RulesFile::Kind> other = RulesFile::KindSharingLookup(kind);
    if (!other || RulesFile::FindRulesFile(*other, name).place == RulesFile::Place::None)
        return QString();
    return QStringLiteral("A %1 named \"%2\" already exists. A %3 and a %1 are found by their name alone, so only "
                          "one of the two would ever be found. Please choose another name.")
        .arg(RulesFile::KindWord(*other), NameInSentence(name), RulesFile::KindWord(kind));
}
} // namespace

bool Save(const Request& request)
{
    const QString& name = request.name;
    if (const QString problem = RulesFile::NameProblem(request.kind.kind, name); !problem.isEmpty()) {
        MsgBox(problem, request.owner);
        return false;
    }
    // The editor's values as the file will hold them; a character the file cannot hold is named
    // before anything is written.
    std::optional<Sections::Writer> lines;
    const auto build = [&](ControlRecord& fitted) {
        lines.emplace(request.write(fitted));
        return true;
    };
    const auto write = [&] {
        // What the cells of the lists could not hold was refused, naming the cell, before anything
        // was asked; what else would not read back (a field's separator, a line break, a marker) is
        // refused here.
        if (const QString problem = lines->Unreadable(request.markers); !problem.isEmpty()) {
            MsgBox(problem, request.owner);
            return false;
        }
        if (const QString problem = OtherKindHolds(request.kind.kind, name); !problem.isEmpty()) {
            MsgBox(problem, request.owner);
            return false;
        }
        const QString standardFolder = RulesFile::StandardFolder(request.kind.kind);
        const QString userFolder = RulesFile::UserFolder(request.kind.kind);
        const bool inStandard = !Orlek::FindFolderItem(name, standardFolder).isEmpty();
        const bool inUser = !Orlek::FindFolderItem(name, userFolder).isEmpty();
        if (request.userFolder && inStandard) {
            MsgBox(QString::fromLatin1(kInStandardFiles), request.owner);
            return false;
        }
        if (!request.userFolder && inUser) {
            MsgBox(QString::fromLatin1(kInUserFiles), request.owner);
            return false;
        }
        const QString folder = request.userFolder ? userFolder : standardFolder;
        QString target = Orlek::FindFolderItem(name, folder);
        if (!target.isEmpty()) {
            // A slip of the Return key must not overwrite a file. Asked on the editor it is about
            // (also while Quit writes one editor after another); an editor gone meanwhile answers
            // Cancel.
            const SaveChanges::Answer answer =
                SaveChanges::Ask(request.owner, OverwriteQuestion(request.kind, name), SaveChanges::Answer::DontSave);
            if (answer != SaveChanges::Answer::Save)
                return false;
        } else {
            target = Paths::Native(folder + QLatin1Char(':') + name);
            QDir().mkpath(QFileInfo(target).absolutePath());
        }
        OutsideFiles::Refusal why = OutsideFiles::Refusal::None;
        if (!lines->Save(target, &why)) {
            MsgBox(OutsideFiles::NotSavedMessage(target, OutsideFiles::Kind::RulesData, why), request.owner);
            return false;
        }
        return true;
    };
    if (!FittedSave::Save(request.owner, request.record, request.lists, build, write))
        return false;

    // A menu list the program refuses to read is not looked into here: the list editor opens on it
    // and tells why, once.
    const QString list = QString::fromLatin1(request.kind.menuList);
    const bool refused = OutsideFiles::Refused(
        OutsideFiles::Check(Paths::Native(MenuList::FilePath(list)), OutsideFiles::Kind::RulesData));
    if (refused || !MenuList::Names(list, name))
        ClassMenuSelector::OpenOnList(list);
    return true;
}

} // namespace SaveValidation
