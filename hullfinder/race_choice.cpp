/*
 * Pairs a checkable list of races with an any-or-all box and reports a change in either through
 * the one signal changed(). Races count from 1 and list rows from 0, hence the race - 1
 * throughout. Methods that touch many items block the list's signals: setRaceNames stays silent,
 * while setRaces sends changed() once at the end. The list's height is fixed, so it is worked out
 * again after the names change.
 */
#include "hullfinder/race_choice.h"

#include "formkit/whole_text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace hullfinder {

RaceChoice::RaceChoice(QWidget* parent) : QWidget(parent) {
    auto* label = new formkit::WholeLabel(QStringLiteral("&Races"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("races"));
    list_->setAccessibleName(QStringLiteral("Races"));
    list_->setAccessibleDescription(
        QStringLiteral("Check the races whose hulls to show; none shows every hull"));
    // The races in columns of kRowsOfRaces, every one on show at once.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    // Each column as wide as its longest name: uniform sizes would take the
    // first race's for all and cut the longer names.
    list_->setUniformItemSizes(false);
    list_->setSpacing(1);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        // Given the list as parent, the item appends itself, so rows stand in race order; the text
        // serves until setRaceNames replaces it.
        auto* item = new QListWidgetItem(QStringLiteral("Race %1").arg(race), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    label->setBuddy(list_);

    auto* matchLabel = new formkit::WholeLabel(QStringLiteral("&Built by"), this);
    match_ = new QComboBox(this);
    match_->setObjectName(QStringLiteral("raceMatch"));
    match_->setAccessibleName(QStringLiteral("Built by"));
    match_->addItem(QStringLiteral("any of them"));
    match_->addItem(QStringLiteral("all of them"));
    matchLabel->setBuddy(match_);

    auto* matchRow = new QHBoxLayout;
    matchRow->addWidget(matchLabel);
    matchRow->addWidget(match_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addLayout(matchRow);
    fitHeight();

    // Connected last, so that filling the list and the box above sends no changed().
    connect(list_, &QListWidget::itemChanged, this, &RaceChoice::changed);
    connect(match_, &QComboBox::currentIndexChanged, this, &RaceChoice::changed);
}

void RaceChoice::setRaceNames(const gamedata::RaceNameList& names) {
    // itemChanged comes for a new text as well as for a check; unblocked, renaming would send
    // changed() again and again though no check moved.
    const QSignalBlocker block(list_);
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        list_->item(race - 1)->setText(
            QString::fromStdU16String(names[static_cast<std::size_t>(race)]).trimmed());
    }
    fitHeight();
}

void RaceChoice::fitHeight() {
    // Spacing lies on both sides of an item: a hint of 18 with spacing 1 makes a row of 20, so six
    // rows take 120 plus the frame's two edges.
    const int row = list_->sizeHintForRow(0) + 2 * list_->spacing();
    list_->setFixedHeight(kRowsOfRaces * row + 2 * list_->frameWidth());
}

std::vector<int> RaceChoice::races() const {
    std::vector<int> checked;
    for (int race = 1; race <= gamedata::kRaceCount; ++race) {
        if (list_->item(race - 1)->checkState() == Qt::Checked) {
            checked.push_back(race);
        }
    }
    return checked;
}

void RaceChoice::setRaces(const std::vector<int>& races) {
    {
        const QSignalBlocker block(list_);
        for (int race = 1; race <= gamedata::kRaceCount; ++race) {
            // Races not in `races` are cleared; duplicates and numbers out of range do nothing, so
            // {3, 3, 40} checks race 3 alone.
            const bool checked = std::find(races.begin(), races.end(), race) != races.end();
            list_->item(race - 1)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    }
    // Sent even when the checks end up as they were.
    emit changed();
}

bool RaceChoice::allOfThem() const {
    // Index 1 is "all of them" by the order the constructor adds the entries.
    return match_->currentIndex() == 1;
}

void RaceChoice::setAllOfThem(bool all) {
    // The box signals only a different index, so setting the same choice again sends no changed().
    match_->setCurrentIndex(all ? 1 : 0);
}

} // namespace hullfinder
