#pragma once
// A named pipe nobody writes to or reads from, and a watch over work that must not wait on it.
// Opening such a pipe the ordinary way waits for the other end for ever; a test that did so would
// hang instead of failing. The watch gives the work its patience, then plays the missing partner:
// it opens the pipe for writing and closes it again, so a reader stuck in its open (or its read)
// sees the end of the file and goes on; and it opens the pipe for reading, which lets a writer stuck
// in its open go on, and reads what it writes until the work returns. Either way the work is
// reported as having waited.
#include <QString>

#include <chrono>
#include <functional>

class NamedPipe {
public:
    // Makes the pipe at `path` (the test fails when it cannot); removed again by the destructor.
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& Path() const { return m_path; }

    // Runs `work`; true when it returned without the watch having had to release a reader or a
    // writer of the pipe.
    bool FinishesWithoutWaiting(const std::function<void()>& work,
                                std::chrono::milliseconds patience = std::chrono::seconds(3)) const;
    // The same watch over a pipe made elsewhere (or a link to one) at `path`.
    static bool FinishesWithoutWaiting(const QString& path, const std::function<void()>& work,
                                       std::chrono::milliseconds patience = std::chrono::seconds(3));

private:
    QString m_path;
};
