#include "core/OutsideFiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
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
        r.refusal = errno == ENXIO ? Refusal::NotAFile : Refusal::CannotOpen;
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
        r.refusal = Refusal::CannotOpen;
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
    if (path.isEmpty() || !info.exists())
        return Refusal::CannotOpen;
    if (!info.isFile())
        return Refusal::NotAFile;
    if (info.size() > LargestFile(kind))
        return Refusal::TooLarge;
    return Refusal::None;
}

QString TooLargeMessage(const QString& path, Kind kind)
{
    const QString shown = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    return QStringLiteral("The file \"%1\" was not read: it is larger than %2, the most a %3 may hold.")
        .arg(shown, LimitText(LargestFile(kind)), KindName(kind));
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
