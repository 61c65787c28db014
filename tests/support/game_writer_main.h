#pragma once

// The whole of a small program that writes a test game into the folder named
// on its command line, for the tests that cannot use the fixture's builder
// themselves: 2 for a wrong command line, 1 when the writing failed.

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace fixture {

inline int WriteGameIntoFolderArgument(int argc, char** argv,
                                       const std::function<void(const std::string&)>& write) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    try {
        write(std::string(argv[1]) + "/");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace fixture
