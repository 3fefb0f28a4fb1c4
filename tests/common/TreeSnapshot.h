#pragma once
// A folder tree held in memory: taken once (the shipped data folder, read by every test that needs
// real data), then written out as a private, writable copy for each test. Writing the files from
// memory costs a fraction of copying them file by file from the source tree, which walks the tree,
// reads every file and copies it through a temporary file each time.
//
// Header-only, so the benchmarks can time it against the plain copy.
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class TreeSnapshot {
public:
    // Reads every folder and file below `from` (hidden ones too). A file that cannot be read makes
    // the snapshot invalid.
    explicit TreeSnapshot(const QString& from)
    {
        const QDir root(from);
        m_valid = root.exists();
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString rel = root.relativeFilePath(src);
            if (it.fileInfo().isDir()) {
                m_folders << rel;
                continue;
            }
            QFile f(src);
            if (!f.open(QIODevice::ReadOnly)) {
                m_valid = false;
                continue;
            }
            m_files.append({rel, f.readAll()});
        }
        // Parents before children, so each folder is made with one call.
        m_folders.sort();
    }

    bool IsValid() const { return m_valid; }
    int FileCount() const { return int(m_files.size()); }

    // Writes the tree below `to` (created when missing), replacing files of the same names; other
    // files below `to` are left alone. False when a folder or file could not be written.
    bool WriteTo(const QString& to) const
    {
        if (!m_valid || !QDir().mkpath(to))
            return false;
        QDir root(to);
        for (const QString& folder : m_folders) {
            if (!root.exists(folder) && !root.mkdir(folder))
                return false;
        }
        for (const File& file : m_files) {
            QFile f(to + QLatin1Char('/') + file.path);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(file.bytes) != file.bytes.size())
                return false;
        }
        return true;
    }

private:
    struct File {
        QString path; // relative to the tree's root
        QByteArray bytes;
    };
    QStringList m_folders; // relative to the tree's root
    QList<File> m_files;
    bool m_valid = false;
};
