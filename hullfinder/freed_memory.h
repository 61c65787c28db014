#pragma once

namespace hullfinder {

// The most Qt's cache of painted pieces (QPixmapCache) holds for Hullfinder,
// in KiB: the main window's own pieces (header sections, the small pictures
// and their selected shades) take under 1 MB; past that it would fill up to
// Qt's 10 MB with the compare window's header sections in every width and
// height a comparison had once (docs/benchmarks.md).
inline constexpr int kPaintedPiecesKiB = 2048;

// The size from which glibc gives each block a mapping of its own, handed
// back to the system as soon as the block is freed: its own first bound.
inline constexpr int kMappedApartBytes = 128 * 1024;

// Sets the process up for long use, before the main window is built: Qt's
// cache of painted pieces held to kPaintedPiecesKiB, and every block of
// kMappedApartBytes or more (a window's backing store, a picture decoded
// whole) in a mapping of its own. glibc would otherwise raise that bound to
// the largest such block freed so far (a compare window's backing store,
// some 1.7 MB) and from then on place those blocks among the small pieces
// still in use, where their memory stays with the process once they are
// freed. Other allocators are left as they are.
void PrepareForLongUse();

} // namespace hullfinder
