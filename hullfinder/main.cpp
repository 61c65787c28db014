/*
 * Hands the command line to StartHullfinder and returns its result as the exit status.
 */
#include "hullfinder/hullfinder_start.h"

int main(int argc, char** argv) {
    return hullfinder::StartHullfinder(argc, argv);
}
