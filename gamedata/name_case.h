#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gamedata {

// Finds a file or folder without regard to letter case, as the game's own
// system did: a game folder copied from elsewhere may hold BMP/KAV1.BMP or
// bmp/kav1.bmp. The path is walked one component at a time; at each step a
// name that matches exactly wins, otherwise the first of the names that match
// without regard to case, in byte order, so the choice never depends on the
// order in which the folder lists them. Only ASCII letters fold, so the
// answer has the same length as the question, and only the letters of the
// components that needed it change.
//
// Returns the path as it really is on disk. When some component has no match
// at all, the part before it comes as it is on disk and the rest as asked, so
// a missing file is named in the folder that really holds it.
//
// The walk starts in the deepest folder of the path that exists as spelled
// (for the programs, their own folder or one below it). What is remembered
// between calls is only names: for each folder walked, an index of its names
// (never any contents, and no folder or file stays open), trusted while the
// folder is the same folder (device and inode) with the same change time, so
// each lookup costs one stat of each folder it walks, and the folder is
// listed again only after it changed. A folder whose index is not trusted is
// listed only when the name asked for is not there as asked (a name there
// as asked wins whatever else the folder holds); in a large folder, the
// first few short names asked are found by trying their case variants in
// byte order instead, which is cheaper than listing thousands of names, and
// the answers are kept under the same rule as a listing. A listing made
// within the file system's timestamp granularity of the folder's last change
// serves that one lookup and is made again at the next, since a change right
// after it might leave the change time as it was.
std::string ResolveNameCase(const std::string& path);

// The path a file is tried at first: `path` itself, unless the last lookup
// of `path` found it in another letter case; then that lookup is made again
// now (lookedUp), so the answer is as fresh as ResolveNameCase's. A caller
// whose try finds nothing at a path that was not looked up calls
// ResolveNameCase and tries again. A path that opens as given exists as
// given, which is what ResolveNameCase would answer, so a folder whose names
// are all as asked is never listed, and one whose names are in another case
// costs one stat per folder instead of a failed open and a lookup.
struct FirstTry {
    std::string path;
    bool lookedUp = false;
};
FirstTry FirstPathToTry(const std::string& path);

// True for the same name in another letter case (ASCII only).
bool SameNameIgnoringCase(const std::string& a, const std::string& b);

// Whether a listing made at `listedAt` of a folder last changed at
// `changedAt` (both in nanoseconds of the real-time clock) can be trusted for
// later lookups while the folder's change time stays `changedAt`: only when
// it was made at least the file system's timestamp granularity (and a clock
// tick) after the change, judged from the stamps: a folder whose stamps are
// whole seconds (`wholeSeconds`) may have a granularity of two seconds. A
// change time after the listing (another machine's clock) is never trusted.
bool ListingCanBeTrusted(std::int64_t listedAt, std::int64_t changedAt, bool wholeSeconds);

// For tests and benchmarks: how many times `folder` (spelled as the lookup
// reached it, with its trailing separator) has been listed since the last
// ForgetNameIndexes, and all folders together; and forgetting every index
// and remembered answer, so the next lookup starts as the first of a
// process does.
//
// The clock a listing's time is read from (nanoseconds of the real-time
// clock) can be replaced, so a test can list a folder "at" its change time;
// null puts the real clock back. Returns the clock it replaced.
using ListingClock = std::int64_t (*)();
ListingClock SetListingClock(ListingClock clock);
std::size_t FolderListings(const std::string& folder);
std::size_t AllFolderListings();
void ForgetNameIndexes();

} // namespace gamedata
