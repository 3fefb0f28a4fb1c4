#include "core/DataPlacement.h"

#include "core/InputOutput_Module.h"
#include "core/OutsideFiles.h"
#include "core/PageQueueFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace DataPlacement {

namespace {

using OutsideFiles::Kind;

// Every shipped file is far below the smallest limit of the kinds it belongs to; a file at a shipped
// path that is larger is no shipped version of it.
constexpr Kind kShippedKind = Kind::RulesData;
const QString kUserData = QStringLiteral("UserData/");

// What lies at a path, the entry itself (a link is not followed).
enum class Entry { Missing, File, Folder, Link, Other };

Entry Look(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return Entry::Link;
    if (!info.exists())
        return Entry::Missing;
    if (info.isDir())
        return Entry::Folder;
    return info.isFile() ? Entry::File : Entry::Other;
}

QString Described(Entry entry)
{
    switch (entry) {
    case Entry::Folder: return QStringLiteral("a folder");
    case Entry::Link: return QStringLiteral("a symbolic link");
    case Entry::Other: return QStringLiteral("a named pipe, device or socket");
    case Entry::File: return QStringLiteral("a file");
    case Entry::Missing: break;
    }
    return QString();
}

QString LeftAlone(const QString& rel, Entry entry, bool folderShipped)
{
    return QStringLiteral("%1: left as it is (%2, where the program ships a %3)")
        .arg(rel, Described(entry), folderShipped ? QStringLiteral("folder") : QStringLiteral("file"));
}

QString Parent(const QString& rel)
{
    const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : rel.left(slash);
}

QString FileName(const QString& rel)
{
    return rel.mid(rel.lastIndexOf(QLatin1Char('/')) + 1);
}

// The shipped folders and files below `root`, relative to it, each folder before what it holds.
struct Shipped {
    QString rel;
    bool folder = false;
};

QList<Shipped> ShippedEntries(const QString& root)
{
    QList<Shipped> entries;
    const QDir dir(QFileInfo(root).absoluteFilePath());
    QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !(info.isDir() || info.isFile()))
            continue; // the source tree ships folders and files only
        entries.append({dir.relativeFilePath(info.absoluteFilePath()), info.isDir()});
    }
    // A folder's path is a prefix of its contents' paths, so it sorts before them.
    std::sort(entries.begin(), entries.end(), [](const Shipped& a, const Shipped& b) { return a.rel < b.rel; });
    return entries;
}

// `queue` with each page taking over from a queued page placed right after that page's first line,
// unless the queue names it already; `added` gets the pages placed.
QStringList WithPagesTakingOver(const QStringList& queue, const QHash<QString, QStringList>& takingOver,
                                QStringList& added)
{
    QStringList out;
    QSet<QString> named(queue.begin(), queue.end());
    for (const QString& name : queue) {
        out << name;
        for (const QString& page : takingOver.value(name)) {
            if (!named.contains(page)) {
                out << page;
                added << page;
                named.insert(page);
            }
        }
    }
    return out;
}

} // namespace

EarlierVersions ReadEarlierVersions(const QByteArray& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    EarlierVersions out;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        if (!line.startsWith(QLatin1Char('"')))
            continue;
        const QStringList fields = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        const bool wellFormed = line.size() >= 2 && line.endsWith(QLatin1Char('"')) && fields.size() >= 2
                                && fields[0].startsWith(kUserData) && hex.match(fields[1]).hasMatch()
                                && !fields.mid(2).contains(QString());
        if (!wellFormed) {
            out.versions.clear();
            out.error = QStringLiteral("line %1 is not \"<path below the data folder>|<SHA-256>[|<page>...]\": %2")
                            .arg(i + 1)
                            .arg(line);
            return out;
        }
        out.versions.append({fields[0], fields[1].toLatin1(), fields.mid(2)});
    }
    return out;
}

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

