#pragma once
// The one way in for every file the program reads that a user or another program can put there:
// rules and data files, lists, name files, character and campaign files, print designs, pictures,
// the preferences, the startup rules and PCGen files. Each read
//   - opens the file without waiting (a named pipe with no writer would block an ordinary open),
//   - takes only a regular file (no pipe, device, socket or folder),
//   - refuses a file larger than its kind's limit, before reading it and while reading it (a file
//     that grows while it is read is cut off at the limit and refused),
// and returns the bytes or the reason it refused them. The limits, one per kind of file, live in the
// table below: far above any real file of the kind, low enough that no file can make the program
// work for minutes or take gigabytes.
//
// And the one way out for every file the program writes (Write): the bytes must be within the limit
// the reader of their kind accepts, so that what the program saves it can open again, and the
// target, after following symbolic links, must be a regular file or not exist yet. A pipe, a device,
// a socket or a folder in its place (or a link to one) is refused and left as it is: writing goes
// through a new file renamed over the target, which would put a file in place of a device node.
//
// Nothing here talks to the user. A reader or writer that shows its own messages asks Read() or
// Write() and tells the user itself (RefusalMessage and NotSavedMessage name the file and say why);
// the text-file shorthands of InputOutput_Module hand a refusal for size to the handler the shell
// installs (TellTooLarge), so that readers without messages of their own still say why a file was
// not read.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <limits>

