#pragma once
// A test that works real modal dialogs fails, rather than hangs, when one never ends: while the
// object lives, once `timeoutMs` has passed, every modal window still open is ended (hidden, or
// closed where the test asks for that) and named in a failure, and so is every one opened after it.
// Made before the dialogs are opened and kept until they should all have ended; it does nothing
// once it is gone.
#include <QTimer>

class DialogRescue {
public:
    enum class End {
        Hide,  // hidden: its modal loop ends and its caller goes on
        Close, // closed, as its close box would (a window that refuses is hidden)
    };
    explicit DialogRescue(int timeoutMs, End end = End::Hide);
    DialogRescue(const DialogRescue&) = delete;
    DialogRescue& operator=(const DialogRescue&) = delete;

private:
    QTimer m_timer;
};
