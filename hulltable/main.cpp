#include "hulltable/hulltable_command.h"

#include "gamedata/paths.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Writes all of `text` to a file descriptor; false when it cannot.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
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

int main(int argc, char** argv) {
    // A reader that goes away (a closed pipe) is a write error like a full
    // disk, reported and ended with status 1, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const hulltable::Outcome outcome = hulltable::RunHulltable(
        arguments, SHIPCARD_VERSION, gamedata::ProgramFolder, ::isatty(STDOUT_FILENO) == 1);
    if (!WriteAll(STDOUT_FILENO, outcome.output)) {
        const int error = errno;
        WriteAll(STDERR_FILENO, std::string("Hulltable: cannot write to standard output: ") +
                                    std::strerror(error) + "\n");
        return hulltable::kBadFolderStatus;
    }
    WriteAll(STDERR_FILENO, outcome.errors);
    return outcome.status;
}