namespace OutsideFiles {

inline constexpr qint64 kMB = 1024 * 1024;

enum class Kind {
    Character,    // a character file
    Campaign,     // a campaign file
    RulesData,    // class, race and creature class files, menu lists, tables, spell and item lists
    List,         // the list files the list browser shows (equipment, weapons, armour, ...)
    Names,        // a name file of the name generators
    StartupRules, // the startup rules file
    Preferences,  // the preferences file
    PageQueue,    // the print page queue
    PrintDesign,  // a print design template file
    Picture,      // a picture of the print designs (the file; its decoded size: kLargestDecodedPicture)
    PCGen,        // a PCGen data file chosen for the import
    Output,       // a file written for the user and never read back (a saved stat block): no limit
};

struct Limit {
    Kind kind;
    qint64 largestFile; // in bytes
    const char* what;   // how a message names a file of the kind
};

// BEGIN limits: the largest shipped data file is 34 KB, the largest print design 12 KB, the largest
// real PCGen race file about 500 KB; a character with every list full stays below 1 MB.
inline constexpr Limit kLimits[] = {
    {Kind::Character, 16 * kMB, "character file"},
    {Kind::Campaign, 16 * kMB, "campaign file"},
    {Kind::RulesData, 4 * kMB, "rules data file"},
    {Kind::List, 4 * kMB, "list file"},
    {Kind::Names, 4 * kMB, "name file"},
    {Kind::StartupRules, 1 * kMB, "startup rules file"},
    {Kind::Preferences, 4 * kMB, "preferences file"},
    {Kind::PageQueue, 1 * kMB, "page queue file"},
    {Kind::PrintDesign, 1 * kMB, "print design"},
    {Kind::Picture, 64 * kMB, "picture file"},
    {Kind::PCGen, 16 * kMB, "PCGen data file"},
    {Kind::Output, std::numeric_limits<qint64>::max(), "file"},
};

// The memory one picture may take once decoded (a small compressed file can unpack to gigabytes).
inline constexpr qint64 kLargestDecodedPicture = 128 * kMB;

// The most character sheets one PCGen import makes: each is a whole character sheet of some
// megabytes, and the largest real race file holds about 530 races.
inline constexpr int kMostImportedSheets = 1000;
// END limits

// The limit of a kind, in bytes, and as a message shows it ("16 MB").
constexpr qint64 LargestFile(Kind kind)
{
    for (const Limit& l : kLimits)
        if (l.kind == kind)
            return l.largestFile;
    return 0;
}
QString LimitText(qint64 bytes);
// "character file", "print design", ...
QString KindName(Kind kind);

enum class Refusal {
    None,
    Missing,     // nothing at the path (or a link to nothing): for a read, no file; a write creates it
    CannotOpen,  // not readable by the user; for a write: its folder is missing or not writable
    NotAFile,    // a folder, named pipe, device or socket (or a link to one)
    ReadOnly,    // for a write: the file is there and its own permissions forbid writing it
    NameTooLong, // the file's name (or the path of folders to it) is longer than the file system allows
    TooLarge,    // larger than its kind's limit, or grew past it while it was read; for a write: the
                 // bytes are larger than the limit, so the file would not open again
    ReadFailed,  // the system failed part-way through a read
    WriteFailed, // the system failed part-way through a write (a full disk): the old file stays
};

// True when a read refused a file that is there: a file the program must not write over on its own
// (a missing file is no refusal of that kind).
constexpr bool Refused(Refusal refusal)
{
    return refusal != Refusal::None && refusal != Refusal::Missing;
}

struct Result {
    QByteArray bytes; // empty unless the file was read
    Refusal refusal = Refusal::None;
    bool ok() const { return refusal == Refusal::None; }
};

// The whole file at `path` (a native path), or why it was not read.
Result Read(const QString& path, Kind kind);
// At most the first `count` bytes of the regular file at `path`, for tests of a file's first lines;
// no limit of a kind applies, since no more than `count` bytes are read.
Result ReadStart(const QString& path, qint64 count);

// What Read would refuse, judged from the file's type and size alone (nothing is opened or read):
// for a file a user just chose, so a window can refuse it before it acts on it.
Refusal Check(const QString& path, Kind kind);

// The file as every message names it: its name without the folders (control characters left out),
// a long one by its ends (NameInSentence), so that no message outgrows the screen.
QString ShownName(const QString& path);

// The longest name of a file (without its folders) the file systems the program runs on allow, in
// bytes of the name as it is written to the disk: UTF-8, where a letter beyond ASCII takes two to
// four bytes.
inline constexpr qsizetype kLongestName = 255;
// True when `name`, a file's name without its folders, is no longer than kLongestName once encoded
// as the disk takes it.
bool NameFits(const QString& name);
// Why a name longer than that cannot be a file's name, as a message puts it after a colon.
QString LongestNameText();

// What the user is told about a file that was not read, in one wording for every reader:
// The file "NAME" was not read: <why>. (Larger than the limit names the limit and the kind.)
QString RefusalMessage(const QString& path, Kind kind, Refusal refusal);
// The message for a file refused for its size: RefusalMessage for TooLarge.
QString TooLargeMessage(const QString& path, Kind kind);

// What Write would refuse of the target at `path` alone (its bytes aside), judged without opening
// it: NotAFile when the target, links followed, exists and is no regular file (or the links loop);
// ReadOnly when it is a regular file the user may not write; NameTooLong when its name (or its path)
// is longer than the file system allows; Missing when its folder is not there, CannotOpen when the
// folder cannot be written; None otherwise (a regular file the user may write,
// or none yet).
Refusal CheckWrite(const QString& path);

// Who writes a file. The new file a write makes beside its target bears a name that says so
// (IsNewFileName), so that one left behind by a writer stopped between writing it and renaming it
// (killed, or the machine switched off) is told from every other file, and its writer can clear it
// away without ever taking a file of the user's for one.
enum class Writer {
    Program,   // the application, saving what the user made or chose
    Placement, // the build, placing the shipped data folder
};

// Writes `bytes` as the whole file at `path` (a native path): into a new file beside the final
// target (symbolic links followed once, when the write begins), renamed over that target once
// everything was written. The new file is made without a name where the file system allows (so
// that a write stopped while its bytes go in leaves nothing), and is named, just before the rename,
// ".<target's name>.oakenmirror-saving-<6 letters or digits>" ("-placing-" for the placement; a long
// target name is cut so that the name fits): the leading "." keeps a copy a stopped write left out
// of every list of files the program shows, and out of a file dialog's. A target that is there
// keeps its permissions. Refuses, writing nothing, bytes above `kind`'s limit (TooLarge) and a
// target CheckWrite refuses; the target is looked at again just before the rename, and whatever
// took its place meanwhile (a pipe, a device, a link) is refused and left as it is. A write that
// fails part-way leaves the old file as it was (WriteFailed), and no new file. None when written.
Refusal Write(const QString& path, const QByteArray& bytes, Kind kind, Writer writer = Writer::Program);

// True when `fileName` (a name without its folder) is one Write gives its new file: by any writer, or
// by `writer`. Once no write is under way, such a file is a copy a stopped write left.
bool IsNewFileName(const QString& fileName);
bool IsNewFileName(const QString& fileName, Writer writer);

// Removes the copies stopped writes of `writer` left directly in `folder` (not below it): regular
// files bearing a new file's name of that writer. Anything else of such a name (a link, a folder) is
// not the writer's and stays. Returns the names of the copies that could not be removed. Call it only
// while no write of that writer can be under way in the folder (the placement holds its FolderLock).
QStringList RemoveLeftNewFiles(const QString& folder, Writer writer);

// For tests: `hook` runs in every Write once the new file is written and named, just before the
// target is looked at again and replaced, so that a test can change what lies there as another
// program could meanwhile, or stop the program there (null removes it). Returns the hook it replaces.
using BeforeReplaceHook = std::function<void()>;
BeforeReplaceHook SetBeforeReplaceHook(BeforeReplaceHook hook);

// Holds the folder at `folder` for this process while the object lives, so that two processes that
// each read, decide and write several files in that folder (two builds placing one data folder) take
// turns instead of mixing their work: a second holder waits, at most `waitMs`, for the first to let
// go. It is the system's advisory lock on the folder itself: nothing is written, nothing stays behind
// when the process ends however it ends, and only those who ask for the folder wait (no reader or
// writer is stopped). Opening the folder cannot wait: anything but a folder there is refused.
class FolderLock {
public:
    enum class State {
        Held,        // this process holds the folder
        Busy,        // another holder kept it for the whole wait
        Unavailable, // no folder there that this process may open, or no locks on its file system
    };
    FolderLock(const QString& folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State state() const { return m_state; }

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

// What the user is told about a file that was not written, in one wording for every writer:
// The file "NAME" could not be saved: <why>. <detail >Nothing was changed on disk.
// `detail` says more where the writer knows it (which field made the file too large).
QString NotSavedMessage(const QString& path, Kind kind, Refusal refusal, const QString& detail = QString());
// The detail for a save refused for its size: the field that takes the most room, and how much.
QString LongestFieldDetail(const QString& field, qint64 bytes);

// Renames the entry at `path` (a refused file, or a link: the link itself, never its target) to a
// free name beside it, "<name> (not read)" or "<name> (not read 2)", ..., so that a new file can
// take its place while the old one is kept. The new path, or "" when it could not be renamed.
QString KeepAside(const QString& path);

// Where refusals for size go when the reader has no message of its own: the shell installs a
// handler that shows TooLargeMessage (null removes it; without one nothing is shown). Returns the
// handler it replaces.
using TooLargeHandler = std::function<void(const QString& path, Kind kind)>;
TooLargeHandler SetTooLargeHandler(TooLargeHandler handler);
void TellTooLarge(const QString& path, Kind kind);

} // namespace OutsideFiles
