#pragma once
// Pieces the benchmarks share: the statistic they report, and a private copy of the shipped data.
#include "core/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace BenchSupport {

// The machine is shared: the least time of the repetitions is the one least disturbed.
inline double Least(const std::vector<double>& times)
{
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Copies every file below `from` (hidden ones too) to the same place below `to`.
inline void CopyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + u'/' + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
}

// The source tree: OAKENMIRROR_SOURCE_DIR when set, else the folder above this file's.
inline QString SourceFolder()
{
    return qEnvironmentVariableIsEmpty("OAKENMIRROR_SOURCE_DIR")
               ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/..")
               : qEnvironmentVariable("OAKENMIRROR_SOURCE_DIR");
}

// A copy of the data folder `shipped` and an empty preferences folder, in use while the object
// lives, so a benchmark never changes the shipped files or the user's preferences.
class PrivateData {
public:
    explicit PrivateData(const QString& shipped)
    {
        CopyTree(shipped, m_app.path() + QStringLiteral("/OakenmirrorData"));
        Paths::SetAppFolder(m_app.path());
        Paths::SetPrefsFolder(m_prefs.path());
    }
    QString DataFolder() const { return m_app.path() + QStringLiteral("/OakenmirrorData"); }

private:
    QTemporaryDir m_app;
    QTemporaryDir m_prefs;
};

} // namespace BenchSupport
