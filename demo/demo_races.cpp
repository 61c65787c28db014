/*
 * Holds the invented races of the demo game as one constant table: three names of falling length,
 * a pair of numbers and twenty hull slots for each race. A zero keeps a slot empty so that later
 * hulls hold their places: in the first race hull 5 sits in slot 6, after the zero in slot 5.
 * Zeros also come first or in between, so a reader must go through all twenty slots; one that
 * stopped at the first zero would find no hull for races 3, 7 and 10.
 */
#include "demo/demo_races.h"

namespace demo {

namespace {

// Every hull 1-105 is in at least one table, and a few freighters are in
// several. Race 7 builds only in slots 10-20. Race 2's long name, race 9's
// medium name and race 9's short name fill their whole width.
constexpr std::array<DemoRace, kRaceCount> kRaces{{
    {"The Orvani Concord", "The Orvani", "Orvani", {21, 22}, {1, 2, 3,  4,  0, 5, 6, 7, 8, 0,
                                                              0, 9, 17, 53, 0, 0, 0, 0, 0, 0}},
    {"The Tessarine Free Trade Guild", "The Tessarine", "Tessarine", {48, 44}, {10, 11, 0,  12, 13,
                                                                                14, 0,  15, 16, 17,
                                                                                0,  18, 4,  0,  0,
                                                                                0,  0,  0,  0,  0}},
    {"The Kethran Hegemony", "The Kethran", "Kethran", {52, 53}, {0,  19, 20, 21, 22, 0, 0,
                                                                  23, 24, 25, 26, 27, 0, 28,
                                                                  53, 0,  0,  0,  0,  0}},
    {"The Mirelith Collective", "The Mirelith", "Mirelith", {71, 70}, {29, 30, 31, 0, 32, 33, 34,
                                                                       0,  35, 36, 0, 37, 17, 0,
                                                                       62, 0,  0,  0, 0,  0}},
    {"The Vaskar Star Dominion", "The Vaskar", "Vaskar", {83, 75}, {38, 0,  39, 0,  40, 0,  41,
                                                                    0,  42, 0,  43, 0,  44, 0,
                                                                    45, 0,  46, 47, 4,  53}},
    {"The Ulmeth Reaches", "The Ulmeth", "Ulmeth", {93, 91}, {48, 49, 50, 51, 52, 0, 0, 0, 53, 54,
                                                              55, 56, 0,  0,  0,  0, 3, 0, 0,  0}},
    {"The Pelorin Commonwealth", "The Pelorin", "Pelorin", {94, 95}, {0,  0,  0,  0,  0,  0,  0,
                                                                      0,  0,  67, 68, 69, 70, 71,
                                                                      72, 73, 74, 75, 76, 77}},
    {"The Grauk Clan Federation", "The Grauk Clans", "Grauk", {115, 116}, {57, 58, 59, 0,  0,
                                                                           60, 61, 62, 63, 0,
                                                                           0,  64, 65, 17, 73,
                                                                           0,  0,  0,  0,  0}},
    {"The Sylvaranthes Enclaves",
     "The Sylvaran Enclave",
     "Sylvaranthes",
     {126, 127},
     {66, 78, 0, 79, 80, 0, 81, 82, 0, 83, 84, 0, 85, 86, 0, 4, 1, 0, 0, 0}},
    {"The Drossik Syndicate", "The Drossik", "Drossik", {138, 139}, {0,  0,  0, 0,  87, 88, 89,
                                                                     90, 91, 0, 92, 93, 94, 95,
                                                                     53, 0,  0, 0,  0,  85}},
    {"The Zephari Ascendancy", "The Zephari", "Zephari", {151, 150}, {96,  97,  98, 99,  100,
                                                                      101, 0,   0,  0,   0,
                                                                      0,   0,   0,  102, 103,
                                                                      104, 105, 3,  4,   0}},
}};

} // namespace

// Race 1 is at index 0, so race n is at index n - 1. The reference is to a constant that lives as
// long as the program, so callers may keep it. When a table changes, check that each hull still
// has a place: hull 53 is in the tables of races 1, 3, 5, 6 and 10 and can lose one, but hull 66
// is only in slot 1 of race 9.
const std::array<DemoRace, kRaceCount>& DemoRaces() {
    return kRaces;
}

} // namespace demo
