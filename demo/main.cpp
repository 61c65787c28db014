// make_demo_game: writes a complete invented game into a folder, for the
// programs to run on during development and in the tests.
//
//     make_demo_game <folder>
//
// Creates the folder and its BMP folder, then writes HULLSPEC.DAT,
// TRUEHULL.DAT, RACE.NM and the pictures, replacing what is there. Every run
// writes the same bytes.

#include "demo/game_files_writer.h"
#include "demo/pictures.h"

#include <QGuiApplication>

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_game <output folder>\n";
        return 2;
    }
    // A build step: it must run without any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    try {
        const std::filesystem::path folder(argv[1]);
        const std::filesystem::path bmpFolder = folder / "BMP";
        std::filesystem::create_directories(bmpFolder);
        demo::WriteGameFiles(folder);
        demo::WriteAllPictures(bmpFolder);
    } catch (const std::exception& error) {
        std::cerr << "make_demo_game: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
