/*
 * Turns keys into QShortcut objects that run the window's actions. The owner and context given to
 * AddKey decide where a key works: a window shortcut anywhere in the active window, a widget
 * shortcut only while its owner has the focus.
 */
#include "hullfinder/window_keys.h"

#include "formkit/failure.h"
#include "hullfinder/filters_in_force.h"

#include <QObject>
#include <QShortcut>
#include <QWidget>

namespace hullfinder {

namespace {

// Both bound in AddWindowKeys and struck out in CopyCardKeys; one constant keeps the two in step.
const QKeySequence kCopyRowsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

void AddKey(const QList<QKeySequence>& keys, QWidget* owner, Qt::ShortcutContext context,
            const std::function<void()>& action) {
    // The owner deletes the shortcut. The lambda holds its own copy of the action, so the caller's
    // WindowActions need not outlive the call.
    auto* shortcut = new QShortcut(owner);
    shortcut->setKeys(keys);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, owner,
                     [action] { formkit::RunKeepingOn([&action] { action(); }); });
}

} // namespace

QList<QKeySequence> CopyCardKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Copy);
    keys.removeAll(kCopyRowsKey);
    return keys;
}

void AddWindowKeys(QWidget* window, QWidget* search, QWidget* table, const WindowActions& actions) {
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_F)}, window, Qt::WindowShortcut, actions.focusSearch);
    AddKey({QKeySequence(Qt::Key_Escape)}, search, Qt::WidgetShortcut, actions.clearSearch);
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_Return)}, window, Qt::WindowShortcut, actions.compare);
    // Qt tells the main Return key from the keypad's Enter, so compare needs a shortcut for each.
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_Enter)}, window, Qt::WindowShortcut, actions.compare);
    AddKey(CopyCardKeys(), table, Qt::WidgetShortcut, actions.copyCard);
    AddKey({kCopyRowsKey}, window, Qt::WindowShortcut, actions.copyRows);
    AddKey({QKeySequence(Qt::Key_F5)}, window, Qt::WindowShortcut, actions.reload);
    AddKey({QKeySequence(Qt::Key_F9)}, window, Qt::WindowShortcut, actions.toggleCard);
    AddKey({QKeySequence(Qt::CTRL | Qt::Key_S)}, window, Qt::WindowShortcut, actions.save);
    AddKey({QKeySequence(QLatin1String(kClearFiltersKey))}, window, Qt::WindowShortcut,
           actions.clearFilters);
    AddKey({QKeySequence(Qt::Key_F1)}, window, Qt::WindowShortcut, actions.showKeys);
}

} // namespace hullfinder
