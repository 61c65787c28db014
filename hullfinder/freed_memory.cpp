#include "hullfinder/freed_memory.h"

#include <QPixmapCache>

// Any of the C library's headers defines __GLIBC__, which tells whether
// glibc's own tuning is there: one of them before the test.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hullfinder {

void PrepareForLongUse() {
    QPixmapCache::setCacheLimit(kPaintedPiecesKiB);
#if defined(__GLIBC__)
    // Setting the bound also keeps glibc from moving it.
    ::mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
#endif
}

} // namespace hullfinder
