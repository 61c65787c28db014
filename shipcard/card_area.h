#pragma once

#include "shipcard/card_content.h"
#include "shipcard/card_elements.h"

#include <QWidget>

#include <string>

namespace shipcard {

// The ship card on a widget of its own, laid out and painted exactly as
// Hullcard paints it (hullcard_card.h), for a window that shows it beside
// other things: black, the size of Hullcard's card area.
class CardArea : public QWidget {
    Q_OBJECT

public:
    explicit CardArea(QWidget* parent = nullptr);

    const CardElements& elements() const { return elements_; }

    // The card of no hull: blank figures, every race name in grey.
    void showEmpty(const gamedata::RaceNameList& raceNames);

    // Paints `card`, then its picture from `pictureDir`. A picture that
    // cannot be read is left off the card, and the failure's message
    // (naming the file and the cause) is returned; empty when it is on show.
    std::string show(const CardContent& card, const std::string& pictureDir);

private:
    CardElements elements_;
};

} // namespace shipcard
