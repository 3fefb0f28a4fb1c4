// The tests' rescue of dialogs that never end: a program that asks again whatever the answer (a
// dialog opened anew each time one is ended) stops the test program with a failure once the rescue
// has ended its bounded number of dialogs, rather than keeping it running for ever.
#include "common/DialogRescue.h"

#include <QDialog>

#include <cstdlib>

#include <gtest/gtest.h>

TEST(DialogRescueTest, DialogsThatKeepComingStopTheTestProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const DialogRescue rescue(10);
            // The loop ends, far past the rescue's bound, only so that a rescue without one lets this
            // child end rather than hang.
            for (int asked = 0; asked < 10 * DialogRescue::kMostEnded; ++asked) {
                QDialog dialog;
                dialog.exec();
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "dialogs were ended and more keep coming");
}
