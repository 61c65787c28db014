/*
 * Sends a run's output and then its error text through raw descriptor writes, and picks the exit
 * status by whether standard output took everything.
 */
#include "command_line/standard_output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace command_line {

namespace {

// Writes all of `text` to a file descriptor; false when it cannot.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part: of 10 bytes with 4 gone, the next call starts at byte 4 and
        // offers 6.
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

} // namespace

int WriteOutcome(const std::string& program, const std::string& output, const std::string& errors,
                 int status, int failureStatus) {
    if (!WriteAll(STDOUT_FILENO, output)) {
        // Saved first, since building or writing the message may change errno.
        const int error = errno;
        WriteAll(STDERR_FILENO,
                 program + ": cannot write to standard output: " + std::strerror(error) + "\n");
        return failureStatus;
    }
    WriteAll(STDERR_FILENO, errors);
    return status;
}

} // namespace command_line