Report Place(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier)
{
    Report report;
    QHash<QString, QList<const EarlierVersion*>> earlierOf;
    for (const EarlierVersion& v : earlier)
        earlierOf[v.path].append(&v);

    const auto write = [&report](const QString& rel, const QString& path, const QByteArray& bytes, Kind kind) {
        const OutsideFiles::Refusal refusal = OutsideFiles::Write(path, bytes, kind);
        if (refusal != OutsideFiles::Refusal::None)
            report.failures << rel + QStringLiteral(": ") + OutsideFiles::NotSavedMessage(path, kind, refusal);
        return refusal == OutsideFiles::Refusal::None;
    };

    if (!QDir().mkpath(installed)) {
        report.failures << installed + QStringLiteral(": the folder could not be made");
        return report;
    }
    QSet<QString> notEntered; // shipped folders whose place holds something else
    QSet<QString> written;
    // Refreshed designs whose earlier version's lists moved, by the folder of their page queue.
    QHash<QString, QHash<QString, QStringList>> takingOverByFolder;

    for (const Shipped& s : ShippedEntries(shipped)) {
        if (notEntered.contains(Parent(s.rel))) {
            notEntered.insert(s.rel);
            continue;
        }
        const QString path = installed + QLatin1Char('/') + s.rel;
        const Entry entry = Look(path);
        if (s.folder) {
            if (entry == Entry::Missing && !QDir().mkdir(path)) {
                report.failures << s.rel + QStringLiteral(": the folder could not be made");
                notEntered.insert(s.rel);
            } else if (entry != Entry::Missing && entry != Entry::Folder) {
                report.notes << LeftAlone(s.rel, entry, true);
                notEntered.insert(s.rel);
            }
            continue;
        }
        if (entry != Entry::Missing && entry != Entry::File) {
            report.notes << LeftAlone(s.rel, entry, false);
            continue;
        }
        const OutsideFiles::Result source = OutsideFiles::Read(shipped + QLatin1Char('/') + s.rel, kShippedKind);
        if (!source.ok()) {
            report.failures << s.rel + QStringLiteral(": ")
                                   + OutsideFiles::RefusalMessage(s.rel, kShippedKind, source.refusal);
            continue;
        }
        const EarlierVersion* refreshedFrom = nullptr;
        if (entry == Entry::File) {
            const OutsideFiles::Result present = OutsideFiles::Read(path, kShippedKind);
            if (present.ok() && present.bytes == source.bytes)
                continue;
            if (s.rel.startsWith(kUserData)) {
                // The user's file, unless it is still an earlier shipped version.
                if (!present.ok())
                    continue;
                const QByteArray sum = Sha256(present.bytes);
                const QList<const EarlierVersion*> versions = earlierOf.value(s.rel);
                const auto found = std::find_if(versions.begin(), versions.end(),
                                                [&sum](const EarlierVersion* v) { return v->sha256 == sum; });
                if (found == versions.end())
                    continue;
                refreshedFrom = *found;
            }
        }
        if (!write(s.rel, path, source.bytes, kShippedKind))
            continue;
        written.insert(s.rel);
        if (refreshedFrom && !refreshedFrom->pagesTakingOver.isEmpty())
            takingOverByFolder[Parent(s.rel)][FileName(s.rel)] = refreshedFrom->pagesTakingOver;
    }

    // The page queues kept as their users' gain the pages that took over from refreshed designs.
    for (auto folder = takingOverByFolder.cbegin(); folder != takingOverByFolder.cend(); ++folder) {
        const QString rel = folder.key() + QLatin1Char('/') + QLatin1String(PageQueueFile::kFileName);
        const QString path = installed + QLatin1Char('/') + rel;
        if (written.contains(rel) || Look(path) != Entry::File)
            continue;
        const OutsideFiles::Result present = OutsideFiles::Read(path, Kind::PageQueue);
        if (!present.ok())
            continue;
        const QStringList queue = PageQueueFile::Names(TextInputStream_QZ(present.bytes));
        QStringList added;
        const QStringList gained = WithPagesTakingOver(queue, folder.value(), added);
        if (added.isEmpty() || !write(rel, path, PageQueueFile::Format(gained), Kind::PageQueue))
            continue;
        report.notes << QStringLiteral("%1: the user's page queue now also prints %2, which took over lists of "
                                       "the refreshed print designs")
                            .arg(rel, added.join(QStringLiteral(", ")));
    }
    return report;
}

} // namespace DataPlacement
