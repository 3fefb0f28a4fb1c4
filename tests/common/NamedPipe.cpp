#include "common/NamedPipe.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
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
    const QByteArray native = QFile::encodeName(m_path);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> released{false};
    std::thread watch([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, patience, [&] { return done; }))
            return;
        // Still busy: a reader waits on the pipe. A writer's open without waiting succeeds only
        // while a reader has the pipe open (or waits to), and closing it at once ends that reader's
        // file.
        while (!done) {
            lock.unlock();
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
            lock.lock();
            finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
        }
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
