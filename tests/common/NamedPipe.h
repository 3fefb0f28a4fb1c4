#pragma once
// A named pipe nobody writes to, and a watch over work that must not wait on it. Opening such a pipe
// the ordinary way waits for a writer for ever; a test that did so would hang instead of failing.
// The watch gives the work its patience, then plays the missing writer: it opens the pipe for
// writing and closes it again, over and over until the work returns, so a reader stuck in its open
// (or its read) sees the end of the file and goes on, and the work is reported as having waited.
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

    // Runs `work`; true when it returned without the watch having had to release a reader.
    bool FinishesWithoutWaiting(const std::function<void()>& work,
                                std::chrono::milliseconds patience = std::chrono::seconds(3)) const;

private:
    QString m_path;
};
