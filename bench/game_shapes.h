#pragma once

// Game folders in the shapes players really have, made from the demo game by
// the benchmarks themselves: the names in other letter cases, and thousands
// of other files beside the game files and the pictures (turn files, saves,
// logs, pictures the programs never show).

#include <array>
#include <string>

namespace bench {

struct GameShape {
    const char* name; // a letter, as the benchmarks and README name the shape
    const char* what;
};

// (a) exact case, nothing else; (b) every name in lower case; (c) lower case
// and 600 other files in the folder and 600 in bmp/; (d) lower case and
// 3000 + 3000; (e) exact case and 3000 + 3000; (f) mixed case: Hullspec.Dat,
// bmp/Kav12.Bmp.
inline constexpr std::array<GameShape, 6> kGameShapes = {{
    {"a", "exact case"},
    {"b", "lower case"},
    {"c", "lower case, 600 + 600 other files"},
    {"d", "lower case, 3000 + 3000 other files"},
    {"e", "exact case, 3000 + 3000 other files"},
    {"f", "mixed case"},
}};

// Writes shape `shape` of the demo game into the program folder `folder`
// (made; it must not exist yet).
void WriteGameShape(const std::string& demoFolder, const std::string& folder,
                    const std::string& shape);

// Waits until every folder below and including `folder` has been unchanged
// long enough for a listing of it to be trusted by the letter-case lookup,
// as a game folder the player copied a while ago is. False when one never
// settles.
bool WaitUntilSettled(const std::string& folder);

// The program folder of each shape, written once per process into a
// temporary folder that is removed when the process ends.
const std::string& GameShapeFolder(const std::string& shape);

} // namespace bench
