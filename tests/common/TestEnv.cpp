/*
 * Prepares isolated surroundings for each test and takes them down again. OakTest::SetUp notes the
 * shell hooks and open windows, resets the program's global state, points Paths at the fixture's
 * temporary folders and then creates the scripted dialogs; TearDown removes leftover windows,
 * resets again and puts the hooks back. The TestEnv functions locate the source, data and fixture
 * folders, where environment variables take precedence over built-in places, and read, write and
 * copy files. TemporaryHome changes variables of the whole process, so it must be destroyed before
 * anything relies on the real home.
 */
#include "common/TestEnv.h"

#include "common/TreeSnapshot.h"
#include "core/EasyPrefs.h"
#include "core/Orlek.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/StartupItems.h"
#include "shell/AppShell.h"
#include "shell/lists/KeyState.h"

#include <QApplication>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestEnv {

QString SourceFolder()
{
    const QString set = qEnvironmentVariable("OAKENMIRROR_SOURCE_DIR");
    return set.isEmpty() ? QStringLiteral(OAKENMIRROR_DEFAULT_SOURCE_DIR) : set;
}

QString ShippedAppFolder()
{
    return SourceFolder() + QStringLiteral("/data");
}

QString FixturesFolder()
{
    const QString set = qEnvironmentVariable("OAKENMIRROR_FIXTURES");
    return set.isEmpty() ? SourceFolder() + QStringLiteral("/tests/fixtures") : set;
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
            // QFile::copy refuses to overwrite, so an older copy has to go first.
            QFile::remove(dst);
            if (!QFile::copy(src, dst))
                return false;
            // QFile::copy carries the source's permissions over; a read-only source would
            // otherwise give a copy the test cannot rewrite.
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
    // A failed assertion returns from this function only; the calling test runs on unless it
    // checks for fatal failures itself.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// A file that cannot be opened gives empty bytes, so callers cannot tell it from an empty one.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

QStringList SourceLinesMatching(const QRegularExpression& pattern)
{
    const QString src = SourceFolder() + QStringLiteral("/src");
    QStringList found;
    QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(src).relativeFilePath(path);
        const QStringList lines = QString::fromUtf8(ReadFile(path)).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            // indexOf gives -1 on a line without a comment, and left(-1) keeps the whole line;
            // "int a; // b" becomes "int a;". A line that is all comment becomes empty but is
            // still matched.
            const QString code = line.left(line.indexOf(QStringLiteral("//"))).trimmed();
            if (pattern.match(code).hasMatch())
                found << name + QStringLiteral(": ") + code;
        }
    }
    return found;
}

} // namespace TestEnv

TemporaryHome::TemporaryHome()
    : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")), m_hadHome(qEnvironmentVariableIsSet("HOME")),
      m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    EXPECT_TRUE(m_dir.isValid());
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/.config")));
}

TemporaryHome::~TemporaryHome()
{
    // An unset variable and an empty one both read as empty bytes, so the flag decides whether to
    // restore or to unset.
    if (m_hadHome)
        qputenv("HOME", m_home);
    else
        qunsetenv("HOME");
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_config);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TemporaryHome::MakeDocuments() const
{
    const QString documents = m_dir.path() + QStringLiteral("/Documents");
    EXPECT_TRUE(QDir().mkpath(documents));
    return documents;
}

namespace {

// Everything the program keeps between uses, back to how it is before start-up.
void ResetProgramState()
{
    AppShell::Reset();
    AppShell::SetSplashMilliseconds(1300);
    EasyPrefs::Clear();
    StartupItems::Reset();
    Orlek::ResetNameFiles();
    Random::ClearScript();
    KeyState::Reset();
}

QList<QPointer<QWidget>> TopLevelWindows()
{
    // Guarded pointers, because deleting one window can destroy others in the list; TearDown then
    // finds null instead of a dangling pointer.
    QList<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() != Qt::Popup) // the shared menus belong to the shell
            out.append(w);
    return out;
}

} // namespace

void OakTest::SetUp()
{
    ASSERT_TRUE(appDir.isValid());
    ASSERT_TRUE(prefsDir.isValid());
    m_hooks = App::Hooks();
    m_windowsBefore = TopLevelWindows();
    ResetProgramState();
    QDir().mkpath(appDir.path() + QStringLiteral("/OakenmirrorData/UserData"));
    Paths::SetAppFolder(appDir.path());
    Paths::SetPrefsFolder(prefsDir.path());
    Random::Seed(12345);
    dialogs = new ScriptedDialogs();
}

void OakTest::TearDown()
{
    // Windows the test left behind go without their close events (no prompt can come up now).
    for (const QPointer<QWidget>& w : TopLevelWindows())
        if (w && !m_windowsBefore.contains(w))
            delete w.data();
    // Objects waiting on deleteLater go now, while this test's dialogs still exist, rather than
    // during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetProgramState();
    App::Hooks() = m_hooks;
    delete dialogs;
    dialogs = nullptr;
}

QString OakTest::DataDir() const
{
    return appDir.path() + QStringLiteral("/OakenmirrorData");
}

void OakTest::CopyShippedData()
{
    // The shipped folder is read once per test program; each test writes its own copy from memory.
    static const TreeSnapshot shipped(TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData"));
    ASSERT_TRUE(shipped.IsValid());
    ASSERT_TRUE(shipped.WriteTo(DataDir()));
}

void OakTest::UseShippedDataReadOnly()
{
    // Only the app folder moves: preferences stay temporary, and DataDir() still names the
    // temporary tree, not the shipped one.
    Paths::SetAppFolder(TestEnv::ShippedAppFolder());
}
