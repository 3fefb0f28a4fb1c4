#pragma once
// Reading the shipped data folder of the source tree in the data tests: its place, the files of a
// folder, and a file's lines after the checks every shipped text file must pass.
#include "core/MacRoman.h"
#include "common/TestEnv.h"

#include <QDirIterator>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ShippedFiles {

inline const QString kOpenContentLine =
    QStringLiteral("#The following is Open Gaming Content and is distributed under the Open Gaming License 1.0a");

inline QString DataFolder()
{
    return TestEnv::ShippedAppFolder() + QStringLiteral("/OakenmirrorData");
}

// The files of a folder and its sub-folders, sorted by path (hidden files, such as .keep, left out).
inline QStringList FilesIn(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The bytes of a shipped file as lines, after checking what every shipped text file must be:
// MacRoman, CR line ends (no LF), no other control characters, a CR after the last line, no
// overlong line.
inline QStringList ReadLines(const QString& path)
{
    const QByteArray bytes = TestEnv::ReadFile(path);
    const std::string name = path.toStdString();
    EXPECT_FALSE(bytes.isEmpty()) << name;
    if (bytes.isEmpty())
        return {};
    EXPECT_TRUE(bytes.endsWith('\r')) << name;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\r') {
            ADD_FAILURE() << name << ": control byte " << int(u);
            break;
        }
    }
    const QString text = MacRoman::Decode(bytes);
    EXPECT_EQ(MacRoman::Encode(text), bytes) << name;
    QStringList lines = text.split(QLatin1Char('\r'));
    lines.removeLast(); // after the final CR
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].size(), 500) << name << " line " << i + 1;
    return lines;
}

// The lines of a table file that are not "#" comments.
inline QStringList TableRows(const QString& path)
{
    QStringList rows;
    for (const QString& line : ReadLines(path))
        if (!line.startsWith(QLatin1Char('#')))
            rows << line;
    return rows;
}

} // namespace ShippedFiles
