// Writes the standard test game (hull file, race hull table, race names and
// every picture in "BMP") into the folder named on the command line, for the
// shell tests, which cannot use the fixture's builder themselves.

#include "game_folder.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::vector<std::byte>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        std::vector<fixture::Hull> hulls;
        for (int n = 1; n <= 105; ++n) {
            hulls.push_back(fixture::StandardHull(n));
        }
        Write(folder / "HULLSPEC.DAT", fixture::HullFileBytes(hulls));
        Write(folder / "TRUEHULL.DAT", fixture::RaceSlotsBytes(fixture::StandardRaceSlots()));
        Write(folder / "RACE.NM", fixture::RaceNamesBytes(fixture::StandardRaceNames()));
        for (const int n : fixture::StandardPictureNumbers()) {
            Write(folder / "BMP" / ("KAV" + std::to_string(n) + ".BMP"),
                  fixture::BmpBytes(fixture::PictureWidth(n), fixture::PictureHeight(n), 90, 160,
                                    220));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
