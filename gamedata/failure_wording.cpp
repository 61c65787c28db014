/*
 * Words a failure for the user, swapping in start-up advice only when a data file is missing.
 */
#include "gamedata/failure_wording.h"

#include "gamedata/game_files.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"

namespace gamedata {

bool IsMissingDataFile(const GameDataError& error) {
    if (error.kind() != ErrorKind::Missing) {
        return false;
    }
    const std::string& path = error.path();
    // Without a separator rfind gives npos, and npos + 1 wraps to 0.
    const std::string name = path.substr(path.rfind(kSeparator) + 1); // all of it when none
    for (const char* dataFile : kGameDataFiles) {
        if (SameNameIgnoringCase(name, dataFile)) {
            return true;
        }
    }
    return false;
}

std::string WordFailure(const std::exception& error, FailurePlace place) {
    const auto* gameError = dynamic_cast<const GameDataError*>(&error);
    // The null test must come first, because the last operand dereferences the pointer.
    if (gameError == nullptr || place == FailurePlace::Running || !IsMissingDataFile(*gameError)) {
        return error.what();
    }
    // WithAdvice returns a temporary; its message is copied into the returned string before the
    // temporary goes.
    return gameError
        ->WithAdvice(place == FailurePlace::ProgramFolder ? kProgramFolderAdvice
                                                          : kGivenFolderAdvice)
        .what();
}

} // namespace gamedata
