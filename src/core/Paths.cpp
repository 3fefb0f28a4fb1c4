/*
 * Turns ":" paths and folder settings into native paths, and tests paths and file names. The
 * application folder and the preferences override live in two file-wide strings. DataFolder and
 * Native ask AppFolder on each call, so a later SetAppFolder changes what they return next, but
 * not paths already handed out.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_appFolder;
QString g_prefsFolder;

// The path with links resolved where it exists, else made absolute and clean.
QString Canonical(const QString& path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a path that does not exist, so such a path is compared by its
    // cleaned text.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}
} // namespace

namespace Paths {

void InitFromArguments(const QStringList& arguments)
{
    // The bound leaves out the last argument: "--app-folder" with nothing after it is ignored and
    // the environment variable is asked next.
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--app-folder")) {
            SetAppFolder(arguments[i + 1]);
            return;
        }
    }
    const QString env = qEnvironmentVariable("OAKENMIRROR_APP_FOLDER");
    if (!env.isEmpty()) {
        SetAppFolder(env);
        return;
    }
    SetAppFolder(QCoreApplication::applicationDirPath());
}

void SetAppFolder(const QString& folder)
{
    g_appFolder = QDir(folder).absolutePath();
}

QString AppFolder()
{
    if (g_appFolder.isEmpty() && QCoreApplication::instance())
        g_appFolder = QCoreApplication::applicationDirPath();
    return g_appFolder;
}

QString DataFolder()
{
    return AppFolder() + QStringLiteral("/OakenmirrorData");
}

QString Native(const QString& colonPath)
{
    if (!colonPath.startsWith(QLatin1Char(':')))
        return colonPath;
    QString out = AppFolder();
    const QStringList parts = colonPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        if (p == QLatin1String(".") || p == QLatin1String(".."))
            continue;
        QString clean = p;
        // A "/" inside a part would open a further folder, and "../x" would climb out of the
        // application folder; it becomes ".._x".
        clean.replace(QLatin1Char('/'), QLatin1Char('_'));
        out += QLatin1Char('/') + clean;
    }
    // The split dropped the final ":", so the mark of a folder is put back: ":A:" ends in "/A/".
    if (colonPath.endsWith(QLatin1Char(':')) && !out.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
    return out;
}

bool SameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && Canonical(a) == Canonical(b);
}

bool LiesIn(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // The added "/" keeps "/data2/x" from counting as inside "/data". Only `folder` goes through
    // Native.
    return Canonical(path).startsWith(Canonical(Native(folder)) + QLatin1Char('/'));
}

QString PrefsFolder()
{
    QString folder = g_prefsFolder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(folder);
    return folder;
}

void SetPrefsFolder(const QString& folder)
{
    g_prefsFolder = folder;
}

QString PrefsFile()
{
    return PrefsFolder() + QStringLiteral("/Oakenmirror Prefs");
}

bool IsBareFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

bool IsHiddenName(const QString& name)
{
    return name.startsWith(QLatin1Char('.'));
}

// The result can still be empty or a folder step ("/../" leaves ".."), so it need not pass
// IsBareFileName.
QString StripPathSeparators(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            continue;
        out += c;
    }
    return out;
}

} // namespace Paths
