#pragma once

namespace hullfinder {

// Gives the memory freed so far back to the system, where the allocator
// would keep it for later: glibc's keeps the pieces a reload or a comparison
// frees scattered among those still in use, and a window reloaded thousands
// of times grew by some 7 KB a reload (docs/benchmarks.md). Does nothing
// with other allocators.
void GiveBackFreedMemory();

} // namespace hullfinder
