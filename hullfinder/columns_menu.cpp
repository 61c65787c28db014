/*
 * Fills a menu with a checkable entry for each table column and reports every change through the
 * caller's callback. AddHideColumn puts its entry above what the menu already holds, so it has to
 * run after FillColumnsMenu, which clears the menu first.
 */
#include "hullfinder/columns_menu.h"

#include "formkit/failure.h"

#include <QAction>
#include <QMenu>

namespace hullfinder {

void FillColumnsMenu(QMenu* menu, const std::function<bool(ColumnId)>& isShown,
                     const std::function<void(ColumnId, bool)>& setShown) {
    menu->clear();
    for (const ColumnId column : TableColumns()) {
        QAction* action = menu->addAction(Heading(column));
        action->setCheckable(true);
        // Set before the signal is connected, so filling the menu does not itself call setShown.
        action->setChecked(isShown(column));
        // The rows are known by their names: that column stays.
        action->setEnabled(column != ColumnId::Name);
        QObject::connect(action, &QAction::toggled, action, [setShown, column](bool shown) {
            formkit::RunKeepingOn([&] { setShown(column, shown); });
        });
    }
    menu->addSeparator();
    QAction* every = menu->addAction(QStringLiteral("Show every column"));
    // The callback is captured by value, since the action is triggered long after this function
    // has returned.
    QObject::connect(every, &QAction::triggered, every, [setShown] {
        formkit::RunKeepingOn([&] {
            for (const ColumnId column : TableColumns()) {
                setShown(column, true);
            }
        });
    });
}

void AddHideColumn(QMenu* menu, ColumnId column,
                   const std::function<void(ColumnId, bool)>& setShown) {
    // Taken before anything is inserted: both insertions go in front of this action, which puts
    // the new entry on top and the separator under it. In an empty menu it is null, and both are
    // appended.
    QAction* first = menu->actions().value(0);
    auto* hide = new QAction(QStringLiteral("Hide \u201c%1\u201d").arg(Heading(column)), menu);
    QObject::connect(hide, &QAction::triggered, hide, [setShown, column] {
        formkit::RunKeepingOn([&] { setShown(column, false); });
    });
    menu->insertAction(first, hide);
    menu->insertSeparator(first);
}

} // namespace hullfinder
