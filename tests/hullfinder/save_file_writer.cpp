// For the save test: saves SIZE bytes of "n" as PATH through SaveWholeFile,
// saying "writing" on standard output first, so that the test can end it
// midway. Prints the SaveError and ends with status 1 when saving fails.
//
// Usage: save_file_writer PATH SIZE

#include "hullfinder/saved_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save_file_writer PATH SIZE\n", stderr);
        return 2;
    }
    const std::string bytes(std::strtoull(argv[2], nullptr, 10), 'n');
    std::puts("writing");
    std::fflush(stdout);
    try {
        hullfinder::SaveWholeFile(argv[1], bytes);
    } catch (const hullfinder::SaveError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
