#pragma once

// Hullfinder's window for the benchmarks of its long use (hullfinder_keys,
// hullfinder_memory), made as the program's start makes it.

#include "hullfinder/hullfinder_window.h"

#include <memory>

namespace bench {

// Failures to standard error, the fonts' substitutes and the allocator made
// ready for long use (hullfinder::PrepareForLongUse), then the window on the
// demo game, loaded and shown. Needs the QApplication.
std::unique_ptr<hullfinder::HullfinderWindow> ShowHullfinderForLongUse();

} // namespace bench
