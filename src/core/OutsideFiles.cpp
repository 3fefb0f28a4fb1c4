#include "core/OutsideFiles.h"

#include "core/BoundedField.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace OutsideFiles {

namespace {

TooLargeHandler& Handler()
{
    static TooLargeHandler handler;
    return handler;
}

BeforeReplaceHook& BeforeReplace()
{
    static BeforeReplaceHook hook;
    return hook;
}

// Reads the regular file at `path`, at most `most` bytes of it. With `refuseMore`, a file that
// holds more than `most` bytes (when opened, or by the time it is read) is refused as too large;
// without, its first `most` bytes are the result.
Result ReadAtMost(const QString& path, qint64 most, bool refuseMore)
{
    Result r;
#ifdef Q_OS_UNIX
    // Straight system calls: some readers open a file per result (the name generator reads its file
    // afresh for every name), and Qt's file classes cost about twice as much per open. O_NONBLOCK
    // keeps the open from waiting for a writer on a named pipe; the type test then refuses it.
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        r.refusal = Refusal::CannotOpen;
        return r;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        r.refusal = errno == ENXIO          ? Refusal::NotAFile
                    : errno == ENOENT       ? Refusal::Missing
                    : errno == ENAMETOOLONG ? Refusal::NameTooLong
                                            : Refusal::CannotOpen;
        return r;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.refusal = Refusal::NotAFile;
        return r;
    }
    if (refuseMore && qint64(st.st_size) > most) {
        ::close(fd);
        r.refusal = Refusal::TooLarge;
        return r;
    }
    // One byte past what may be kept: a file that grew past the limit since the size was taken
    // fills it, and is refused instead of being read on. The buffer starts at the size seen (plus
    // that byte) and grows only for a file that grows.
    const qint64 cap = most + (refuseMore ? 1 : 0);
    QByteArray bytes(qsizetype(std::min<qint64>(std::max<qint64>(qint64(st.st_size), 0), most) + 1), Qt::Uninitialized);
    qint64 have = 0;
    while (have < cap) {
        if (have == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(cap, have + std::max<qint64>(have, 4096))));
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(std::min<qint64>(bytes.size(), cap) - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            r.refusal = Refusal::ReadFailed;
            return r;
        }
        if (got == 0)
            break;
        have += got;
    }
    ::close(fd);
    if (refuseMore && have > most) {
        r.refusal = Refusal::TooLarge;
        return r;
    }
    bytes.truncate(qsizetype(have));
    r.bytes = std::move(bytes);
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        r.refusal = path.isEmpty() ? Refusal::CannotOpen : Refusal::Missing;
        return r;
    }
    if (!info.isFile()) {
        r.refusal = Refusal::NotAFile;
        return r;
    }
    if (refuseMore && info.size() > most) {
        r.refusal = Refusal::TooLarge;
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.refusal = Refusal::CannotOpen;
        return r;
    }
    QByteArray bytes = f.read(most + (refuseMore ? 1 : 0));
    if (refuseMore && bytes.size() > most) {
        r.refusal = Refusal::TooLarge;
        return r;
    }
    r.bytes = std::move(bytes);
#endif
    return r;
}

// Why the file at `path` was not read, or not written, as the messages say it.
QString Why(Refusal refusal, Kind kind, bool writing, const QString& path)
{
    switch (refusal) {
    case Refusal::None: break;
    case Refusal::Missing:
        return writing ? QStringLiteral("its folder is missing") : QStringLiteral("there is no such file");
    case Refusal::CannotOpen:
        return writing ? QStringLiteral("its folder is missing or cannot be written")
                       : QStringLiteral("it could not be opened");
    case Refusal::NotAFile: return QStringLiteral("it is not a regular file");
    case Refusal::ReadOnly: return QStringLiteral("it is read-only");
    case Refusal::NameTooLong:
        return NameFits(QFileInfo(path).fileName()) ? QStringLiteral("the path of folders to it is too long")
                                                    : QStringLiteral("its name is too long: ") + LongestNameText();
    case Refusal::TooLarge:
        return QStringLiteral("it %1 larger than %2, the most a %3 may hold")
            .arg(writing ? QStringLiteral("would be") : QStringLiteral("is"), LimitText(LargestFile(kind)),
                 KindName(kind));
    case Refusal::ReadFailed: return QStringLiteral("reading it failed part-way");
    case Refusal::WriteFailed: return QStringLiteral("writing it failed part-way (is the disk full?)");
    }
    return QString();
}

