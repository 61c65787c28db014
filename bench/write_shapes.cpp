// write_shapes FOLDER SHAPE...: writes the demo game in each shape named
// (game_shapes.h) as FOLDER/SHAPE; FOLDER is made and must not exist.

#include "bench_env.h"
#include "game_shapes.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_shapes FOLDER SHAPE...\n");
        return 2;
    }
    try {
        const std::filesystem::path root(argv[1]);
        if (!std::filesystem::create_directory(root)) {
            std::fprintf(stderr, "write_shapes: %s exists already\n", argv[1]);
            return 2;
        }
        for (int i = 2; i < argc; ++i) {
            bench::WriteGameShape(bench::DemoFolder(), (root / argv[i]).string(), argv[i]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "write_shapes: %s\n", error.what());
        return 1;
    }
    return 0;
}
