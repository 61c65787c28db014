#pragma once

namespace hullfinder {

// The most Qt's cache of painted pieces (QPixmapCache) holds for Hullfinder,
// in KiB: the main window's own pieces (header sections, the small pictures
// and their selected shades) take under 1 MB; past that it would fill up to
// Qt's 10 MB with the compare window's header sections in every width and
// height a comparison had once (docs/benchmarks.md).
inline constexpr int kPaintedPiecesKiB = 2048;

// Sets the process up for long use, before the main window is built: Qt's
// cache of painted pieces held to kPaintedPiecesKiB, and every block of
// 128 KiB or more (a window's backing store, a picture decoded whole) in a
// mapping of its own, given back to the system as soon as it is freed.
// glibc would otherwise raise that bound to the largest block freed so far
// (a compare window's backing store, some 1.7 MB) and, from then on, place
// such blocks among the small pieces still in use, where their memory stays
// with the process once freed.
void PrepareForLongUse();

// Gives the memory freed so far back to the system, where the allocator
// would keep it for later: glibc's keeps the pieces a reload or a comparison
// frees scattered among those still in use, and a window reloaded thousands
// of times grew by some 7 KB a reload (docs/benchmarks.md). Does nothing
// with other allocators.
void GiveBackFreedMemory();

} // namespace hullfinder