// The path's final target, symbolic links followed as far as they lead (to a target that may not
// exist yet): the file a write replaces, in the folder its new file is made in.
QString FinalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

// Renames `from` to `to` unless something is at `to` already (that is never replaced).
bool RenameToFreeName(const QString& from, const QString& to)
{
#if defined(Q_OS_LINUX)
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: the name was free a moment ago.
    struct stat st;
    return ::lstat(t.constData(), &st) != 0 && errno == ENOENT && ::rename(f.constData(), t.constData()) == 0;
#else
    return !QFileInfo(to).exists() && !QFileInfo(to).isSymLink() && QFile::rename(from, to);
#endif
}

// The mark of a writer's new files, between the target's name and the random part.
QLatin1String NewFileMark(Writer writer)
{
    return writer == Writer::Placement ? QLatin1String(".oakenmirror-placing-") : QLatin1String(".oakenmirror-saving-");
}

constexpr qsizetype kRandomPart = 6;

// A name for the new file of a write by `writer` replacing the file named `targetName`, with a random
// part drawn anew for each call (from Qt's generator: the rolls of the game keep their own source).
QString NewFileName(const QString& targetName, Writer writer)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (qsizetype i = 0; i < kRandomPart; ++i)
        random += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    QString stem = targetName;
    const auto name = [&] { return QLatin1Char('.') + stem + NewFileMark(writer) + random; };
    while (QFile::encodeName(name()).size() > kLongestName && !stem.isEmpty())
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return name();
}

bool IsAsciiLetterOrDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

} // namespace

bool IsNewFileName(const QString& fileName, Writer writer)
{
    const QLatin1String mark = NewFileMark(writer);
    const qsizetype at = fileName.size() - kRandomPart - mark.size();
    return at >= 1 && fileName.startsWith(QLatin1Char('.')) && QStringView(fileName).mid(at, mark.size()) == mark
           && std::all_of(fileName.cend() - kRandomPart, fileName.cend(), IsAsciiLetterOrDigit);
}

bool IsNewFileName(const QString& fileName)
{
    return IsNewFileName(fileName, Writer::Program) || IsNewFileName(fileName, Writer::Placement);
}

QString KindName(Kind kind)
{
    for (const Limit& l : kLimits)
        if (l.kind == kind)
            return QString::fromLatin1(l.what);
    return QStringLiteral("file");
}

QString LimitText(qint64 bytes)
{
    if (bytes >= kMB && bytes % kMB == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMB);
    if (bytes >= 1024 && bytes % 1024 == 0)
        return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

Result Read(const QString& path, Kind kind)
{
    return ReadAtMost(path, LargestFile(kind), true);
}

Result ReadStart(const QString& path, qint64 count)
{
    return ReadAtMost(path, std::max<qint64>(count, 0), false);
}

Refusal Check(const QString& path, Kind kind)
{
    // QFileInfo takes the file's status without opening it, so a named pipe cannot block it.
    const QFileInfo info(path);
    if (path.isEmpty())
        return Refusal::CannotOpen;
    if (!info.exists())
        return Refusal::Missing;
    if (!info.isFile())
        return Refusal::NotAFile;
    if (info.size() > LargestFile(kind))
        return Refusal::TooLarge;
    return Refusal::None;
}

QString ShownName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QString shown;
    for (const QChar c : name.isEmpty() ? path : name)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            shown += c;
    return NameInSentence(shown);
}

bool NameFits(const QString& name)
{
    return QFile::encodeName(name).size() <= kLongestName;
}

QString LongestNameText()
{
    return QStringLiteral("a file name may hold at most %1 bytes, and a letter beyond plain English ones takes two "
                          "to four of them")
        .arg(kLongestName);
}

QString RefusalMessage(const QString& path, Kind kind, Refusal refusal)
{
    return QStringLiteral("The file \"%1\" was not read: %2.").arg(ShownName(path), Why(refusal, kind, false, path));
}

QString TooLargeMessage(const QString& path, Kind kind)
{
    return RefusalMessage(path, kind, Refusal::TooLarge);
}

QString NotSavedMessage(const QString& path, Kind kind, Refusal refusal, const QString& detail)
{
    QString text = QStringLiteral("The file \"%1\" could not be saved: %2. ").arg(ShownName(path), Why(refusal, kind, true, path));
    if (!detail.isEmpty())
        text += detail + QLatin1Char(' ');
    return text + QStringLiteral("Nothing was changed on disk.");
}

