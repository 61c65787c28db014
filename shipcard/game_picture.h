#pragma once

#include <QPixmap>

#include <cstddef>
#include <string>
#include <vector>

namespace shipcard {

// Loads a game picture (a Windows BMP, found without regard to letter case).
// A picture that is missing, unreadable, damaged or of absurd dimensions is a
// GameDataError naming the file.
QPixmap LoadPicture(const std::string& path);

// The two halves of LoadPicture: the file's bytes, read from `path` found
// without regard to letter case; and those bytes decoded, a failure naming
// `realPath`, the path the bytes were read from.
struct PictureBytes {
    std::string realPath;
    std::vector<std::byte> bytes;
};
PictureBytes ReadPictureBytes(const std::string& path);
QPixmap DecodePicture(const PictureBytes& picture);

} // namespace shipcard
