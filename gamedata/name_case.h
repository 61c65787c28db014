#pragma once

#include <string>

namespace gamedata {

// Finds a file or folder without regard to letter case, as the game's own
// system did: a game folder copied from elsewhere may hold BMP/KAV1.BMP or
// bmp/kav1.bmp. The path is walked one component at a time; at each step a
// name that matches exactly wins, otherwise the first of the names that match
// without regard to case, in byte order, so the choice never depends on the
// order in which the folder lists them. Only ASCII letters fold.
//
// Returns the path as it really is on disk. When some component has no match
// at all, the part before it comes as it is on disk and the rest as asked, so
// a missing file is named in the folder that really holds it.
std::string ResolveNameCase(const std::string& path);

// True for the same name in another letter case (ASCII only).
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

} // namespace gamedata
