#pragma once

#include "hullfinder/sort_keys.h"

#include <QWidget>

class QComboBox;

namespace hullfinder {

// The sort as controls in the tab order, the keyboard's way to every sort
// the headings give the mouse: "Sort by" a column and an order, "then by"
// another column (or none) and its order, the twin of Shift+click on a
// heading. Every column of the table is offered, hidden ones too.
class SortChoice : public QWidget {
    Q_OBJECT

public:
    explicit SortChoice(QWidget* parent = nullptr);

    // Shows `keys` without telling of a choice.
    void showKeys(const SortKeys& keys);
    // The keys as the controls are set.
    SortKeys keys() const;

    QComboBox* firstColumn() const { return firstColumn_; }
    QComboBox* firstOrder() const { return firstOrder_; }
    QComboBox* secondColumn() const { return secondColumn_; }
    QComboBox* secondOrder() const { return secondOrder_; }

signals:
    // A control changed: the keys as now set.
    void chosen(const SortKeys& keys);

private:
    void nameOrders();
    void choose();

    QComboBox* firstColumn_ = nullptr;
    QComboBox* firstOrder_ = nullptr;
    QComboBox* secondColumn_ = nullptr; // item 0: none
    QComboBox* secondOrder_ = nullptr;
};

} // namespace hullfinder
