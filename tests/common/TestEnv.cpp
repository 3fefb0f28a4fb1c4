#include "common/TestEnv.h"

#include "platform/Paths.h"
#include "platform/Random.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestEnv {

QString ShippedAppFolder()
{
    return qEnvironmentVariable("OAKENMIRROR_SOURCE_DIR") + QStringLiteral("/data");
}

QString FixturesFolder()
{
    return qEnvironmentVariable("OAKENMIRROR_FIXTURES");
}

bool CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        if (QFileInfo(src).isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).absolutePath());
            QFile::remove(dst);
            if (!QFile::copy(src, dst))
                return false;
            QFile(dst).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                      | QFileDevice::ReadOther);
        }
    }
    return true;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace TestEnv

void OakTest::SetUp()
{
    ASSERT_TRUE(appDir.isValid());
    ASSERT_TRUE(prefsDir.isValid());
    QDir().mkpath(appDir.path() + QStringLiteral("/OakenmirrorData/UserData"));
    Paths::SetAppFolder(appDir.path());
    Paths::SetPrefsFolder(prefsDir.path());
    Random::ClearScript();
    Random::Seed(12345);
    dialogs = new ScriptedDialogs();
}

void OakTest::TearDown()
{
    delete dialogs;
    dialogs = nullptr;
    Random::ClearScript();
}

QString OakTest::DataDir() const
{
    return appDir.path() + QStringLiteral("/OakenmirrorData");
}

void OakTest::CopyShippedData()
{
    ASSERT_TRUE(TestEnv::CopyTree(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData"), DataDir()));
}

void OakTest::UseShippedDataReadOnly()
{
    Paths::SetAppFolder(TestEnv::ShippedAppFolder());
}
