#include "gamedata/given_folder.h"

#include "gamedata/file_bytes.h"
#include "gamedata/name_case.h"

#include <filesystem>
#include <system_error>

namespace gamedata {

std::string GivenGameFolder(const std::string& argument) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(argument, error);
    if (error) {
        throw GameDataError(argument, "cannot find the folder: " + error.message());
    }
    const std::string folder = ResolveNameCase(absolute.string());
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        throw GameDataError(folder, "folder not found");
    }
    if (!fs::is_directory(status)) {
        throw GameDataError(folder, "is not a folder");
    }
    return folder;
}

GameDataError InGivenFolder(const GameDataError& error) {
    if (error.advice() != kDataFileMissingAdvice) {
        return error;
    }
    return GameDataError(error.path(), error.reason(), "the folder given is not a game folder");
}

} // namespace gamedata
