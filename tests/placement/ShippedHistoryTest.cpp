// The list of earlier shipped versions (cmake/ShippedBefore.cmake) against the repository's history:
// every earlier version of a shipped UserData file is listed, so a build over any earlier install
// refreshes what its user never changed; a build over every earlier set of print designs keeps
// printing, from the pages the user queued, every list and field those pages printed; and once this
// version is installed, an earlier version a user sets a file to stays theirs.
// Both read the history with git; outside a git checkout (or in a shallow clone) they are skipped.
#include "common/TestEnv.h"
#include "core/DataPlacement.h"
#include "core/InputOutput_Module.h"
#include "core/PageQueueFile.h"
#include "print/design/PrintDesignFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kDataFolder = QStringLiteral("data/OakenmirrorData/");
const QString kDesigns = QStringLiteral("UserData/PrintTemplateData");

// git's answer in the source tree, or nothing when git could not give one.
std::optional<QByteArray> Git(const QStringList& args)
{
    QProcess git;
    git.start(QStringLiteral("git"),
              QStringList{QStringLiteral("-C"), TestEnv::SourceFolder(), QStringLiteral("-c"),
                          QStringLiteral("core.quotePath=false")}
                  + args);
    if (!git.waitForFinished(120000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
        return std::nullopt;
    return git.readAllStandardOutput();
}

// Why the history cannot be read here ("" when it can).
QString NoHistory()
{
    const std::optional<QByteArray> top = Git({QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")});
    if (!top || QFileInfo(QString::fromLocal8Bit(top->trimmed())).canonicalFilePath()
                    != QFileInfo(TestEnv::SourceFolder()).canonicalFilePath())
        return QStringLiteral("the source tree is no git checkout of its own (or git is missing or refuses it): no "
                              "history to check");
    const std::optional<QByteArray> shallow =
        Git({QStringLiteral("rev-parse"), QStringLiteral("--is-shallow-repository")});
    if (!shallow || shallow->trimmed() != "false")
        return QStringLiteral("the source tree is a shallow clone: its history is cut short");
    return QString();
}

#define SKIP_WITHOUT_HISTORY()                                                                                         \
    if (const QString why = NoHistory(); !why.isEmpty())                                                               \
    GTEST_SKIP() << why.toStdString()

QByteArray Blob(const QString& id)
{
    static QHash<QString, QByteArray> blobs;
    if (!blobs.contains(id))
        blobs.insert(id, Git({QStringLiteral("cat-file"), QStringLiteral("blob"), id}).value_or(QByteArray()));
    return blobs.value(id);
}

// Every version a file below `folder` (a path in the repository) had in the history of HEAD, merges
// included: its path below the data folder, its blob and a commit that had it.
struct Version {
    QString rel;
    QString blob;
    QString commit;
};

QList<Version> Versions(const QString& folder)
{
    QList<Version> out;
    QSet<QString> seen;
    const QByteArray log = Git({QStringLiteral("log"), QStringLiteral("-m"), QStringLiteral("--raw"),
                                QStringLiteral("--no-abbrev"), QStringLiteral("--no-renames"),
                                QStringLiteral("--format=commit %H"), QStringLiteral("HEAD"), QStringLiteral("--"),
                                folder})
                               .value_or(QByteArray());
    QString commit;
    for (const QByteArray& raw : log.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1String("commit "))) {
            commit = line.mid(7);
            continue;
        }
        // ":100644 100644 <old blob> <new blob> M\t<path>"
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (!line.startsWith(QLatin1Char(':')) || tab < 0)
            continue;
        const QStringList meta = line.left(tab).split(QLatin1Char(' '));
        const QString path = line.mid(tab + 1);
        if (meta.size() < 5 || meta[3].count(QLatin1Char('0')) == meta[3].size() || !path.startsWith(kDataFolder))
            continue;
        const QString rel = path.mid(kDataFolder.size());
        if (!seen.contains(rel + meta[3])) {
            seen.insert(rel + meta[3]);
            out.append({rel, meta[3], commit});
        }
    }
    return out;
}

QString ShippedData()
{
    return TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData");
}

DataPlacement::EarlierVersions ListedVersions()
{
    return DataPlacement::ReadEarlierVersions(
        TestEnv::ReadFile(TestEnv::SourceFolder() + QStringLiteral("/cmake/ShippedBefore.cmake")));
}

// What a print design prints from a sheet: its lists and its data fields.
QSet<QString> Prints(const QByteArray& design)
{
    QSet<QString> out;
    const PrintDesignFile::Result read = PrintDesignFile::Read(design);
    for (const DATALISTS& list : read.design.DataLists)
        out.insert(QStringLiteral("list \"") + list.Type + QLatin1Char('"'));
    for (const DATAS& field : read.design.Datas)
        out.insert(QStringLiteral("field \"") + field.Text + QLatin1Char('"'));
    return out;
}

// What the queue `names` prints with the designs `designs` (by page name).
QSet<QString> Prints(const QStringList& names, const QMap<QString, QByteArray>& designs)
{
    QSet<QString> out;
    for (const QString& name : names)
        out.unite(Prints(designs.value(name)));
    return out;
}

} // namespace

TEST(ShippedHistory, EveryEarlierVersionOfAShippedUserDataFileIsListed)
{
    SKIP_WITHOUT_HISTORY();
    const DataPlacement::EarlierVersions listed = ListedVersions();
    ASSERT_EQ(listed.error, "");
    QSet<QString> entries;
    for (const DataPlacement::EarlierVersion& v : listed.versions) {
        entries.insert(v.path + QLatin1Char('|') + QString::fromLatin1(v.sha256));
        // A page that takes over from a design is a shipped design beside it.
        for (const QString& page : v.pagesTakingOver)
            EXPECT_TRUE(QFileInfo(ShippedData() + QLatin1Char('/') + QFileInfo(v.path).path() + QLatin1Char('/') + page)
                            .isFile())
                << v.path.toStdString() << " names " << page.toStdString() << ", which is not shipped";
    }
    QStringList missing;
    int earlier = 0;
    for (const Version& v : Versions(kDataFolder + QStringLiteral("UserData"))) {
        const QString current = ShippedData() + QLatin1Char('/') + v.rel;
        if (!QFileInfo(current).isFile())
            continue; // no longer shipped: nothing to refresh it with
        const QByteArray bytes = Blob(v.blob);
        if (bytes == TestEnv::ReadFile(current))
            continue;
        ++earlier;
        const QString entry = v.rel + QLatin1Char('|') + QString::fromLatin1(DataPlacement::Sha256(bytes));
        if (!entries.contains(entry))
            missing << QStringLiteral("  \"%1\"   (as of commit %2)").arg(entry, v.commit);
    }
    EXPECT_GT(earlier, 0) << "the history holds no earlier version of any shipped UserData file";
    EXPECT_TRUE(missing.isEmpty()) << "cmake/ShippedBefore.cmake lacks these earlier shipped versions:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST(ShippedHistory, EveryListedEarlierVersionTheUserSetsAfterAnInstallIsKept)
{
    SKIP_WITHOUT_HISTORY();
    const DataPlacement::EarlierVersions listed = ListedVersions();
    ASSERT_EQ(listed.error, "");
    // The bytes of every version in the history, by "<path>|<SHA-256>".
    QHash<QString, QByteArray> bytesOf;
    for (const Version& v : Versions(kDataFolder + QStringLiteral("UserData"))) {
        const QByteArray bytes = Blob(v.blob);
        bytesOf.insert(v.rel + QLatin1Char('|') + QString::fromLatin1(DataPlacement::Sha256(bytes)), bytes);
    }
    // The UserData folder as it ships now, alone (a build places the rest as it places any file).
    QTemporaryDir source;
    const QString shipped = source.filePath(QStringLiteral("OakenmirrorData"));
    ASSERT_TRUE(TestEnv::CopyTree(ShippedData() + QStringLiteral("/UserData"), shipped + QStringLiteral("/UserData")));
    for (const DataPlacement::EarlierVersion& v : listed.versions) {
        const QString entry = v.path + QLatin1Char('|') + QString::fromLatin1(v.sha256);
        SCOPED_TRACE(entry.toStdString());
        ASSERT_TRUE(bytesOf.contains(entry)) << "listed, but no version in the history";
        const QByteArray bytes = bytesOf.value(entry);
        // A fresh install, the file set to that version by its user (as the program writes it when the
        // user chooses it), built again, twice.
        QTemporaryDir install;
        const QString data = install.filePath(QStringLiteral("OakenmirrorData"));
        ASSERT_TRUE(DataPlacement::Place(shipped, data, listed.versions).ok());
        TestEnv::WriteFile(data + QLatin1Char('/') + v.path, bytes);
        for (int build = 1; build <= 2; ++build) {
            const DataPlacement::Report report = DataPlacement::Place(shipped, data, listed.versions);
            EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(report.notes.isEmpty()) << report.notes.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(TestEnv::ReadFile(data + QLatin1Char('/') + v.path), bytes) << "build " << build;
        }
    }
    EXPECT_FALSE(listed.versions.isEmpty());
}

TEST(ShippedHistory, WithTheRecordLostEveryListedEarlierVersionTheUserSetIsNamedWhenReplacedOrKept)
{
    SKIP_WITHOUT_HISTORY();
    const DataPlacement::EarlierVersions listed = ListedVersions();
    ASSERT_EQ(listed.error, "");
    QHash<QString, QByteArray> bytesOf;
    for (const Version& v : Versions(kDataFolder + QStringLiteral("UserData"))) {
        const QByteArray bytes = Blob(v.blob);
        bytesOf.insert(v.rel + QLatin1Char('|') + QString::fromLatin1(DataPlacement::Sha256(bytes)), bytes);
    }
    QTemporaryDir source;
    const QString shipped = source.filePath(QStringLiteral("OakenmirrorData"));
    ASSERT_TRUE(TestEnv::CopyTree(ShippedData() + QStringLiteral("/UserData"), shipped + QStringLiteral("/UserData")));
    for (const DataPlacement::EarlierVersion& v : listed.versions) {
        const QString entry = v.path + QLatin1Char('|') + QString::fromLatin1(v.sha256);
        const QByteArray bytes = bytesOf.value(entry);
        ASSERT_TRUE(bytesOf.contains(entry)) << entry.toStdString();
        // The record deleted: the file is replaced, and named. The record damaged: the file is kept.
        for (const bool deleted : {true, false}) {
            SCOPED_TRACE(entry.toStdString() + (deleted ? ", the record deleted" : ", the record damaged"));
            QTemporaryDir install;
            const QString data = install.filePath(QStringLiteral("OakenmirrorData"));
            ASSERT_TRUE(DataPlacement::Place(shipped, data, listed.versions).ok());
            TestEnv::WriteFile(data + QLatin1Char('/') + v.path, bytes);
            const QString record = data + QLatin1Char('/') + QLatin1String(DataPlacement::kRecordName);
            if (deleted)
                ASSERT_TRUE(QFile::remove(record));
            else
                TestEnv::WriteFile(record, "damaged\n");

            const DataPlacement::Report report = DataPlacement::Place(shipped, data, listed.versions);
            EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();
            const QString notes = report.notes.join(QLatin1Char('\n'));
            ASSERT_EQ(report.notes.size(), 1) << notes.toStdString();
            if (deleted) {
                EXPECT_EQ(TestEnv::ReadFile(data + QLatin1Char('/') + v.path),
                          TestEnv::ReadFile(shipped + QLatin1Char('/') + v.path));
                EXPECT_TRUE(notes.startsWith(v.path + QStringLiteral(": replaced by this version's."))) << notes.toStdString();
            } else {
                EXPECT_EQ(TestEnv::ReadFile(data + QLatin1Char('/') + v.path), bytes);
                EXPECT_TRUE(notes.startsWith(QStringLiteral(".placed-files: the record of the files the build placed is "
                                                            "damaged")))
                    << notes.toStdString();
            }
        }
    }
}

TEST(ShippedHistory, ABuildOverEveryEarlierSetOfPrintDesignsKeepsWhatTheQueuedPagesPrinted)
{
    SKIP_WITHOUT_HISTORY();
    const DataPlacement::EarlierVersions listed = ListedVersions();
    ASSERT_EQ(listed.error, "");
    const QString queueRel = kDesigns + QLatin1Char('/') + QLatin1String(PageQueueFile::kFileName);
    QSet<QString> commits;
    for (const Version& v : Versions(kDataFolder + kDesigns))
        commits.insert(v.commit);
    // The print template folder as it ships now, alone (a build places the rest as it places any file).
    QTemporaryDir source;
    const QString shipped = source.filePath(QStringLiteral("OakenmirrorData"));
    ASSERT_TRUE(TestEnv::CopyTree(ShippedData() + QLatin1Char('/') + kDesigns, shipped + QLatin1Char('/') + kDesigns));
    int sets = 0;
    for (const QString& commit : commits) {
        // The print template folder as that commit shipped it.
        const QByteArray tree = Git({QStringLiteral("ls-tree"), QStringLiteral("-r"), commit, QStringLiteral("--"),
                                     kDataFolder + kDesigns})
                                    .value_or(QByteArray());
        QMap<QString, QByteArray> files; // by path below the data folder
        for (const QByteArray& raw : tree.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab > 0)
                files.insert(line.mid(tab + 1).mid(kDataFolder.size()), Blob(line.left(tab).section(QLatin1Char(' '), 2, 2)));
        }
        bool current = true;
        for (auto f = files.cbegin(); f != files.cend(); ++f)
            current = current && TestEnv::ReadFile(ShippedData() + QLatin1Char('/') + f.key()) == f.value();
        if (current || !files.contains(queueRel))
            continue;
        ++sets;
        QMap<QString, QByteArray> designs; // by page name
        for (auto f = files.cbegin(); f != files.cend(); ++f)
            designs.insert(QFileInfo(f.key()).fileName(), f.value());
        const QStringList shippedQueue = PageQueueFile::Names(TextInputStream_QZ(files.value(queueRel)));

        // The queue as shipped (which the build refreshes), and the queue with any one page taken out.
        QList<QStringList> queues{shippedQueue};
        for (qsizetype i = 0; i < shippedQueue.size() && shippedQueue.size() > 1; ++i) {
            queues.append(shippedQueue);
            queues.last().removeAt(i);
        }
        for (const QStringList& queue : queues) {
            SCOPED_TRACE("designs of " + commit.toStdString() + ", queue " + queue.join(", ").toStdString());
            QTemporaryDir install;
            const QString data = install.filePath(QStringLiteral("OakenmirrorData"));
            for (auto f = files.cbegin(); f != files.cend(); ++f)
                TestEnv::WriteFile(data + QLatin1Char('/') + f.key(), f.value());
            if (queue != shippedQueue)
                TestEnv::WriteFile(data + QLatin1Char('/') + queueRel, PageQueueFile::Format(queue));

            const DataPlacement::Report report = DataPlacement::Place(shipped, data, listed.versions);
            EXPECT_TRUE(report.ok()) << report.failures.join(QLatin1Char('\n')).toStdString();

            const QStringList queueAfter =
                PageQueueFile::Names(TextInputStream_QZ(TestEnv::ReadFile(data + QLatin1Char('/') + queueRel)));
            QMap<QString, QByteArray> designsAfter;
            for (const QString& name : queueAfter)
                designsAfter.insert(name, TestEnv::ReadFile(data + QLatin1Char('/') + kDesigns + QLatin1Char('/') + name));
            QStringList lost = (Prints(queue, designs) - Prints(queueAfter, designsAfter)).values();
            lost.sort();
            EXPECT_TRUE(lost.isEmpty()) << "the queue after the build, " << queueAfter.join(", ").toStdString()
                                        << ", no longer prints " << lost.join(", ").toStdString();
            if (queue == shippedQueue)
                EXPECT_EQ(TestEnv::ReadFile(data + QLatin1Char('/') + queueRel),
                          TestEnv::ReadFile(ShippedData() + QLatin1Char('/') + queueRel));
        }
    }
    EXPECT_GT(sets, 0) << "the history holds no earlier set of print designs";
}
