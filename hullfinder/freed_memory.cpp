#include "hullfinder/freed_memory.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hullfinder {

namespace {

// glibc's own first bound, which setting it keeps from rising.
constexpr int kMappedApartBytes = 128 * 1024;

} // namespace

void PrepareForLongUse() {
    QPixmapCache::setCacheLimit(kPaintedPiecesKiB);
#if defined(__GLIBC__)
    ::mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace hullfinder
