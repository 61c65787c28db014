#include "hulltable/hulltable_command.h"

#include "command_line/standard_output.h"
#include "gamedata/paths.h"

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    // A reader that goes away (a closed pipe) is a write error like a full
    // disk, reported and ended with status 1, not a silent death by signal.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const hulltable::Outcome outcome = hulltable::RunHulltable(
        arguments, SHIPCARD_VERSION, gamedata::ProgramFolder, ::isatty(STDOUT_FILENO) == 1);
    return command_line::WriteOutcome("Hulltable", outcome.output, outcome.errors, outcome.status,
                                      hulltable::kBadFolderStatus);
}
