#include "common/NamedPipe.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

NamedPipe::NamedPipe(const QString& path) : m_path(path)
{
    QFile::remove(path);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

NamedPipe::~NamedPipe()
{
    ::unlink(QFile::encodeName(m_path).constData());
}

bool NamedPipe::FinishesWithoutWaiting(const std::function<void()>& work, std::chrono::milliseconds patience) const
{
    return FinishesWithoutWaiting(m_path, work, patience);
}

bool NamedPipe::FinishesWithoutWaiting(const QString& path, const std::function<void()>& work,
                                       std::chrono::milliseconds patience)
{
    const QByteArray native = QFile::encodeName(path);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> released{false};
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, patience, [&] { return done; }))
            return;
        // Still busy: the work may wait on the pipe, for a writer or for a reader.
        int reader = -1; // the watch's own reader, kept while a writer holds the pipe
        while (!done) {
            lock.unlock();
            if (reader < 0) {
                // A writer's open without waiting succeeds only while a reader has the pipe open
                // (or waits to), and closing it at once ends that reader's file.
                const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    released = true;
                    ::close(fd);
                }
                // A reader's open lets a writer waiting in its open go on; reading then finds
                // nothing yet, rather than the end of the file, while that writer holds the pipe.
                reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (reader >= 0) {
                char bytes[4096];
                ssize_t got = 0;
                while ((got = ::read(reader, bytes, sizeof bytes)) > 0)
                    released = true;
                if (got < 0 && errno == EAGAIN) {
                    released = true; // a writer holds the pipe: read on until the work returns
                } else {
                    ::close(reader);
                    reader = -1;
                }
            }
            lock.lock();
            finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
        }
        if (reader >= 0)
            ::close(reader);
    });
    try {
        work();
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_all();
        watch.join();
        throw;
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watch.join();
    return !released;
}