QString LongestFieldDetail(const QString& field, qint64 bytes)
{
    const QString size = bytes >= kMB ? QStringLiteral("more than %1 MB").arg(bytes / kMB)
                                      : QStringLiteral("%1 KB").arg(std::max<qint64>(bytes / 1024, 1));
    return QStringLiteral("Its longest field, \"%1\", holds %2 of text: shorten it and save again.").arg(field, size);
}

namespace {

// What CheckWrite and Write refuse of `target`, the final target of the path a write replaces (no
// link left to follow). The entry there is taken as it is, so that a link put there since the target
// was found, or a loop of links, counts as no regular file.
Refusal CheckTarget(const QString& target)
{
    // Judged before the system is asked: a name too long for a file is no folder's fault.
    if (!NameFits(QFileInfo(target).fileName()))
        return Refusal::NameTooLong;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(target);
    struct stat st;
    if (::lstat(native.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return Refusal::NotAFile;
        // The file's own permission first: a file the user made read-only is not replaced, even
        // where its folder would let a new file take its place.
        if (::access(native.constData(), W_OK) != 0)
            return Refusal::ReadOnly;
    } else if (errno == ENAMETOOLONG) {
        return Refusal::NameTooLong; // the path of folders to it
    } else if (errno != ENOENT) {
        return Refusal::CannotOpen; // a path through a file, no right to look
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::stat(folder.constData(), &st) != 0)
        return errno == ENAMETOOLONG ? Refusal::NameTooLong : Refusal::Missing;
    if (!S_ISDIR(st.st_mode) || ::access(folder.constData(), W_OK | X_OK) != 0)
        return Refusal::CannotOpen;
#else
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink()) {
        if (!info.isFile() || info.isSymLink())
            return Refusal::NotAFile;
        if (!info.isWritable())
            return Refusal::ReadOnly;
    }
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return Refusal::Missing;
    if (!folder.isDir() || !folder.isWritable())
        return Refusal::CannotOpen;
#endif
    return Refusal::None;
}

} // namespace

Refusal CheckWrite(const QString& path)
{
    return path.isEmpty() ? Refusal::CannotOpen : CheckTarget(FinalTarget(path));
}

#ifdef Q_OS_UNIX
namespace {

// The new file of a write, in the target's folder. Where the file system allows, it is made without
// a name, so that a write stopped while the bytes go in leaves nothing behind, and is given its name
// (the new file's name of its writer) only once everything is written, just before the rename.
struct NewFile {
    int fd = -1;
    QByteArray path; // native; empty while it has no name
};

// Makes the new file's entry beside `target` with `make`, drawing a new random part until a name is
// free. Its path, or "" (`make` sets errno).
template <typename Make>
QByteArray MakeUnderFreeName(const QFileInfo& target, Writer writer, Make make)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path =
            QFile::encodeName(target.absolutePath() + QLatin1Char('/') + NewFileName(target.fileName(), writer));
        if (make(path))
            return path;
        if (errno != EEXIST && errno != EINTR)
            break;
    }
    return QByteArray();
}

NewFile MakeNewFile(const QString& target, Writer writer, mode_t mode)
{
    const QFileInfo info(target);
    NewFile file;
#ifdef O_TMPFILE
    // Naming it later goes through its descriptor's entry under /proc.
    if (::access("/proc/self/fd", X_OK) == 0) {
        file.fd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (file.fd >= 0)
            return file;
    }
#endif
    file.path = MakeUnderFreeName(info, writer, [&](const QByteArray& path) {
        file.fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        return file.fd >= 0;
    });
    return file;
}

// Gives a new file made without a name its name beside `target`. False when it could not be named.
bool Name(NewFile& file, const QString& target, Writer writer)
{
    if (!file.path.isEmpty())
        return true;
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(file.fd);
    file.path = MakeUnderFreeName(QFileInfo(target), writer, [&](const QByteArray& path) {
        return ::linkat(AT_FDCWD, entry.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0;
    });
    return !file.path.isEmpty();
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

// The bytes on the disk before the new file takes the target's name, so that a machine switched
// off just after the rename finds the new bytes, not an empty file. A file system that cannot sync
// is no failure.
bool Synced(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno == EINVAL || errno == EROFS;
    }
    return true;
}

} // namespace
#endif

