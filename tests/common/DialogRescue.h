#pragma once
// A test that works real modal dialogs fails, rather than hangs, when one never ends: while the
// object lives, once `timeoutMs` has passed, every modal window still open is ended (hidden, or
// closed where the test asks for that) and named in a failure, and so is every one opened after it,
// up to kMostEnded in all: a program that opens one dialog after another without end (a question
// asked again whatever the answer) then stops the test program with a failure, rather than keeping
// it running for ever. Made before the dialogs are opened and kept until they should all have
// ended; it does nothing once it is gone.
#include <QTimer>

class DialogRescue {
public:
    enum class End {
        Hide,  // hidden: its modal loop ends and its caller goes on
        Close, // closed, as its close box would (a window that refuses is hidden)
    };
    // The dialogs one rescue ends before it stops the test program.
    static constexpr int kMostEnded = 20;

    explicit DialogRescue(int timeoutMs, End end = End::Hide);
    DialogRescue(const DialogRescue&) = delete;
    DialogRescue& operator=(const DialogRescue&) = delete;

private:
    QTimer m_timer;
    int m_ended = 0;
};
