#pragma once
// Placing the shipped data folder: every build puts the source tree's data folder beside the
// executable (src/place_data.cpp runs Place), over whatever an earlier build and its user left
// there. What the build places, by what lies at each shipped path:
//   - nothing: the shipped folder or file is made;
//   - a file outside UserData: it takes the shipped bytes when it differs (those files follow the
//     source tree);
//   - a file under UserData: it is the user's once placed, and is replaced only while it is still,
//     byte for byte, an earlier shipped version of that file (cmake/ShippedBefore.cmake lists them
//     by checksum), so a fix reaches those who never changed the file;
//   - anything else (a folder where a file is shipped, a named pipe, a device, a symbolic link,
//     whatever it leads to, or anything but a folder where a folder is shipped): left as it is,
//     with all it holds, and the build says so and goes on. Nothing that is no regular file is
//     opened, so nothing can make the build wait.
// Files that work together are refreshed as a set: the print designs and their page queue. When a
// design is refreshed from an earlier version whose lists now print, in part, on other pages (its
// line in the list names them), a page queue the user changed gains those pages right after the
// refreshed design's name, unless it names them already, so the pages the user queued go on
// printing every list they printed. A queue the build refreshed or placed is the shipped one,
// which names every shipped page. A design refreshed from its current version onwards adds
// nothing, so a page the user takes out of the queue afterwards stays out.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace DataPlacement {

// An earlier shipped version of a file under UserData.
struct EarlierVersion {
    QString path;      // below the data folder, "/" between folders: "UserData/SkillsList"
    QByteArray sha256; // of the version's bytes, as 64 lower-case hex digits
    // For a print design: the pages that now print part of what this version printed.
    QStringList pagesTakingOver;
};

struct EarlierVersions {
    QList<EarlierVersion> versions;
    QString error; // "" when the list was read whole
};

// Reads the list of earlier shipped versions (cmake/ShippedBefore.cmake): every line holding one
// quoted entry "<path>|<SHA-256>" or "<path>|<SHA-256>|<page>|<page>...". Other lines (comments,
// the CMake around the entries) are skipped; a quoted entry of another shape is an error naming its
// line.
EarlierVersions ReadEarlierVersions(const QByteArray& text);

// The SHA-256 of `bytes` as the list writes it.
QByteArray Sha256(const QByteArray& bytes);

struct Report {
    QStringList notes;    // what the user should hear of: entries left alone, pages added to a queue
    QStringList failures; // shipped files that could not be read or placed
    bool ok() const { return failures.isEmpty(); }
};

// Places the shipped data folder `shipped` (a native path) at `installed`, made when missing.
Report Place(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier);

} // namespace DataPlacement
