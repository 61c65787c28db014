// Writes the standard test game (hull file, race hull table, race names and
// every picture in "BMP") into the folder named on the command line, for the
// shell tests, which cannot use the fixture's builder themselves.

#include "game_folder.h"
#include "game_writer_main.h"

int main(int argc, char** argv) {
    return fixture::WriteGameIntoFolderArgument(
        argc, argv, [](const std::string& dataDir) { fixture::WriteStandardGame(dataDir); });
}
