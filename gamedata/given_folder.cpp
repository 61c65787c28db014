/*
 * Turns a folder argument into an absolute path to an existing directory, or throws a
 * GameDataError.
 */
#include "gamedata/given_folder.h"

#include "gamedata/name_case.h"

#include <filesystem>
#include <system_error>

namespace gamedata {

std::string GivenGameFolder(const std::string& argument) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(argument, error);
    if (error) {
        throw GameDataError(ErrorKind::Unreadable, argument,
                            "cannot find the folder: " + error.message());
    }
    // A part that matches nothing comes back as it was asked for, so the result must still be
    // checked for existence below.
    const std::string folder = ResolveNameCase(absolute.string());
    const fs::file_status status = fs::status(folder, error);
    if (!fs::exists(status)) {
        throw GameDataError(ErrorKind::Missing, folder, "folder not found");
    }
    if (!fs::is_directory(status)) {
        throw GameDataError(ErrorKind::Unreadable, folder, "is not a folder");
    }
    return folder;
}

} // namespace gamedata
