#pragma once

// While an object of this class lives, the signals that end a program when
// asked to (a Ctrl+C, a hang-up, a kill other than SIGKILL) wait; one that
// came in the meantime ends the program when the object goes. For the short
// spans in which a file has a name it must not be left with.

#include <csignal>
#include <pthread.h>

namespace shipcard {

class TerminationSignalsHeld {
public:
    TerminationSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
            sigaddset(&held, signal);
        }
        pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    TerminationSignalsHeld(const TerminationSignalsHeld&) = delete;
    TerminationSignalsHeld& operator=(const TerminationSignalsHeld&) = delete;
    ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_{};
};

} // namespace shipcard
