// Writes the standard test game with the tricky and the markup names
// (tricky_names.h) into the folder named on the command line, for the tests
// that read Hullfinder's web page in a browser.

#include "game_writer_main.h"
#include "tricky_names.h"

int main(int argc, char** argv) {
    return fixture::WriteGameIntoFolderArgument(argc, argv, fixture::WriteTrickyMarkupGame);
}
