// A call that nobody judged, for the one_way_in_and_out_unjudged test: built as an object of its own
// that nothing links and nothing runs, and handed to the check as if it were one of the programs'
// objects, from a target that links a Qt module nobody judged either (QtTest). The check must fail on
// both and name them; the test passes only when it does. getloadavg touches no file, but it is on no
// list: were it ever judged and listed, this call would have to become another that is on none.
#include <stdlib.h>

namespace OneWayInAndOutUnjudged {

double Load()
{
    double load[1] = {0};
    return ::getloadavg(load, 1) == 1 ? load[0] : 0;
}

} // namespace OneWayInAndOutUnjudged
