#include "common/StoppedWrite.h"

#include "core/OutsideFiles.h"

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace StoppedWrite {

namespace {

constexpr int kStoppedCode = 71;
constexpr int kFinishedCode = 72;

} // namespace

Outcome Run(int nth, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return Outcome::Failed;
    if (child == 0) {
        // The child leaves by _exit alone: no destructor, no handler of the test runs in it, so the
        // test's temporary folders and its output are left to the test process.
        int writes = 0;
        OutsideFiles::SetBeforeReplaceHook([&writes, nth] {
            if (++writes == nth)
                ::_exit(kStoppedCode);
        });
        work();
        ::_exit(kFinishedCode);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return Outcome::Failed;
    }
    if (!WIFEXITED(status))
        return Outcome::Failed;
    return WEXITSTATUS(status) == kStoppedCode    ? Outcome::Stopped
           : WEXITSTATUS(status) == kFinishedCode ? Outcome::Finished
                                                  : Outcome::Failed;
}

} // namespace StoppedWrite
