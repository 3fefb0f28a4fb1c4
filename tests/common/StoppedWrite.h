#pragma once
// A program stopped part-way through writing a file (killed, or the machine switched off): `work`
// runs in a child process that ends at once, as a killed one does, when the `nth` write through the
// one way out (OutsideFiles::Write) has written its new file and not yet put it in place. What the
// child wrote until then stays on disk; nothing of the child returns to the test. The test process
// itself is left as it was.
#include <functional>

namespace StoppedWrite {

enum class Outcome {
    Stopped,  // the child ended at the nth write, between writing its new file and renaming it
    Finished, // `work` made fewer than `nth` writes
    Failed,   // the child could not be started, or ended otherwise
};

Outcome Run(int nth, const std::function<void()>& work);

} // namespace StoppedWrite