Refusal Write(const QString& path, const QByteArray& bytes, Kind kind, Writer writer)
{
    if (qint64(bytes.size()) > LargestFile(kind))
        return Refusal::TooLarge;
    if (path.isEmpty())
        return Refusal::CannotOpen;
    // The file the write replaces, found once: the checks, the new file beside it and the rename all
    // use this one path, so a link changed meanwhile cannot send the new file anywhere else.
    const QString target = FinalTarget(path);
    if (const Refusal refusal = CheckTarget(target); refusal != Refusal::None)
        return refusal;
#ifdef Q_OS_UNIX
    // A file that is there keeps its permissions (the new file is nobody else's until it has them); a
    // new one gets those the user's umask leaves.
    const QByteArray native = QFile::encodeName(target);
    struct stat st;
    const bool there = ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
    NewFile file = MakeNewFile(target, writer, there ? 0600 : 0666);
    if (file.fd < 0)
        return Refusal::CannotOpen;
    if (there)
        ::fchmod(file.fd, st.st_mode & 0777);
    const bool written = WriteAll(file.fd, bytes) && Synced(file.fd) && Name(file, target, writer);
    // Closing reports what the file system could not write until then (a network folder).
    const bool closed = ::close(file.fd) == 0;
    // And the target is looked at again just before the rename, in case something else took its
    // place while the new file was written.
    Refusal refusal = Refusal::None;
    if (!written || !closed) {
        refusal = Refusal::WriteFailed;
    } else {
        if (BeforeReplace())
            BeforeReplace()();
        refusal = CheckTarget(target);
    }
    if (refusal == Refusal::None && ::rename(file.path.constData(), native.constData()) != 0)
        refusal = Refusal::WriteFailed;
    if (refusal != Refusal::None && !file.path.isEmpty())
        ::unlink(file.path.constData());
    return refusal;
#else
    Q_UNUSED(writer);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return Refusal::CannotOpen;
    // The flush is checked on its own: QSaveFile commits a file the disk took only in part. And the
    // target is looked at again just before the rename, in case something else took its place
    // while the new file was written.
    Refusal refusal = Refusal::None;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        refusal = Refusal::WriteFailed;
    } else {
        if (BeforeReplace())
            BeforeReplace()();
        refusal = CheckTarget(target);
    }
    if (refusal != Refusal::None) {
        file.cancelWriting();
        file.commit(); // removes the new file
        return refusal;
    }
    return file.commit() ? Refusal::None : Refusal::WriteFailed;
#endif
}

QStringList RemoveLeftNewFiles(const QString& folder, Writer writer)
{
    QStringList notRemoved;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsNewFileName(name, writer))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
#ifdef Q_OS_UNIX
        // The entry itself is judged, never what a link leads to, and only a regular file goes.
        const QByteArray native = QFile::encodeName(path);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlink(native.constData()) != 0 && errno != ENOENT)
            notRemoved << name;
#else
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        if (!QFile::remove(path))
            notRemoved << name;
#endif
    }
    return notRemoved;
}

FolderLock::FolderLock(const QString& folder, int waitMs)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    // O_DIRECTORY refuses a named pipe before it is opened, so nothing here can wait on one.
    m_fd = native.isEmpty() ? -1
                            : ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0)
        return;
    const QDeadlineTimer deadline(std::max(waitMs, 0));
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_state = State::Held;
            return;
        }
        const int why = errno;
        if (why == EINTR)
            continue;
        if (why != EWOULDBLOCK || deadline.hasExpired()) {
            m_state = why == EWOULDBLOCK ? State::Busy : State::Unavailable;
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        QThread::msleep(10);
    }
#else
    Q_UNUSED(folder);
    Q_UNUSED(waitMs);
#endif
}

FolderLock::~FolderLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd); // lets go of the lock
#endif
}

QString KeepAside(const QString& path)
{
    const QFileInfo info(path);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.fileName();
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            stem + (n == 1 ? QStringLiteral(" (not read)") : QStringLiteral(" (not read %1)").arg(n));
        if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
            continue;
        if (RenameToFreeName(path, aside))
            return aside;
    }
    return QString();
}

BeforeReplaceHook SetBeforeReplaceHook(BeforeReplaceHook hook)
{
    return std::exchange(BeforeReplace(), std::move(hook));
}

TooLargeHandler SetTooLargeHandler(TooLargeHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

void TellTooLarge(const QString& path, Kind kind)
{
    if (Handler())
        Handler()(path, kind);
}

} // namespace OutsideFiles
