#pragma once
// Placing the shipped data folder: every build puts the source tree's data folder beside the
// executable (src/place_data.cpp runs Place), over whatever an earlier build and its user left
// there. What the build places, by what lies at each shipped path:
//   - nothing: the shipped folder or file is made;
//   - a file outside UserData: it takes the shipped bytes when it differs (those files follow the
//     source tree);
//   - a file under UserData: it is the user's once placed, and is replaced only while it still holds
//     the bytes the build itself placed there. The build keeps a record of those (the file
//     kRecordName in the data folder: the SHA-256 of what it placed at each path, and a mark on each
//     path it left as the user's), so a fix reaches those who never changed the file, while a file
//     the user set to any bytes (an earlier shipped version included: the program writes those bytes
//     when the user chooses them) stays theirs. What the record lacks it learns from the files: one
//     that holds this version's bytes, at a path the record does not know as the user's, was placed
//     by a build (the record of an older build that ran beside another could miss it).
//     Without a record (an install made before the build kept one, or the record deleted), the list
//     of earlier shipped versions (cmake/ShippedBefore.cmake) judges: a file still byte for byte one
//     of them counts as never changed and is replaced, and the build names each such file in a line
//     of its own. With a record that is there but of no use (damaged, too large, a link, a folder, a
//     pipe, unreadable), every file that differs from this version's is the user's and stays; the
//     build says so in one line and writes a new record, unless what is there is no regular file it
//     may replace (that is left as it is, and every build says so again);
//   - anything else (a folder where a file is shipped, a named pipe, a device, a symbolic link,
//     whatever it leads to, or anything but a folder where a folder is shipped), and a file the
//     build may not read, or too large to be a version it shipped: left as it is, with all it
//     holds, and the build says so and goes on. Nothing that is no regular file is opened, so
//     nothing can make the build wait. A file or folder the build may not write is left as it is
//     too, with a line: nothing the user may lock stops the build.
// One placement into a folder at a time: a second one (two builds, or a build and the one run.sh
// starts) waits until the first has written its record, so the record names every file placed (after
// a minute it goes on, says so, and a later build mends what the record then misses).
// A placement stopped between writing a file's new copy and renaming it over the file leaves that
// copy, under a name only the placement gives its copies (OutsideFiles::Writer::Placement); the next
// one that holds the folder removes those copies from the folders it places files in, and nothing
// else: a copy a save of the program left, and a file of the user's that only looks like a copy, stay.
// Files that work together are decided as a set before anything is written: the print designs and
// their page queue. When a design is refreshed from an earlier version whose lists now print, in
// part, on other pages (its line in the list names them), a page queue the user changed gains those
// pages right after the refreshed design's name, unless it names them already, so the pages the user
// queued go on printing every list they printed. When the queue cannot take such a page (the build
// may not write it or read it, it is a link or too large, or the page's name is borne by the user's
// own design), the designs whose lists would move stay as they are, and the build says which page
// to queue by hand. A queue the build refreshed or placed is the shipped one, which names every
// shipped page. A design refreshed from its current version onwards adds nothing, so a page the
// user takes out of the queue afterwards stays out.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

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

// The record of what the build placed, in the data folder under this name: its first line
// kRecordHeader, then one line a placed file, "<SHA-256> <path below the data folder>" (64 lower-case
// hex digits, one space, a path under UserData with "/" between folders), each ended by a line feed
// (UTF-8). A path may have more than one line: a build lists the old and the new bytes of a file while
// it replaces it, so that a build stopped part-way still knows the file as its own.
inline constexpr const char* kRecordName = ".placed-files";
inline constexpr const char* kRecordHeader = "Oakenmirror placed files 1";
// The sum a path the build left as the user's is listed with (a file the user changed since a build
// placed it, or one no build placed): no bytes have it, so the record knows that path as the user's,
// and the build keeps the file even once it holds this version's bytes again.
inline constexpr const char* kUsersOwn = "0000000000000000000000000000000000000000000000000000000000000000";
// Sums of the bytes the build placed, by path below the data folder.
using Record = QMap<QString, QSet<QByteArray>>;
// The record in `text`, or nothing when it is damaged in any way (then no line of it is trusted).
std::optional<Record> ReadRecord(const QByteArray& text);
// The text of `record`, paths and sums in order.
QByteArray FormatRecord(const Record& record);

struct Report {
    QStringList notes;    // what the user should hear of: entries left alone, files the build may not
                          // write, pages added to a queue or to queue by hand, a damaged record
    QStringList failures; // what leaves the build without a data folder: the shipped folder could not
                          // be read, the data folder could not be made
    bool ok() const { return failures.isEmpty(); }
};

// Places the shipped data folder `shipped` (a native path) at `installed`, made when missing, and
// keeps the record there.
Report Place(const QString& shipped, const QString& installed, const QList<EarlierVersion>& earlier);

} // namespace DataPlacement
