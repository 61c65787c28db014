/*
 * Passes the arguments to StartHullcard and returns its exit status.
 */
#include "HULLCARD/modStartup.h"

int main(int argc, char** argv) {
    return hullcard::StartHullcard(argc, argv);
}
