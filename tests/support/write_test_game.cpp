// Writes the standard test game (hull file, race hull table, race names and
// every picture in "BMP") into the folder named on the command line, for the
// shell tests, which cannot use the fixture's builder themselves.

#include "game_folder.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        fixture::WriteStandardGame(std::string(argv[1]) + "/");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
