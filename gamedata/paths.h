#pragma once

#include <string>

namespace gamedata {

// The game names its folders with a backslash; on this system the path
// separator stands in its place.
inline constexpr char kSeparator = '/';

inline constexpr const char* kPicturePrefix = "KAV";
inline constexpr const char* kPictureSuffix = ".BMP";

// Appends one separator unless the path already ends in one.
std::string AddBackslash(std::string path);

// The folder of the running executable, resolved through /proc/self/exe, so a
// symlink to the program leads to the real program's folder. Never the
// working directory.
std::string ProgramFolder();

// DataDir: the program folder with exactly one trailing separator.
std::string DataDirOf(const std::string& programFolder);

// BitmapDir: DataDir, the picture folder's name (any letter case) and a separator.
std::string BitmapDirOf(const std::string& dataDir, const std::string& pictureFolder);

// BitmapDir + "KAV" + n in plain decimal + ".BMP".
std::string PicturePath(const std::string& bitmapDir, int pictureNumber);

} // namespace gamedata
