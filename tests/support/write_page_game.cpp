// Writes the standard test game with the tricky and the markup names
// (tricky_names.h) into the folder named on the command line, for the tests
// that read Hullfinder's web page in a browser.

#include "tricky_names.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        fixture::WriteTrickyMarkupGame(std::string(argv[1]) + "/");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
