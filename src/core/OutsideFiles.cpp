#include "core/OutsideFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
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
        r.refusal = errno == ENXIO ? Refusal::NotAFile : errno == ENOENT ? Refusal::Missing : Refusal::CannotOpen;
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

// Why a file was not read, or not written, as the messages say it.
QString Why(Refusal refusal, Kind kind, bool writing)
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

} // namespace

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
    return shown;
}

QString RefusalMessage(const QString& path, Kind kind, Refusal refusal)
{
    return QStringLiteral("The file \"%1\" was not read: %2.").arg(ShownName(path), Why(refusal, kind, false));
}

QString TooLargeMessage(const QString& path, Kind kind)
{
    return RefusalMessage(path, kind, Refusal::TooLarge);
}

QString NotSavedMessage(const QString& path, Kind kind, Refusal refusal, const QString& detail)
{
    QString text = QStringLiteral("The file \"%1\" could not be saved: %2. ").arg(ShownName(path), Why(refusal, kind, true));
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
    } else if (errno != ENOENT) {
        return Refusal::CannotOpen; // a path through a file, no right to look
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (::stat(folder.constData(), &st) != 0)
        return Refusal::Missing;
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

Refusal Write(const QString& path, const QByteArray& bytes, Kind kind)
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
