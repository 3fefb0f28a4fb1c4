#include "platform/UserFiles.h"

#include "core/EasyPrefs.h"
#include "core/Paths.h"
#include "platform/DialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace UserFiles {

QString PrefName(Kind kind)
{
    switch (kind) {
    case Kind::Character:
        return QStringLiteral("CharacterFileFolder");
    case Kind::Campaign:
        return QStringLiteral("CampaignFileFolder");
    case Kind::Import:
        return QStringLiteral("ImportFileFolder");
    case Kind::StatBlock:
        return QStringLiteral("StatBlockFileFolder");
    }
    return QString();
}

namespace {

// True when `folder` is the data folder or lies inside it.
bool InDataFolder(const QString& folder)
{
    // QDir compares the folders' canonical paths where they exist.
    const QString data = Paths::DataFolder();
    return QDir(folder) == QDir(data) || Paths::LiesIn(folder, data);
}

// A folder a dialog may start in: one that exists, outside the data folder.
bool Usable(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() && !InDataFolder(folder);
}

// The first folder a dialog may start in: `first`, else the kind's remembered folder, else the
// documents folder, else the home folder.
QString StartFolderFrom(Kind kind, const QString& first)
{
    const QString candidates[] = {
        first,
        EasyPrefs::GetPrefFolderItem(PrefName(kind)),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
    };
    for (const QString& folder : candidates)
        if (Usable(folder))
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return QDir::homePath();
}

void RememberFolder(Kind kind, const QString& folder)
{
    if (!folder.isEmpty() && !InDataFolder(folder))
        EasyPrefs::SetPrefFolderItem(PrefName(kind), folder);
}

} // namespace

QString StartFolder(Kind kind, const QString& besideFile)
{
    return StartFolderFrom(kind, besideFile.isEmpty() ? QString() : QFileInfo(besideFile).absolutePath());
}

void RememberFolderOf(Kind kind, const QString& file)
{
    if (!file.isEmpty())
        RememberFolder(kind, QFileInfo(file).absolutePath());
}

QString OpenFile(Kind kind, const QString& caption, const QString& filter, QWidget* parent, const QString& prompt)
{
    const QString path = DialogService::Instance().OpenFile(caption, filter, StartFolder(kind), parent, prompt);
    RememberFolderOf(kind, path);
    return path;
}

QString SaveFile(Kind kind, const QString& caption, const QString& proposedName, QWidget* parent,
                 const QString& besideFile)
{
    const QString path =
        DialogService::Instance().SaveFile(caption, proposedName, StartFolder(kind, besideFile), parent);
    RememberFolderOf(kind, path);
    return path;
}

QString ChooseFolder(Kind kind, const QString& caption, QWidget* parent, const QString& prompt, const QString& current)
{
    const QString folder =
        DialogService::Instance().ChooseFolder(caption, StartFolderFrom(kind, current), parent, prompt);
    if (!folder.isEmpty())
        RememberFolder(kind, QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    return folder;
}

} // namespace UserFiles
