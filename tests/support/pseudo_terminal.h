#pragma once

// A pseudo-terminal to stand for a program's standard output: the screen
// end goes to the program, and what reached the screen waits at the other
// end to be read.

#include <QByteArray>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace fixture {

class PseudoTerminal {
public:
    PseudoTerminal() {
        terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0) {
            return;
        }
        available_ = true;
        screen_ = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY);
    }
    ~PseudoTerminal() {
        closeScreen();
        if (terminal_ >= 0) {
            ::close(terminal_);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // False when the system has no pseudo-terminal to give.
    bool available() const { return available_; }
    // The end a program writes to; -1 when it could not be opened.
    int screen() const { return screen_; }

    // Closes the screen end and returns whatever reached it (the first
    // bytes of it; empty when nothing did), without waiting.
    QByteArray shown() {
        closeScreen();
        ::fcntl(terminal_, F_SETFL, O_NONBLOCK);
        char shown[64];
        const ssize_t got = ::read(terminal_, shown, sizeof shown);
        return got > 0 ? QByteArray(shown, static_cast<qsizetype>(got)) : QByteArray();
    }

private:
    void closeScreen() {
        if (screen_ >= 0) {
            ::close(screen_);
            screen_ = -1;
        }
    }

    int terminal_ = -1;
    int screen_ = -1;
    bool available_ = false;
};

} // namespace fixture
