/*
 * Joins every path onto TemplateFolder(), so queue file, designs and pictures stay under one
 * folder, while PageQueueFile turns names into file text and back.
 */
#include "print/PageQueue.h"

#include "core/InputOutput_Module.h"
#include "core/Paths.h"

#include <QDir>

namespace PageQueue {

QString TemplateFolder()
{
    return Paths::Native(QStringLiteral(":OakenmirrorData:UserData:PrintTemplateData"));
}

QString GraphicsFolder()
{
    return TemplateFolder() + QLatin1Char('/') + QLatin1String(kGraphicsFolderName);
}

QString QueueFile()
{
    return TemplateFolder() + QLatin1Char('/') + QLatin1String(PageQueueFile::kFileName);
}

QString DesignFile(const QString& pageName)
{
    // Checked before the join, since a name like "../x" would lead out of the template folder.
    if (!Paths::IsBareFileName(pageName))
        return QString();
    return TemplateFolder() + QLatin1Char('/') + pageName;
}

QStringList Read()
{
    return PageQueueFile::Names(InputOutput_Module::OpenAsTextFile_QZ(QueueFile(), OutsideFiles::Kind::PageQueue));
}

bool Write(const QStringList& names, OutsideFiles::Refusal* why)
{
    // Creates missing parent folders too, and succeeds when the folder already exists.
    QDir().mkpath(TemplateFolder());
    const OutsideFiles::Refusal refusal =
        OutsideFiles::Write(QueueFile(), PageQueueFile::Format(names), OutsideFiles::Kind::PageQueue);
    // Set on success too, to None, so callers need not clear it first.
    if (why)
        *why = refusal;
    return refusal == OutsideFiles::Refusal::None;
}

} // namespace PageQueue
