#include "long_use_window.h"

#include "bench_env.h"

#include "formkit/look.h"
#include "hullfinder/freed_memory.h"

namespace bench {

std::unique_ptr<hullfinder::HullfinderWindow> ShowHullfinderForLongUse() {
    ReportFailuresToStderr();
    formkit::InstallFontSubstitutes();
    // As Hullfinder's start does before it builds the window.
    hullfinder::PrepareForLongUse();
    auto window = std::make_unique<hullfinder::HullfinderWindow>(DemoFolder());
    window->load();
    window->show();
    return window;
}

} // namespace bench
