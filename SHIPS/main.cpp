/*
 * Passes the arguments to StartShips and returns its exit status.
 */
#include "SHIPS/modStartup.h"

int main(int argc, char** argv) {
    return ships::StartShips(argc, argv);
}
