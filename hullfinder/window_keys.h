#pragma once

// Which key of Hullfinder's window does what: the keys as shortcuts, each
// running one of the window's actions.

#include <QKeySequence>
#include <QList>

#include <functional>

class QWidget;

namespace hullfinder {

// What the keys do; the window fills in each.
struct WindowActions {
    std::function<void()> focusSearch;  // Ctrl+F
    std::function<void()> clearSearch;  // Escape, in the search field
    std::function<void()> compare;      // Ctrl+Return, Ctrl+Enter
    std::function<void()> copyCard;     // the desktop's copy keys, in the table
    std::function<void()> copyRows;     // Ctrl+Shift+C
    std::function<void()> reload;       // F5
    std::function<void()> toggleCard;   // F9
    std::function<void()> save;         // Ctrl+S
    std::function<void()> clearFilters; // kClearFiltersKey
    std::function<void()> showKeys;     // F1
};

// The desktop's copy keys without Ctrl+Shift+C: some desktops count it
// among them, and here it copies the rows; two shortcuts on one key would
// leave both silent.
QList<QKeySequence> CopyCardKeys();

// Puts the keys on `window`, those of the search field on `search` and the
// table's on `table`. Each action runs through formkit::RunKeepingOn: the
// window outlives a failure in any of them.
void AddWindowKeys(QWidget* window, QWidget* search, QWidget* table, const WindowActions& actions);

} // namespace hullfinder
