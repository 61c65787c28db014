#pragma once

// Hullfinder's window as the tests open it: on a game folder, loaded and
// shown.

#include "hullfinder/hullfinder_window.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

inline std::unique_ptr<hullfinder::HullfinderWindow> OpenWindow(const std::string& folder) {
    auto window = std::make_unique<hullfinder::HullfinderWindow>(folder);
    window->load();
    window->show();
    return window;
}

// Shown and active, so that keys reach it; null when it never became active.
inline std::unique_ptr<hullfinder::HullfinderWindow> OpenActiveWindow(const std::string& folder) {
    auto window = OpenWindow(folder);
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get())) {
        return nullptr;
    }
    return window;
}
