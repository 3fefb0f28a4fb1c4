#include "common/HostileTargets.h"

#include "common/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace HostileTargets {

namespace {

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

bool MakeFifo(const QString& path)
{
    return ::mkfifo(Native(path).constData(), 0600) == 0;
}

// A character device with /dev/null's numbers: harmless, whatever reads or writes it.
bool MakeDevice(const QString& path)
{
    return ::mknod(Native(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

bool MakeLink(const QString& target, const QString& path)
{
    return ::symlink(Native(target).constData(), Native(path).constData()) == 0;
}

QString Describe(const struct stat& st)
{
    const char* type = S_ISREG(st.st_mode)    ? "file"
                       : S_ISDIR(st.st_mode)  ? "folder"
                       : S_ISFIFO(st.st_mode) ? "pipe"
                       : S_ISCHR(st.st_mode)  ? "character device"
                       : S_ISBLK(st.st_mode)  ? "block device"
                       : S_ISLNK(st.st_mode)  ? "link"
                                              : "other";
    return QStringLiteral("%1 inode %2 device %3:%4 size %5")
        .arg(QLatin1String(type))
        .arg(qulonglong(st.st_ino))
        .arg(major(st.st_rdev))
        .arg(minor(st.st_rdev))
        .arg(S_ISDIR(st.st_mode) ? 0 : qlonglong(st.st_size));
}

constexpr QFileDevice::Permissions kOpenToAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::ExeOther;

// What a run as another user needs of this one, where any user may read it: the checkout (and the
// test program in its build folder) may lie where only root may go, as in root's home folder (mode
// 700). A copy of the test program, and of the source tree's shipped data folder and fixtures, in a
// temporary folder open to all; made once per test program, removed when it ends.
struct CopyForAll {
    QString program;
    QString sourceFolder;
    QString fixturesFolder;
    // The sanitizers' options, their suppression files named at their copies.
    QProcessEnvironment sanitizerOptions;
    QString failure; // why there is none
};

// The first folder on the way to `path` that other users may not enter, or nothing.
QString ClosedOnTheWay(const QString& path)
{
    for (QDir dir(path); ; ) {
        if (!QFileInfo(dir.path()).permission(QFileDevice::ExeOther))
            return dir.path();
        if (dir.isRoot() || !dir.cdUp())
            return QString();
    }
}

CopyForAll MakeCopyForAll(const QString& folder)
{
    CopyForAll copy;
    if (const QString closed = ClosedOnTheWay(QFileInfo(folder).absolutePath()); !closed.isEmpty()) {
        copy.failure = QStringLiteral("other users may not enter %1, on the way to the temporary folder").arg(closed);
        return copy;
    }
    copy.program = folder + QStringLiteral("/bin/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    copy.sourceFolder = folder + QStringLiteral("/source");
    copy.fixturesFolder = copy.sourceFolder + QStringLiteral("/tests/fixtures");
    if (!QDir().mkpath(QFileInfo(copy.program).absolutePath())
        || !QFile::copy(QCoreApplication::applicationFilePath(), copy.program)
        || !TestEnv::CopyTree(TestEnv::ShippedAppFolder(), copy.sourceFolder + QStringLiteral("/data"))
        || !TestEnv::CopyTree(TestEnv::FixturesFolder(), copy.fixturesFolder)) {
        copy.failure = QStringLiteral("the test program, shipped data or fixtures could not be copied to ") + folder;
        return copy;
    }
    // A sanitizer that cannot read its suppression file fails the run, so the files named in its
    // options are copied too.
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString name = QString::fromLatin1(variable);
        QStringList options = qEnvironmentVariable(variable).split(QLatin1Char(':'));
        for (QString& option : options) {
            static const QString kSuppressions = QStringLiteral("suppressions=");
            if (!option.startsWith(kSuppressions))
                continue;
            const QString copied = folder + QStringLiteral("/sanitizer/") + name;
            if (!QDir().mkpath(QFileInfo(copied).absolutePath())
                || !QFile::copy(option.mid(kSuppressions.size()), copied)
                || !QFile::setPermissions(copied, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
                copy.failure = QStringLiteral("the suppression file of %1 could not be copied to %2").arg(name, folder);
                return copy;
            }
            option = kSuppressions + copied;
        }
        if (qEnvironmentVariableIsSet(variable))
            copy.sanitizerOptions.insert(name, options.join(QLatin1Char(':')));
    }
    // The copied files are readable by all (CopyTree); the folders and the program are opened too.
    bool opened = QFile::setPermissions(folder, kOpenToAll) && QFile::setPermissions(copy.program, kOpenToAll);
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        opened = QFile::setPermissions(it.next(), kOpenToAll) && opened;
    if (!opened)
        copy.failure = QStringLiteral("the copy in %1 could not be opened to all").arg(folder);
    return copy;
}

const CopyForAll& CopyForOtherUsers()
{
    static QTemporaryDir folder;
    static const CopyForAll copy = folder.isValid() ? MakeCopyForAll(folder.path())
                                                    : CopyForAll{{}, {}, {}, {}, QStringLiteral("no temporary folder")};
    return copy;
}

} // namespace

const char* Name(Kind kind)
{
    switch (kind) {
    case Kind::Pipe: return "Pipe";
    case Kind::Device: return "Device";
    case Kind::Folder: return "Folder";
    case Kind::LinkToPipe: return "LinkToPipe";
    case Kind::LinkToDevice: return "LinkToDevice";
    case Kind::LinkToFolder: return "LinkToFolder";
    }
    return "?";
}

bool Make(Kind kind, const QString& path, const QString& aside)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkpath(aside);
    const QString target = aside + QStringLiteral("/target of ") + QFileInfo(path).fileName();
    QFile::remove(target); // what an earlier link led to
    QDir(target).removeRecursively();
    switch (kind) {
    case Kind::Pipe: return MakeFifo(path);
    case Kind::Device: return MakeDevice(path);
    case Kind::Folder: return QDir().mkpath(path);
    case Kind::LinkToPipe: return MakeFifo(target) && MakeLink(target, path);
    case Kind::LinkToDevice:
        // With root's rights a program that writes through the link would replace the device it
        // leads to: it leads to the test's own. Without them /dev/null cannot be replaced.
        return MakeLink(MakeDevice(target) ? target : QStringLiteral("/dev/null"), path);
    case Kind::LinkToFolder: return QDir().mkpath(target) && MakeLink(target, path);
    }
    return false;
}

QString Look(const QString& path)
{
    struct stat st;
    if (::lstat(Native(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString seen = Describe(st);
    if (S_ISLNK(st.st_mode)) {
        char text[4096];
        const ssize_t n = ::readlink(Native(path).constData(), text, sizeof text);
        seen += QStringLiteral(" -> ") + QString::fromLocal8Bit(text, n < 0 ? 0 : int(n));
        struct stat target;
        seen += QStringLiteral(" -> ")
                + (::stat(Native(path).constData(), &target) == 0 ? Describe(target) : QStringLiteral("nothing"));
    }
    return seen;
}

bool RanAsOrdinaryUser()
{
    if (::geteuid() != 0)
        return false;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody) {
        ADD_FAILURE() << "There is no user \"nobody\" to run " << name.toStdString() << " as.";
        return true;
    }
    const CopyForAll& copy = CopyForOtherUsers();
    if (!copy.failure.isEmpty()) {
        ADD_FAILURE() << "Nothing to run " << name.toStdString() << " as the user \"nobody\": "
                      << copy.failure.toStdString() << ".";
        return true;
    }
    QTemporaryDir own;
    if (!own.isValid() || ::chown(Native(own.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
        ADD_FAILURE() << "No folder for the user \"nobody\".";
        return true;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"TMPDIR", "HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(variable), own.path());
    environment.insert(QStringLiteral("OAKENMIRROR_SOURCE_DIR"), copy.sourceFolder);
    environment.insert(QStringLiteral("OAKENMIRROR_FIXTURES"), copy.fixturesFolder);
    environment.insert(copy.sanitizerOptions);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(own.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=%1").arg(nobody->pw_uid), QStringLiteral("--regid=%1").arg(nobody->pw_gid),
               QStringLiteral("--clear-groups"), QStringLiteral("--"), copy.program,
               QStringLiteral("--gtest_filter=") + name});
    const bool ended = run.waitForFinished(600000);
    const QString output = QString::fromLocal8Bit(run.readAll());
    EXPECT_TRUE(ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "Run as the user \"nobody\":\n" << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test.")))
        << "Run as the user \"nobody\", the test did not run whole:\n" << output.toStdString();
    return true;
}

} // namespace HostileTargets
