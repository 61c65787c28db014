#pragma once

#include <string>

namespace gamedata {

// Finds a file or folder without regard to letter case, as the game's own
// system did: a game folder copied from elsewhere may hold BMP/KAV1.BMP or
// bmp/kav1.bmp. Each part of the path is looked for in the folder the parts
// before it lead to: as asked; else in capitals; else in lower case; only
// when none of the three is there is the folder listed, and the smallest of
// the other spellings in byte order taken. Only ASCII letters fold, so the
// answer has the same length as the question, and only the letters of the
// parts that needed it change.
//
// Returns the path as it really is on disk; a path that exists as asked comes
// back unchanged. When some part has no match at all, the parts before it
// come as they are on disk and the rest as asked, so a missing file is named
// in the folder that really holds it. Nothing is kept between calls (but
// while a ListingsKept lives): every answer is what the folders hold at that
// moment.
std::string ResolveNameCase(const std::string& path);

// While one lives, a folder that the lookup lists is listed once, and later
// lookups there use the names it held then. Each program keeps them for its
// whole start, and for each reload and card change, not longer: Ships's load
// alone makes 130 reads, each of which would list the game folder when its
// names are in mixed case, and with 3,000 other files there that took its
// start to 3.5 times that on a folder of exact names (docs/benchmarks.md).
// The files are still opened and read afresh. One inside another keeps the
// outer one's listings, and the outermost forgets them as it ends. One thread.
class ListingsKept {
public:
    ListingsKept();
    ~ListingsKept();
    ListingsKept(const ListingsKept&) = delete;
    ListingsKept& operator=(const ListingsKept&) = delete;
};

// True for the same name in another letter case (ASCII only).
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

} // namespace gamedata
