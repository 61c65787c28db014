#include "hullfinder/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace hullfinder {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace hullfinder
