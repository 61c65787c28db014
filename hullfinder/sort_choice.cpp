/*
 * Shows the two sort keys in four combo boxes and reads them back. The boxes' indexes are the only
 * state: the first column's index is its section, the second's is its section plus one, and an
 * order is 0 for ascending or 1 for descending. showKeys writes them silently, keys reads them,
 * and choose passes a user's pick on through chosen. The order texts depend on the column, so
 * nameOrders must run after each change of one.
 */
#include "hullfinder/sort_choice.h"

#include "formkit/whole_text.h"
#include "hullfinder/flow_row.h"
#include "hullfinder/hull_columns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace hullfinder {

namespace {

QComboBox* Choice(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(accessibleName);
    // Lets the order boxes follow their texts, which change with the column.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return box;
}

} // namespace

SortChoice::SortChoice(QWidget* parent) : QWidget(parent) {
    auto* firstLabel = new formkit::WholeLabel(QStringLiteral("&Sort by"), this);
    firstColumn_ = Choice(this, "sortColumn", QStringLiteral("Sort by"));
    firstOrder_ = Choice(this, "sortOrder", QStringLiteral("Sort order"));
    auto* secondLabel = new formkit::WholeLabel(QStringLiteral("then b&y"), this);
    secondColumn_ = Choice(this, "secondSortColumn", QStringLiteral("Then by"));
    secondOrder_ = Choice(this, "secondSortOrder", QStringLiteral("Then by order"));
    // The buddy takes the focus when the label's underlined letter is pressed with Alt.
    firstLabel->setBuddy(firstColumn_);
    secondLabel->setBuddy(secondColumn_);

    secondColumn_->addItem(QStringLiteral("nothing"));
    // TableColumns must give the columns in section order, since keys takes the index for the
    // section.
    for (const ColumnId column : TableColumns()) {
        firstColumn_->addItem(Heading(column));
        secondColumn_->addItem(Heading(column));
    }
    for (QComboBox* order : {firstOrder_, secondOrder_}) {
        // Two blank items hold the places, because setItemText in nameOrders changes only items
        // that exist.
        order->addItem(QString());
        order->addItem(QString());
    }

    // Each key on a line of its own when the window is narrow.
    auto* layout = new FlowRow(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* first = new QHBoxLayout;
    first->addWidget(firstLabel);
    first->addWidget(firstColumn_);
    first->addWidget(firstOrder_);
    layout->addLayout(first);
    auto* second = new QHBoxLayout;
    second->addWidget(secondLabel);
    second->addWidget(secondColumn_);
    second->addWidget(secondOrder_);
    layout->addLayout(second);

    showKeys({{SectionOf(ColumnId::Hull), Qt::AscendingOrder}, {}});
    for (QComboBox* box : {firstColumn_, firstOrder_, secondColumn_, secondOrder_}) {
        // activated comes only from the user's choice, not from setCurrentIndex.
        connect(box, &QComboBox::activated, this, &SortChoice::choose);
    }
}

void SortChoice::showKeys(const SortKeys& keys) {
    const QSignalBlocker blocks[] = {QSignalBlocker(firstColumn_), QSignalBlocker(firstOrder_),
                                     QSignalBlocker(secondColumn_), QSignalBlocker(secondOrder_)};
    // This box has no item for "nothing", so an unset first key shows as column 0, and keys then
    // returns section 0.
    firstColumn_->setCurrentIndex(std::max(keys.first.section, 0));
    firstOrder_->setCurrentIndex(keys.first.order == Qt::AscendingOrder ? 0 : 1);
    secondColumn_->setCurrentIndex(keys.second.section + 1);
    secondOrder_->setCurrentIndex(keys.second.order == Qt::AscendingOrder ? 0 : 1);
    nameOrders();
}

SortKeys SortChoice::keys() const {
    const auto order = [](const QComboBox* box) {
        return box->currentIndex() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
    SortKeys keys{{firstColumn_->currentIndex(), order(firstOrder_)},
                  {secondColumn_->currentIndex() - 1, order(secondOrder_)}};
    // Keeps the rule of SortKeys that the second key is never on the first's section. With first
    // index 3 and second index 4 both mean section 3, and the second is reset, order included, so
    // that it equals an unset key.
    if (!keys.second.isSet() || keys.second.section == keys.first.section) {
        keys.second = {};
    }
    return keys;
}

// The orders in the words of their columns: "lowest first" for a figure,
// "A to Z" for a text.
void SortChoice::nameOrders() {
    const auto name = [](QComboBox* order, int section) {
        // With "nothing" chosen the section is -1; the disabled box then borrows the words of
        // column 0.
        const int shown = std::max(section, 0);
        order->setItemText(0, OrderWords(shown, Qt::AscendingOrder));
        order->setItemText(1, OrderWords(shown, Qt::DescendingOrder));
        order->setEnabled(section >= 0);
    };
    name(firstOrder_, firstColumn_->currentIndex());
    name(secondOrder_, secondColumn_->currentIndex() - 1);
}

void SortChoice::choose() {
    nameOrders();
    emit chosen(keys());
}

} // namespace hullfinder
