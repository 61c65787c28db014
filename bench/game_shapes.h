#pragma once

// Game folders in the shapes players really have, made from the demo game:
// the names in other letter cases, and thousands of other files beside the
// game files and the pictures (turn files, saves, logs, pictures the
// programs never show).

#include <string>

namespace bench {

// Writes the demo game in shape `shape` into the program folder `folder`
// (made; it must not exist yet). The shapes:
//   exact           HULLSPEC.DAT, BMP/KAV12.BMP: the names as Ships asks them
//   capitals-N      the same, and N other files in the game folder and N in BMP/
//   lower-N         hullspec.dat, bmp/kav12.bmp, and N + N other files
//   mixed-N         Hullspec.Dat, Bmp/Kav12.Bmp, and N + N other files
// The other files are named in the case of their shape. An unknown shape is
// an std::invalid_argument.
void WriteGameShape(const std::string& demoFolder, const std::string& folder,
                    const std::string& shape);

} // namespace bench
