/*
 * Builds folder and file paths by joining strings. ProgramFolder gives a folder, DataDirOf ends it
 * with a separator, and BitmapDirOf and PicturePath append to that, so each step relies on the
 * separator the one before it left.
 */
#include "gamedata/paths.h"

#include "gamedata/game_data_error.h"

#include <filesystem>
#include <system_error>

namespace gamedata {

std::string AddBackslash(std::string path) {
    if (path.empty() || path.back() != kSeparator) {
        path.push_back(kSeparator);
    }
    return path;
}

std::string ProgramFolder() {
    constexpr const char* kSelf = "/proc/self/exe";
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink(kSelf, error);
    if (error || !executable.is_absolute()) {
        throw GameDataError(ErrorKind::Unreadable, kSelf,
                            "cannot find the program's own folder: " + error.message());
    }
    return executable.parent_path().string();
}

std::string DataDirOf(const std::string& programFolder) {
    return AddBackslash(programFolder);
}

std::string BitmapDirOf(const std::string& dataDir, const std::string& pictureFolder) {
    // dataDir must already end in a separator, since nothing is put between the two parts.
    return AddBackslash(dataDir + pictureFolder);
}

std::string PicturePath(const std::string& bitmapDir, int pictureNumber) {
    return bitmapDir + kPicturePrefix + std::to_string(pictureNumber) + kPictureSuffix;
}

} // namespace gamedata
