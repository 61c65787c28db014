/*
 * Decides whether a failure at program start deserves the advice about the game folder. AtStart
 * asks IsMissingDataFile, which wants both the Missing kind and a path whose last part is one of
 * three data files, and returns a new error or a copy.
 */
#include "gamedata/start_advice.h"

#include "gamedata/game_files.h"
#include "gamedata/name_case.h"
#include "gamedata/paths.h"

namespace gamedata {

bool IsMissingDataFile(const GameDataError& error) {
    if (error.kind() != ErrorKind::Missing) {
        return false;
    }
    const std::string& path = error.path();
    const std::string name = path.substr(path.rfind(kSeparator) + 1); // all of it when none
    for (const char* dataFile : {kHullFileName, kRaceHullFileName, kRaceNamesFileName}) {
        if (SameNameIgnoringCase(name, dataFile)) {
            return true;
        }
    }
    return false;
}

GameDataError AtStart(const GameDataError& error) {
    return IsMissingDataFile(error) ? error.WithAdvice(kProgramFolderAdvice) : error;
}

} // namespace gamedata
