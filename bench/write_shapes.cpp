// write_shapes FOLDER: writes the demo game in each shape of game_shapes.h,
// as FOLDER/a to FOLDER/f (FOLDER is made and must not exist), and waits
// until every folder is settled, so a program started on them right away
// finds them as a game folder copied a while ago.

#include "bench_env.h"
#include "game_shapes.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_shapes FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path root(argv[1]);
        if (!std::filesystem::create_directory(root)) {
            std::fprintf(stderr, "write_shapes: %s exists already\n", argv[1]);
            return 2;
        }
        for (const bench::GameShape& shape : bench::kGameShapes) {
            bench::WriteGameShape(bench::DemoFolder(), (root / shape.name).string(), shape.name);
        }
        if (!bench::WaitUntilSettled(root.string())) {
            std::fprintf(stderr, "write_shapes: the folders never settle\n");
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_shapes: %s\n", error.what());
        return 1;
    }
    return 0;
}
